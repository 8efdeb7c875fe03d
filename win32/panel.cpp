// The panel window class: a button-face background, an optional bevel, messages passed on.
#include "win32/panel.h"

namespace orbisk::win32 {
namespace {

// A one-pixel frame just inside `rect`: `top_left` on the top and left edges, `bottom_right` on the
// bottom and right ones.
void DrawFrame(HDC dc, RECT rect, int top_left, int bottom_right) {
  const HBRUSH light = GetSysColorBrush(top_left);
  const HBRUSH dark = GetSysColorBrush(bottom_right);
  const RECT top = {rect.left, rect.top, rect.right - 1, rect.top + 1};
  const RECT left = {rect.left, rect.top, rect.left + 1, rect.bottom - 1};
  const RECT bottom = {rect.left, rect.bottom - 1, rect.right, rect.bottom};
  const RECT right = {rect.right - 1, rect.top, rect.right, rect.bottom};
  FillRect(dc, &top, light);
  FillRect(dc, &left, light);
  FillRect(dc, &bottom, dark);
  FillRect(dc, &right, dark);
}

// A raised outer and a lowered inner bevel in the highlight and shadow colours of buttons, as a
// classic panel draws them. DrawEdge's raised outer edge takes the 3-D light colour instead, which
// today's colour schemes make darker than the face, so the panel would not look raised.
void DrawBevel(HDC dc, RECT rect) {
  DrawFrame(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  InflateRect(&rect, -1, -1);
  DrawFrame(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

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
        DrawBevel(dc, edge);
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
