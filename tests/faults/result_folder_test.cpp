// Runs that share a Result folder wait for its lock, and results reach the disk before they count.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/files/folder_lock.h"
#include "engine/files/result_file.h"
#include "engine/files/run_errors.h"
#include "engine/run_search.h"
#include "tests/faults/background_run.h"
#include "tests/faults/system_call_seams.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::BackgroundRun;
using testing::ReadBytes;
using testing::TempDir;
using testing::WaitUntil;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Whether a process waits for an flock on `folder`: a blocked request shows in /proc/locks as
// "N: -> FLOCK ADVISORY WRITE PID MAJOR:MINOR:INODE 0 EOF".
bool SomeoneWaitsToLock(const std::filesystem::path& folder) {
  struct stat status {};
  stat(folder.c_str(), &status);
  const std::string inode = ":" + std::to_string(status.st_ino) + " ";
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos)
      return true;
  }
  return false;
}

class ResultFolderTest : public ::testing::Test {
 protected:
  ResultFolderTest() {
    std::filesystem::create_directory(Result());
    settings_.category = Category::Mirrors;
    settings_.list_file = dir_.Write("list.txt", "12321\n12345\n");
  }
  std::filesystem::path Result() const { return dir_ / "Result"; }
  void WriteEarlierResults() const {
    WriteBytes(Result() / "good.txt", "earlier good\r\n");
    WriteBytes(Result() / "bad.txt", "earlier bad\r\n");
  }
  void ExpectResults(const std::string& good, const std::string& bad) const {
    EXPECT_EQ(ReadBytes(Result() / "good.txt"), good);
    EXPECT_EQ(ReadBytes(Result() / "bad.txt"), bad);
  }

  TempDir dir_;
  RunSettings settings_;
};

// Two windows, two orbisk-cli, or a window and a script: a run never puts its files in place
// while another holds the folder, so good.txt of one never lies beside bad.txt of the other.
TEST_F(ResultFolderTest, ARunWaitsWhileAnotherHoldsTheFolder) {
  {
    SCOPED_TRACE("engine");
    WriteEarlierResults();
    auto other = std::make_unique<FolderLock>(Result());
    RunState state;
    InitRunState(state, dir_ / "orbisk");
    testing::RecordingSink sink;
    RunOutcome outcome;
    std::thread run([&] { outcome = RunSearch(state, settings_, sink); });
    EXPECT_TRUE(WaitUntil([&] { return SomeoneWaitsToLock(Result()); }, 10));
    ExpectResults("earlier good\r\n", "earlier bad\r\n");
    other.reset();
    run.join();
    EXPECT_EQ(outcome.end, RunEnd::Completed);
    ExpectResults("12321\r\n", "12345\r\n");
  }
  {
    SCOPED_TRACE("orbisk-cli");
    WriteEarlierResults();
    auto other = std::make_unique<FolderLock>(Result());
    BackgroundRun run(
        ORBISK_CLI,
        {"--category", "mirrors", "--out", Result().string(), settings_.list_file.string()},
        dir_ / "stderr.txt");
    EXPECT_TRUE(WaitUntil([&] { return SomeoneWaitsToLock(Result()); }, 10));
    ExpectResults("earlier good\r\n", "earlier bad\r\n");
    other.reset();
    EXPECT_EQ(run.ExitStatus(), 0);
    ExpectResults("12321\r\n", "12345\r\n");
  }
}

// A program under /usr run without HOME (a service, `env -i`, cron) knows no folder of its user's:
// it says so instead of writing among the system's programs, where root could.
TEST(NoHomeTest, AnInstalledProgramWithoutHomeRefusesToWrite) {
  const std::string message =
      "Cannot create folder \"~/.local/share/orbisk/Result\": HOME is not set to an absolute "
      "folder";
  TempDir dir;
  const auto list = dir.Write("list.txt", "12321\n12345\n");
  {
    SCOPED_TRACE("engine");
    RunState state;
    {
      std::vector<std::pair<const char*, std::string>> kept;
      for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        unsetenv(name);
      }
      InitRunState(state, "/usr/bin/orbisk");
      for (const auto& [name, value] : kept) setenv(name, value.c_str(), 1);
    }
    EXPECT_EQ(state.ResultDir, std::filesystem::path());
    RunSettings settings;
    settings.category = Category::Mirrors;
    settings.list_file = list;
    testing::RecordingSink sink;
    const RunOutcome outcome = RunSearch(state, settings, sink);
    EXPECT_EQ(outcome.end, RunEnd::Failed);
    EXPECT_EQ(outcome.message, message);
  }
  {
    SCOPED_TRACE("orbisk-cli");
    // The program copied under /usr, in a mount namespace of its own where /usr/local is a
    // fresh tmpfs: nothing outside sees it.
    const std::string script =
        "mount -t tmpfs tmpfs /usr/local 2>/dev/null || exit 99\n"
        "cp \"$1\" /usr/local/orbisk-cli\n"
        "env -i /usr/local/orbisk-cli --help | grep '^Result folder of this copy: ' >&2\n"
        "env -i /usr/local/orbisk-cli --category mirrors \"$2\"\n"
        "status=$?\n"
        "[ -e /usr/local/Result ] && echo 'made /usr/local/Result' >&2\n"
        "exit $status\n";
    const auto run = testing::RunProgram(
        "/usr/bin/unshare", {"-m", "sh", "-c", script, "sh", ORBISK_CLI, list.string()},
        dir / "stderr.txt");
    if (run.status == 99) GTEST_SKIP() << "no mount namespace here: " << run.err;
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.err, "Result folder of this copy: none, HOME is not set to an absolute folder\n" +
                           message + "\n");
  }
}

// `text` with each occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// The calls that make results durable, with the folder and the random part of temporary names
// ("good.txt.~1234.tmp") replaced by fixed text.
Lines SyncCalls(const std::function<void()>& run, const std::filesystem::path& folder) {
  testing::StartSyncJournal();
  run();
  Lines calls;
  for (auto call : testing::StopSyncJournal()) {
    call = Replaced(call, folder.string(), "DIR");
    for (std::size_t at = 0; (at = call.find(".~", at)) != std::string::npos; at += 2) {
      const std::size_t end = call.find(".tmp", at);
      if (end != std::string::npos) call.replace(at + 2, end - at - 2, "N");
    }
    calls.push_back(call);
  }
  return calls;
}

// A crash or a power cut right after a run must not leave an empty or cut good.txt: the data
// reach the disk before the rename, and the folder's new entries after it.
TEST_F(ResultFolderTest, ResultsReachTheDiskBeforeTheyArePutInPlaceAndTheFolderAfter) {
  WriteEarlierResults();
  RunState state;
  InitRunState(state, dir_ / "orbisk");
  testing::RecordingSink sink;
  Lines calls = SyncCalls([&] { RunSearch(state, settings_, sink); }, dir_.path());
  ASSERT_EQ(calls.size(), 7u) << ::testing::PrintToString(calls);
  // The two files are brought to the disk side by side, in either order; then the record of the
  // set and its name, before anything moves.
  std::sort(calls.begin(), calls.begin() + 2);
  EXPECT_EQ(calls,
            (Lines{"fdatasync DIR/Result/bad.txt.~N.tmp", "fdatasync DIR/Result/good.txt.~N.tmp",
                   "fdatasync DIR/Result/.orbisk-commit", "fsync DIR/Result",
                   "rename DIR/Result/good.txt.~N.tmp DIR/Result/good.txt",
                   "rename DIR/Result/bad.txt.~N.tmp DIR/Result/bad.txt", "fsync DIR/Result"}));

  RunSettings generate;
  generate.mode = Mode::Generator;
  generate.category = Category::Mirrors;
  generate.range_start = "100";
  generate.range_end = "200";
  calls = SyncCalls([&] { RunSearch(state, generate, sink); }, dir_.path());
  EXPECT_EQ(calls, (Lines{"fdatasync DIR/Result/generated.txt.~N.tmp",
                          "fdatasync DIR/Result/.orbisk-commit", "fsync DIR/Result",
                          "rename DIR/Result/generated.txt.~N.tmp DIR/Result/generated.txt",
                          "fsync DIR/Result"}));
}

// A result file larger than a few tens of MiB: the disk is told to sync it while it is written.
class LargeResultTest : public ::testing::Test {
 protected:
  static constexpr int kLines = 3'500'000;  // 80 MiB with CR LF

  static void Fill(ResultFile& file) {
    for (int i = 0; i < kLines; ++i) file.Append("1234567890;password123");
  }

  TempDir dir_;
};

TEST_F(LargeResultTest, IsSyncedInPassingAndWholeBeforeItIsPutInPlace) {
  Lines calls = SyncCalls(
      [&] {
        ResultFile file(dir_ / "bad.txt");
        Fill(file);
        file.Commit();
      },
      dir_.path());
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[calls.size() - 4], "fdatasync DIR/.orbisk-commit");
  EXPECT_EQ(calls[calls.size() - 3], "fsync DIR");
  EXPECT_EQ(calls[calls.size() - 2], "rename DIR/bad.txt.~N.tmp DIR/bad.txt");
  EXPECT_EQ(calls.back(), "fsync DIR");
  calls.resize(calls.size() - 4);
  EXPECT_GE(calls.size(), 2u) << "no sync in passing";
  EXPECT_EQ(calls, Lines(calls.size(), "fdatasync DIR/bad.txt.~N.tmp"));
  EXPECT_EQ(std::filesystem::file_size(dir_ / "bad.txt"), std::uintmax_t{kLines} * 24);
}

// The system reports a failed sync once: one that failed in passing fails the file even when the
// last sync succeeds, and the previous file stays.
TEST_F(LargeResultTest, ASyncInPassingThatFailsFailsTheFile) {
  WriteBytes(dir_ / "bad.txt", "earlier bad\r\n");
  testing::HoldSyncs(std::chrono::seconds(30));
  testing::FailSyncs(1, EIO);
  try {
    ResultFile file(dir_ / "bad.txt");
    Fill(file);
    ASSERT_TRUE(WaitUntil([] { return testing::SyncsWaiting() == 1; }));
    testing::ReleaseSyncs();
    file.Commit();
    ADD_FAILURE() << "the failed sync was not reported";
  } catch (const FileError& e) {
    EXPECT_EQ(e.File(), dir_ / "bad.txt");
    EXPECT_NE(std::string(e.what()).find("Cannot write file"), std::string::npos) << e.what();
  }
  testing::ReleaseSyncs();
  testing::FailSyncs(0, 0);
  EXPECT_EQ(ReadBytes(dir_ / "bad.txt"), "earlier bad\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

}  // namespace
}  // namespace orbisk
