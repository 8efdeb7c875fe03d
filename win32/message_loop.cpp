// Both message loops, with the dialog manager's keyboard handling (Tab, arrows, Enter, Escape).
#include "win32/message_loop.h"

namespace orbisk::win32 {
namespace {

void Dispatch(HWND window, MSG& message) {
  // Messages for another top-level window (the About window, a message box) go their own way.
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root == window && IsDialogMessageW(window, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

void PumpPendingMessages(HWND window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(window, message);
  }
}

int RunMessageLoop(HWND window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(window, message);
  return static_cast<int>(message.wParam);
}

}  // namespace orbisk::win32
