// The main window's native controls, built from the layout table and placed for the window's DPI.
#include <windows.h>

#include <commctrl.h>

#include <map>

#include "win32/dpi.h"
#include "win32/main_window.h"
#include "win32/panel.h"
#include "win32/wide_text.h"
#include "window/window_fit.h"

namespace orbisk::win32 {
namespace {

using window::Control;
using window::ControlLayout;
using window::Kind;

struct NativeKind {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
};

NativeKind NativeKindOf(const ControlLayout& row) {
  constexpr DWORD kFocus = WS_TABSTOP;
  switch (row.kind) {
    case Kind::Panel:
      return {kPanelClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT};
    case Kind::GroupBox:
      return {WC_BUTTONW, BS_GROUPBOX, 0};
    case Kind::RadioButton:
      return {WC_BUTTONW, BS_AUTORADIOBUTTON | kFocus, 0};
    case Kind::CheckBox:
      return {WC_BUTTONW, BS_AUTOCHECKBOX | kFocus, 0};
    case Kind::Button:
      return {WC_BUTTONW,
              (row.enter == window::EnterKey::Default ? DWORD{BS_DEFPUSHBUTTON}
                                                      : DWORD{BS_PUSHBUTTON}) |
                  kFocus,
              0};
    case Kind::Edit:
      return {WC_EDITW, ES_AUTOHSCROLL | (row.read_only ? DWORD{ES_READONLY} : 0) | kFocus,
              WS_EX_CLIENTEDGE};
    case Kind::DropDown:
      return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | kFocus, 0};
    case Kind::TextBox:
      // A simple-style combo box without items is its edit line alone: an edit, which keeps the
      // line at any DPI where the combo box would show a strip of its empty list under it.
      return {WC_EDITW, ES_AUTOHSCROLL | kFocus, WS_EX_CLIENTEDGE};
    case Kind::Label:
      // A label as high as an edit beside it shows its text on the edit's line.
      return {WC_STATICW,
              DWORD{SS_LEFTNOWORDWRAP | SS_NOPREFIX} |
                  (row.place.height > 13 ? DWORD{SS_CENTERIMAGE} : 0),
              0};
    case Kind::ProgressBar:
      return {PROGRESS_CLASSW, 0, 0};
    case Kind::ListView:
      // The progress panel lies over the list: the list clips it out of what it paints, or each
      // row added during a run would paint over the panel and its Stop button.
      return {WC_LISTVIEWW,
              LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_CLIPSIBLINGS |
                  kFocus,
              WS_EX_CLIENTEDGE};
    case Kind::StatusBar:
      return {STATUSCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0};
    default:
      return {nullptr, 0, 0};
  }
}

bool IsMenuEntry(Kind kind) {
  return kind == Kind::MainMenu || kind == Kind::Menu || kind == Kind::MenuItem ||
         kind == Kind::Separator || kind == Kind::PopupMenu;
}

// Offset of a control in its nearest real parent (group boxes are drawn, not parents), once the
// result list gave up `shortening` layout pixels.
window::Place PlaceInRealParent(Control control, int shortening) {
  window::Place place = window::ShortenedPlace(control, shortening);
  for (Control up = window::LayoutOf(control).parent;
       up != Control::Form1 && window::LayoutOf(up).kind == Kind::GroupBox;
       up = window::LayoutOf(up).parent) {
    place.left += window::LayoutOf(up).place.left;
    place.top += window::LayoutOf(up).place.top;
  }
  return place;
}

// The list view's own procedure, first: its columns keep their widths whatever asks to change
// them (a divider dragged or double-clicked, Ctrl+Plus, a message), except for the DPI's own
// widths. `form` is the window's rules, whose columns give the widths.
LRESULT CALLBACK KeepColumnWidth(HWND list, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                 DWORD_PTR form) {
  if (message == WM_NOTIFY) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
    switch (header.code) {
      case HDN_BEGINTRACKW:
      case HDN_BEGINTRACKA:
      case HDN_DIVIDERDBLCLICKW:
      case HDN_DIVIDERDBLCLICKA:
        return TRUE;
      case HDN_ITEMCHANGINGW:
      case HDN_ITEMCHANGINGA: {
        const auto& change = reinterpret_cast<const NMHEADERW&>(header);
        const auto columns = reinterpret_cast<const window::MainForm*>(form)->Columns();
        const auto column = static_cast<std::size_t>(change.iItem);
        if (change.pitem != nullptr && (change.pitem->mask & HDI_WIDTH) != 0 &&
            column < columns.size() &&
            change.pitem->cxy != Scale(columns[column].width, DpiOf(list))) {
          return TRUE;
        }
        break;
      }
      default:
        break;
    }
  }
  return DefSubclassProc(list, message, wparam, lparam);
}

}  // namespace

HWND MainWindow::realParent(Control control) const {
  for (Control up = window::LayoutOf(control).parent; up != Control::Form1;
       up = window::LayoutOf(up).parent) {
    if (window::LayoutOf(up).kind == Kind::Panel) return Handle(up);
  }
  return hwnd_;
}

void MainWindow::createMenus() {
  main_menu_ = CreateMenu();
  for (const ControlLayout& row : window::MainLayout()) {
    const std::wstring caption = Wide(row.caption);
    const UINT id = static_cast<UINT>(IdOf(row.id));
    switch (row.kind) {
      case Kind::Menu: {
        HMENU submenu = CreatePopupMenu();
        AppendMenuW(main_menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                    caption.c_str());
        menus_[Index(row.id)] = submenu;
        break;
      }
      case Kind::PopupMenu:
        popup_menu_ = CreatePopupMenu();
        menus_[Index(row.id)] = popup_menu_;
        break;
      case Kind::MenuItem:
        AppendMenuW(menus_[Index(row.parent)], MF_STRING, id, caption.c_str());
        break;
      case Kind::Separator:
        AppendMenuW(menus_[Index(row.parent)], MF_SEPARATOR, id, nullptr);
        break;
      default:
        break;
    }
  }
  SetMenu(hwnd_, main_menu_);
}

void MainWindow::createControls() {
  handles_[Index(Control::Form1)] = hwnd_;
  // Radios that follow each other in one parent form a group: the arrow keys move among them.
  std::map<HWND, Kind> last_kind;
  for (const ControlLayout& row : window::MainLayout()) {
    if (row.kind == Kind::Window || IsMenuEntry(row.kind)) continue;
    const NativeKind native = NativeKindOf(row);
    HWND parent = realParent(row.id);
    const bool joins_group = row.kind == Kind::RadioButton && last_kind.count(parent) != 0 &&
                             last_kind[parent] == Kind::RadioButton;
    last_kind[parent] = row.kind;
    const DWORD style = WS_CHILD | WS_VISIBLE | native.style | (joins_group ? 0 : WS_GROUP);
    const std::wstring caption = Wide(row.caption);
    HWND control = CreateWindowExW(
        native.ex_style, native.window_class, caption.c_str(), style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(row.id))), instance_, nullptr);
    handles_[Index(row.id)] = control;
    if (row.bevelled) SetPanelBevel(control);
    if (row.max_length > 0) SendMessageW(control, EM_SETLIMITTEXT, row.max_length, 0);
    if (row.kind == Kind::DropDown) {
      for (const VariantRow& item : window::ItemsOf(row.id)) {
        SendMessageW(control, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Wide(item.caption).c_str()));
      }
    }
    if (row.kind == Kind::ProgressBar) SendMessageW(control, PBM_SETRANGE32, 0, window::kBarSteps);
  }
  // A group box draws only its frame and caption: it lies beneath the controls it holds, and so
  // at the bottom, where it takes no part in their groups or their keyboard order.
  for (const ControlLayout& row : window::MainLayout()) {
    if (row.kind == Kind::GroupBox) {
      SetWindowPos(Handle(row.id), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  setUpListView();
  // One tooltip window for every control that has a tip; each tip is a single line.
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, instance_, nullptr);
  HWND status = Handle(Control::StatusBar1);
  SendMessageW(status, SB_SETTEXTW, 0,
               reinterpret_cast<LPARAM>((L"\t" + Wide(window::kMakerMark)).c_str()));
}

void MainWindow::setUpListView() {
  HWND list = Handle(Control::ListView1);
  ListView_SetExtendedListViewStyle(
      list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
  // The columns keep their widths: the header offers no divider to drag.
  HWND header = ListView_GetHeader(list);
  SetWindowLongPtrW(header, GWL_STYLE, GetWindowLongPtrW(header, GWL_STYLE) | HDS_NOSIZING);
  SetWindowSubclass(list, KeepColumnWidth, 1, reinterpret_cast<DWORD_PTR>(form_.get()));
  insertColumns();
}

void MainWindow::insertColumns() {
  HWND list = Handle(Control::ListView1);
  while (ListView_DeleteColumn(list, 0)) {
  }
  // A heading that sorts is a button; the others stay flat.
  const auto columns = form_->Columns();
  bool sorts = false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::wstring caption = Wide(columns[i].caption);
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = caption.data();
    column.cx = Scale(columns[i].width, dpi_);
    ListView_InsertColumn(list, static_cast<int>(i), &column);
    sorts = sorts || columns[i].sorts;
  }
  const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
  SetWindowLongPtrW(list, GWL_STYLE, sorts ? style & ~LVS_NOSORTHEADER : style | LVS_NOSORTHEADER);
  HWND header = ListView_GetHeader(list);
  const LONG_PTR header_style = GetWindowLongPtrW(header, GWL_STYLE);
  SetWindowLongPtrW(header, GWL_STYLE,
                    sorts ? header_style | HDS_BUTTONS : header_style & ~HDS_BUTTONS);
}

void MainWindow::markOrder(std::optional<window::ColumnOrder> order) {
  HWND header = ListView_GetHeader(Handle(Control::ListView1));
  const int count = Header_GetItemCount(header);
  for (int i = 0; i < count; ++i) {
    HDITEMW item = {};
    item.mask = HDI_FORMAT;
    Header_GetItem(header, i, &item);
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (order && static_cast<int>(order->column) == i) {
      item.fmt |= order->descending ? HDF_SORTDOWN : HDF_SORTUP;
    }
    Header_SetItem(header, i, &item);
  }
}

void MainWindow::placeControls() {
  if (font_ != nullptr) DeleteObject(font_);
  font_ = CreateWindowFont(dpi_);
  for (const ControlLayout& row : window::MainLayout()) {
    HWND control = Handle(row.id);
    if (control == nullptr || row.kind == Kind::Window) continue;
    window::Place place = PlaceInRealParent(row.id, shortening_);
    if (row.kind == Kind::DropDown) {
      // A drop-down's window is as high as it is with its list open.
      const auto items = static_cast<int>(window::ItemsOf(row.id).size());
      place.height += items * window::kItemHeight + 2;
    }
    const RECT rect = ScaledRect(place, dpi_);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    if (row.kind == Kind::DropDown) {
      SendMessageW(control, CB_SETITEMHEIGHT, 0, Scale(window::kItemHeight, dpi_));
    }
  }
  const int mark = Scale(window::kMakerMarkWidth, dpi_);
  int parts[] = {mark, -1};
  SendMessageW(Handle(Control::StatusBar1), SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  const auto columns = form_->Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    ListView_SetColumnWidth(Handle(Control::ListView1), static_cast<int>(i),
                            Scale(columns[i].width, dpi_));
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace orbisk::win32
