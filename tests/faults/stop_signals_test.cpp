// orbisk-cli under the signals that ask a program to end: a Stop first, an end at once second.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "background_run.h"
#include "file_bytes.h"
#include "temporary_file.h"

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
  std::filesystem::path Result() const { return dir_ / "Result"; }

  int TemporaryFiles() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Result()))
      count += IsTemporaryName(entry.path()) ? 1 : 0;
    return count;
  }

  // A Generator-mode run over a range too wide to end by itself, once it writes generated.txt.
  std::unique_ptr<BackgroundRun> StartLongRun(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--generate", "0",     "999999999999999999", "--category",
                                     "mirrors",    "--out", Result().string()};
    args.insert(args.end(), more.begin(), more.end());
    auto run = std::make_unique<BackgroundRun>(ORBISK_CLI, args, dir_ / "stderr.txt");
    EXPECT_TRUE(WaitUntil([&] { return TemporaryFiles() == 1; }));
    return run;
  }

  void ExpectTheEarlierFileAlone() const {
    EXPECT_EQ(ReadBytes(Result() / "generated.txt"), "earlier\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Result()), {}), 1)
        << "a temporary file is left";
  }

  TempDir dir_;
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
TEST_F(StopSignalsTest, ASecondSignalEndsTheProgramAtOnceAndRemovesItsTemporaryFile) {
  auto run = StartLongRun();
  run->Signal(SIGSTOP);
  ASSERT_TRUE(WaitUntil([&] { return StatusField(run->pid(), "State").starts_with("T"); }));
  run->Signal(SIGINT);
  run->Signal(SIGTERM);
  run->Signal(SIGCONT);
  EXPECT_EQ(run->ExitStatus(), 128 + SIGTERM);
  ExpectTheEarlierFileAlone();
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
