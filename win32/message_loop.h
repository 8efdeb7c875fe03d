// The message loops: the program's, and the pause a run takes to let the window work.
#pragma once

#include <windows.h>

namespace orbisk::win32 {

// Handles every message waiting for this thread, keyboard navigation in `window` included, and
// returns once the queue is empty. A quit request is left in the queue for the main loop.
void PumpPendingMessages(HWND window);

// Runs until the program is asked to end; gives the exit code.
int RunMessageLoop(HWND window);

}  // namespace orbisk::win32
