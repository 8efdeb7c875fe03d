// What only the engine shows: the calls a run makes and when, its pauses, a Stop at each stage, and
// settings no front end gives. Runs that orbisk-cli gives alike are run cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/plain_list.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::RecordingSink;
using testing::TempDir;
using Texts = std::vector<std::string>;

class RunSearchTest : public ::testing::Test {
 protected:
  RunSearchTest() {
    InitRunState(state_, dir_ / "orbisk");
    settings_.category = Category::Mirrors;
  }

  RunOutcome Run(std::string_view list) {
    settings_.list_file = dir_.Write("list.txt", list);
    return RunSearch(state_, settings_, sink_);
  }
  std::filesystem::path Good() const { return dir_ / "Result" / "good.txt"; }
  std::filesystem::path Bad() const { return dir_ / "Result" / "bad.txt"; }
  void WriteEarlierResults() const {
    testing::WriteBytes(Good(), "earlier good\r\n");
    testing::WriteBytes(Bad(), "earlier bad\r\n");
  }
  void ExpectEarlierResultsKept() const {
    EXPECT_FILE_BYTES(Good(), "earlier good\r\n");
    EXPECT_FILE_BYTES(Bad(), "earlier bad\r\n");
  }
  // The end-of-run steps ran: nothing is held, the flag is down, the options are free.
  void ExpectEnded() const {
    EXPECT_FALSE(state_.Running);
    EXPECT_EQ(state_.List.Count(), 0u);
    EXPECT_EQ(state_.GoodList.Size(), 0u);
    EXPECT_EQ(sink_.calls.back(), "enabled:1");
    EXPECT_EQ(sink_.Of("enabled"), (Texts{"0", "1"}));
  }

  TempDir dir_;
  RunState state_;
  RunSettings settings_;
  RecordingSink sink_;
};

TEST_F(RunSearchTest, StartingClearsLocksAndPausesAsSpecified) {
  Run("12321\n");
  const Texts start(sink_.calls.begin(), sink_.calls.begin() + 8);
  EXPECT_EQ(start, (Texts{"clear:", "process:", "process:", "process:", "process:", "process:",
                          "enabled:0", "process:"}));
}

TEST_F(RunSearchTest, StagesShowTheirPhasesInOrder) {
  Run("12321\n");
  EXPECT_EQ(sink_.Of("phase"), (Texts{"Загрузка", "Поиск", "Оформление результата"}));
}

TEST_F(RunSearchTest, UncheckedShowResultsWritesFilesAndShowsNoRows) {
  sink_.show_results = false;
  Run("12321\n12345\n");
  EXPECT_EQ(sink_.status, "Найдено 1 номеров");
  EXPECT_FILE_BYTES(Good(), "12321\r\n");
  EXPECT_TRUE(sink_.rows.empty());
  EXPECT_EQ(sink_.Of("phase").back(), "Поиск");
}

// A run that writes no file finds, counts and shows what a writing run does, in a search and in
// Generator mode, and leaves the result folder as it was, or unmade.
TEST_F(RunSearchTest, WithoutFilesTheSameRowsAndNothingWritten) {
  settings_.write_files = false;
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "earlier results" : "no folder");
    std::filesystem::remove_all(dir_ / "Result");
    if (earlier) {
      std::filesystem::create_directory(dir_ / "Result");
      WriteEarlierResults();
    }
    sink_ = RecordingSink();
    settings_.mode = Mode::Search;
    const RunOutcome searched = Run("12321;a\n12345;b\n55555\n");
    EXPECT_EQ(searched.end, RunEnd::Completed);
    EXPECT_TRUE(searched.files.empty());
    EXPECT_EQ(sink_.status, "Найдено 2 номеров");
    EXPECT_EQ(sink_.rows, (Texts{"12321", "55555"}));

    sink_ = RecordingSink();
    settings_.mode = Mode::Generator;
    settings_.range_start = "12300";
    settings_.range_end = "12400";
    const RunOutcome generated = RunSearch(state_, settings_, sink_);
    EXPECT_EQ(generated.end, RunEnd::Completed);
    EXPECT_TRUE(generated.files.empty());
    EXPECT_EQ(sink_.rows, (Texts{"12321"}));
    if (earlier) {
      ExpectEarlierResultsKept();
      EXPECT_FALSE(std::filesystem::exists(dir_ / "Result" / "generated.txt"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir_ / "Result"));
    }
  }
}

TEST_F(RunSearchTest, StopDuringTheScanSaysSoAndKeepsTheEarlierFiles) {
  WriteEarlierResults();
  std::string list;
  for (int i = 0; i < 3000; ++i) list += "12321\n";
  settings_.fast = false;
  sink_.on_process = [&](int) {
    if (sink_.phase == "Поиск") StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Stopped);
  EXPECT_EQ(sink_.status, "Остановлено");
  ExpectEarlierResultsKept();
  EXPECT_TRUE(sink_.rows.empty());
  ExpectEnded();
}

TEST_F(RunSearchTest, StopLateInALongScanLeavesNoTemporaryFileBehind) {
  WriteEarlierResults();
  std::string list;
  for (int i = 0; i < 300'000; ++i) list += i % 3 ? "12345;x\n" : "12321;y\n";
  sink_.on_process = [&](int) {
    if (sink_.phase == "Поиск" && sink_.counter == "80000") StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Stopped);
  ExpectEarlierResultsKept();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Result"), {}), 2);
}

// A Stop while the rating rates or while it writes its files leaves both earlier files and nothing
// else; each phase pauses as a scan does.
TEST_F(RunSearchTest, StopInARatingKeepsTheEarlierFiles) {
  std::string list;
  for (int i = 0; i < 300'000; ++i)
    list += i % 3 ? "51384729" + std::to_string(i % 10) + "\n" : "777777777\n";
  settings_.category = Category::Rating;
  settings_.variant = 5;
  // The second pause of the search stage comes while the entries are rated; every entry is kept,
  // so the count of all of them shows only once the files are written.
  for (const bool writing : {false, true}) {
    SCOPED_TRACE(writing ? "writing" : "rating");
    WriteEarlierResults();
    sink_ = {};
    int pauses = 0;
    sink_.on_process = [&](int) {
      if (sink_.phase != "Поиск") return;
      if (writing ? sink_.counter == "300000" : ++pauses == 2) StopRun(state_);
    };
    EXPECT_EQ(Run(list).end, RunEnd::Stopped);
    ExpectEarlierResultsKept();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Result"), {}), 2);
    EXPECT_TRUE(sink_.rows.empty());
    ExpectEnded();
  }
}

TEST_F(RunSearchTest, RatingInGeneratorModeKeepsRangeOrder) {
  settings_.mode = Mode::Generator;
  settings_.category = Category::Rating;
  settings_.variant = 2;  // gold and better
  settings_.range_start = "1099990";
  settings_.range_end = "1100011";
  ASSERT_EQ(RunSearch(state_, settings_, sink_).end, RunEnd::Completed);
  // Five nines, five zeros, and three numbers of two different digits; the rest hold four equal
  // digits inside (silver).
  EXPECT_EQ(sink_.rows, (Texts{"1099999", "1100000", "1100001", "1100010", "1100011"}));
  EXPECT_FILE_BYTES(dir_ / "Result" / "generated.txt",
                    "1099999\r\n1100000\r\n1100001\r\n1100010\r\n1100011\r\n");
}

TEST_F(RunSearchTest, ScanPausesEveryThousandTimesSpeedFactorEntries) {
  std::string list;
  for (int i = 0; i < 25000; ++i) list += "12345\n";
  Run(list);
  Texts bars = sink_.Of("bar");
  EXPECT_EQ(bars, (Texts{"0", "10000", "20000"}));
  EXPECT_EQ(sink_.Of("range").front(), "0..25000");
}

// Entries go to good.txt and bad.txt whole and in list order however their line ends, the CRs
// within them and the lines dropped between them mix, over many words of entries of both files and
// the several stretches of a list that are written while it loads.
TEST_F(RunSearchTest, ResultFilesHoldEveryLineWithCrLfWhateverItsLineEnd) {
  std::string list;
  for (int i = 0; i < 200'000; ++i) {
    std::string number = i % 5 == 0 || i % 13 == 2 ? "12321" : "12345";
    if (i % 503 == 9) number.insert(2, "\r");
    list += number + ";" + std::to_string(i) + (i % 7 == 3 ? "\n" : "\r\n");
    if (i % 11 == 5) list += "12\r\n";
    if (i % 1009 == 17) list += std::string(300, ';') + "\n";
  }
  list += "12321;last";
  std::string good, bad;
  for (const std::string& entry : testing::PlainListEntries(list))
    (entry.starts_with("12321") ? good : bad) += entry + "\r\n";
  ASSERT_GT(list.size(), std::size_t{2} << 20);

  Run(list);
  EXPECT_FILE_BYTES(Good(), good);
  EXPECT_FILE_BYTES(Bad(), bad);
}

// The result files are written while the list loads, not after it: by the end of the loading they
// hold all but the last stretch of it.
TEST_F(RunSearchTest, ResultFilesAreWrittenWhileTheListLoads) {
  std::string list;
  for (int i = 0; i < 200'000; ++i) list += "12345;" + std::to_string(i) + "\r\n";
  std::uintmax_t written_when_loaded = 0;
  sink_.on_process = [&](int) {
    if (!sink_.status.starts_with("Загружено") || written_when_loaded != 0) return;
    for (const auto& file : std::filesystem::directory_iterator(dir_ / "Result"))
      written_when_loaded += file.file_size();
  };
  Run(list);
  EXPECT_GT(written_when_loaded, list.size() / 2);
  EXPECT_EQ(std::filesystem::file_size(Bad()), list.size());
}

// A number the test cannot read ends the run where the scan reaches it, after the progress points
// before it, and not while the list loads; a Stop that comes first ends it as a Stop.
TEST_F(RunSearchTest, ANumberTheTestCannotReadFailsTheRunWhereTheScanReachesIt) {
  std::string list;
  for (int i = 0; i < 25000; ++i) list += i == 15000 ? "1a2a1;x\n" : "11311\n";
  settings_.variant = 1;
  const auto failed = Run(list);
  EXPECT_EQ(failed.error, RunError::Conversion);
  EXPECT_EQ(sink_.Of("bar"), (Texts{"0", "10000"}));

  sink_ = {};
  sink_.on_process = [&](int) {
    if (sink_.Of("bar").size() == 2) StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Stopped);
}

TEST_F(RunSearchTest, StopDuringTheDisplayKeepsFilesAndRowsUpToTheNextPoint) {
  std::string list;
  std::string good;
  for (int i = 0; i < 25; ++i) {
    list += "12321;" + std::to_string(i) + "\n";
    good += "12321;" + std::to_string(i) + "\r\n";
  }
  settings_.fast = false;
  sink_.on_process = [&](int) {
    if (sink_.counter == "11/25") StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Completed);
  EXPECT_EQ(sink_.rows.size(), 21u);
  EXPECT_EQ(sink_.status, "Найдено 25 номеров") << "the files in place are this run's result";
  EXPECT_FILE_BYTES(Good(), good);
  ExpectEnded();
}

TEST_F(RunSearchTest, DisplayCounterStopsAtTheLastProgressPoint) {
  std::string list;
  for (int i = 0; i < 25; ++i) list += "12321\n";
  settings_.fast = false;
  Run(list);
  const auto counters = sink_.Of("counter");
  const Texts display(counters.end() - 4, counters.end());
  EXPECT_EQ(display, (Texts{"0/25", "1/25", "11/25", "21/25"}));
  EXPECT_EQ(sink_.Of("range").back(), "0..24");
  EXPECT_EQ(sink_.rows.size(), 25u);
}

// The rows of a pair result come in one call per progress point, yet what the sink sees is what
// rows added one by one give: the same counters, and after a Stop the rows up to the next point.
struct PairDisplayCase {
  std::string name;
  std::string list;
  std::string stop_at;  // the counter text at whose pause Stop is clicked; "" for none
  Texts counters;       // the display stage's counter texts
  std::size_t rows;
};

class PairDisplay : public RunSearchTest, public ::testing::WithParamInterface<PairDisplayCase> {};

TEST_P(PairDisplay, PausesEveryTenRowsAndKeepsTheRowsOfAStop) {
  const PairDisplayCase& c = GetParam();
  settings_.category = Category::Pairs;
  settings_.fast = false;
  sink_.on_process = [&](int) {
    if (!c.stop_at.empty() && sink_.counter == c.stop_at) StopRun(state_);
  };
  EXPECT_EQ(Run(c.list).end, RunEnd::Completed);
  const Texts counters = sink_.Of("counter");
  const auto first = std::find(counters.begin(), counters.end(), c.counters.front());
  EXPECT_EQ(Texts(first, counters.end()), c.counters);
  ASSERT_EQ(sink_.rows.size(), c.rows);
  for (std::size_t i = 0; i < c.rows; ++i) {
    EXPECT_EQ(sink_.rows[i], i % 3 == 2 ? "" : "55555") << i;
  }
  ExpectEnded();
}

INSTANTIATE_TEST_SUITE_P(Cases, PairDisplay,
                         ::testing::Values(
                             // Five equal numbers: ten pairs, thirty rows.
                             PairDisplayCase{"ToTheEnd",
                                             "55555\n55555\n55555\n55555\n55555\n",
                                             "",
                                             {"0/30", "1/30", "11/30", "21/30"},
                                             30},
                             PairDisplayCase{"Stopped",
                                             "55555\n55555\n55555\n55555\n55555\n",
                                             "11/30",
                                             {"0/30", "1/30", "11/30"},
                                             21},
                             PairDisplayCase{"OnePair", "55555\n55555\n", "", {"0/3", "1/3"}, 3}),
                         [](const auto& row) { return row.param.name; });

// The Result folder, removed since the start, is made again by the next run that writes.
TEST_F(RunSearchTest, RemovedResultFolderIsMadeAgain) {
  std::filesystem::remove_all(dir_ / "Result");
  EXPECT_EQ(Run("12321\n12345\n").end, RunEnd::Completed);
  EXPECT_FILE_BYTES(Good(), "12321\r\n");
}

// A folder that cannot be made fails the run with its own reason, not a file's "no such file",
// and before the list is loaded for nothing.
TEST_F(RunSearchTest, ResultFolderThatCannotBeMadeFailsNamingItBeforeLoading) {
  std::filesystem::remove_all(dir_ / "Result");
  testing::WriteBytes(dir_ / "Result", "a file where the folder should be");
  const auto outcome = Run("12321\n");
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::File);
  EXPECT_EQ(outcome.message, "Cannot create folder \"" + PrintableName(dir_ / "Result") + "\": " +
                                 std::make_error_code(std::errc::not_a_directory).message());
  EXPECT_EQ(outcome.file, dir_ / "Result");
  EXPECT_EQ(sink_.Of("phase"), Texts{}) << "nothing was loaded";
  ExpectEnded();
}

// A pair search writes no file, and needs no folder.
TEST_F(RunSearchTest, PairSearchNeedsNoResultFolder) {
  std::filesystem::remove_all(dir_ / "Result");
  testing::WriteBytes(dir_ / "Result", "a file where the folder should be");
  settings_.category = Category::Pairs;
  EXPECT_EQ(Run("123456\n123457\n").end, RunEnd::Completed);
  EXPECT_EQ(state_.FoundCount, 1);
}

// A newline or a terminal command in a file name must not break the message that names it.
TEST_F(RunSearchTest, FileNameWithControlCharactersIsShownEscaped) {
  testing::WriteBytes(dir_ / "file", "not a folder");
  state_.ResultDir = dir_ / "file" / "Re\nsult\x1b[2J";
  const auto outcome = Run("12321\n");
  EXPECT_EQ(outcome.error, RunError::File);
  const auto shown = (dir_ / "file" / "Re").string() + "\\nsult\\x1B[2J";
  EXPECT_NE(outcome.message.find(shown), std::string::npos) << outcome.message;
  EXPECT_EQ(outcome.message.find('\n'), std::string::npos) << outcome.message;
}

// Whatever else a run throws, a front end's own failure included, it still ends through the
// end-of-run steps and reports the failure; no temporary file stays.
TEST_F(RunSearchTest, AnyOtherErrorEndsTheRunThroughItsLastSteps) {
  WriteEarlierResults();
  std::string list;
  for (int i = 0; i < 5000; ++i) list += "12321\n12345\n";
  sink_.on_process = [&](int) {
    if (sink_.phase == "Поиск") throw std::runtime_error("the window is gone");
  };
  const auto outcome = Run(list);
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::Other);
  EXPECT_NE(outcome.message.find("the window is gone"), std::string::npos) << outcome.message;
  ExpectEarlierResultsKept();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Result"), {}), 2);
  ExpectEnded();
}

TEST_F(RunSearchTest, VariantOutsideTheTableTestsNothingAndWritesEmptyFiles) {
  settings_.variant = 7;
  Run("12321\n12345\n");
  EXPECT_EQ(sink_.status, "Найдено 0 номеров");
  EXPECT_FILE_BYTES(Good(), "");
  EXPECT_FILE_BYTES(Bad(), "");
}

TEST_F(RunSearchTest, SecondRunClearsTheRowsOfTheFirst) {
  Run("12321\n");
  Run("55555\n12345\n");
  EXPECT_EQ(sink_.rows, (Texts{"55555"}));
}

}  // namespace
}  // namespace orbisk
