// orbisk.exe: the window program on Windows.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <filesystem>
#include <vector>

#include "engine/files/program_file.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  // Apartment-threaded COM for the file dialog.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                         ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  orbisk::win32::RegisterWindowClasses(instance);
  orbisk::win32::MainWindow window(instance, {orbisk::ProgramFile(), true});
  // `orbisk.exe LIST`: the arguments after the program's name, in UTF-16.
  int count = 0;
  if (wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count)) {
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(args[i]);
    window.Form().ProgramArguments(arguments);
    LocalFree(args);
  }
  window.ShowCentred(show_command);
  const int code = orbisk::win32::RunMessageLoop(window.Handle());
  // The window has gone and any run has ended, its temporary files removed: nothing is left that
  // needs freeing or closing, and freeing a result of millions of rows would keep the program
  // for seconds after the user asked it to end.
  ExitProcess(static_cast<UINT>(code));
}
