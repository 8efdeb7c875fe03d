// The user's guide's table of categories and variants (docs/user-guide.md) shows a number each
// variant selects and one it does not (the rating's, best first): orbisk-cli must select exactly
// those, in that order, so the guide cannot drift from the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/category_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::Utf8;

std::vector<std::string> Split(std::string_view text, std::string_view by) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(by, at);
    parts.emplace_back(text.substr(at, next == std::string_view::npos ? next : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + by.size();
  }
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// One example cell: "`TEXT`: " first for the mask and the combination, then numbers (or pairs
// "a / b") separated by ", ".
struct Examples {
  std::string text;
  std::vector<std::string> numbers;
};

Examples ParseExamples(std::string cell) {
  Examples examples;
  if (cell.starts_with('`')) {
    const std::size_t end = cell.find("`: ", 1);
    examples.text = cell.substr(1, end - 1);
    cell = cell.substr(end + 3);
  }
  // "—": a variant that keeps every number has none it leaves out.
  if (cell != "—") examples.numbers = Split(cell, ", ");
  return examples;
}

struct Row {
  std::string category;
  std::string variant;  // the short name; empty for the mask and the combination
  Examples selected;
  Examples not_selected;
};

// The rows of the table under "## Categories and variants", up to the next heading.
std::vector<Row> GuideRows() {
  const std::string guide =
      ReadBytes(std::filesystem::path(ORBISK_SOURCE_DIR) / "docs" / "user-guide.md");
  const std::size_t start = guide.find("\n## Categories and variants\n");
  std::vector<Row> rows;
  if (start == std::string::npos) return rows;
  const std::size_t end = guide.find("\n#", start + 1);
  for (const std::string& line : Split(guide.substr(start, end - start), "\n")) {
    if (!line.starts_with("| ") || line.starts_with("| category ")) continue;
    std::vector<std::string> cells = Split(line, "|");
    if (cells.size() != 9) {
      ADD_FAILURE() << "not 7 cells: " << line;
      continue;
    }
    for (std::string& cell : cells) cell = Trim(cell);
    std::string variant = cells[3];
    if (variant.size() >= 2) variant = variant.substr(1, variant.size() - 2);
    rows.push_back({cells[1], variant, ParseExamples(cells[6]), ParseExamples(cells[7])});
  }
  return rows;
}

class GuideExamplesTest : public ::testing::Test {
 protected:
  // The rows orbisk-cli prints for `numbers` as a list, with the row's category and variant.
  std::string RowsFor(const Row& row, const Examples& examples,
                      const std::vector<std::string>& numbers) {
    std::string list;
    for (const std::string& number : numbers) list += number + ";x\r\n";
    std::vector<std::string> args = {"--quiet",    "--rows", "--category",
                                     row.category, "--out",  Utf8(dir_ / "out")};
    if (!row.variant.empty()) args.insert(args.end(), {"--variant", row.variant});
    if (!examples.text.empty()) args.insert(args.end(), {"--" + row.category, examples.text});
    args.push_back(Utf8(dir_.Write("list.txt", list)));
    const auto run = testing::RunProgram(ORBISK_CLI, args, dir_ / "stderr");
    EXPECT_EQ(run.status, 0) << run.err;
    if (row.category != "rating") return run.out;
    // A rating's row goes on with its class, score and reasons after a tab: the number is enough.
    std::string first_columns;
    for (const std::string& line : Split(run.out, "\n")) {
      if (!line.empty()) first_columns += line.substr(0, line.find('\t')) + "\n";
    }
    return first_columns;
  }

  TempDir dir_;
};

TEST_F(GuideExamplesTest, EveryVariantHasExamplesThatTheProgramSelectsAsShown) {
  const std::vector<Row> rows = GuideRows();
  std::size_t variants = 0;
  for (const CategoryRow& category : kCategoryTable)
    variants += category.variants.empty() ? 1 : category.variants.size();
  ASSERT_EQ(rows.size(), variants) << "a row of the table for each variant";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.category + " " + row.variant);
    ASSERT_FALSE(row.selected.numbers.empty() || row.selected.numbers.front().empty());
    if (row.variant != "all") {
      ASSERT_FALSE(row.not_selected.numbers.empty());
    }
    if (row.category == "pairs") {
      // Each pair alone in a list: its two rows and an empty one, or nothing.
      for (const auto& [examples, selected] :
           {std::pair{&row.selected, true}, {&row.not_selected, false}}) {
        for (const std::string& pair : examples->numbers) {
          const std::vector<std::string> numbers = Split(pair, " / ");
          ASSERT_EQ(numbers.size(), 2u) << pair;
          EXPECT_EQ(RowsFor(row, *examples, numbers),
                    selected ? numbers[0] + "\n" + numbers[1] + "\n\n" : "")
              << pair;
        }
      }
      continue;
    }
    std::vector<std::string> numbers = row.selected.numbers;
    std::string expected;
    for (const std::string& number : numbers) expected += number + "\n";
    if (!row.selected.text.empty()) {
      // The typed text is the same for both cells, and each cell is tried with its own.
      EXPECT_EQ(row.selected.text, row.not_selected.text);
    }
    numbers.insert(numbers.end(), row.not_selected.numbers.begin(), row.not_selected.numbers.end());
    EXPECT_EQ(RowsFor(row, row.selected, numbers), expected);
  }
}

}  // namespace
}  // namespace orbisk
