// Compares what the Win32 controls show with what the window's rules hold, control by control.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/win32/window_driver.h"
#include "win32/main_window.h"
#include "window/main_layout.h"

namespace orbisk::win32::testing {

// The HMENU a menu entry lies in: the menu bar's submenus, or the list's popup menu.
inline HMENU MenuHolding(MainWindow& window, window::Control entry) {
  // An entry whose parent is neither PopupMenu1 nor N1 falls to position 1 of the bar, so a third
  // submenu there would need its own case.
  const window::Control parent = window::LayoutOf(entry).parent;
  if (parent == window::Control::PopupMenu1) return window.Menu(parent);
  HMENU bar = GetMenu(window.Handle());
  return GetSubMenu(bar, parent == window::Control::N1 ? 0 : 1);
}

// Each difference as "ComboBox3 enabled"; empty when the window shows exactly the rules' state.
inline std::vector<std::string> DifferencesFromTheRules(MainWindow& window) {
  using window::Kind;
  std::vector<std::string> differences;
  HMENU bar = GetMenu(window.Handle());
  // Counts the Menu rows passed so far, so those rows must come in the layout in the same order as
  // on the menu bar.
  UINT bar_position = 0;
  for (const window::ControlLayout& row : window::MainLayout()) {
    const window::ControlState& held = window.Form().StateOf(row.id);
    const std::string name(window::DesignerName(row.id));
    const auto differ = [&](bool different, const char* aspect) {
      if (different) differences.push_back(name + " " + aspect);
    };
    if (row.kind == Kind::Menu) {
      // A bar entry that opens a submenu carries its item count in the high byte of this state, so
      // only the MF_GRAYED bit is tested.
      const UINT state = GetMenuState(bar, bar_position, MF_BYPOSITION);
      differ(((state & MF_GRAYED) == 0) != held.enabled, "enabled");
      wchar_t text[64] = {};
      // The position moves on here, after both reads of this entry; moving it earlier would pair
      // one entry's state with the next one's text.
      GetMenuStringW(bar, bar_position++, text, 64, MF_BYPOSITION);
      differ(Utf8(text) != held.text, "text");
      continue;
    }
    if (row.kind == Kind::MenuItem) {
      HMENU menu = MenuHolding(window, row.id);
      const auto id = static_cast<UINT>(IdOf(row.id));
      // An id missing from the menu gives -1, which has the MF_GRAYED bit set and so reads as
      // disabled.
      differ(((GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0) != held.enabled, "enabled");
      wchar_t text[64] = {};
      GetMenuStringW(menu, id, text, 64, MF_BYCOMMAND);
      differ(Utf8(text) != held.text, "text");
      continue;
    }
    HWND control = window.Handle(row.id);
    if (control == nullptr || row.kind == Kind::Window) continue;
    differ((IsWindowEnabled(control) != FALSE) != held.enabled, "enabled");
    // The style bit is the control's own. IsWindowVisible would also be false for a shown control
    // inside a hidden panel.
    differ(((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0) != held.visible, "visible");
    switch (row.kind) {
      case Kind::RadioButton:
      case Kind::CheckBox:
        differ((SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) != held.checked,
               "checked");
        differ(TextOf(control) != held.text, "text");
        break;
      case Kind::DropDown:
        // With nothing chosen the control answers CB_ERR, -1, so the held item must be -1 too.
        differ(SendMessageW(control, CB_GETCURSEL, 0, 0) != held.item, "item");
        break;
      case Kind::ProgressBar:
        differ(SendMessageW(control, PBM_GETPOS, 0, 0) != held.item, "bar");
        break;
      case Kind::StatusBar:
        // StatusText reads part 1, the second from the left, which WM_GETTEXT would not return.
        differ(StatusText(control) != held.text, "text");
        break;
      case Kind::GroupBox:
      case Kind::Button:
      case Kind::Edit:
      case Kind::TextBox:
      case Kind::Label:
        differ(TextOf(control) != held.text, "text");
        break;
      // Other kinds are compared by their enabled and visible state alone.
      default:
        break;
    }
  }
  return differences;
}

}  // namespace orbisk::win32::testing
