// What the user does in the Win32 window, passed on to the window's rules: clicks, choices,
// typing, keys, the list's notifications and menu, dropped files, activation, DPI changes and
// closing.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <string>
#include <vector>

#include "win32/dpi.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"

namespace orbisk::win32 {
namespace {

using window::Control;
using window::Kind;

// The reported length leaves out the closing NUL, so the buffer gets one more place and is then
// cut to what was really copied. "abc" takes a buffer of 4 and ends at 3; an empty control gives
// an empty string.
std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The high bit says the key is held; the low bit, the toggle state of keys such as Caps Lock, is
// masked out.
bool KeyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void MainWindow::onCommand(int id, int code, HWND control) {
  if (id == IDOK) {
    // Enter, as the dialog manager reports it: the rules say what it presses.
    form_->EnterPressed(ControlOf(GetFocus()));
    return;
  }
  if (id == IDCANCEL) {
    form_->EscapePressed();
    return;
  }
  // SetChecked and SetText raise pushing_ while they write to a control, so the notifications
  // their own writes cause end here and are not taken for the user's. The range test must come
  // before the cast: kFirstId + 3 becomes control 3, and an id outside the table never reaches
  // LayoutOf.
  if (pushing_ || id < kFirstId || id >= kFirstId + static_cast<int>(window::kControlCount)) return;
  const auto source = static_cast<Control>(id - kFirstId);
  switch (window::LayoutOf(source).kind) {
    case Kind::RadioButton:
      if (code == BN_CLICKED && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        form_->RadioChecked(source);
      }
      break;
    case Kind::CheckBox:
      if (code == BN_CLICKED) {
        form_->CheckBoxChanged(source, SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
      }
      break;
    case Kind::Button:
      if (code == BN_CLICKED) form_->Clicked(source);
      break;
    case Kind::DropDown:
      if (code == CBN_SELCHANGE) {
        // SetItem needs no pushing_ guard, since CB_SETCURSEL sends no CBN_SELCHANGE. With nothing
        // selected the index is -1.
        form_->ItemChosen(source, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
      }
      break;
    case Kind::Edit:
    case Kind::TextBox:
      if (code == EN_CHANGE) form_->TextTyped(source, Utf8(TextOf(control)));
      break;
    case Kind::MenuItem:
      form_->Clicked(source);
      break;
    default:
      break;
  }
}

LRESULT MainWindow::onNotify(const NMHDR& header) {
  HWND list = Handle(Control::ListView1);
  if (header.hwndFrom == list) {
    if (header.code == LVN_GETDISPINFOW) {
      // The list keeps no texts and asks for each cell as it draws. The answer travels back in the
      // same structure, hence the cast that drops const.
      auto& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
      const auto row = static_cast<std::size_t>(item.iItem);
      if ((item.mask & LVIF_TEXT) != 0 && row < form_->Rows().Shown() && item.cchTextMax > 0) {
        const std::u16string text = form_->CellText(row, static_cast<std::size_t>(item.iSubItem));
        // One place is kept for the NUL: with room for 260, a text of 300 is cut to 259 and the
        // NUL lands at index 259. The cchTextMax test above keeps this subtraction from wrapping
        // round.
        const std::size_t length =
            std::min(text.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
        std::copy_n(text.data(), length, reinterpret_cast<char16_t*>(item.pszText));
        item.pszText[length] = L'\0';
      }
      return 0;
    }
    if (header.code == LVN_COLUMNCLICK) {
      form_->HeadingClicked(
          static_cast<std::size_t>(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem));
      return 0;
    }
    if (header.code == LVN_KEYDOWN) {
      const WORD key = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
      // Letter keys have the code of their capital letter, whether or not Shift is held.
      if (KeyDown(VK_CONTROL) && key == 'A') form_->SelectAllKey();
      if (KeyDown(VK_CONTROL) && key == 'C') form_->CopyKey();
      return 0;
    }
  }
  return 0;
}

void MainWindow::onContextMenu(HWND from, LPARAM at) {
  HWND list = Handle(Control::ListView1);
  if (from != list) {
    DefWindowProcW(hwnd_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(from), at);
    return;
  }
  // The signed macros matter, as a monitor left of or above the primary one has negative
  // coordinates.
  POINT point = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {
    // From the keyboard: at the focused row, or at the list's corner.
    RECT row = {};
    const int focused = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
    if (focused < 0 || !ListView_GetItemRect(list, focused, &row, LVIR_BOUNDS)) {
      row = {0, 0, 0, 0};
    }
    // Item rectangles are in the list's client coordinates while the menu wants screen ones. With
    // no focused row the zeroed rectangle puts the menu at the list's top edge, slightly indented.
    point = {row.left + Scale(8, dpi_), row.bottom};
    ClientToScreen(list, &point);
  }
  // This has to come before TrackPopupMenu, which returns only once the menu has closed. The
  // chosen entry is not returned here but sent to hwnd_ as WM_COMMAND.
  form_->MenuOpening(Control::PopupMenu1);
  TrackPopupMenu(popup_menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0,
                 hwnd_, nullptr);
}

void MainWindow::onDrop(HDROP drop) {
  std::vector<std::filesystem::path> files;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Without a buffer the call gives the length, NUL not counted; the copy below needs room for
    // one more, which the final resize drops.
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
    DragQueryFileW(drop, i, name.data(), length + 1);
    name.resize(length);
    files.emplace_back(name);
  }
  // The names are copied by now, so the drop handle can be released before the rules start on the
  // files.
  DragFinish(drop);
  form_->FilesDropped(files);
}

// Remembers the focused control on deactivation and restores it on activation. True means the
// focus has been set here. Focus() stores its wish in the same field while the window is inactive.
bool MainWindow::onActivate(bool active) {
  if (!active) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus)) focus_on_activate_ = focus;
    return false;
  }
  HWND focus = focus_on_activate_;
  focus_on_activate_ = nullptr;
  // The remembered control may have been destroyed, disabled or hidden in the meantime; the wish
  // is then dropped, as the field is already cleared.
  if (focus == nullptr || !IsWindow(focus) || !IsWindowEnabled(focus) || !IsWindowVisible(focus)) {
    return false;
  }
  SetFocus(focus);
  return true;
}

// The null test keeps an absent focus from matching a control that has no window handle. The main
// window itself is skipped too, so focus on it gives no control.
std::optional<Control> MainWindow::ControlOf(HWND child) const {
  for (const window::ControlLayout& row : window::MainLayout()) {
    if (row.kind != Kind::Window && child != nullptr && Handle(row.id) == child) return row.id;
  }
  return std::nullopt;
}

void MainWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
  // Where the system suggests, at the size that fits the work area of the monitor there.
  dpi_ = dpi;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const window::WindowFit fit = fitTo(work);
  shortening_ = fit.shortening;
  // Edges become position and size: a work area from 1920 to 3840 is passed as left 1920, width
  // 1920.
  const window::Place place =
      window::KeptIn({work.left, work.top, work.right - work.left, work.bottom - work.top},
                     {suggested.left, suggested.top, fit.window.width, fit.window.height});
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  placeControls();
}

void MainWindow::onClose() {
  if (form_->CloseQuery()) DestroyWindow(hwnd_);
}

}  // namespace orbisk::win32
