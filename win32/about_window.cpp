// The About window: its controls from the About layout, and its modal loop.
#include "win32/about_window.h"

#include "win32/dpi.h"
#include "win32/wide_text.h"
#include "window/about_layout.h"

namespace orbisk::win32 {
namespace {

constexpr wchar_t kAboutClass[] = L"Orbisk.Form2";
// A tool window's small caption without any button: OK is the way out.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

void MoveTo(HWND control, window::Place place, UINT dpi) {
  const RECT rect = ScaledRect(place, dpi);
  MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
}

}  // namespace

void RegisterAboutClass(HINSTANCE instance) {
  WNDCLASSEXW about = {};
  about.cbSize = sizeof(about);
  about.lpfnWndProc = AboutWindow::Procedure;
  about.hInstance = instance;
  about.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  about.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  about.lpszClassName = kAboutClass;
  RegisterClassExW(&about);
}

AboutWindow::AboutWindow(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {
  hwnd_ = CreateWindowExW(kExStyle, kAboutClass, Wide(window::kAboutCaption).c_str(), kStyle, 0, 0,
                          0, 0, owner, nullptr, instance, this);
  image1_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZECONTROL,
                            0, 0, 0, 0, hwnd_, nullptr, instance, nullptr);
  for (const window::AboutLabel& label : window::AboutLabels()) {
    labels_.push_back(CreateWindowExW(0, L"STATIC", Wide(label.text).c_str(),
                                      WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0,
                                      0, 0, hwnd_, nullptr, instance, nullptr));
  }
  button1_ =
      CreateWindowExW(0, L"BUTTON", Wide(window::kAboutOkCaption).c_str(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
}

AboutWindow::~AboutWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (font_ != nullptr) DeleteObject(font_);
  if (icon_image_ != nullptr) DestroyIcon(icon_image_);
}

void AboutWindow::place(UINT dpi) {
  if (font_ != nullptr) DeleteObject(font_);
  font_ = CreateWindowFont(dpi);
  if (icon_image_ != nullptr) DestroyIcon(icon_image_);
  const int icon_size = Scale(window::kAboutIcon.width, dpi);
  icon_image_ = static_cast<HICON>(
      LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON, icon_size, icon_size, 0));
  SendMessageW(image1_, STM_SETICON, reinterpret_cast<WPARAM>(icon_image_), 0);
  MoveTo(image1_, window::kAboutIcon, dpi);

  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, font_);
  const auto labels = window::AboutLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // A label is as wide and high as its text needs, with a little room: glyphs may reach past
    // the width the text is measured at.
    const std::wstring text = Wide(labels[i].text);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    MoveWindow(labels_[i], Scale(labels[i].left, dpi), Scale(labels[i].top, dpi),
               extent.cx + Scale(3, dpi), extent.cy, FALSE);
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  SendMessageW(button1_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  MoveTo(button1_, window::kAboutOk, dpi);

  const SIZE client = {Scale(window::kAboutClientArea.width, dpi),
                       Scale(window::kAboutClientArea.height, dpi)};
  const SIZE outer = WindowSizeFor(client, kStyle, kExStyle, false, dpi);
  RECT over;
  GetWindowRect(owner_, &over);
  SetWindowPos(hwnd_, nullptr, over.left + (over.right - over.left - outer.cx) / 2,
               over.top + (over.bottom - over.top - outer.cy) / 2, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void AboutWindow::ShowModal() {
  place(DpiOf(owner_));
  EnableWindow(owner_, FALSE);
  shown_ = true;
  ShowWindow(hwnd_, SW_SHOW);
  SetFocus(button1_);
  MSG message = {};
  while (shown_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(hwnd_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  // The owner takes input again before the About window goes, so that it is the one activated.
  EnableWindow(owner_, TRUE);
  ShowWindow(hwnd_, SW_HIDE);
  SetActiveWindow(owner_);
}

LRESULT CALLBACK AboutWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<AboutWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // OK, Enter and Escape close the window; there is no other way out.
  if (self != nullptr && message == WM_COMMAND &&
      (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    self->shown_ = false;
    return 0;
  }
  if (message == WM_CLOSE) return 0;
  // The credits stand closer than a line apart: each label draws its text on what lies beneath,
  // so that none covers the one above it.
  if (message == WM_CTLCOLORSTATIC) {
    SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace orbisk::win32
