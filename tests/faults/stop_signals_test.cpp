// orbisk-cli under the signals that ask a program to end: a Stop first, an end at once second.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/files/temporary_file.h"
#include "tests/faults/background_run.h"
#include "tests/support/file_bytes.h"

namespace orbisk {
namespace {

using testing::BackgroundRun;
using testing::ReadBytes;
using testing::StatusField;
using testing::TempDir;
using testing::WaitUntil;

class StopSignalsTest : public ::testing::Test {
 protected:
  StopSignalsTest() {
    std::filesystem::create_directory(Result());
    testing::WriteBytes(Result() / "generated.txt", "earlier\r\n");
  }
  std::filesystem::path Result() const { return result_.empty() ? dir_ / "Result" : result_; }

  int TemporaryFiles() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Result()))
      count += IsTemporaryName(entry.path()) ? 1 : 0;
    return count;
  }

  // Whether a temporary file holds some bytes: the run that made it writes there by now, long
  // after it recorded the file's name.
  bool TemporaryFileWritten() const {
    for (const auto& entry : std::filesystem::directory_iterator(Result())) {
      std::error_code ignored;
      if (IsTemporaryName(entry.path()) && entry.file_size(ignored) > 0) return true;
    }
    return false;
  }

  // A Generator-mode run over a range too wide to end by itself, once it writes generated.txt.
  std::unique_ptr<BackgroundRun> StartLongRun(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--generate", "0",     "999999999999999999", "--category",
                                     "mirrors",    "--out", Result().string()};
    args.insert(args.end(), more.begin(), more.end());
    auto run = std::make_unique<BackgroundRun>(ORBISK_CLI, args, dir_ / "stderr.txt");
    EXPECT_TRUE(WaitUntil([&] { return TemporaryFileWritten(); }));
    return run;
  }

  void ExpectTheEarlierFileAlone() const {
    EXPECT_EQ(ReadBytes(Result() / "generated.txt"), "earlier\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(Result())) {
      EXPECT_EQ(entry.path().filename(), "generated.txt") << "left behind";
    }
  }

  // Result is moved down to a path of 1,100 bytes or more.
  void MakeResultPathLong() {
    auto folder = dir_.path();
    while (folder.native().size() < 1100) folder /= std::string(200, 'd');
    std::filesystem::create_directories(folder);
    std::filesystem::rename(Result(), folder / "Result");
    result_ = folder / "Result";
  }

  TempDir dir_;
  std::filesystem::path result_;
};

TEST_F(StopSignalsTest, EachStopSignalStopsTheRunAndExitsWithItsNumber) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    auto run = StartLongRun();
    run->Signal(signal);
    EXPECT_EQ(run->ExitStatus(), 128 + signal) << strsignal(signal);
    ExpectTheEarlierFileAlone();
    EXPECT_TRUE(ReadBytes(dir_ / "stderr.txt").ends_with("Остановлено\n"))
        << ReadBytes(dir_ / "stderr.txt");
  }
}

// Quiet, a Stop is told by the exit status alone, as every other end that is no error.
TEST_F(StopSignalsTest, QuietStoppedRunPrintsNothing) {
  auto run = StartLongRun({"--quiet"});
  run->Signal(SIGINT);
  EXPECT_EQ(run->ExitStatus(), 128 + SIGINT);
  EXPECT_EQ(ReadBytes(dir_ / "stderr.txt"), "");
}

// Both signals wait while the program is stopped; the lower-numbered SIGINT is handled first and
// asks for a Stop, and SIGTERM follows before the run gets to its next look at the flag.
// The temporary file is recorded for that whatever the length of its name: one in a folder of 1,100
// bytes once stayed behind.
TEST_F(StopSignalsTest, ASecondSignalEndsTheProgramAtOnceAndRemovesItsTemporaryFile) {
  for (const bool long_path : {false, true}) {
    SCOPED_TRACE(long_path ? "a Result path of 1,100 bytes" : "a short Result path");
    if (long_path) MakeResultPathLong();
    auto run = StartLongRun();
    run->Signal(SIGSTOP);
    ASSERT_TRUE(WaitUntil([&] { return StatusField(run->pid(), "State").starts_with("T"); }));
    run->Signal(SIGINT);
    run->Signal(SIGTERM);
    run->Signal(SIGCONT);
    EXPECT_EQ(run->ExitStatus(), 128 + SIGTERM);
    ExpectTheEarlierFileAlone();
  }
}

// A second signal while the pair is put in place waits for its end, so the folder holds one pair;
// the exit status says which: 0 for the new pair, 128 + n when the previous one stays.
TEST_F(StopSignalsTest, ASecondSignalDuringTheCommitWaitsForItsEnd) {
  const struct {
    const char* name;
    const char* failing_rename;  // the rename onto a file of this name fails; "": none does
    int exit_status;
    const char* good;
    const char* bad;
  } cases[] = {
      {"the pair is put in place", "", 0, "12321\r\n", "12345\r\n"},
      {"bad.txt cannot be replaced", "bad.txt", 128 + SIGTERM, "earlier good\r\n",
       "earlier bad\r\n"},
  };
  const auto list = dir_.Write("list.txt", "12321\n12345\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Result());
    std::filesystem::create_directory(Result());
    testing::WriteBytes(Result() / "good.txt", "earlier good\r\n");
    testing::WriteBytes(Result() / "bad.txt", "earlier bad\r\n");
    // The program stops itself right before good.txt's rename, its record written.
    // AddressSanitizer wants its library loaded first; the seams come first here, by design.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_options = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asan_options + ":verify_asan_link_order=0").c_str(), 1);
    setenv("LD_PRELOAD", ORBISK_SEAMS, 1);
    setenv("ORBISK_STOP_BEFORE_RENAME_ONTO", "good.txt", 1);
    setenv("ORBISK_FAIL_RENAME_ONTO", c.failing_rename, 1);
    BackgroundRun run(ORBISK_CLI,
                      {"--category", "mirrors", "--out", Result().string(), list.string()},
                      dir_ / "stderr.txt");
    for (const char* name :
         {"LD_PRELOAD", "ORBISK_STOP_BEFORE_RENAME_ONTO", "ORBISK_FAIL_RENAME_ONTO"})
      unsetenv(name);
    if (asan) {
      setenv("ASAN_OPTIONS", asan_options.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
    ASSERT_TRUE(WaitUntil([&] { return StatusField(run.pid(), "State").starts_with("T"); }));
    ASSERT_TRUE(std::filesystem::exists(Result() / ".orbisk-commit"));
    run.Signal(SIGINT);
    run.Signal(SIGTERM);
    run.Signal(SIGCONT);
    EXPECT_EQ(run.ExitStatus(), c.exit_status);
    EXPECT_EQ(ReadBytes(Result() / "good.txt"), c.good);
    EXPECT_EQ(ReadBytes(Result() / "bad.txt"), c.bad);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Result()), {}), 2)
        << "a temporary file is left";
  }
}

// A killed Generator-mode run once left its half-written file behind for good; the next run that
// writes into the folder clears it.
TEST_F(StopSignalsTest, TheNextRunClearsWhatAKilledRunLeft) {
  {
    auto run = StartLongRun();
    run->Signal(SIGKILL);
    EXPECT_EQ(run->ExitStatus(), -1);
  }
  ASSERT_EQ(TemporaryFiles(), 1);
  BackgroundRun next(ORBISK_CLI,
                     {"--generate", "7", "7", "--category", "mirrors", "--out", Result().string()},
                     dir_ / "stderr.txt");
  EXPECT_EQ(next.ExitStatus(), 0);
  EXPECT_EQ(ReadBytes(Result() / "generated.txt"), "7\r\n");
  EXPECT_EQ(TemporaryFiles(), 0);
}

// `orbisk-cli ... /dev/stdin` with a writer that sends nothing: the read waits, and Ctrl+C must
// still end the run, though the pipe stays open.
TEST_F(StopSignalsTest, CtrlCEndsTheLoadingOfAPipeThatSendsNothing) {
  int pipe_ends[2];
  ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
  BackgroundRun run(ORBISK_CLI, {"--category", "mirrors", "--out", Result().string(), "/dev/stdin"},
                    dir_ / "stderr.txt", pipe_ends[0]);
  close(pipe_ends[0]);
  ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGINT); }));
  run.Signal(SIGINT);
  EXPECT_EQ(run.ExitStatus(10), 128 + SIGINT);
  close(pipe_ends[1]);
}

}  // namespace
}  // namespace orbisk
