// The rating's guide (docs/rating.md) shows the rule's own tables: a seller who reads it predicts
// the class the program gives, so the page cannot drift from patterns/rating_table.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/rating.h"
#include "tests/support/file_bytes.h"

namespace orbisk {
namespace {

// The cells of each row of the table that follows the line `heading`, header row left out.
std::vector<std::vector<std::string>> TableAfter(const std::string& page,
                                                 std::string_view heading) {
  // Stays empty when the heading is missing, so the callers' check of the row count fails instead
  // of passing over nothing.
  std::vector<std::vector<std::string>> rows;
  std::size_t at = page.find(heading);
  if (at == std::string::npos) return rows;
  // `at` stands on the newline before a row, here and after each round; the first line that does
  // not start with a bar ends the table.
  at = page.find("\n|", at);
  bool header = true;
  while (at != std::string::npos && page.compare(at, 2, "\n|") == 0) {
    const std::size_t end = page.find('\n', at + 1);
    const std::string line = page.substr(at + 1, end - at - 1);
    at = end;
    if (line.starts_with("|---")) continue;
    // True only the first time, which drops the header row; the line of dashes was skipped before
    // and does not use the flag up.
    if (std::exchange(header, false)) continue;
    std::vector<std::string> cells;
    for (std::size_t from = 1; from < line.size();) {
      const std::size_t bar = line.find('|', from);
      const std::string cell = line.substr(from, bar - from);
      // Takes off one space at each side, so "| a | b |" gives "a" and "b". Wider padding would
      // stay in the cell and fail the exact comparisons.
      cells.push_back(cell.substr(1, cell.size() - 2));
      from = bar + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

std::string GuidePage() {
  return testing::ReadBytes(std::filesystem::path(ORBISK_SOURCE_DIR) / "docs" / "rating.md");
}

TEST(RatingGuideTest, PatternTableIsTheRulesTable) {
  const auto rows = TableAfter(GuidePage(), "## Узоры");
  // The count is checked first because rows are matched by position: the page must keep the order
  // of kRatingReasonTable.
  ASSERT_EQ(rows.size(), std::size(kRatingReasonTable));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RatingReasonRow& rule = kRatingReasonTable[i];
    ASSERT_EQ(rows[i].size(), 5u);
    EXPECT_EQ(rows[i][1], rule.why);
    EXPECT_EQ(rows[i][2], std::to_string(rule.points)) << rule.why;
    EXPECT_EQ(rows[i][3], rule.example) << rule.why;
    // The class is not taken from the table but worked out by rating the example, so a changed
    // score or floor shows up here.
    EXPECT_EQ(rows[i][4], ClassRowOf(RateNumber(rule.example).grade).caption) << rule.why;
  }
}

TEST(RatingGuideTest, ClassTableGivesEachClassItsFloorAndAnExampleOfIt) {
  const auto rows = TableAfter(GuidePage(), "## Классы");
  ASSERT_EQ(rows.size(), kRatingClasses);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RatingClassRow& grade = kRatingClassTable[i];
    ASSERT_EQ(rows[i].size(), 4u);
    EXPECT_EQ(rows[i][0], grade.caption);
    // The page shows a tenth of the stored floor: 250 would appear as "от 25".
    const std::string floor = std::to_string(grade.floor / 10);
    // The row above, whose floor bounds a class that has none of its own; for the first row the
    // index stays 0 instead of going below it.
    const std::string above = std::to_string(kRatingClassTable[i - (i > 0)].floor / 10);
    EXPECT_EQ(rows[i][1], grade.floor > 0 ? "от " + floor : "меньше " + above);
    EXPECT_EQ(RateNumber(rows[i][3]).grade, grade.grade) << rows[i][3];
  }
}

// The short numbers' examples are where a seller checks the length's bonus: each gets the class and
// the score the page gives it.
TEST(RatingGuideTest, ShortNumbersGetTheClassAndScoreTheirTableGives) {
  const auto rows = TableAfter(GuidePage(), "## Короткие номера");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    const Rating rating = RateNumber(row[0]);
    EXPECT_EQ(ClassRowOf(rating.grade).caption, row[1]) << row[0];
    EXPECT_EQ(ScoreText(rating.score), row[2]) << row[0];
  }
}

}  // namespace
}  // namespace orbisk
