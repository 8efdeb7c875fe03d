// What the window's rules tell the Win32 window: control states, texts, rows, and the system's
// services (message pump, file dialog, file manager, clipboard, message box, About window), the
// tooltips and the keyboard focus.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/system_services.h"
#include "win32/wide_text.h"

namespace orbisk::win32 {
namespace {

using window::Control;
using window::Kind;

Kind KindOf(Control control) {
  return window::LayoutOf(control).kind;
}

// Position of a menu bar entry (N1, N2) in the menu bar.
UINT MenuBarPosition(Control menu) {
  UINT position = 0;
  for (const window::ControlLayout& row : window::MainLayout()) {
    if (row.id == menu) break;
    if (row.kind == Kind::Menu) ++position;
  }
  return position;
}

}  // namespace

void MainWindow::SetEnabled(Control control, bool enabled) {
  const UINT state = enabled ? MF_ENABLED : MF_GRAYED;
  switch (KindOf(control)) {
    case Kind::Window:
    case Kind::MainMenu:
    case Kind::PopupMenu:
    case Kind::Separator:
      return;
    case Kind::Menu:
      EnableMenuItem(main_menu_, MenuBarPosition(control), MF_BYPOSITION | state);
      DrawMenuBar(hwnd_);
      return;
    case Kind::MenuItem:
      EnableMenuItem(menus_[Index(window::LayoutOf(control).parent)],
                     static_cast<UINT>(IdOf(control)), MF_BYCOMMAND | state);
      return;
    default:
      break;
  }
  EnableWindow(Handle(control), enabled);
}

void MainWindow::SetChecked(Control control, bool checked) {
  pushing_ = true;
  SendMessageW(Handle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  pushing_ = false;
}

void MainWindow::SetVisible(Control control, bool visible) {
  const Kind kind = KindOf(control);
  if (kind == Kind::Window || kind == Kind::MainMenu || kind == Kind::Menu ||
      kind == Kind::MenuItem || kind == Kind::Separator || kind == Kind::PopupMenu) {
    return;
  }
  ShowWindow(Handle(control), visible ? SW_SHOWNA : SW_HIDE);
}

void MainWindow::SetText(Control control, std::string_view text) {
  std::wstring wide = Wide(text);
  pushing_ = true;
  switch (KindOf(control)) {
    case Kind::Menu:
    case Kind::MenuItem: {
      MENUITEMINFOW item = {};
      item.cbSize = sizeof(item);
      item.fMask = MIIM_STRING;
      item.dwTypeData = wide.data();
      if (KindOf(control) == Kind::Menu) {
        SetMenuItemInfoW(main_menu_, MenuBarPosition(control), TRUE, &item);
        DrawMenuBar(hwnd_);
      } else {
        SetMenuItemInfoW(menus_[Index(window::LayoutOf(control).parent)],
                         static_cast<UINT>(IdOf(control)), FALSE, &item);
      }
      break;
    }
    case Kind::StatusBar:
      SendMessageW(Handle(control), SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(wide.c_str()));
      break;
    case Kind::Window:
    case Kind::GroupBox:
    case Kind::RadioButton:
    case Kind::CheckBox:
    case Kind::Button:
    case Kind::Edit:
    case Kind::TextBox:
    case Kind::Label:
      SetWindowTextW(Handle(control), wide.c_str());
      break;
    default:
      break;
  }
  pushing_ = false;
}

void MainWindow::SetItem(Control control, int item) {
  SendMessageW(Handle(control), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void MainWindow::SetToolTip(Control control, std::string_view text) {
  std::wstring wide = Wide(text);
  TOOLINFOW tool = {};
  tool.cbSize = sizeof(tool);
  tool.hwnd = hwnd_;
  tool.uId = reinterpret_cast<UINT_PTR>(Handle(control));
  tool.lpszText = wide.data();
  // The first tip of a control adds it as a tool; later ones change its text.
  TOOLINFOW known = tool;
  known.lpszText = nullptr;
  const bool added =
      SendMessageW(tooltips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&known)) != FALSE;
  if (added) {
    SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void MainWindow::Focus(Control control) {
  // A window that is not active takes the focus once it is, as a dialog does.
  if (GetActiveWindow() == hwnd_) {
    SetFocus(Handle(control));
  } else {
    focus_on_activate_ = Handle(control);
  }
}

std::optional<Control> MainWindow::FocusedControl() {
  return ControlOf(GetActiveWindow() == hwnd_ ? GetFocus() : focus_on_activate_);
}

void MainWindow::SetBarStep(int step) {
  SendMessageW(Handle(Control::ProgressBar1), PBM_SETPOS, static_cast<WPARAM>(step), 0);
}

void MainWindow::ShowRowCount(std::size_t rows) {
  HWND list = Handle(Control::ListView1);
  if (rows == 0) {
    ListView_DeleteAllItems(list);
    return;
  }
  // Rows only ever come at the end: what is drawn stays, and the view does not scroll.
  ListView_SetItemCountEx(list, static_cast<int>(rows), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

bool MainWindow::HasSelectedRows() {
  return ListView_GetSelectedCount(Handle(Control::ListView1)) > 0;
}

std::vector<window::RowRange> MainWindow::SelectedRows() {
  HWND list = Handle(Control::ListView1);
  std::vector<window::RowRange> ranges;
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
    const auto index = static_cast<std::size_t>(row);
    if (!ranges.empty() && ranges.back().last + 1 == index) {
      ranges.back().last = index;
    } else {
      ranges.push_back({index, index});
    }
  }
  return ranges;
}

void MainWindow::SelectAllRows() {
  ListView_SetItemState(Handle(Control::ListView1), -1, LVIS_SELECTED, LVIS_SELECTED);
}

void MainWindow::ShowColumns(std::span<const window::ResultColumn>) {
  insertColumns();
}

void MainWindow::ShowRowOrder(std::optional<window::ColumnOrder> order) {
  HWND list = Handle(Control::ListView1);
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  markOrder(order);
  InvalidateRect(list, nullptr, FALSE);
}

void MainWindow::ProcessMessages() {
  PumpPendingMessages(hwnd_);
}

std::optional<std::filesystem::path> MainWindow::PickListFile(
    const window::ListFileQuestion& question) {
  return AskForListFile(hwnd_, question);
}

bool MainWindow::OpenFolder(const std::filesystem::path& folder) {
  return options_.open_folder(hwnd_, folder);
}

bool MainWindow::PutOnClipboard(std::u16string_view text) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return PutTextOnClipboard(
      hwnd_, std::wstring_view(reinterpret_cast<const wchar_t*>(text.data()), text.size()));
}

void MainWindow::ShowMessage(std::string_view caption, std::string_view text) {
  MessageBoxW(hwnd_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONERROR);
}

void MainWindow::ShowAbout() {
  about_->ShowModal();
}

// Hidden at once, so that the user never sees a window that has been asked to go; closed by a
// posted message, as the request may come from inside a click, whose button must outlive its
// handler.
void MainWindow::EndProgram() {
  ShowWindow(hwnd_, SW_HIDE);
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

}  // namespace orbisk::win32
