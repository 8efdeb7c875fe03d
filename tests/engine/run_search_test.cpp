#include <gtest/gtest.h>

#include <stdexcept>

#include "file_bytes.h"
#include "recording_sink.h"
#include "run_search.h"

namespace orbisk {
namespace {

using testing::ReadBytes;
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
    settings_.ListFileName = dir_.Write("list.txt", list);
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

TEST_F(RunSearchTest, MirrorsClassicSortsLinesIntoBothFilesAndShowsNumbers) {
  const auto outcome = Run("12321;a\r\n12345;b\n55555\n");
  EXPECT_EQ(outcome.end, RunEnd::Completed);
  EXPECT_FILE_BYTES(Good(), "12321;a\r\n55555\r\n");
  EXPECT_FILE_BYTES(Bad(), "12345;b\r\n");
  EXPECT_EQ(sink_.status, "Найдено 2 номеров");
  EXPECT_EQ(sink_.rows, (Texts{"12321", "55555"}));
  EXPECT_EQ(sink_.Of("phase"), (Texts{"Загрузка", "Поиск", "Оформление результата"}));
  ExpectEnded();
}

TEST_F(RunSearchTest, StartingClearsLocksAndPausesAsSpecified) {
  Run("12321\n");
  const Texts start(sink_.calls.begin(), sink_.calls.begin() + 8);
  EXPECT_EQ(start, (Texts{"clear:", "process:", "process:", "process:", "process:", "process:",
                          "enabled:0", "process:"}));
}

TEST_F(RunSearchTest, NoAcceptedLineWritesEmptyFiles) {
  WriteEarlierResults();
  Run("1234\n\n;55555\n");
  EXPECT_EQ(sink_.status, "Найдено 0 номеров");
  EXPECT_FILE_BYTES(Good(), "");
  EXPECT_FILE_BYTES(Bad(), "");
  EXPECT_TRUE(sink_.rows.empty());
}

TEST_F(RunSearchTest, DuplicatesAndSemicolonlessLinesAreWrittenAsRead) {
  Run("12321;x\n12321;x\n1234554321\n");
  EXPECT_FILE_BYTES(Good(), "12321;x\r\n12321;x\r\n1234554321\r\n");
  EXPECT_EQ(sink_.rows, (Texts{"12321", "12321", "1234554321"}));
}

TEST_F(RunSearchTest, UncheckedShowResultsWritesFilesAndShowsNoRows) {
  sink_.show_results = false;
  Run("12321\n12345\n");
  EXPECT_EQ(sink_.status, "Найдено 1 номеров");
  EXPECT_FILE_BYTES(Good(), "12321\r\n");
  EXPECT_TRUE(sink_.rows.empty());
  EXPECT_EQ(sink_.Of("phase").back(), "Поиск");
}

TEST_F(RunSearchTest, MissingListFileReportsAndWritesNothing) {
  WriteEarlierResults();
  settings_.ListFileName = dir_ / "missing.txt";
  EXPECT_EQ(RunSearch(state_, settings_, sink_).end, RunEnd::NoSuchFile);
  EXPECT_EQ(sink_.status, "Ошибка открытия файла");
  ExpectEarlierResultsKept();
  ExpectEnded();
}

TEST_F(RunSearchTest, StopDuringTheScanKeepsTheLoadingTextAndEarlierFiles) {
  WriteEarlierResults();
  std::string list;
  for (int i = 0; i < 3000; ++i) list += "12321\n";
  settings_.Fast = false;
  sink_.on_process = [&](int) {
    if (sink_.phase == "Поиск") StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Stopped);
  EXPECT_EQ(sink_.status, "Загружено 3000 номеров");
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

TEST_F(RunSearchTest, ScanPausesEveryThousandTimesSpeedFactorEntries) {
  std::string list;
  for (int i = 0; i < 25000; ++i) list += "12345\n";
  Run(list);
  Texts bars = sink_.Of("bar");
  EXPECT_EQ(bars, (Texts{"0", "10000", "20000"}));
  EXPECT_EQ(sink_.Of("range").front(), "0..25000");
}

TEST_F(RunSearchTest, StopDuringTheDisplayKeepsFilesAndRowsUpToTheNextPoint) {
  std::string list;
  std::string good;
  for (int i = 0; i < 25; ++i) {
    list += "12321;" + std::to_string(i) + "\n";
    good += "12321;" + std::to_string(i) + "\r\n";
  }
  settings_.Fast = false;
  sink_.on_process = [&](int) {
    if (sink_.counter == "11/25") StopRun(state_);
  };
  EXPECT_EQ(Run(list).end, RunEnd::Completed);
  EXPECT_EQ(sink_.rows.size(), 21u);
  EXPECT_FILE_BYTES(Good(), good);
  ExpectEnded();
}

TEST_F(RunSearchTest, DisplayCounterStopsAtTheLastProgressPoint) {
  std::string list;
  for (int i = 0; i < 25; ++i) list += "12321\n";
  settings_.Fast = false;
  Run(list);
  const auto counters = sink_.Of("counter");
  const Texts display(counters.end() - 4, counters.end());
  EXPECT_EQ(display, (Texts{"0/25", "1/25", "11/25", "21/25"}));
  EXPECT_EQ(sink_.Of("range").back(), "0..24");
  EXPECT_EQ(sink_.rows.size(), 25u);
}

TEST_F(RunSearchTest, ConversionErrorEndsTheRunWithNothingWritten) {
  WriteEarlierResults();
  settings_.Variant = 1;
  const auto outcome = Run("11311\n1a2a1;x\n77777\n");
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::Conversion);
  EXPECT_EQ(outcome.message, "'a' is not a valid integer value");
  ExpectEarlierResultsKept();
  ExpectEnded();
}

TEST_F(RunSearchTest, MissingResultFolderFailsNamingGoodTxtAndWritesNothing) {
  std::filesystem::remove_all(dir_ / "Result");
  const auto outcome = Run("12321\n");
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::File);
  EXPECT_NE(outcome.message.find("good.txt"), std::string::npos) << outcome.message;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Result"));
  ExpectEnded();
}

// A newline or a terminal command in a file name must not break the message that names it.
TEST_F(RunSearchTest, FileNameWithControlCharactersIsShownEscaped) {
  state_.ResultDir = dir_ / "Re\nsult\x1b[2J";
  const auto outcome = Run("12321\n");
  EXPECT_EQ(outcome.error, RunError::File);
  const auto shown = (dir_ / "Re").string() + "\\nsult\\x1B[2J";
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
  settings_.Variant = 7;
  Run("12321\n12345\n");
  EXPECT_EQ(sink_.status, "Найдено 0 номеров");
  EXPECT_FILE_BYTES(Good(), "");
  EXPECT_FILE_BYTES(Bad(), "");
}

TEST_F(RunSearchTest, EmptyCombinationEndsSilently) {
  WriteEarlierResults();
  settings_.category = Category::Combination;
  EXPECT_EQ(Run("77123\n").end, RunEnd::EmptyCombination);
  EXPECT_EQ(sink_.status, "Загружено 1 номеров");
  ExpectEarlierResultsKept();
  EXPECT_TRUE(sink_.rows.empty());
  ExpectEnded();
}

TEST_F(RunSearchTest, CombinationLooksOnlyAtTheNumberPart) {
  settings_.category = Category::Combination;
  settings_.Combination = "77";
  Run("1277345;a\n77000\n70707;77\n");
  EXPECT_FILE_BYTES(Good(), "1277345;a\r\n77000\r\n");
  EXPECT_FILE_BYTES(Bad(), "70707;77\r\n");
}

TEST_F(RunSearchTest, PairsAreShownThreeRowsEachAndWriteNoFile) {
  WriteEarlierResults();
  settings_.category = Category::Pairs;
  Run("123456\n123457;x\n123458\n");
  EXPECT_EQ(sink_.status, "Найдено 3 пар");
  EXPECT_EQ(sink_.rows,
            (Texts{"123456", "123457", "", "123456", "123458", "", "123457", "123458", ""}));
  ExpectEarlierResultsKept();
}

TEST_F(RunSearchTest, SecondRunClearsTheRowsOfTheFirst) {
  Run("12321\n");
  Run("55555\n12345\n");
  EXPECT_EQ(sink_.rows, (Texts{"55555"}));
}

TEST_F(RunSearchTest, MaskRunSortsWholeLinesByteExact) {
  settings_.category = Category::Mask;
  settings_.Mask = "123-x\xF5";  // a Latin x and a Cyrillic х, Windows-1251
  Run("12355;a\r\n12356;b\n12399\n123555;c\n123\xE0\xE0;\xE0\n");
  EXPECT_FILE_BYTES(Good(), "12355;a\r\n12399\r\n123\xE0\xE0;\xE0\r\n");
  EXPECT_FILE_BYTES(Bad(), "12356;b\r\n123555;c\r\n");
  EXPECT_EQ(sink_.status, "Найдено 3 номеров");
  EXPECT_EQ(sink_.rows, (Texts{"12355", "12399", "123\xE0\xE0"}));
}

}  // namespace
}  // namespace orbisk
