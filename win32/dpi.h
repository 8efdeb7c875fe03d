// Pixels of a layout drawn at 96 DPI, scaled for the monitor a window is on.
#pragma once

#include <windows.h>

#include "window/main_layout.h"

namespace orbisk::win32 {

// The window's DPI: its monitor's under per-monitor awareness, the system's on older Windows.
UINT DpiOf(HWND window);

inline int Scale(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), 96);
}

// A place scaled so that neighbouring edges stay together: left and right edges are scaled, not
// the width.
RECT ScaledRect(window::Place place, UINT dpi);

// The outer size of a window whose client area (below its menu bar, if any) is `client`.
SIZE WindowSizeFor(SIZE client, DWORD style, DWORD ex_style, bool menu, UINT dpi);

// The system's UI font face at the classic 8-point size the layout was drawn for (11 pixels at
// 96 DPI), scaled for `dpi`. The caller deletes it.
HFONT CreateWindowFont(UINT dpi);

}  // namespace orbisk::win32
