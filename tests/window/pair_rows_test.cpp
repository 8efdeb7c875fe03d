// The result list of a pair run: three rows a pair, read from the pair result the list keeps,
// counted, shown and copied as rows of their own, and given back when the rows go.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/list_loader.h"
#include "engine/pair_rows.h"
#include "engine/pairs/pair_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/form_in_folder.h"
#include "tests/support/silent_sink.h"

namespace orbisk::window::testing {
namespace {

using C = Control;
using orbisk::testing::TempDir;
using Texts = std::vector<std::string>;

// 12345 pairs with 12346 and 12355 but those two not with each other; "П9999" (Windows-1251)
// twice is a pair of identical numbers; tails are never shown.
const std::string kClassicList =
    "12345;a\r\n12346;b\r\n\xCF"
    "9999;c\r\n12355\r\n\xCF"
    "9999;d\r\n";
const Texts kClassicRows = {"12345",
                            "12346",
                            "",
                            "12345",
                            "12355",
                            "",
                            "\xCF"
                            "9999",
                            "\xCF"
                            "9999",
                            ""};

class PairWindow : public FormInFolder {
 protected:
  void RunPairs(std::string_view list, int variant) { RunList(list, Category::Pairs, variant); }
};

struct RowsCase {
  std::string name;
  std::string list;
  int variant;
  Texts rows;
  std::string status;
};

class PairRunRows : public PairWindow, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(PairRunRows, ShowFirstSecondAndAnEmptyRowForEachPair) {
  const RowsCase& c = GetParam();
  RunPairs(c.list, c.variant);
  EXPECT_EQ(w.view.row_count, c.rows.size());
  EXPECT_EQ(w.form.Rows().Shown(), c.rows.size());
  EXPECT_EQ(w.ShownRows(), c.rows);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, c.status);
  // The run has let go of its list; the rows read from what the window keeps.
  EXPECT_EQ(w.form.State().List.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PairRunRows,
    ::testing::Values(RowsCase{"ClassicWithARepeatedNumber", kClassicList, 0, kClassicRows,
                               "Найдено 3 пар"},
                      RowsCase{"Expert",
                               "123456;a\n123465\n223456\n153426\n",
                               2,
                               {"123456", "123465", "", "123456", "153426", ""},
                               "Найдено 2 пар"},
                      RowsCase{"NoPair", "12345\n54321\n", 0, {}, "Найдено 0 пар"}),
    [](const auto& row) { return row.param.name; });

struct PairCopyCase {
  std::string name;
  std::optional<Control> entry;  // none: Ctrl+A, then Ctrl+C
  std::vector<RowRange> selected;
  std::u16string clipboard;
};

class PairCopy : public PairWindow, public ::testing::WithParamInterface<PairCopyCase> {};

TEST_P(PairCopy, TakesRowsAcrossPairsEachWithCrLf) {
  const PairCopyCase& c = GetParam();
  RunPairs(kClassicList, 0);
  w.view.selection = c.selected;
  w.Copy(c.entry);
  ASSERT_EQ(w.view.clipboard.size(), 1u);
  EXPECT_EQ(w.view.clipboard[0], c.clipboard);
}

const std::u16string kAllClassic =
    u"12345\r\n12346\r\n\r\n12345\r\n12355\r\n\r\n\u041F9999\r\n\u041F9999\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Selections, PairCopy,
    ::testing::Values(PairCopyCase{"AllFromThePopup", C::N3, {}, kAllClassic},
                      PairCopyCase{"SelectAllAndCopyKeys", std::nullopt, {}, kAllClassic},
                      PairCopyCase{
                          "AcrossAPairBoundary", C::N4, {{1, 3}}, u"12346\r\n\r\n12345\r\n"},
                      PairCopyCase{"TheEmptyRowAlone", C::N4, {{5, 5}}, u"\r\n"},
                      PairCopyCase{"OverlappingAndOutOfOrder",
                                   C::N4,
                                   {{6, 8}, {0, 0}, {7, 7}},
                                   u"12345\r\n\u041F9999\r\n\u041F9999\r\n\r\n"},
                      PairCopyCase{"PastTheLastRow", C::N4, {{7, 20}}, u"\u041F9999\r\n\r\n"}),
    [](const auto& row) { return row.param.name; });

// The pair result of `list` under Classic as PairRows, with its rows as the engine lists them.
std::shared_ptr<const PairRows> ClassicResult(const TempDir& dir, std::string_view list,
                                              Texts& rows) {
  RunState state;
  SilentSink sink;
  state.Running = true;
  LoadNumberList(state, dir.Write("pairs.txt", list), sink);
  RunPairSearch(state, sink, 0, 12345);
  state.GoodList.ForEach(state.List, [&](std::string_view row) {
    rows.emplace_back(row);
    return true;
  });
  return std::make_shared<const PairRows>(state.List, state.GoodList);
}

// 555ab for a in 0..1 and b in 0..9: every two with the same a or the same b pair, 100 pairs.
std::string ManyPairs() {
  std::string list;
  for (int n = 0; n < 20; ++n)
    list += "555" + std::to_string(n / 10) + std::to_string(n % 10) + "\n";
  return list;
}

TEST_F(PairWindow, StopWhileRowsAreShownKeepsTheRowsUpToTheNextPoint) {
  Texts all;
  ClassicResult(dir, ManyPairs(), all);
  ASSERT_EQ(all.size(), 300u);
  // With "Fast" rows pause every 100: a Stop at row 0 is seen after row 100.
  bool stopped = false;
  w.view.on_process = [&](int) {
    if (!stopped && w.view.Of(C::Label1).text == "Оформление результата") {
      stopped = true;
      w.form.Clicked(C::Button2);
    }
  };
  RunPairs(ManyPairs(), 0);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(w.ShownRows(), Texts(all.begin(), all.begin() + 101));
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Найдено 100 пар");
  EXPECT_TRUE(w.view.Of(C::N7).enabled);
}

// Repeated numbers give runs that share their partners, the others runs of their own.
const std::string kRunsList =
    "55555\n12345\n55555\n12346\n55555\n\xCF"
    "1234\n55555\n12355\n\xCF"
    "1235\n55556\n";

TEST(ResultRowsOfPairs, ShowInBatchesAndReadLikeTheEngineListsThem) {
  TempDir dir;
  Texts expected;
  auto result = ClassicResult(dir, kRunsList, expected);
  ASSERT_EQ(result->Count(), expected.size());
  ResultRows rows;
  std::size_t appended = 0;
  for (const std::size_t batch : {1u, 2u, 3u, 7u, 1000u}) {
    const std::size_t before = appended;
    appended = std::min(appended + batch, expected.size());
    rows.AppendPairRows(result, appended);
    EXPECT_EQ(rows.Shown(), before) << "rows show only at Publish";
    EXPECT_TRUE(rows.Publish());
    EXPECT_EQ(rows.Shown(), appended);
    EXPECT_FALSE(rows.Publish());
  }
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows.Row(i), expected[i]) << i;
  for (std::size_t first = 0; first < expected.size(); ++first) {
    for (std::size_t last = first; last < expected.size(); ++last) {
      Texts visited;
      rows.ForEachRow(first, last, [&](std::string_view row) { visited.emplace_back(row); });
      ASSERT_EQ(visited, Texts(expected.begin() + static_cast<std::ptrdiff_t>(first),
                               expected.begin() + static_cast<std::ptrdiff_t>(last) + 1))
          << first << ".." << last;
    }
  }
}

TEST(ResultRowsOfPairs, ClearGivesThePairResultBack) {
  TempDir dir;
  Texts expected;
  auto result = ClassicResult(dir, kRunsList, expected);
  const std::weak_ptr<const PairRows> kept = result;
  ResultRows rows;
  rows.AppendPairRows(std::move(result), expected.size());
  rows.Publish();
  EXPECT_FALSE(kept.expired()) << "the rows shown need the result";
  rows.Clear();
  EXPECT_TRUE(kept.expired());
  EXPECT_EQ(rows.Shown(), 0u);
  EXPECT_FALSE(rows.Publish());
}

}  // namespace
}  // namespace orbisk::window::testing
