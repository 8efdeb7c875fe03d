/*
 * Runs the search engine in generator mode, where the numbers come from a typed range instead of a
 * list file, and checks the rows shown, the status text and generated.txt. The fixture keeps one
 * run state, one settings object and one recording sink over a temporary folder; a test adjusts
 * the settings and then calls Generate, which sets the range and runs to the end before returning.
 * Correct results are checked against a list search over the same numbers. Runs that are refused,
 * stopped or failed must leave an earlier generated.txt as it was.
 */
#include <gtest/gtest.h>

#include <new>

#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::ReadBytes;
using testing::RecordingSink;
using testing::TempDir;
using Texts = std::vector<std::string>;

// `settings_` and `sink_` live through a whole test, so what one Generate call sets is still there
// for the next. Category and variant must be set before the call.
class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() {
    InitRunState(state_, dir_ / "orbisk");
    settings_.mode = Mode::Generator;
    settings_.category = Category::Mirrors;
  }
  // The bounds are text, as a user types them, because checking and parsing them is part of what a
  // run does.
  RunOutcome Generate(std::string start, std::string end) {
    settings_.range_start = std::move(start);
    settings_.range_end = std::move(end);
    return RunSearch(state_, settings_, sink_);
  }
  std::filesystem::path Generated() const { return dir_ / "Result" / "generated.txt"; }

  // Must stay the first member: the constructor builds the state from it, and members are
  // destroyed in reverse order, so the folder outlives `state_` and `sink_`.
  TempDir dir_;
  RunState state_;
  RunSettings settings_;
  RecordingSink sink_;
};

struct CategoryCase {
  Category category;
  int variant;
  // Copied into both the mask and the combination setting, so one field serves either category;
  // empty for the categories that take no text.
  const char* typed;  // mask or combination
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that GeneratorTest already has.
class GeneratorMatchesTheSingleNumberTests : public GeneratorTest,
                                             public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(GeneratorMatchesTheSingleNumberTests, OverASmallRange) {
  const auto& c = GetParam();
  settings_.category = c.category;
  settings_.variant = c.variant;
  settings_.mask = settings_.combination = c.typed;
  // Spans the step from five to six digits, so patterns that depend on length are compared on both
  // sides of it: 1,000 numbers below 100000 and 23,457 from there on.
  const std::uint64_t start = 99'000, end = 123'456;
  // The same category as a search over a list of the same numbers must find the same ones.
  std::string list, expected_file;
  Texts expected_rows;
  for (std::uint64_t v = start; v <= end; ++v) list += std::to_string(v) + "\n";
  // Copied after the category, variant and typed text are set, so both runs look for the same
  // thing and differ only in mode and source.
  RunSettings search = settings_;
  search.mode = Mode::Search;
  search.list_file = dir_.Write("list.txt", list);
  // A sink of its own, so that the search's rows and status are still there to compare after the
  // generator has filled `sink_`.
  RecordingSink search_sink;
  ASSERT_EQ(RunSearch(state_, search, search_sink).end, RunEnd::Completed);
  expected_file = ReadBytes(dir_ / "Result" / "good.txt");

  EXPECT_EQ(Generate(std::to_string(start), std::to_string(end)).end, RunEnd::Completed);
  EXPECT_EQ(ReadBytes(Generated()), expected_file);
  EXPECT_EQ(sink_.rows, search_sink.rows);
  EXPECT_EQ(sink_.status, search_sink.status);
  // Without this, two runs that both found nothing would agree and the case would pass without
  // testing anything.
  EXPECT_FALSE(sink_.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, GeneratorMatchesTheSingleNumberTests,
                         ::testing::Values(CategoryCase{Category::Mirrors, 0, ""},
                                           CategoryCase{Category::Mirrors, 1, ""},
                                           CategoryCase{Category::Mirrors, 2, ""},
                                           CategoryCase{Category::Ladders, 3, ""},
                                           CategoryCase{Category::Ladders, 5, ""},
                                           CategoryCase{Category::Variety, 0, ""},
                                           CategoryCase{Category::Variety, 2, ""},
                                           CategoryCase{Category::Repeats, 2, ""},
                                           CategoryCase{Category::Repeats, 5, ""},
                                           CategoryCase{Category::Mask, 0, "1xx-yyz"},
                                           CategoryCase{Category::Combination, 0, "345"}));

// A six-digit mirror is fixed by its first three digits, 100 to 999, which makes 900. Each line of
// the file takes 8 bytes, six digits and CRLF, so the first 16 bytes hold exactly two numbers.
TEST_F(GeneratorTest, DefaultRangeFindsTheNineHundredSixDigitMirrors) {
  EXPECT_EQ(Generate("100000", "999999").end, RunEnd::Completed);
  EXPECT_EQ(sink_.status, "Найдено 900 номеров");
  ASSERT_EQ(sink_.rows.size(), 900u);
  EXPECT_EQ(sink_.rows.front(), "100001");
  EXPECT_EQ(sink_.rows.back(), "999999");
  EXPECT_EQ(ReadBytes(Generated()).substr(0, 16), "100001\r\n101101\r\n");
  EXPECT_EQ(sink_.Of("phase"), (Texts{"Генерация", "Оформление результата"}));
  EXPECT_EQ(sink_.Of("range").front(), "100000..999999");
}

// All four runs share `sink_`, so the exact row lists also show that each run starts with no rows
// left from the one before. From 98 to 1001 the number grows from two digits to three and then
// four. The last range ends at the largest 18-digit number; its numbers are seventeen nines and
// one more digit, so "00" cannot occur.
TEST_F(GeneratorTest, RangeEdgesAndCarriesIntoNewDigits) {
  Generate("7", "7");
  EXPECT_EQ(sink_.rows, (Texts{"7"}));
  Generate("0", "0");
  EXPECT_EQ(sink_.rows, (Texts{"0"}));
  settings_.category = Category::Combination;
  settings_.combination = "00";
  Generate("98", "1001");
  EXPECT_EQ(sink_.rows,
            (Texts{"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1001"}));
  Generate("999999999999999990", "999999999999999999");
  EXPECT_EQ(sink_.status, "Найдено 0 номеров");
}

TEST_F(GeneratorTest, BadRangesSayWhyAndRunNothing) {
  testing::WriteBytes(Generated(), "earlier\r\n");
  const struct {
    const char* start;
    const char* end;
    const char* status;
  } cases[] = {
      {"", "999999", "Начало диапазона должно быть целым числом от 0"},
      {"12a", "999999", "Начало диапазона должно быть целым числом от 0"},
      {"-5", "999999", "Начало диапазона должно быть целым числом от 0"},
      {"100000", "", "Конец диапазона должен быть целым числом от 0"},
      {"100000", " 99", "Конец диапазона должен быть целым числом от 0"},
      {"100000", "1000000000000000000", "Конец диапазона длиннее 18 цифр"},
      {"5", "4", "Начало диапазона больше конца"},
  };
  // A fresh sink for each case, so a status or row left by the case before cannot satisfy the
  // checks. The last call must be "enabled:1": a refused run also has to hand the controls back.
  for (const auto& c : cases) {
    RecordingSink sink;
    settings_.range_start = c.start;
    settings_.range_end = c.end;
    EXPECT_EQ(RunSearch(state_, settings_, sink).end, RunEnd::BadRange) << c.start << ".." << c.end;
    EXPECT_EQ(sink.status, c.status);
    EXPECT_EQ(sink.calls.back(), "enabled:1");
    EXPECT_TRUE(sink.rows.empty());
  }
  // Checked once after the loop, which covers every refusal above, since any of them could have
  // replaced the file.
  EXPECT_EQ(ReadBytes(Generated()), "earlier\r\n");
  EXPECT_FALSE(state_.Running);
}

TEST_F(GeneratorTest, StopEndsAtOnceAndKeepsTheEarlierFile) {
  testing::WriteBytes(Generated(), "earlier\r\n");
  settings_.fast = false;
  // Stops the run from inside its own callback, at the third progress report of the generating
  // phase. The bar moves in steps of 1000, so a report of 103000 would mean that the run went on
  // after the stop.
  sink_.on_process = [&](int) {
    if (sink_.phase == "Генерация" && sink_.Of("bar").size() == 3) StopRun(state_);
  };
  EXPECT_EQ(Generate("100000", "999999").end, RunEnd::Stopped);
  EXPECT_EQ(sink_.Of("bar"), (Texts{"100000", "101000", "102000"}));
  EXPECT_EQ(ReadBytes(Generated()), "earlier\r\n");
  EXPECT_EQ(sink_.status, "Остановлено");
  EXPECT_TRUE(sink_.rows.empty());
  // One entry, the earlier file: a stopped run leaves no partial or temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Result"), {}), 1);
}

TEST_F(GeneratorTest, EmptyCombinationEndsSilently) {
  settings_.category = Category::Combination;
  // A marker: if the run set any status, even an empty one, this text would be gone.
  sink_.status = "before";
  EXPECT_EQ(Generate("1", "100").end, RunEnd::EmptyCombination);
  EXPECT_EQ(sink_.status, "before");
  EXPECT_FALSE(std::filesystem::exists(Generated()));
}

// Of 1 to 2000000, the numbers holding a 1 are 1,000,000 from the second million and 1,000,000 -
// 531,441 = 468,559 below it. That is 1,468,559 in all, well past the limit on rows shown.
TEST_F(GeneratorTest, TheListShowsAMillionRowsAndTheFileHoldsThemAll) {
  settings_.category = Category::Combination;
  settings_.combination = "1";
  Generate("1", "2000000");
  // Every number from 1000000 to 1999999 holds a 1, and so do many below.
  ASSERT_EQ(sink_.rows.size(), 1'000'000u);
  EXPECT_EQ(sink_.rows.front(), "1");
  // Takes the count after the first space; stoll stops at the next one. The full text is compared
  // below.
  const auto found = std::stoll(sink_.status.substr(sink_.status.find(' ') + 1));
  EXPECT_GT(found, 1'000'000);
  EXPECT_EQ(sink_.status, "Найдено " + std::to_string(found) + " номеров, показаны первые 1000000");
  const auto bytes = ReadBytes(Generated());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), found);
}

// Generator mode has no list: its message once named an empty one, `the list ""`.
TEST_F(GeneratorTest, NotEnoughMemoryNamesTheRange) {
  testing::WriteBytes(Generated(), "earlier\r\n");
  // Throwing from the sink stands in for memory running out while numbers are generated. The run
  // must turn the exception into its outcome, not let it reach the caller.
  sink_.on_process = [&](int) {
    if (sink_.phase == "Генерация") throw std::bad_alloc();
  };
  const auto outcome = Generate("100", "999999");
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::Memory);
  EXPECT_EQ(outcome.message, "Not enough memory for the range 100 to 999999");
  EXPECT_EQ(ReadBytes(Generated()), "earlier\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Result"), {}), 1);
}

// good.txt and bad.txt belong to list searches; a generator run must neither overwrite the first
// nor create the second.
TEST_F(GeneratorTest, GoodAndBadFilesAreLeftAlone) {
  testing::WriteBytes(dir_ / "Result" / "good.txt", "g\r\n");
  Generate("100", "200");
  EXPECT_EQ(ReadBytes(dir_ / "Result" / "good.txt"), "g\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Result" / "bad.txt"));
}

}  // namespace
}  // namespace orbisk
