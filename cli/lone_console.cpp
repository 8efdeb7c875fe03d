// A console of the program's own: asked of Windows, which lists the processes attached to it.
#include "cli/lone_console.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace orbisk {

bool ConsoleIsItsOwn() {
#if defined(_WIN32)
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
#else
  return false;
#endif
}

void WaitForEnter() {
  for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
  }
}

}  // namespace orbisk
