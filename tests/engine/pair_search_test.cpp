// Pair search: the index finds exactly what testing every pair finds, with progress and Stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/list_loader.h"
#include "engine/pairs/number_hash.h"
#include "engine/pairs/pair_search.h"
#include "engine/run_search.h"
#include "patterns/pair_rules.h"
#include "tests/support/all_pairs.h"
#include "tests/support/colliding_numbers.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::RecordingSink;
using testing::TempDir;
using Texts = std::vector<std::string>;
using Numbers = std::vector<std::string>;
using testing::AllPairs;
using testing::IndexPairs;

// The rule of each drop-down item, named here rather than taken from the item table.
constexpr PairRule kRules[] = {IsClassicPair, IsProPair, IsExpertPair};
constexpr const char* kRuleNames[] = {"Classic", "Pro", "Expert"};

Texts RowsOf(const Numbers& numbers, const IndexPairs& pairs) {
  Texts rows;
  for (const auto& [i, j] : pairs) rows.insert(rows.end(), {numbers[i], numbers[j], ""});
  return rows;
}

std::string Status(std::size_t pairs) {
  return "Найдено " + std::to_string(pairs) + " пар";
}

// Where two row lists part, or "" when they are equal; rows may be long, so only their starts.
std::string FirstDifference(const Texts& actual, const Texts& expected) {
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (a == actual.end() && e == expected.end()) return "";
  const auto shown = [](auto it, auto end) {
    return it == end ? std::string("(none)") : it->substr(0, 40);
  };
  return "row " + std::to_string(a - actual.begin()) + ": got " + shown(a, actual.end()) +
         ", expected " + shown(e, expected.end());
}

// Random lists rich in pairs of every rule and in what could trip an index: duplicates, numbers
// of several lengths, one change, swaps, run endings, many anagrams of one short number,
// Windows-1251 and NUL bytes, and long numbers with near copies of themselves.
class ListMaker {
 public:
  explicit ListMaker(std::uint64_t seed) : random_(seed) {
    anagram_base_ = Fresh(kDigits, 5 + Pick(2));
  }

  Numbers Make(std::size_t count) {
    Numbers numbers;
    while (numbers.size() < count) numbers.push_back(Next(numbers));
    return numbers;
  }

 private:
  static constexpr std::string_view kDigits = "0123456789";
  static constexpr std::string_view kFewDigits = "12";
  static constexpr std::string_view kRunDigits = "0123";
  static constexpr std::string_view kOtherBytes{"1\0\xE0\xFF\xC0 a\x7F", 8};

  std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  char PickFrom(std::string_view bytes) { return bytes[Pick(bytes.size())]; }

  std::string Fresh(std::string_view bytes, std::size_t length) {
    std::string number(length, ' ');
    for (char& c : number) c = PickFrom(bytes);
    return number;
  }

  // One change, one swap or (as often as both) a new final run: a likely partner under each rule.
  std::string Near(std::string number) {
    const std::size_t p = Pick(number.size());
    const std::size_t q = Pick(number.size());
    switch (Pick(4)) {
      case 0:
        number[p] = PickFrom(Pick(3) == 0 ? kOtherBytes : kDigits);
        break;
      case 1:
        std::swap(number[p], number[q]);
        break;
      default: {
        const std::size_t start = number.size() - 2 - Pick(3);
        std::fill(number.begin() + static_cast<std::ptrdiff_t>(start), number.end(),
                  PickFrom(Pick(4) == 0 ? kOtherBytes : kRunDigits));
        break;
      }
    }
    return number;
  }

  std::string Next(const Numbers& earlier) {
    const auto earlier_one = [&] { return earlier[Pick(earlier.size())]; };
    switch (earlier.empty() ? 0 : Pick(9)) {
      case 0:
        return Fresh(kDigits, 5 + Pick(5));
      case 1:
        return Fresh(kFewDigits, 5 + Pick(3));
      case 2:
        return Fresh(kOtherBytes, 5 + Pick(3));
      case 3:
        return earlier_one();
      case 4:
      case 5:
        return Near(earlier_one());
      case 6: {
        std::string anagram = anagram_base_;
        std::shuffle(anagram.begin(), anagram.end(), random_);
        return anagram;
      }
      case 7:
        return long_numbers_.empty() || Pick(3) == 0
                   ? Remember(Fresh(Pick(2) == 0 ? kDigits : kFewDigits, 200 + Pick(201)))
                   : Remember(Near(long_numbers_[Pick(long_numbers_.size())]));
      default:
        return Fresh(kDigits, 7 + Pick(3));
    }
  }

  std::string Remember(std::string number) {
    long_numbers_.push_back(number);
    return number;
  }

  std::mt19937_64 random_;
  std::string anagram_base_;
  Numbers long_numbers_;
};

class PairSearchTest : public ::testing::Test {
 protected:
  PairSearchTest() {
    InitRunState(state_, dir_ / "orbisk");
    settings_.category = Category::Pairs;
  }

  // Every other line gets a tail, which the pair search must not look at.
  RunOutcome Run(const Numbers& numbers, int variant) {
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      list += numbers[i] + (i % 2 == 0 ? ";pass" + std::to_string(i) : "") + "\r\n";
    }
    settings_.variant = variant;
    settings_.list_file = dir_.Write("list.txt", list);
    return RunSearch(state_, settings_, sink_);
  }

  // The bar's positions from `from` (a "range:" call) up to the next range or the end.
  Texts BarsAfter(std::vector<std::string>::const_iterator from) const {
    Texts bars;
    for (auto k = from + 1; k != sink_.calls.end() && !k->starts_with("range:"); ++k) {
      if (k->starts_with("bar:")) bars.push_back(k->substr(4));
    }
    return bars;
  }
  // The bar's positions while the pairs are handed out, after the index: under the last range.
  Texts HandOutBars() const {
    const auto& calls = sink_.calls;
    const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                   [](const std::string& c) { return c.starts_with("range:"); });
    return last == calls.rend() ? Texts{} : BarsAfter(std::prev(last.base()));
  }

  // (bar, counter) at each progress point of the search stage, up to its status text.
  std::vector<std::pair<std::string, std::string>> SearchProgressPoints() const {
    std::vector<std::pair<std::string, std::string>> points;
    const auto& calls = sink_.calls;
    auto k = std::find(calls.begin(), calls.end(), "phase:Поиск");
    for (; k != calls.end() && !k->starts_with("status:"); ++k) {
      if (k->starts_with("bar:") && k + 1 != calls.end() && k[1].starts_with("counter:")) {
        points.emplace_back(k->substr(4), k[1].substr(8));
      }
    }
    return points;
  }

  TempDir dir_;
  RunState state_;
  RunSettings settings_;
  RecordingSink sink_;
};

class PairSearchDifferentialTest
    : public PairSearchTest,
      public ::testing::WithParamInterface<std::tuple<int, std::uint64_t>> {};

TEST_P(PairSearchDifferentialTest, GivesTheRowsAndCountOfTestingEveryPair) {
  const auto [variant, seed] = GetParam();
  const Numbers numbers = ListMaker(seed).Make(400);
  const IndexPairs expected = AllPairs(numbers, kRules[variant]);
  ASSERT_GT(expected.size(), 10u) << "the list should give this rule work";

  EXPECT_EQ(Run(numbers, variant).end, RunEnd::Completed);
  EXPECT_EQ(sink_.status, Status(expected.size()));
  EXPECT_EQ(FirstDifference(sink_.rows, RowsOf(numbers, expected)), "");
}

INSTANTIATE_TEST_SUITE_P(RandomLists, PairSearchDifferentialTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(1u, 2u, 3u, 4u, 5u)),
                         [](const auto& row) {
                           return std::string(kRuleNames[std::get<0>(row.param)]) + "_seed" +
                                  std::to_string(std::get<1>(row.param));
                         });

// Large groups of alike numbers of one length, where the Classic and Expert indexes walk the
// group instead of testing every two: copies of one base number after a few edits.
enum class Edit { kSwap, kChange, kShuffle };

struct GroupCase {
  const char* name;
  std::string base;
  std::size_t count;
  Edit edit;
  std::size_t most_edits;  // each number is the base after 1 to this many edits
  int rule;                // the rule the group gives work
  friend void PrintTo(const GroupCase& shape, std::ostream* out) { *out << shape.name; }
};

class PairSearchGroupsTest : public PairSearchTest,
                             public ::testing::WithParamInterface<GroupCase> {};

TEST_P(PairSearchGroupsTest, GivesTheRowsOfTestingEveryPair) {
  const GroupCase& shape = GetParam();
  std::mt19937_64 random(shape.count);
  const auto position = [&] { return random() % shape.base.size(); };
  Numbers numbers = {shape.base};
  while (numbers.size() < shape.count) {
    std::string number = shape.base;
    if (shape.edit == Edit::kShuffle) std::shuffle(number.begin(), number.end(), random);
    for (std::size_t e = 1 + random() % shape.most_edits; e-- > 0;) {
      if (shape.edit == Edit::kSwap) std::swap(number[position()], number[position()]);
      if (shape.edit == Edit::kChange) number[position()] = static_cast<char>('0' + random() % 10);
    }
    numbers.push_back(number);
  }
  std::shuffle(numbers.begin(), numbers.end(), random);
  for (int variant = 0; variant < 3; ++variant) {
    const IndexPairs expected = AllPairs(numbers, kRules[variant]);
    if (variant == shape.rule) {
      ASSERT_GT(expected.size(), 10u) << "the list should give the rule work";
    }
    Run(numbers, variant);
    EXPECT_EQ(sink_.status, Status(expected.size())) << kRuleNames[variant];
    EXPECT_EQ(FirstDifference(sink_.rows, RowsOf(numbers, expected)), "") << kRuleNames[variant];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PairSearchGroupsTest,
    ::testing::Values(
        GroupCase{"CloseAnagramsOfALongNumber",
                  "7305182946718305264917384052619370825146318027594613205", 600, Edit::kSwap, 3,
                  2},
        GroupCase{"CloseAnagramsOfFewDigits", "1121221211122112", 300, Edit::kSwap, 2, 2},
        GroupCase{"ShuffledFewDigits", "11122233", 400, Edit::kShuffle, 1, 2},
        GroupCase{"CloseAnagramsOfAnyBytes", std::string("\xE0\0a1\xFF 9\x7F\xC0\0b2", 12), 300,
                  Edit::kSwap, 2, 2},
        GroupCase{"CloseCopiesOfALongNumber", std::string(120, '5') + "0123456789", 100,
                  Edit::kChange, 2, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A list built so that every number shares one hash under a fixed base, with near copies that
// pair under each rule: the index finds exactly the pairs, only more slowly.
TEST_F(PairSearchTest, NumbersSharingAHashPairAsTestingEveryPair) {
  constexpr std::uint64_t kBase = 0x1d4b'39a6'f2c8'e577;
  Numbers numbers = testing::CollidingNumbers(kBase, 6);
  ASSERT_EQ(numbers.size(), 64u);
  const NumberHash hash(kBase);
  for (const std::string& number : numbers) {
    ASSERT_EQ(hash.Bytes(number), hash.Bytes(numbers[0])) << "the list shares one hash";
  }
  std::mt19937_64 random(3);
  for (std::size_t i = 0; i < 40; ++i) {
    std::string near = numbers[random() % 64];
    const std::size_t p = random() % near.size();
    const std::size_t q = random() % near.size();
    switch (i % 4) {
      case 0:
        near[p] = static_cast<char>('0' + random() % 10);
        break;
      case 1:
        std::swap(near[p], near[q]);
        break;
      case 2:
        std::fill(near.end() - 3, near.end(), static_cast<char>('0' + random() % 10));
        break;
      default:
        break;  // a duplicate
    }
    numbers.push_back(near);
  }
  std::string list;
  for (const std::string& number : numbers) list += number + "\r\n";
  const auto file = dir_.Write("list.txt", list);
  for (int variant = 0; variant < 3; ++variant) {
    state_.Running = true;
    state_.GoodList.Clear();
    state_.FoundCount = 0;
    LoadNumberList(state_, file, sink_);
    ASSERT_TRUE(RunPairSearch(state_, sink_, variant, kBase));
    Texts rows;
    state_.GoodList.ForEach(state_.List, [&](std::string_view row) {
      rows.emplace_back(row);
      return true;
    });
    const IndexPairs expected = AllPairs(numbers, kRules[variant]);
    EXPECT_EQ(sink_.status, Status(expected.size())) << kRuleNames[variant];
    EXPECT_EQ(FirstDifference(rows, RowsOf(numbers, expected)), "") << kRuleNames[variant];
  }
}

// Each search draws its hash base anew from the system's random source: a source that starts
// every time from one seed (as some C++ libraries on Windows once did) gives the same base.
TEST(NumberHashTest, EachDrawGivesAnotherBase) {
  EXPECT_NE(DrawHashBase(), DrawHashBase());
}

class PairSearchLongNumbersTest : public PairSearchTest,
                                  public ::testing::WithParamInterface<int> {};

// Numbers of a million bytes: a change, a swap, a duplicate and two different final runs.
TEST_P(PairSearchLongNumbersTest, AreComparedWholeLikeShortOnes) {
  std::mt19937_64 random(7);
  std::string base(1'000'000, '0');
  for (char& c : base) c = static_cast<char>('0' + random() % 10);
  base[10] = '1';
  base[900'000] = '2';
  std::string changed = base;
  changed[999'000] = changed[999'000] == '5' ? '6' : '5';
  std::string swapped = base;
  std::swap(swapped[10], swapped[900'000]);
  const std::string runs_of_3 = base.substr(0, 600'000) + std::string(400'000, '3');
  const std::string runs_of_4 = base.substr(0, 600'000) + std::string(400'000, '4');
  const Numbers numbers = {base, changed, swapped, runs_of_3, base, runs_of_4};
  const IndexPairs expected = AllPairs(numbers, kRules[GetParam()]);

  Run(numbers, GetParam());
  EXPECT_EQ(sink_.status, Status(expected.size()));
  EXPECT_EQ(FirstDifference(sink_.rows, RowsOf(numbers, expected)), "");
}

INSTANTIATE_TEST_SUITE_P(EachRule, PairSearchLongNumbersTest, ::testing::Values(0, 1, 2),
                         [](const auto& row) { return std::string(kRuleNames[row.param]); });

class PairSearchProgressTest : public PairSearchTest, public ::testing::WithParamInterface<bool> {};
class PairSearchIndexBarTest : public PairSearchTest, public ::testing::WithParamInterface<int> {};

// The bar shows the first index every 100 × SpeedFactor of them, the counter the pairs so far.
TEST_P(PairSearchProgressTest, PointsShowTheFirstIndexAndThePairsBeforeIt) {
  settings_.fast = GetParam();
  const std::size_t interval = GetParam() ? 1000 : 100;
  const Numbers numbers = ListMaker(11).Make(2500);
  const IndexPairs pairs = AllPairs(numbers, IsClassicPair);

  Run(numbers, 0);
  std::vector<std::pair<std::string, std::string>> expected;
  for (std::size_t i = 0; i < numbers.size(); i += interval) {
    const auto before =
        std::count_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first < i; });
    expected.emplace_back(std::to_string(i), std::to_string(before));
  }
  EXPECT_EQ(SearchProgressPoints(), expected);
  EXPECT_EQ(sink_.status, Status(pairs.size()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, PairSearchProgressTest, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "Fast" : "Normal"; });

// While the list is indexed the bar moves through the index's three stages, a third each, never
// back, before it runs through the list again as the pairs are handed out.
TEST_P(PairSearchIndexBarTest, MovesThroughTheThreeStagesOfTheIndex) {
  settings_.fast = false;
  const Numbers numbers = ListMaker(5).Make(2000);
  Run(numbers, GetParam());
  const auto& calls = sink_.calls;
  const auto index = std::find(calls.begin(), calls.end(), "range:0..3000");
  ASSERT_NE(index, calls.end());
  std::vector<int> bars;
  for (const std::string& bar : BarsAfter(index)) bars.push_back(std::stoi(bar));
  ASSERT_FALSE(bars.empty());
  EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
  EXPECT_EQ(bars.front(), 0);
  EXPECT_LE(bars.back(), 3000);
  for (const int third : {0, 1, 2}) {
    const auto within = std::count_if(bars.begin(), bars.end(), [&](int bar) {
      return bar > third * 1000 && bar < (third + 1) * 1000;
    });
    EXPECT_GT(within, 0) << "no move within stage " << third;
  }
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "range:0.." + std::to_string(numbers.size())), 2)
      << "the search stage's range, then the hand-out's";
}

INSTANTIATE_TEST_SUITE_P(EachRule, PairSearchIndexBarTest, ::testing::Values(0, 1, 2),
                         [](const auto& row) { return std::string(kRuleNames[row.param]); });

TEST_F(PairSearchTest, StopWhileIndexingEndsTheRunBeforeAnyPair) {
  settings_.fast = false;
  sink_.on_process = [&](int) {
    if (sink_.phase == "Поиск") StopRun(state_);
  };
  EXPECT_EQ(Run(Numbers(1000, "12345"), 0).end, RunEnd::Stopped);
  EXPECT_EQ(sink_.Of("range").back(), "0..3000") << "the pairs were never handed out";
  EXPECT_EQ(sink_.status, "Остановлено");
  EXPECT_TRUE(sink_.rows.empty());
  EXPECT_FALSE(state_.Running);
}

// A Stop taken in at a progress point is seen before the next first index: no further point.
TEST_F(PairSearchTest, StopWhileAddingPairsEndsAtTheNextFirstIndex) {
  settings_.fast = false;
  sink_.on_process = [&](int) {
    const auto& calls = sink_.calls;
    if (calls.size() >= 3 && calls[calls.size() - 3] == "bar:100") StopRun(state_);
  };
  EXPECT_EQ(Run(Numbers(1000, "12345"), 0).end, RunEnd::Stopped);
  EXPECT_EQ(HandOutBars(), (Texts{"0", "100"}));
  EXPECT_EQ(sink_.status, "Остановлено");
  EXPECT_TRUE(sink_.rows.empty());
  EXPECT_EQ(sink_.Of("phase").back(), "Поиск");
}

TEST_F(PairSearchTest, NoNumberOrOneNumberGivesNoPair) {
  for (const Numbers& numbers : {Numbers{}, Numbers{"12345"}}) {
    for (int variant = 0; variant < 3; ++variant) {
      EXPECT_EQ(Run(numbers, variant).end, RunEnd::Completed);
      EXPECT_EQ(sink_.status, Status(0)) << numbers.size() << " numbers, item " << variant;
      EXPECT_TRUE(sink_.rows.empty());
    }
  }
}

TEST_F(PairSearchTest, ItemOutsideTheTableTestsNoPair) {
  const Numbers numbers = {"12345", "12345", "12354", "11111", "11122"};
  for (const int variant : {-1, 3}) {
    EXPECT_EQ(Run(numbers, variant).end, RunEnd::Completed);
    EXPECT_EQ(sink_.status, Status(0)) << "item " << variant;
    EXPECT_TRUE(sink_.rows.empty());
    EXPECT_TRUE(sink_.Of("bar").empty());
  }
}

// The same number in several entries pairs entry by entry, each pair once.
TEST_F(PairSearchTest, DuplicatesPairAsSeparateEntries) {
  Run({"55555", "12345", "55555", "55556", "55555"}, 0);
  EXPECT_EQ(sink_.status, Status(6));
  EXPECT_EQ(sink_.rows, (Texts{"55555", "55555", "", "55555", "55556", "", "55555", "55555", "",
                               "55555", "55556", "", "55555", "55555", "", "55556", "55555", ""}));
}

}  // namespace
}  // namespace orbisk
