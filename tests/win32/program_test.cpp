// orbisk.exe as a user starts it: copied into a folder with a Cyrillic name and given a list on
// its command line, driven from this process through messages the system carries across.
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/files/temporary_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/win32/window_driver.h"
#include "win32/main_window.h"
#include "window/version.h"

namespace orbisk::win32::testing {
namespace {

using C = window::Control;
using orbisk::testing::ReadBytes;
using orbisk::testing::TempDir;
using orbisk::testing::WriteBytes;

// Polls `done` every 20 ms until it holds or `seconds` have passed. The condition is tested before
// the clock, so one that already holds succeeds even with a limit of 0. The steady clock keeps the
// limit right if the system time is changed meanwhile.
bool WaitFor(const std::function<bool()>& done, double seconds = 30) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Carries a search through the LPARAM of an enumeration callback: the number to match goes in, the
// window found comes out. `process` is a process ID in MainWindowOf but a command ID in ControlOf.
struct Found {
  DWORD process;
  HWND window;
};

// Looks through the top-level windows for one that has both the process and the form's class,
// since a process may own other top-level windows too. Gives null while the window does not exist
// yet, so callers poll it with WaitFor.
HWND MainWindowOf(DWORD process) {
  Found found = {process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto& f = *reinterpret_cast<Found*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t class_name[32] = {};
        GetClassNameW(window, class_name, 32);
        // TRUE goes on to the next window; FALSE below ends the enumeration at the first match.
        if (owner != f.process || lstrcmpW(class_name, L"Orbisk.Form1") != 0) return TRUE;
        f.window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.window;
}

// A control of the window by its command ID, wherever it lies among the window's descendants.
HWND ControlOf(HWND window, C control) {
  Found found = {static_cast<DWORD>(IdOf(control)), nullptr};
  // EnumChildWindows also visits the children of children, which GetDlgItem would miss for a
  // control lying inside a panel.
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) {
        auto& f = *reinterpret_cast<Found*>(data);
        if (static_cast<DWORD>(GetDlgCtrlID(child)) != f.process) return TRUE;
        f.window = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.window;
}

TEST(OrbiskExe, FromACyrillicFolderWithAListSearchesItAndWritesResultBesideItself) {
  TempDir dir;
  const auto folder = dir.path() / u8"Программа Орбиск";
  std::filesystem::create_directory(folder);
  const auto program = folder / "orbisk.exe";
  std::filesystem::copy_file(ORBISK_EXE, program);
  const auto list = folder / u8"номера на продажу.txt";
  // 12321 and 55555 read the same backwards and 12345 does not, so a search for mirrors must put
  // two lines into good.txt and one into bad.txt. The last line has no ";" part.
  WriteBytes(list, "12321;a\r\n12345;b\r\n55555\r\n");

  // A second name is not used: the first is the list.
  std::wstring command = orbisk::testing::QuoteArgument(program.wstring()) + L" " +
                         orbisk::testing::QuoteArgument(list.wstring()) + L" other.txt";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  // The current directory is the parent of the program's folder, so a Result folder found beside
  // the program cannot have come from the current directory. CreateProcessW may write into its
  // command line, hence the modifiable buffer.
  ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             dir.path().c_str(), &startup, &process));
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    window = MainWindowOf(process.dwProcessId);
    return window != nullptr && IsWindowVisible(window);
  }));
  HWND field = ControlOf(window, C::Edit2);
  HWND mirrors = ControlOf(window, C::RadioButton4);
  HWND start = ControlOf(window, C::Button1);
  HWND panel = ControlOf(window, C::Panel3);
  ASSERT_TRUE(field && mirrors && start && panel);
  EXPECT_EQ(TextOf(field), Utf8(list.wstring()));
  // Centred in the work area of its screen.
  RECT place;
  GetWindowRect(window, &place);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  // The margins on both sides may differ by one pixel: 101 spare pixels split into 50 and 51.
  EXPECT_NEAR(place.left - monitor.rcWork.left, monitor.rcWork.right - place.right, 1);
  EXPECT_NEAR(place.top - monitor.rcWork.top, monitor.rcWork.bottom - place.bottom, 1);

  // A posted click returns at once, before the program has handled it. Waiting for the checked
  // state makes sure the category is chosen before Start is pressed.
  PostMessageW(mirrors, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(mirrors, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  PostMessageW(start, BM_CLICK, 0, 0);
  const auto result = folder / "Result";
  // The file alone does not show that the run is over, and Start is also enabled before a run, so
  // the conditions are awaited together.
  ASSERT_TRUE(WaitFor([&] {
    return std::filesystem::exists(result / "bad.txt") && IsWindowEnabled(start) &&
           !IsWindowVisible(panel);
  }));
  EXPECT_EQ(ReadBytes(result / "good.txt"), "12321;a\r\n55555\r\n");
  EXPECT_EQ(ReadBytes(result / "bad.txt"), "12345;b\r\n");

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  // Starts as 1 so that a failed query of the exit status cannot pass for a clean exit.
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// Stopped and closed in the middle of a run, the program ends once the run has wound up: the
// earlier file untouched, its temporary file removed, nothing left to free.
TEST(OrbiskExe, ClosedAfterAStopEndsOnceTheRunHasRemovedItsTemporaryFile) {
  TempDir dir;
  const auto program = dir.path() / "orbisk.exe";
  std::filesystem::copy_file(ORBISK_EXE, program);
  const auto result = dir.path() / "Result";
  std::filesystem::create_directory(result);
  WriteBytes(result / "generated.txt", "earlier\r\n");
  std::wstring command = orbisk::testing::QuoteArgument(program.wstring());
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             dir.path().c_str(), &startup, &process));
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    window = MainWindowOf(process.dwProcessId);
    return window != nullptr && IsWindowVisible(window);
  }));
  // Generator mode over a range too wide to end by itself.
  HWND generator = ControlOf(window, C::RadioButton2);
  PostMessageW(generator, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(generator, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  // WM_SETTEXT has to be sent, not posted: the system copies the text into the other process
  // during the call. The field is therefore filled before Start is posted.
  SendMessageW(ControlOf(window, C::Edit4), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"999999999999999999"));
  PostMessageW(ControlOf(window, C::Button1), BM_CLICK, 0, 0);
  const auto temporary_files = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(result))
      count += IsTemporaryName(entry.path()) ? 1 : 0;
    return count;
  };
  // A temporary file shows that the run has begun its output, so the stop that follows lands in
  // the middle of it.
  ASSERT_TRUE(WaitFor([&] { return temporary_files() == 1; }));

  // Posted messages keep their order in a thread's queue, so the stop is handled before the close,
  // and neither call waits here for the run to wind up.
  PostMessageW(ControlOf(window, C::Button2), BM_CLICK, 0, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 0u);
  // Counted only after the process has ended, when it can no longer create or remove files.
  EXPECT_EQ(temporary_files(), 0);
  EXPECT_EQ(ReadBytes(result / "generated.txt"), "earlier\r\n");
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// The version a user reads in the file's properties is the project's, the maker and the copyright
// are LICENSE's, and each program file carries the icon.
TEST(ProgramFiles, CarryTheProjectVersionAndTheIcon) {
  for (const std::filesystem::path program : {ORBISK_EXE, ORBISK_CLI_EXE}) {
    SCOPED_TRACE(program.string());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
    // Reads one string of the version resource from the block for US English (0409) in Unicode
    // (04B0). `value` points into `info`, so the text is copied out; a missing entry gives
    // "(none)", which a failed comparison then shows.
    const auto text = [&info](const wchar_t* name) {
      wchar_t* value = nullptr;
      UINT length = 0;
      const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
      if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
        return std::string("(none)");
      return Utf8(value);
    };
    EXPECT_EQ(text(L"ProductVersion"), std::string(window::kVersion));
    EXPECT_EQ(text(L"FileVersion"), std::string(window::kVersion));
    EXPECT_EQ(text(L"OriginalFilename"), program.filename().string());
    EXPECT_EQ(text(L"CompanyName"), "Orbisk developers");
    EXPECT_EQ(text(L"LegalCopyright"), "Copyright (c) 2026 the Orbisk developers. MIT licence.");
    // The numeric version is stored apart from the strings and could disagree with them. Its high
    // word is the major number and its low word the minor: 0x00010002 reads as "1.2".
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                  std::to_string(LOWORD(fixed->dwFileVersionMS)),
              std::string(window::kVersion));
    // With index -1 and no arrays to fill, ExtractIconExW returns the number of icons in the file
    // instead of extracting any.
    EXPECT_EQ(ExtractIconExW(program.c_str(), -1, nullptr, nullptr, 0), 1u);
  }
}

}  // namespace
}  // namespace orbisk::win32::testing
