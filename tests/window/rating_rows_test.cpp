// The result list of a rating run: four columns read from the rating result the list keeps, a
// click on a heading sorting the rows by that column, and the copy commands taking the rows as
// shown, their cells separated by tabs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/form_in_folder.h"
#include "window/result_order.h"

namespace orbisk::window::testing {
namespace {

using C = Control;
using Texts = std::vector<std::string>;

constexpr int kEveryClass = 5;  // "Все" in the drop-down of classes

// Numbers of every class, two of them with letters ("П1234" in Windows-1251), one of ten digits.
const std::string kList =
    "513847291;a\r\n513847000;b\r\n12x45\r\n123456789;c\r\n513848315\r\n5138472\r\n"
    "777777777\r\n1234567890\r\n513847777\r\n\xCF"
    "1234;d\r\n";
// Best first as the run gives them: the higher score, then the shorter number, then list order.
const Texts kRunOrder = {"777777777",
                         "123456789",
                         "513847777",
                         "513848315",
                         "1234567890",
                         "513847000",
                         "12x45",
                         "\xCF"
                         "1234",
                         "5138472",
                         "513847291"};
// The position in this list is the column index used by Cell and by HeadingClicked: 0 the number,
// 1 the class, 2 the score, 3 the reason.
const Texts kHeadings = {"Номер", "Класс", "Баллы", "Почему"};

class RatingWindow : public FormInFolder {
 protected:
  void RunRating(std::string_view list, int variant = kEveryClass) {
    RunList(list, Category::Rating, variant);
  }
  std::u16string Cell(std::size_t row, std::size_t column) const {
    return w.form.CellText(row, column);
  }
};

TEST_F(RatingWindow, RunShowsFourColumnsBestFirstFromTheResultItKeeps) {
  RunRating(kList);
  EXPECT_EQ(w.view.headings, kHeadings);
  EXPECT_EQ(w.view.row_count, kRunOrder.size());
  EXPECT_EQ(w.ShownRows(), kRunOrder);
  EXPECT_EQ(w.form.State().List.Count(), 0u) << "the rows read from what the window keeps";
  // Each column of a row from the rule, the number decoded from Windows-1251.
  EXPECT_EQ(Cell(0, 0), u"777777777");
  // Rows 0, 2 and 7 have three different classes, the last being a number with letters, which
  // still gets a row but a score of 0.0 and a reason of its own. Scores are text with one decimal,
  // and several reasons are joined with commas.
  EXPECT_EQ(Cell(0, 1), u"Эксклюзив");
  EXPECT_EQ(Cell(0, 2), u"103.9");
  EXPECT_EQ(Cell(0, 3), u"все цифры одинаковые, зеркало с повтором, повтор блока во весь номер");
  EXPECT_EQ(Cell(2, 1), u"Золото");
  EXPECT_EQ(Cell(2, 2), u"72.0");
  EXPECT_EQ(Cell(2, 3), u"четыре одинаковые в конце");
  EXPECT_EQ(Cell(7, 0), u"П1234");
  EXPECT_EQ(Cell(7, 1), u"Обычный");
  EXPECT_EQ(Cell(7, 2), u"0.0");
  EXPECT_EQ(Cell(7, 3), u"не только цифры");
  EXPECT_EQ(Cell(99, 0), u"") << "past the last row";
  EXPECT_EQ(Cell(0, 4), u"") << "past the last column";
}

TEST_F(RatingWindow, ClassFilterKeepsThatClassAndBetter) {
  RunRating(kList, 2);  // "Золото"
  // Item 2 keeps gold and better: 777777777, then 123456789 from the class between, then the four
  // gold numbers, which together are the first six rows of the run order. The four numbers behind
  // them are of a lower class and go.
  EXPECT_EQ(w.ShownRows(), Texts(kRunOrder.begin(), kRunOrder.begin() + 6));
}

TEST_F(RatingWindow, OtherRunsGoBackToTheOneColumnAndARatingKeepingNoneShowsItsColumns) {
  RunRating(kList);
  w.form.RadioChecked(C::RadioButton4);
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.headings, Texts{"Результат"});
  EXPECT_EQ(w.form.CellText(0, 0), u"513848315");
  EXPECT_EQ(w.form.CellText(0, 1), u"") << "one column only";
  // The only number in this list is of too low a class for item 0, so no row is left. The headings
  // must change all the same, since they follow the kind of run and not the rows it finds.
  RunRating("513847291\n", 0);  // "Эксклюзив": none
  EXPECT_EQ(w.view.row_count, 0u);
  EXPECT_EQ(w.view.headings, kHeadings);
}

struct SortCase {
  std::string name;
  std::vector<std::size_t> clicks;  // the headings clicked, in order
  ColumnOrder order;                // the order the list then shows
  Texts rows;
};

class RatingSort : public RatingWindow, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RatingSort, HeadingClicksSortTheRowsAndMarkTheColumn) {
  const SortCase& c = GetParam();
  RunRating(kList);
  // Each click starts with a selection so that its removal can be seen: the ranges are positions
  // in the list and would point at other numbers once the rows have moved.
  for (const std::size_t column : c.clicks) {
    w.view.selection = {{0, 1}};
    w.form.HeadingClicked(column);
    EXPECT_TRUE(w.view.selection.empty()) << "a new order selects no row";
  }
  EXPECT_EQ(w.ShownRows(), c.rows);
  ASSERT_TRUE(w.view.order.has_value());
  EXPECT_EQ(w.view.order->column, c.order.column);
  EXPECT_EQ(w.view.order->descending, c.order.descending);
  EXPECT_EQ(w.view.orders_shown, static_cast<int>(c.clicks.size()));
}

// The literal is split after \xCF because a hex escape takes in every hex digit that follows, and
// 1234 would be read as part of it.
const std::string kP1234 =
    "\xCF"
    "1234";

// The first click on number or reason sorts upwards, on class or score downwards; another click on
// the same heading reverses this. Ties keep the run's order in both directions, so the second
// click on score begins with 12x45 and then П1234. WhyByItsText follows the alphabet: "все цифры",
// "не только", "три нуля", "четыре одинаковые". In the last case the two clicks on number leave no
// trace, neither in the direction nor among ties.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RatingSort,
    ::testing::Values(SortCase{"NumberShortestAndSmallestFirstLettersLast",
                               {0},
                               {0, false},
                               {"5138472", "123456789", "513847000", "513847291", "513847777",
                                "513848315", "777777777", "1234567890", "12x45", kP1234}},
                      SortCase{"NumberTwiceTurnsAround",
                               {0, 0},
                               {0, true},
                               {kP1234, "12x45", "1234567890", "777777777", "513848315",
                                "513847777", "513847291", "513847000", "123456789", "5138472"}},
                      SortCase{"NumberThriceBackToTheLeast",
                               {0, 0, 0},
                               {0, false},
                               {"5138472", "123456789", "513847000", "513847291", "513847777",
                                "513848315", "777777777", "1234567890", "12x45", kP1234}},
                      SortCase{"ScoreBestFirstIsTheRunsOrder", {2}, {2, true}, kRunOrder},
                      SortCase{"ScoreTwiceLeastFirstEqualScoresInTheRunsOrder",
                               {2, 2},
                               {2, false},
                               {"12x45", kP1234, "5138472", "513847291", "513847000", "1234567890",
                                "513848315", "513847777", "123456789", "777777777"}},
                      SortCase{"ClassTwiceLeastFirstEachClassInTheRunsOrder",
                               {1, 1},
                               {1, false},
                               {"12x45", kP1234, "5138472", "513847291", "513847777", "513848315",
                                "1234567890", "513847000", "123456789", "777777777"}},
                      SortCase{"WhyByItsText",
                               {3},
                               {3, false},
                               {"5138472", "513847291", "777777777", "513848315", "123456789",
                                "1234567890", "12x45", kP1234, "513847000", "513847777"}},
                      SortCase{
                          "AnotherHeadingSortsItsOwnWayFirst", {0, 0, 2}, {2, true}, kRunOrder}),
    [](const auto& row) { return row.param.name; });

TEST_F(RatingWindow, HeadingClickWhileTheRunGoesOnIsIgnored) {
  bool clicked = false;
  w.view.on_process = [&](int) {
    // The hook can be called many times during the run; the label's text picks the phase in which
    // the click is wanted, and the flag limits the test to one click.
    if (clicked || w.view.Of(C::Label1).text != "Оформление результата") return;
    clicked = true;
    w.form.HeadingClicked(0);
  };
  RunRating(kList);
  // Without this the test would also pass if the label never showed that text and no heading was
  // clicked.
  ASSERT_TRUE(clicked);
  EXPECT_EQ(w.view.orders_shown, 0);
  EXPECT_EQ(w.ShownRows(), kRunOrder);
}

TEST_F(RatingWindow, NextRunShowsItsRowsInItsOwnOrder) {
  RunRating(kList);
  w.form.HeadingClicked(0);
  w.form.Clicked(C::Button1);
  EXPECT_FALSE(w.view.order.has_value()) << "the mark goes with the sorted rows";
  EXPECT_EQ(w.ShownRows(), kRunOrder);
  w.form.HeadingClicked(2);
  EXPECT_EQ(w.view.order->descending, true) << "the new rows sort as if never sorted";
}

TEST_F(RatingWindow, HeadingOfOtherRunsDoesNotSort) {
  RunList(kList, Category::Mirrors, 0);
  w.form.HeadingClicked(0);
  EXPECT_EQ(w.view.orders_shown, 0);
  EXPECT_FALSE(w.view.order.has_value());
}

// The three numbers come in a different order under each arrangement used below. Run order is
// 777777777, 513847000, П1234; by number 513847000 comes first; by reason П1234 moves to the
// middle. A copy of all rows in the wrong order could not give the expected text.
const std::string kCopyList =
    "513847000\n\xCF"
    "1234;t\n777777777\n";

struct RatingCopyCase {
  std::string name;
  std::optional<std::size_t> sorted_by;
  std::optional<Control> entry;  // none: Ctrl+A, then Ctrl+C
  std::vector<RowRange> selected;
  std::u16string clipboard;
};

class RatingCopy : public RatingWindow, public ::testing::WithParamInterface<RatingCopyCase> {};

TEST_P(RatingCopy, TakesTheRowsAsShownCellsSeparatedByTabs) {
  const RatingCopyCase& c = GetParam();
  RunRating(kCopyList);
  if (c.sorted_by) w.form.HeadingClicked(*c.sorted_by);
  // Set after the click on the heading, because sorting clears the selection.
  w.view.selection = c.selected;
  w.Copy(c.entry);
  ASSERT_EQ(w.view.clipboard.size(), 1u);
  EXPECT_EQ(w.view.clipboard[0], c.clipboard);
}

const std::u16string kBest =
    u"777777777\tЭксклюзив\t103.9\tвсе цифры одинаковые, зеркало с повтором, повтор блока во "
    u"весь номер\r\n";
const std::u16string kGold = u"513847000\tЗолото\t62.0\tтри нуля в конце\r\n";
const std::u16string kLetters = u"П1234\tОбычный\t0.0\tне только цифры\r\n";

// The ranges count rows as shown, and the order they are listed in does not matter: sorted by
// number, {2, 2} is П1234 and {0, 0} is 513847000, yet 513847000 is copied first.
INSTANTIATE_TEST_SUITE_P(
    Selections, RatingCopy,
    ::testing::Values(
        RatingCopyCase{"AllInTheRunsOrder", std::nullopt, C::N3, {}, kBest + kGold + kLetters},
        RatingCopyCase{"AllFromTheMainMenuSortedByNumber", 0, C::N7, {}, kGold + kBest + kLetters},
        RatingCopyCase{"SelectedAsShownAfterASort", 0, C::N4, {{2, 2}, {0, 0}}, kGold + kLetters},
        RatingCopyCase{
            "SelectAllAndCopyKeysSortedByWhy", 3, std::nullopt, {}, kBest + kLetters + kGold}),
    [](const auto& row) { return row.param.name; });

TEST_F(RatingWindow, GeneratorRowsShowTheColumnsInRangeOrderAndSort) {
  w.form.RadioChecked(C::RadioButton2);
  // The mode has to come first: switching to the generator puts the category on RadioButton4, so a
  // rating chosen before it would be lost.
  w.form.RadioChecked(C::RadioButton12);
  w.Choose(C::ComboBox8, kEveryClass);
  w.Type(C::Edit3, "123450");
  w.Type(C::Edit4, "123459");
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.headings, kHeadings);
  const Texts range = {"123450", "123451", "123452", "123453", "123454",
                       "123455", "123456", "123457", "123458", "123459"};
  // Both ends of the range belong to it, giving ten rows, and unlike a list run these come in
  // number order although 123456 scores more than 123450.
  EXPECT_EQ(w.ShownRows(), range);
  EXPECT_EQ(Cell(0, 1), u"Серебро");
  EXPECT_EQ(Cell(0, 3), u"лесенка из пяти цифр, шесть цифр");
  w.form.HeadingClicked(2);
  // The full ladder before the one whose last digit repeats, then the ladders of five.
  EXPECT_EQ(w.ShownRows(), (Texts{"123456", "123455", "123450", "123451", "123452", "123453",
                                  "123454", "123457", "123458", "123459"}));
}

// The number's order on its own, for the rows a list can hold: digits only of any length, with
// leading zeros, letters, bytes above 0x7F, nothing.
TEST(OrderByNumber, DigitsByLengthThenValueThenTheOthersByTheirBytes) {
  // The expected indices show the rules. Empty comes first, then length decides: "99" is before
  // "012", whose leading zero counts. Equal lengths compare by value, so 1000000000 is before
  // 9999999999. The two longest do not fit in 64 bits, so the order cannot rest on converting to
  // an integer of that size. "a1" and the byte 0xCF follow all the digits, 0xCF last, which a
  // comparison as signed chars would turn round.
  const Texts numbers = {"12",         "0012",       "",   "\xCF", "99", "100000000000000000000",
                         "9999999999", "1000000000", "a1", "012",  "12", "99999999999999999999"};
  ResultRows rows;
  for (const std::string& number : numbers) rows.Append(number);
  rows.Publish();
  const std::vector<std::size_t> ascending = {2, 0, 10, 4, 9, 1, 7, 6, 11, 5, 8, 3};
  std::vector<std::size_t> descending(ascending.rbegin(), ascending.rend());
  std::swap(descending[9], descending[10]);  // the two equal "12" keep their order either way
  for (const bool down : {false, true}) {
    const auto order = OrderByNumber(rows, NumberKeys(rows, numbers.size()), down);
    EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.end()), down ? descending : ascending)
        << (down ? "descending" : "ascending");
  }
}

// A second click turns the rows around but for equal rows, which stay in the run's order, letters
// among them; a third gives the first order back.
TEST(ResultOrder, SecondClickTurnsAroundKeepingEqualRowsInTheirOrder) {
  ResultRows rows;
  for (const char* number : {"12", "x", "12", "x", "5", "y"}) rows.Append(number);
  rows.Publish();
  ResultOrder order;
  const auto shown = [&] {
    std::vector<std::size_t> rows_shown;
    for (std::size_t i = 0; i < rows.Shown(); ++i) rows_shown.push_back(order.RowAt(i));
    return rows_shown;
  };
  const std::vector<std::size_t> ascending = {4, 0, 2, 1, 3, 5};
  // The same call three times: the order object itself remembers the last column and direction.
  // Ascending puts 5 first, then the two 12s, then the letters; the second call gives y, x, x, 12,
  // 12, 5, with row 1 still before 3 and row 0 before 2.
  order.SortBy(kNumberColumn, rows, rows.Shown());
  EXPECT_EQ(shown(), ascending);
  order.SortBy(kNumberColumn, rows, rows.Shown());
  EXPECT_EQ(shown(), (std::vector<std::size_t>{5, 1, 3, 0, 2, 4}));
  order.SortBy(kNumberColumn, rows, rows.Shown());
  EXPECT_EQ(shown(), ascending);
}

}  // namespace
}  // namespace orbisk::window::testing
