// The main window's creation, its window procedure and program-level duties (showing, ending).
#include "win32/main_window.h"

#include "win32/accessible_names.h"
#include "win32/dpi.h"
#include "win32/panel.h"
#include "win32/wide_text.h"

namespace orbisk::win32 {
namespace {

// Creates the main window, routes its messages and takes it down again. The window classes must be
// registered before a MainWindow is constructed. CreateWindowExW carries the object's pointer to
// Procedure, which stores it with the window and from then on passes messages to OnMessage; the
// handlers there consult the rules in form_. Closing runs in steps: WM_CLOSE asks the rules,
// WM_DESTROY may end the message loop, and WM_NCDESTROY cuts the link between window and object.
constexpr wchar_t kMainClass[] = L"Orbisk.Form1";
// A fixed-size tool window with a small caption and a close button only; APPWINDOW gives it its
// taskbar button all the same.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

}  // namespace

void RegisterWindowClasses(HINSTANCE instance) {
  WNDCLASSEXW main = {};
  main.cbSize = sizeof(main);
  main.lpfnWndProc = MainWindow::Procedure;
  main.hInstance = instance;
  main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A class brush may be a system colour index plus one, so that index 0 is not taken for no
  // brush.
  main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  main.lpszClassName = kMainClass;
  main.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  main.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  RegisterClassExW(&main);
  RegisterPanelClass(instance);
  RegisterAboutClass(instance);
}

MainWindow::MainWindow(HINSTANCE instance, Options options)
    : instance_(instance), options_(std::move(options)) {
  // The rules come before the window's controls: building the list reads form_'s columns and hands
  // its pointer to the list's subclass procedure.
  form_ = std::make_unique<window::MainForm>(*this, options_.program_file);
  const std::wstring caption = Wide(window::LayoutOf(window::Control::Form1).caption);
  // The result needs no storing: Procedure sets hwnd_ from `this` at WM_NCCREATE, before this call
  // returns.
  CreateWindowExW(kExStyle, kMainClass, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
  // Needed before the controls are built, since column widths, places and the font are all scaled
  // by dpi_.
  dpi_ = DpiOf(hwnd_);
  createMenus();
  createControls();
  placeControls();
  DragAcceptFiles(hwnd_, TRUE);
  NameControls(handles_);
  about_ = std::make_unique<AboutWindow>(instance, hwnd_);
  form_->FormCreate();
}

MainWindow::~MainWindow() {
  about_.reset();
  // After a close by the user, WM_NCDESTROY has already set hwnd_ to null and this is skipped.
  // Otherwise the messages of destruction still reach this object, so it must happen while the
  // members are alive.
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  // The main menu goes with the window it is attached to; the popup menu belongs to no window and
  // is freed here.
  if (popup_menu_ != nullptr) DestroyMenu(popup_menu_);
  if (font_ != nullptr) DeleteObject(font_);
}

void MainWindow::ShowCentred(int show_command) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
  const window::WindowFit fit = fitTo(monitor.rcWork);
  shortening_ = fit.shortening;
  placeControls();
  SetWindowPos(hwnd_, nullptr, fit.window.left, fit.window.top, fit.window.width, fit.window.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Where the rules put the focus while the window was hidden: showing it need not activate it.
  HWND first_focus = focus_on_activate_;
  ShowWindow(hwnd_, show_command);
  UpdateWindow(hwnd_);
  if (first_focus != nullptr) SetFocus(first_focus);
}

window::WindowFit MainWindow::fitTo(const RECT& work_area) const {
  const SIZE client = {Scale(window::kClientArea.width, dpi_),
                       Scale(window::kClientArea.height, dpi_)};
  const SIZE outer = WindowSizeFor(client, kStyle, kExStyle, true, dpi_);
  // The differences are the pixels that caption, borders and menu bar add around the client area
  // at this DPI.
  return window::FitToWorkArea({work_area.left, work_area.top, work_area.right - work_area.left,
                                work_area.bottom - work_area.top},
                               outer.cx - client.cx, outer.cy - client.cy, static_cast<int>(dpi_));
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE goes on to OnMessage and so to DefWindowProcW, whose result lets creation
  // continue. Messages that arrive before it, such as WM_GETMINMAXINFO, find no pointer and get
  // the default handling.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return self->OnMessage(message, wparam, lparam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_NOTIFY:
      return onNotify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_INITMENUPOPUP:
      // The main menu's first submenu opens: its copy entries look at the list again.
      if (reinterpret_cast<HMENU>(wparam) == menus_[Index(window::Control::N1)]) {
        form_->MenuOpening(window::Control::N1);
      }
      return 0;
    case WM_CONTEXTMENU:
      onContextMenu(reinterpret_cast<HWND>(wparam), lparam);
      return 0;
    case WM_DROPFILES:
      onDrop(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_DPICHANGED:
      onDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_CLOSE:
      // Returning 0 without the default handling keeps the window open when the rules refuse, as
      // DefWindowProcW would destroy it.
      onClose();
      return 0;
    case WM_ACTIVATE:
      // Once a control has its focus back, the default handling must not run: it would move the
      // focus to the window itself.
      if (onActivate(LOWORD(wparam) != WA_INACTIVE)) return 0;
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_DESTROY:
      if (options_.quit_on_close) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

}  // namespace orbisk::win32
