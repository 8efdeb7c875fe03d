// orbisk-cli's rows on a standard output that fails (a full device, a pipe closed by its reader),
// and on a terminal that also shows the progress bar.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/file_bytes.h"

namespace orbisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;

class StandardOutputTest : public ::testing::Test {
 protected:
  StandardOutputTest() {
    // More rows than any buffer on the way holds: the failure must come while rows are written.
    std::string list;
    for (int i = 0; i < 200'000; ++i) list += "12321;a\n12345;b\n";
    list_ = dir_.Write("list.txt", list);
  }

  // Runs `shell`, in which CLI stands for orbisk-cli with the list and --rows; gives its status.
  int Run(const std::string& shell) {
    const std::string cli = std::string(ORBISK_CLI) + " --category mirrors --rows --out '" +
                            (dir_ / "Result").string() + "' '" + list_.string() + "'";
    std::string command = shell;
    command.replace(command.find("CLI"), 3, cli);
    const int status = std::system(
        ("bash -c \"" + command + "\" 2>'" + (dir_ / "stderr.txt").string() + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string LastLine() const {
    std::string err = ReadBytes(dir_ / "stderr.txt");
    if (!err.empty() && err.back() == '\n') err.pop_back();
    return err.substr(err.rfind('\n') + 1);
  }

  TempDir dir_;
  std::filesystem::path list_;
};

TEST_F(StandardOutputTest, RowsIntoAFullDeviceFailWithAMessage) {
  EXPECT_EQ(Run("CLI >/dev/full"), 5);
  EXPECT_EQ(LastLine(), "Cannot write to standard output: No space left on device");
  // The result files were complete before the first row was written.
  EXPECT_EQ(ReadBytes(dir_ / "Result" / "bad.txt").size(), 200'000u * 9);
}

// With SIGPIPE ignored, as a parent may leave it, a write to a closed pipe fails with EPIPE.
TEST_F(StandardOutputTest, RowsIntoAPipeItsReaderClosedFailWithAMessage) {
  EXPECT_EQ(Run("trap '' PIPE; CLI | head -c 1 >/dev/null; exit \\${PIPESTATUS[0]}"), 5);
  EXPECT_EQ(LastLine(), "Cannot write to standard output: Broken pipe");
}

// What a terminal shows of a run with the list, --rows and `options` (script gives the program
// one terminal for standard output and standard error).
std::string OnATerminal(const std::string& options, const TempDir& dir,
                        const std::filesystem::path& list) {
  const std::string cli = std::string(ORBISK_CLI) + " --category mirrors --speed normal --rows " +
                          options + " --out '" + (dir / "Result").string() + "' '" + list.string() +
                          "'";
  FILE* terminal = popen(("script -qec \"" + cli + "\" /dev/null </dev/null").c_str(), "r");
  if (terminal == nullptr) return "popen failed";
  std::string shown;
  char buffer[1 << 16];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, terminal)) > 0;)
    shown.append(buffer, got);
  if (pclose(terminal) != 0) shown += "\nscript or orbisk-cli failed";
  return shown;
}

// The rows of the list as a terminal ends each line: with CR LF.
std::string RowsOnATerminal() {
  std::string rows;
  for (int i = 0; i < 200'000; ++i) rows += "12321\r\n";
  return rows;
}

// Rows and the bar on one terminal: a bar redrawn in place there would land among the rows, so
// from the first row on the terminal shows rows only, then the line naming the folder written
// into.
TEST_F(StandardOutputTest, OnATerminalTheBarNeverLandsAmongTheRows) {
  const std::string shown = OnATerminal("", dir_, list_);
  const auto first_row = shown.find("12321\r\n");
  ASSERT_NE(first_row, std::string::npos) << shown.substr(0, 2000);
  EXPECT_TRUE(shown.substr(first_row) ==
              RowsOnATerminal() + "Written into \"" + (dir_ / "Result").string() + "\"\r\n")
      << shown.substr(first_row, 2000);
  // The bar was there before the rows.
  EXPECT_NE(shown.substr(0, first_row).find("] "), std::string::npos) << shown.substr(0, first_row);
}

// --quiet: the terminal shows the rows and nothing else, neither a status line nor a bar.
TEST_F(StandardOutputTest, QuietOnATerminalShowsTheRowsOnly) {
  const std::string shown = OnATerminal("--quiet", dir_, list_);
  EXPECT_TRUE(shown == RowsOnATerminal()) << shown.substr(0, 2000);
}

}  // namespace
}  // namespace orbisk
