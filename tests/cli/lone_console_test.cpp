// orbisk-cli.exe started in a console window of its own, as a double click starts it: it says
// what it is and waits for Enter; sharing a console with a shell it does neither.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ProgramRun;
using testing::TempDir;

TEST(LoneConsoleTest, ADoubleClickedProgramExplainsItselfAndWaitsForEnter) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE in_read = nullptr;
  HANDLE in_write = nullptr;
  HANDLE out_read = nullptr;
  HANDLE out_write = nullptr;
  ASSERT_TRUE(CreatePipe(&in_read, &in_write, &inherit, 0));
  ASSERT_TRUE(CreatePipe(&out_read, &out_write, &inherit, 0));
  SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_read;
  startup.hStdOutput = out_write;
  startup.hStdError = out_write;
  std::wstring command = testing::QuoteArgument(testing::Wide(ORBISK_CLI));
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE,
                             nullptr, nullptr, &startup, &process));
  CloseHandle(in_read);
  CloseHandle(out_write);

  // It waits: the window stays until the user has read it.
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 1000), static_cast<DWORD>(WAIT_TIMEOUT));
  DWORD written = 0;
  WriteFile(in_write, "\r\n", 2, &written, nullptr);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  CloseHandle(in_write);
  std::string out;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(out_read, buffer, sizeof buffer, &got, nullptr) && got > 0)
    out.append(buffer, got);
  CloseHandle(out_read);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  for (const char* text : {"orbisk-cli sorts lists of ICQ accounts", "cmd or PowerShell",
                           "orbisk-cli.exe --help", "orbisk.exe", "Press Enter to close"})
    EXPECT_NE(out.find(text), std::string::npos) << text << " in:\n" << out;
  EXPECT_EQ(out.find("usage:"), std::string::npos) << out;
}

TEST(LoneConsoleTest, SharingItsConsoleNoArgumentIsAUsageErrorThatDoesNotWait) {
  // The test's own console is shared with the program, as a shell's is.
  if (GetConsoleWindow() == nullptr) {
    ASSERT_TRUE(AllocConsole());
  }
  const TempDir dir;
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, {}, dir / "stderr");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("usage: orbisk-cli"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace orbisk
