// DPI of a window and the layout scaled for it; the per-monitor calls are looked up at run time,
// so that the program still starts on Windows versions that lack them.
#include "win32/dpi.h"

namespace orbisk::win32 {
namespace {

// Gives window DPI, scaled rectangles, outer window sizes and the UI font. UserCall finds the
// newer user32 functions by name; each caller keeps the pointer in a static, so the lookup runs
// once and null selects the older call. The type given as Function must match the export, calling
// convention included, because the cast checks nothing.
template <class Function>
Function* UserCall(const char* name) {
  return reinterpret_cast<Function*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT DpiOf(HWND window) {
  static auto* const for_window = UserCall<UINT WINAPI(HWND)>("GetDpiForWindow");
  if (for_window != nullptr) {
    if (const UINT dpi = for_window(window); dpi != 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT ScaledRect(window::Place place, UINT dpi) {
  // At 120 DPI, left 10 and width 10 give edges 13 and 25; a width scaled alone would be 13 and
  // overlap a neighbour starting at 20.
  return {Scale(place.left, dpi), Scale(place.top, dpi), Scale(place.left + place.width, dpi),
          Scale(place.top + place.height, dpi)};
}

SIZE WindowSizeFor(SIZE client, DWORD style, DWORD ex_style, bool menu, UINT dpi) {
  static auto* const for_dpi =
      UserCall<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT rect = {0, 0, client.cx, client.cy};
  if (for_dpi != nullptr) {
    for_dpi(&rect, style, menu, ex_style, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, menu, ex_style);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

HFONT CreateWindowFont(UINT dpi) {
  static auto* const for_dpi =
      UserCall<BOOL WINAPI(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  const bool known =
      for_dpi != nullptr
          ? for_dpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi) != 0
          : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != 0;
  LOGFONTW font = known ? metrics.lfMessageFont : LOGFONTW{};
  if (!known) lstrcpyW(font.lfFaceName, L"MS Shell Dlg 2");
  // Negative means character height without internal leading: at 144 DPI, 11 becomes -17.
  font.lfHeight = -Scale(11, dpi);
  font.lfWidth = 0;
  return CreateFontIndirectW(&font);
}

}  // namespace orbisk::win32
