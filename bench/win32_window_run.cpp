// Whole runs in the Win32 window, started with a click on Start, against orbisk-cli.exe on the
// same list, and the start of both programs. Built in the Windows cross build with
// ORBISK_BENCH=ON; run under Wine on an X display (see bench/results/win32_window.md).
// usage: win32_window_run LIST ORBISK_EXE ORBISK_CLI_EXE [RUNS]; prints Markdown tables.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "win32/main_window.h"
#include "win32/wide_text.h"

namespace {

using orbisk::window::Control;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Seconds(const std::function<void()>& job) {
  const auto start = Clock::now();
  job();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The longest time the thread went without taking its messages: a 1 ms timer's callback runs
// only where messages are taken, so the longest gap between two calls is the longest pause.
struct PauseMeter {
  static inline Clock::time_point last;
  static inline double longest = 0;
  static inline HWND phase = nullptr;            // Label1
  static inline wchar_t phase_before[64] = {};   // its text when the pause began
  static inline wchar_t longest_phase[64] = {};  // ... and at the longest pause
  static inline wchar_t longest_end[64] = {};    // the text when the longest pause ended
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    const auto now = Clock::now();
    const double gap = std::chrono::duration<double>(now - last).count();
    if (gap > longest) {
      longest = gap;
      lstrcpynW(longest_phase, phase_before, 64);
      GetWindowTextW(phase, longest_end, 64);
    }
    GetWindowTextW(phase, phase_before, 64);
    last = now;
  }
};

struct WindowRun {
  double create;         // creating and showing the window, in process
  double run;            // the click on Start until it returns
  double longest_pause;  // the longest time the window took no input during the run
  double paint;          // then drawing the list once more
  long rows;
};

WindowRun RunInWindow(const std::filesystem::path& list, const std::filesystem::path& out,
                      bool show_rows) {
  WindowRun result{};
  std::unique_ptr<orbisk::win32::MainWindow> window;
  result.create = Seconds([&] {
    window = std::make_unique<orbisk::win32::MainWindow>(
        GetModuleHandleW(nullptr), orbisk::win32::MainWindow::Options{out / "orbisk.exe", false});
    window->ShowCentred(SW_SHOWNORMAL);
    Pump();
  });
  window->Form().ListFileGiven(list);
  SendMessageW(window->Handle(Control::RadioButton4), BM_CLICK, 0, 0);
  if (!show_rows) SendMessageW(window->Handle(Control::CheckBox1), BM_CLICK, 0, 0);
  Pump();
  PauseMeter::longest = 0;
  PauseMeter::last = Clock::now();
  PauseMeter::phase = window->Handle(Control::Label1);
  const UINT_PTR timer = SetTimer(nullptr, 0, 1, PauseMeter::Tick);
  result.run = Seconds([&] { SendMessageW(window->Handle(Control::Button1), BM_CLICK, 0, 0); });
  KillTimer(nullptr, timer);
  result.longest_pause = PauseMeter::longest;
  std::fprintf(stderr, "longest pause %.3f s, from phase \"%s\" to \"%s\"\n", PauseMeter::longest,
               orbisk::win32::Utf8(PauseMeter::longest_phase).c_str(),
               orbisk::win32::Utf8(PauseMeter::longest_end).c_str());
  HWND rows = window->Handle(Control::ListView1);
  result.paint =
      Seconds([&] { RedrawWindow(rows, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
  result.rows = static_cast<long>(SendMessageW(rows, LVM_GETITEMCOUNT, 0, 0));
  window.reset();
  Pump();
  return result;
}

// Runs a program to its end with its output thrown away; seconds from start to exit.
double RunToEnd(std::wstring command) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION process = {};
  return Seconds([&] {
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
      return;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  });
}

// Seconds from starting orbisk.exe until its window waits for input; then closes it.
double StartWindowProgram(const std::filesystem::path& program) {
  std::wstring command = L"\"" + program.wstring() + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  double seconds = 0;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  seconds = Seconds([&] { WaitForInputIdle(process.hProcess, 30000); });
  EnumWindows(
      [](HWND window, LPARAM id) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == static_cast<DWORD>(id)) PostMessageW(window, WM_CLOSE, 0, 0);
        return TRUE;
      },
      static_cast<LPARAM>(process.dwProcessId));
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seconds;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 4) {
    std::fprintf(stderr, "usage: win32_window_run LIST ORBISK_EXE ORBISK_CLI_EXE [RUNS]\n");
    return 2;
  }
  const std::filesystem::path list = args[1];
  const std::filesystem::path program = args[2];
  const std::filesystem::path cli = args[3];
  const int runs = count > 4 ? std::max(1, _wtoi(args[4])) : 5;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                         ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  orbisk::win32::RegisterWindowClasses(GetModuleHandleW(nullptr));
  const auto out = std::filesystem::temp_directory_path() / "orbisk-window-bench";
  std::filesystem::create_directories(out / "Result");

  const std::wstring cli_run = L"\"" + cli.wstring() + L"\" --category mirrors --speed fast " +
                               L"--out \"" + (out / "Result").wstring() + L"\" \"" +
                               list.wstring() + L"\"";
  std::vector<double> cli_s, off_s, on_s, pause_s, paint_s, create_s;
  long rows = 0;
  for (int k = 0; k < runs; ++k) {
    cli_s.push_back(RunToEnd(cli_run));
    const WindowRun off = RunInWindow(list, out, false);
    off_s.push_back(off.run);
    const WindowRun on = RunInWindow(list, out, true);
    on_s.push_back(on.run);
    pause_s.push_back(std::max(off.longest_pause, on.longest_pause));
    paint_s.push_back(on.paint);
    create_s.push_back(on.create);
    rows = on.rows;
  }
  std::printf("Mirrors \"Classic\", \"Fast\", median of %d runs, seconds\n\n", runs);
  std::printf(
      "| rows | orbisk-cli.exe | window, rows off | window, rows on | longest pause | "
      "paint |\n|---|---|---|---|---|---|\n");
  std::printf("| %ld | %.2f | %.2f | %.2f | %.3f | %.3f |\n\n", rows, Median(cli_s), Median(off_s),
              Median(on_s), Median(pause_s), Median(paint_s));

  std::vector<double> start_s, cli_start_s;
  for (int k = 0; k < runs; ++k) {
    start_s.push_back(StartWindowProgram(program));
    cli_start_s.push_back(RunToEnd(L"\"" + cli.wstring() + L"\" --version-that-does-not-exist"));
  }
  std::printf("| start | seconds |\n|---|---|\n");
  std::printf("| orbisk.exe until its window waits for input | %.3f |\n", Median(start_s));
  std::printf("| the window created and shown, in process | %.3f |\n", Median(create_s));
  std::printf("| orbisk-cli.exe with a usage error, start to exit | %.3f |\n", Median(cli_start_s));
  LocalFree(args);
  return 0;
}
