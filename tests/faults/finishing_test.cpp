// While a run waits for the disk to take its result files, the window keeps its pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/run_search.h"
#include "tests/faults/system_call_seams.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Names = std::vector<std::string>;

// A run that gives no pause while its files reach the disk waits this long for each sync, and
// then fails the test; one that pauses releases the syncs at its first pause.
constexpr auto kHoldLimit = std::chrono::seconds(5);

struct Finishing {
  const char* name;
  std::function<void(RunSettings&)> set;
  Names files;  // the result files the run puts in place, in name order
};

const Finishing kFinishings[] = {
    {"a search",
     [](RunSettings& settings) { settings.category = Category::Mirrors; },
     {"bad.txt", "good.txt"}},
    {"every variant",
     [](RunSettings& settings) {
       settings.all_variants = true;
       settings.combination = "2";
     },
     {"combination.txt", "mirrors-classic.txt"}},
    {"Generator mode",
     [](RunSettings& settings) {
       settings.mode = Mode::Generator;
       settings.category = Category::Mirrors;
       settings.range_start = "100";
       settings.range_end = "300";
     },
     {"generated.txt"}},
};

class FinishingTest : public ::testing::Test {
 protected:
  ~FinishingTest() override { testing::ReleaseSyncs(); }

  // Runs `finishing` with the previous result files "earlier" and every sync held until a pause
  // of the sink sees it waiting; `at_pause` runs at each such pause.
  RunOutcome Run(const Finishing& finishing, const std::function<void(RunState&)>& at_pause) {
    std::filesystem::remove_all(Result());
    InitRunState(state_, dir_ / "orbisk");
    for (const auto& name : finishing.files) WriteBytes(Result() / name, "earlier\r\n");
    RunSettings settings;
    settings.list_file = dir_.Write("list.txt", "12321;a\n12345;b\n23432;c\n");
    finishing.set(settings);
    sink_ = testing::RecordingSink();
    paused_while_syncing_ = 0;
    sink_.on_process = [&](int) {
      if (testing::SyncsWaiting() == 0) return;
      ++paused_while_syncing_;
      at_pause(state_);
      testing::ReleaseSyncs();
    };
    testing::HoldSyncs(kHoldLimit);
    const RunOutcome outcome = RunSearch(state_, settings, sink_);
    testing::ReleaseSyncs();
    return outcome;
  }
  std::filesystem::path Result() const { return dir_ / "Result"; }
  Names ResultNames() const {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(Result()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
  RunState state_;
  testing::RecordingSink sink_;
  int paused_while_syncing_ = 0;
};

TEST_F(FinishingTest, TheSinkIsPausedWhileTheDiskTakesTheFiles) {
  for (const auto& finishing : kFinishings) {
    const RunOutcome outcome = Run(finishing, [](RunState&) {});
    EXPECT_EQ(outcome.end, RunEnd::Completed) << finishing.name << ": " << outcome.message;
    EXPECT_GE(paused_while_syncing_, 1) << finishing.name;
    for (const auto& name : finishing.files)
      EXPECT_NE(ReadBytes(Result() / name), "earlier\r\n") << finishing.name << ": " << name;
    // The files replaced are gone, under their second names too.
    for (const auto& name : ResultNames()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
  }
}

// A Stop that comes before the files are put in place keeps the previous ones, as during the scan.
TEST_F(FinishingTest, AStopWhileTheDiskTakesTheFilesKeepsThePreviousOnes) {
  for (const auto& finishing : kFinishings) {
    const RunOutcome outcome = Run(finishing, [](RunState& state) { StopRun(state); });
    EXPECT_EQ(outcome.end, RunEnd::Stopped) << finishing.name;
    EXPECT_GE(paused_while_syncing_, 1) << finishing.name;
    for (const auto& name : finishing.files)
      EXPECT_EQ(ReadBytes(Result() / name), "earlier\r\n") << finishing.name << ": " << name;
    EXPECT_EQ(ResultNames(), finishing.files) << finishing.name;
    EXPECT_TRUE(sink_.rows.empty()) << finishing.name;
  }
}

}  // namespace
}  // namespace orbisk
