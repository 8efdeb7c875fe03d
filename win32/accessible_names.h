// Names for screen readers where a control's caption gives none (the list file field, the mask,
// the list...), as the layout table spells them.
#pragma once

#include <windows.h>

#include <array>

#include "window/controls.h"

namespace orbisk::win32 {

// Annotates each control with its spoken name through the system's accessibility services; where
// they are missing, the controls keep the names the system derives.
void NameControls(const std::array<HWND, window::kControlCount>& handles);

}  // namespace orbisk::win32
