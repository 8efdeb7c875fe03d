// A plain container window, the Win32 form of the layout's panels: hiding it hides what lies in
// it, and what its controls report goes on to the main window.
#pragma once

#include <windows.h>

namespace orbisk::win32 {

inline constexpr wchar_t kPanelClass[] = L"Orbisk.Panel";

void RegisterPanelClass(HINSTANCE instance);

// Makes the panel draw a raised outer and a lowered inner bevel along its edge.
void SetPanelBevel(HWND panel);

}  // namespace orbisk::win32
