// A run ended at each step of putting its result files in place: the next run that writes into the
// folder finds one whole set there, the earlier one or the new one, and no temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

#include "engine/files/commit_steps.h"
#include "engine/files/temporary_file.h"
#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using Files = std::map<std::string, std::string>;  // name: bytes

// The exit status of a run ended at its chosen step, and of one that went past its last step.
constexpr int kEndedAtStep = 77;
constexpr int kRanThrough = 78;

std::atomic<int> steps_left{0};

void EndAtChosenStep(CommitStep) {
  if (steps_left.fetch_sub(1) == 1) std::_Exit(kEndedAtStep);
}

struct SetKind {
  const char* name;
  std::function<void(RunSettings&)> set;   // the run ended in the middle
  std::function<void(RunSettings&)> next;  // a run that writes other files into the folder
  int steps;                               // steps of its commit, every one announced
};

void Generate(RunSettings& settings) {
  settings.mode = Mode::Generator;
  settings.category = Category::Mirrors;
  settings.range_start = "100";
  settings.range_end = "200";
}

void SearchMirrors(RunSettings& settings) {
  settings.category = Category::Mirrors;
}

// Each previous file: its second name, then after the record's write and sync each rename, the
// folder's sync, the record's removal, and each second name's removal.
const SetKind kKinds[] = {
    {"pair", SearchMirrors, Generate, 2 + 2 + 2 + 2 + 2},
    {"every_variant",
     [](RunSettings& settings) {
       settings.all_variants = true;
       settings.combination = "2";
     },
     Generate, 23 + 2 + 23 + 2 + 23},
    {"generated", Generate, SearchMirrors, 1 + 2 + 1 + 2 + 1},
};

struct Case {
  const SetKind* kind;
  int step;  // the step the run ends at; one past the last: none
};

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const SetKind& kind : kKinds) {
    for (int step = 1; step <= kind.steps + 1; ++step) cases.push_back({&kind, step});
  }
  return cases;
}

Files FilesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = testing::ReadBytes(entry.path());
  return files;
}

RunOutcome RunIn(const std::filesystem::path& folder, const std::function<void(RunSettings&)>& set,
                 testing::RecordingSink& sink) {
  RunState state;
  InitRunState(state, folder / "orbisk");
  state.ResultDir = folder / "Result";
  RunSettings settings;
  settings.list_file = folder / "list.txt";
  set(settings);
  return RunSearch(state, settings, sink);
}

// A folder whose path both halves of a death test know (on Windows the test runs again in a
// process of its own).
std::filesystem::path CaseFolder(const Case& c, const char* part) {
  return std::filesystem::path(::testing::TempDir()) /
         ("orbisk-killed-commit-" + std::string(c.kind->name) + "-" + std::to_string(c.step) + "-" +
          part);
}

void Prepare(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder / "Result");
  testing::WriteBytes(folder / "list.txt", "12321;a\n12345;b\n23432;c\n");
}

int ExitCode(int status) {
#if defined(_WIN32)
  return status;
#else
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

class KilledCommitTest : public ::testing::TestWithParam<Case> {};

TEST_P(KilledCommitTest, TheNextRunFindsOneWholeSet) {
  // The run ended is one of a program started afresh, as on Windows, rather than a fork of this
  // one: the runs before left threads' traces that a fork would carry into a run of threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Case& c = GetParam();
  // The new set, from a run that ran through.
  const auto reference = CaseFolder(c, "reference");
  Prepare(reference);
  testing::RecordingSink reference_sink;
  ASSERT_EQ(RunIn(reference, c.kind->set, reference_sink).end, RunEnd::Completed);
  const Files fresh = FilesIn(reference / "Result");
  Files earlier;
  for (const auto& [name, bytes] : fresh) earlier[name] = "earlier\r\n";

  const auto folder = CaseFolder(c, "run");
  Prepare(folder);
  for (const auto& [name, bytes] : earlier) testing::WriteBytes(folder / "Result" / name, bytes);
  int code = -1;
  EXPECT_EXIT(
      {
        steps_left = c.step;
        SetCommitStepHook(EndAtChosenStep);
        testing::RecordingSink sink;
        RunIn(folder, c.kind->set, sink);
        std::_Exit(kRanThrough);
      },
      [&code](int status) {
        code = ExitCode(status);
        return true;
      },
      "");
  ASSERT_TRUE(code == kEndedAtStep || code == kRanThrough) << code;
  // Every step was reached: the last case is the first that runs through.
  EXPECT_EQ(code == kRanThrough, c.step == c.kind->steps + 1);

  const bool recorded = std::filesystem::exists(folder / "Result" / ".orbisk-commit") ||
                        std::filesystem::exists(folder / "Result" / ".orbisk-undo");
  testing::RecordingSink sink;
  ASSERT_EQ(RunIn(folder, c.kind->next, sink).end, RunEnd::Completed);
  EXPECT_EQ(sink.Of("notice").size(), recorded ? 1u : 0u);

  Files found = FilesIn(folder / "Result");
  Files set;
  for (const auto& [name, bytes] : fresh) {
    const auto it = found.find(name);
    ASSERT_NE(it, found.end()) << name << " is missing";
    set.insert(found.extract(it));
  }
  EXPECT_TRUE(set == earlier || set == fresh) << "a mix of two runs";
  // Only the next run's own files are left beside the set.
  for (const auto& [name, bytes] : found) {
    EXPECT_FALSE(IsTemporaryName(name)) << name;
    EXPECT_TRUE(name == "generated.txt" || name == "good.txt" || name == "bad.txt") << name;
  }
  std::filesystem::remove_all(reference);
  std::filesystem::remove_all(folder);
}

// A record the program was writing when it died names no file that moved yet: it is dropped, and
// the previous set stays, however much of the record was written.
TEST(KilledCommitRecordTest, ARecordCutShortIsDroppedAndThePreviousSetStays) {
  const std::string record =
      "orbisk commit record 1\n1\n8:good.txt\n15:good.txt.~1.tmp\n15:good.txt.~2.tmp\nend\n";
  for (std::size_t cut = 0; cut < record.size(); cut += 7) {
    SCOPED_TRACE(record.substr(0, cut));
    testing::TempDir dir;
    Prepare(dir.path());
    testing::WriteBytes(dir / "Result" / "good.txt", "earlier\r\n");
    testing::WriteBytes(dir / "Result" / "good.txt.~1.tmp", "new\r\n");
    testing::WriteBytes(dir / "Result" / "good.txt.~2.tmp", "earlier\r\n");
    testing::WriteBytes(dir / "Result" / ".orbisk-commit", record.substr(0, cut));
    testing::RecordingSink sink;
    ASSERT_EQ(RunIn(dir.path(), Generate, sink).end, RunEnd::Completed);
    EXPECT_TRUE(sink.Of("notice").empty());
    Files found = FilesIn(dir / "Result");
    EXPECT_EQ(found["good.txt"], "earlier\r\n");
    found.erase("good.txt");
    found.erase("generated.txt");
    for (const auto& [name, bytes] : found) ADD_FAILURE() << "left behind: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledCommitTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& row) {
                           return std::string(row.param.kind->name) + "_" +
                                  std::to_string(row.param.step);
                         });

}  // namespace
}  // namespace orbisk
