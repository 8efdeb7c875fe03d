// The panel window class: a button-face background, an optional bevel, messages passed on.
#include "panel.h"

namespace orbisk::win32 {
namespace {

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return SendMessageW(GetAncestor(panel, GA_ROOT), message, wparam, lparam);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(panel, &paint);
      if (GetWindowLongPtrW(panel, GWLP_USERDATA) != 0) {
        RECT edge;
        GetClientRect(panel, &edge);
        DrawEdge(dc, &edge, EDGE_BUMP, BF_RECT);
      }
      EndPaint(panel, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(panel, message, wparam, lparam);
  }
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW panel = {};
  panel.cbSize = sizeof(panel);
  panel.lpfnWndProc = PanelProcedure;
  panel.hInstance = instance;
  panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panel.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  panel.lpszClassName = kPanelClass;
  RegisterClassExW(&panel);
}

void SetPanelBevel(HWND panel) {
  SetWindowLongPtrW(panel, GWLP_USERDATA, 1);
  InvalidateRect(panel, nullptr, TRUE);
}

}  // namespace orbisk::win32
