// orbisk-cli's command-line conventions, each a row: arguments in, exit status, standard output,
// standard error and the result file out, through the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "cli/text_wrap.h"
#include "orbisk_version.h"
#include "patterns/category_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDir;
using testing::Utf8;

// The list every row runs on: mirrors 12321 and 11211 (Classic), 11211 also "Best only", 112321
// "Псевдо", and 12-55 holding the combination "-5".
constexpr std::string_view kList = "12321;a\r\n12345;b\n12-55;c\n112321;p\n11211;q\n";
// Rows come out in list order and end in CR LF whatever the list used: 11211 ends in a bare "\n"
// in kList, yet its row here ends in "\r\n". 112321 is missing because Classic does not take it.
constexpr std::string_view kClassic = "12321;a\r\n11211;q\r\n";
constexpr std::string_view kBestOnly = "11211;q\r\n";
constexpr std::string_view kPseudo = "112321;p\r\n";

// Rows fill this with designated initializers, so fields must be named in the order declared here,
// and a field left out keeps its default. The defaults are chosen so that an unnamed text piece
// demands nothing, while an unnamed status or good still demands something: status 0 and no
// good.txt.
struct ArgCase {
  std::string name;
  // "{LIST}" stands for the list file, "{OUT}" for the result folder, "{DIR}" for the test's own,
  // in the arguments and in err_has.
  std::vector<std::string> args;
  // In the rows below, 2 goes with arguments that are refused and 3 with a list that cannot be
  // opened.
  int status = 0;
  // No value and an empty string differ: no value demands that good.txt be absent, while "" would
  // demand that it exist with no bytes in it.
  std::optional<std::string> good{};  // good.txt in the result folder afterwards; none: no file
  std::string out_has{};              // a piece standard output holds
  // Placeholders are filled in here before the search, unlike in out_has, so a message can be
  // checked together with the path it quotes.
  std::string err_has{};              // a piece standard error holds
  // A row with neither this nor err_has accepts whatever standard error holds, as
  // help_before_values_are_checked does.
  bool err_empty = false;             // nothing at all on standard error
  // The row's arguments must still name "-" as the list; this field merely connects list.txt to
  // the program's standard input.
  bool list_on_input = false;         // standard input holds the list
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in ArgCase's
// namespace. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const ArgCase& c, std::ostream* out) {
  *out << c.name;
}

// Several rows work as pairs that fix one boundary from both sides: "--combination=-5" is accepted
// but "--combination -5" is refused, and "--rows" is a list name after "--" but an option before
// it. Change one of a pair only with the other in view. The kClassic family needs the explicit
// std::string(...) because a string_view does not convert implicitly to an optional string.
const ArgCase kArgCases[] = {
    {.name = "help",
     .args = {"--help"},
     .out_has = "usage: orbisk-cli --category NAME",
     .err_empty = true},
    {.name = "help_short", .args = {"-h"}, .out_has = "Exit status:", .err_empty = true},
    {.name = "help_before_values_are_checked",
     .args = {"--category", "colours", "--variant", "9", "--help"},
     .out_has = "usage:"},
    {.name = "help_after_an_unknown_option",
     .args = {"--frobnicate", "--help"},
     .status = 2,
     .err_has = "unknown option --frobnicate"},
    {.name = "unknown_short_option",
     .args = {"-x", "{LIST}"},
     .status = 2,
     .err_has = "unknown option -x"},
    {.name = "values_joined_with_equals",
     .args = {"--category=mirrors", "--out={OUT}", "{LIST}"},
     .good = std::string(kClassic)},
    {.name = "joined_value_may_start_with_a_dash",
     .args = {"--category", "combination", "--combination=-5", "--out", "{OUT}", "{LIST}"},
     .good = "12-55;c\r\n"},
    {.name = "separate_value_may_not_start_with_a_dash",
     .args = {"--category", "combination", "--combination", "-5", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--combination needs a value, not the option -5"},
    {.name = "option_where_a_value_belongs",
     .args = {"--category", "mirrors", "--out", "--rows", "{LIST}"},
     .status = 2,
     .err_has = "--out needs a value, not the option --rows"},
    {.name = "value_missing_at_the_end",
     .args = {"--category", "mirrors", "{LIST}", "--out"},
     .status = 2,
     .err_has = "--out needs a value"},
    {.name = "flag_given_a_value",
     .args = {"--category", "mirrors", "--rows=yes", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--rows takes no value"},
    {.name = "generate_values_not_joined",
     .args = {"--generate=1", "9", "--category", "mirrors", "--out", "{OUT}"},
     .status = 2,
     .err_has = "--generate takes two values"},
    {.name = "generate_needs_two_values",
     .args = {"--category", "mirrors", "--out", "{OUT}", "--generate", "1"},
     .status = 2,
     .err_has = "--generate takes two values"},
    // After "--" an argument that looks like an option is a list file, here one that is missing.
    {.name = "double_dash_ends_the_options",
     .args = {"--category", "mirrors", "--out", "{OUT}", "--", "--rows"},
     .status = 3,
     .err_has = "Ошибка открытия файла\nCannot open file \"--rows\": no such file\n"},
    {.name = "without_double_dash_it_is_an_option",
     .args = {"--category", "mirrors", "--out", "{OUT}", "--rows"},
     .status = 2,
     .err_has = "the list file is missing"},
    {.name = "last_category_counts",
     .args = {"--category", "ladders", "--out", "{OUT}", "--category", "mirrors", "{LIST}"},
     .good = std::string(kClassic)},
    {.name = "last_variant_counts",
     .args = {"--category", "mirrors", "--variant", "pseudo", "--variant", "0", "--out", "{OUT}",
              "{LIST}"},
     .good = std::string(kClassic)},
    {.name = "two_list_files",
     .args = {"--category", "mirrors", "{LIST}", "{LIST}"},
     .status = 2,
     .err_has = "more than one list file"},
    {.name = "variant_by_index",
     .args = {"--category", "mirrors", "--variant", "1", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kBestOnly)},
    {.name = "variant_by_short_name",
     .args = {"--category", "mirrors", "--variant", "best-only", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kBestOnly)},
    {.name = "variant_by_caption",
     .args = {"--category", "mirrors", "--variant", "Best only", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kBestOnly)},
    {.name = "variant_by_caption_in_capitals",
     .args = {"--category", "mirrors", "--variant", "BEST ONLY", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kBestOnly)},
    {.name = "variant_by_cyrillic_caption",
     .args = {"--category", "mirrors", "--variant", "Псевдо", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kPseudo)},
    {.name = "variant_by_cyrillic_caption_in_lower_case",
     .args = {"--category", "mirrors", "--variant", "псевдо", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kPseudo)},
    {.name = "variant_by_cyrillic_caption_in_capitals",
     .args = {"--category", "mirrors", "--variant", "ПСЕВДО", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kPseudo)},
    {.name = "variant_by_a_name_that_is_not_offered",
     .args = {"--category", "mirrors", "--variant", "bestonly", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--variant bestonly is not offered for this category"},
    {.name = "category_in_capitals",
     .args = {"--category", "MIRRORS", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kClassic)},
    {.name = "list_from_standard_input",
     .args = {"--category", "mirrors", "--out", "{OUT}", "-"},
     .good = std::string(kClassic),
     .list_on_input = true},
    {.name = "standard_input_after_double_dash",
     .args = {"--category", "mirrors", "--out", "{OUT}", "--", "-"},
     .good = std::string(kClassic),
     .list_on_input = true},
    {.name = "quiet_prints_nothing",
     .args = {"--quiet", "--category", "mirrors", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kClassic),
     .err_empty = true},
    {.name = "quiet_still_prints_errors",
     .args = {"--quiet", "--category", "mirrors", "--out", "{OUT}", "{DIR}/missing.txt"},
     .status = 3,
     .err_has = "Ошибка открытия файла\nCannot open file \""},
    {.name = "quiet_still_prints_a_refused_range",
     .args = {"--quiet", "--generate", "10", "9", "--category", "mirrors", "--out", "{OUT}"},
     .status = 2,
     .err_has = "Начало диапазона больше конца"},
    {.name = "all_takes_no_category",
     .args = {"--all", "--category", "mirrors", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--all takes every category"},
    {.name = "all_takes_no_variant",
     .args = {"--all", "--variant", "1", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--all takes every variant"},
    {.name = "all_needs_out",
     .args = {"--all", "{LIST}"},
     .status = 2,
     .err_has = "--all needs --out DIR"},
    {.name = "all_prints_no_rows",
     .args = {"--all", "--rows", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--rows does not go with it"},
    {.name = "short_forms_of_quiet_and_out",
     .args = {"-q", "--category", "mirrors", "-o", "{OUT}", "{LIST}"},
     .good = std::string(kClassic),
     .err_empty = true},
    {.name = "short_out_with_its_value_joined",
     .args = {"--category", "mirrors", "-o{OUT}", "{LIST}"},
     .good = std::string(kClassic)},
    {.name = "short_version", .args = {"-V"}, .out_has = "orbisk-cli ", .err_empty = true},
    {.name = "status_line_names_the_folder_written_into",
     .args = {"--category", "mirrors", "--out", "{OUT}", "{LIST}"},
     .good = std::string(kClassic),
     .err_has = "Найдено 2 номеров\nWritten into \"{OUT}\"\n"},
    {.name = "no_files_prints_rows_and_writes_nothing",
     .args = {"--no-files", "--rows", "--json", "--category", "mirrors", "{LIST}"},
     .out_has = "12321\n11211\n{\"mode\"",
     .err_has = "Найдено 2 номеров\n"},
    {.name = "no_files_names_no_folder",
     .args = {"--no-files", "--json", "--category", "mirrors", "{LIST}"},
     .out_has = "\"result_folder\":null,\"files\":[]"},
    {.name = "no_files_in_generator_mode",
     .args = {"--no-files", "--rows", "--generate", "100", "12000", "--category", "mirrors"},
     .out_has = "10001\n10101\n"},
    {.name = "no_files_and_out",
     .args = {"--no-files", "--category", "mirrors", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--out does not go with it"},
    {.name = "no_files_and_all",
     .args = {"--all", "--no-files", "--out", "{OUT}", "{LIST}"},
     .status = 2,
     .err_has = "--no-files does not go with it"},
    {.name = "folder_as_the_list",
     .args = {"--category", "mirrors", "--out", "{OUT}", "{DIR}"},
     .status = 3,
     .err_has = "Cannot open file \"{DIR}\": it is a folder\n"},
    {.name = "all_sorts_no_range",
     .args = {"--all", "--generate", "1", "9", "--out", "{OUT}"},
     .status = 2,
     .err_has = "--generate does not go with it"},
};

class ArgCaseTest : public ::testing::TestWithParam<ArgCase> {};

// Lays out a list, fills the row's placeholders, runs the program once, then compares status, both
// output streams and the result folder. The checks are EXPECTs, so one run reports every mismatch
// of a row, and each of the first three prints the stream that best explains it.
TEST_P(ArgCaseTest, GivesItsStatusOutputAndFiles) {
  const ArgCase& c = GetParam();
  const TempDir dir;
  const auto list = dir.Write("list.txt", kList);
  // A path and no more: the test does not create this folder. The existence checks at the end
  // therefore tell what the program itself made.
  const auto out = dir / "out";
  // Takes its text by value and returns the changed copy, which leaves the shared row untouched.
  // It serves both the arguments and err_has, so the two always get the same spelling of a path.
  const auto fill = [&](std::string text) {
    for (const auto& [name, path] :
         {std::pair{"{LIST}", list}, std::pair{"{OUT}", out}, std::pair{"{DIR}", dir.path()}}) {
      // Replaces the first occurrence of each placeholder, wherever it stands in the text. In
      // "--out={OUT}" it is found at 6 and its 5 characters give way to the path; "--out=" stays.
      // A text that repeats one placeholder would keep the second as it is.
      if (const auto at = text.find(name); at != std::string::npos)
        text.replace(at, std::string_view(name).size(), Utf8(path));
    }
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(fill(arg));
  // Both calls name a stderr path beside the result folder rather than inside it, so it cannot
  // upset the check that no result folder was made.
  const ProgramRun run = c.list_on_input
                             ? testing::RunProgramWithInput(ORBISK_CLI, args, dir / "stderr", list)
                             : testing::RunProgram(ORBISK_CLI, args, dir / "stderr");
  EXPECT_EQ(run.status, c.status) << run.err;
  // Searching for an empty string succeeds at position 0, so a row that leaves out_has unset
  // passes here. The same holds for err_has below.
  EXPECT_NE(run.out.find(c.out_has), std::string::npos) << run.out;
  EXPECT_NE(run.err.find(fill(c.err_has)), std::string::npos) << run.err;
  if (c.err_empty) {
    EXPECT_EQ(run.err, "");
  }
  if (c.good) {
    EXPECT_FILE_BYTES(out / "good.txt", *c.good);
  } else {
    // Applies to successful rows too: with --help or --no-files the status is 0 and there must
    // still be no good.txt.
    EXPECT_FALSE(std::filesystem::exists(out / "good.txt"));
  }
  // A usage error makes nothing, not even the result folder.
  if (run.err.find("usage:") != std::string::npos) {
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// The row's name becomes the last part of the test's name, as in
// Rows/ArgCaseTest.GivesItsStatusOutputAndFiles/help. GoogleTest accepts only letters, digits and
// underscores there and requires each name to be unique, which binds every new row.
INSTANTIATE_TEST_SUITE_P(Rows, ArgCaseTest, ::testing::ValuesIn(kArgCases),
                         [](const auto& row) { return row.param.name; });

TEST(CliHelpTest, VersionIsTheProjects) {
  const TempDir dir;
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, {"--version"}, dir / "stderr");
  EXPECT_EQ(run.status, 0);
  // Compares the whole output, so an extra line or a missing line end fails; the short_version row
  // checks just the leading "orbisk-cli ". ORBISK_VERSION must be a string literal, since it is
  // joined to its neighbours at compile time.
  EXPECT_EQ(run.out, "orbisk-cli " ORBISK_VERSION "\n");
}

// Every category and every variant with its index, short name, caption and what it selects, on
// one line of the help each (wrapped under its last column), under its category, whatever the
// table holds.
TEST(CliHelpTest, ListsEveryCategoryAndVariantOfTheTable) {
  const TempDir dir;
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, {"--help"}, dir / "stderr");
  ASSERT_EQ(run.status, 0);
  // A line that goes on under its last column (deeper than a variant's index) is joined to it.
  std::vector<std::string> lines;
  // Takes lines that end in "\n"; text after the last one would not be seen. The condition sets
  // end, and the next search starts one past it.
  for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    std::string line = run.out.substr(start, end - start);
    const std::size_t text = line.find_first_not_of(' ');
    // Category lines are indented by 2 and variant lines by 4, so both start a new entry; text
    // starting past column 6 continues the entry before it. A blank line has no text position and
    // is kept as an entry of its own. The test for an empty vector guards back().
    if (!lines.empty() && text != std::string::npos && text > 6) {
      lines.back() += " " + line.substr(text);
    } else {
      lines.push_back(line);
    }
  }
  for (const CategoryRow& category : kCategoryTable) {
    const std::string head = "  " + std::string(category.name);
    // The name must be followed by ":" or " (", so a category whose name merely begins with this
    // one is not taken for it.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(head + ":") || line.starts_with(head + " (");
    });
    // Has to be an ASSERT: at is dereferenced right below.
    ASSERT_NE(at, lines.end()) << category.name;
    EXPECT_TRUE(at->ends_with(category.selects)) << *at;
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      const VariantRow& variant = category.variants[v];
      // Variants must follow their category's line directly and in index order: variant 0 is
      // at[1], variant 2 is at[3]. A list that ends too early stops the test here, before at is
      // indexed.
      ASSERT_LT(at + 1 + v, lines.end());
      const std::string& line = at[static_cast<std::ptrdiff_t>(v) + 1];
      // For variant 1 of mirrors the line starts "    1  best-only ". The closing space keeps a
      // longer name from passing for this one.
      EXPECT_TRUE(
          line.starts_with("    " + std::to_string(v) + "  " + std::string(variant.name) + " "))
          << line;
      EXPECT_NE(line.find("  " + std::string(variant.caption) + " "), std::string::npos) << line;
      // Holds for wrapped descriptions as well, because the loop above joined their pieces with
      // single spaces.
      EXPECT_TRUE(line.ends_with("  " + std::string(variant.selects))) << line;
    }
  }
}

// An 80-column terminal shows every line of the help whole, the table of categories among them,
// whatever the table holds; only the line naming this copy's Result folder holds a path as it is.
TEST(CliHelpTest, EveryLineFitsEightyColumns) {
  const TempDir dir;
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, {"--help"}, dir / "stderr");
  ASSERT_EQ(run.status, 0);
  std::size_t lines = 0;
  for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = run.out.substr(start, end - start);
    // Counted before the path line is skipped, so the numbers in failure messages match the
    // printed help and start at 1.
    ++lines;
    if (line.starts_with("Result folder of this copy: ")) continue;
    // Measured with Columns and not size(), since bytes are not columns: "Псевдо" is 12 bytes in
    // UTF-8 but 6 characters wide.
    EXPECT_LE(Columns(line), kHelpWidth) << "line " << lines << ": " << line;
    EXPECT_FALSE(line.ends_with(" ")) << "line " << lines << ": " << line;
  }
  // Keeps the loop from passing on nothing: with empty or cut-off help, no line would be there to
  // fail.
  EXPECT_GT(lines, 40u);
}

// The user's guide's table of categories and variants is committed text: it must keep up with the
// category table.
TEST(CliHelpTest, UserGuideListsEveryVariantOfTheTable) {
  const std::string guide =
      ReadBytes(std::filesystem::path(ORBISK_SOURCE_DIR) / "docs" / "user-guide.md");
  ASSERT_FALSE(guide.empty());
  for (const CategoryRow& category : kCategoryTable) {
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      const VariantRow& variant = category.variants[v];
      // Builds the first five cells exactly as the guide must spell them, for example "| mirrors |
      // 1 | `best-only` | Best only | " and then what it selects. The closing " |" ends the fifth
      // cell, so longer text there does not match. The example cells that follow are checked by
      // GuideExamplesTest, whose row count also catches a guide row with no variant behind it.
      const std::string row = "| " + std::string(category.name) + " | " + std::to_string(v) +
                              " | `" + std::string(variant.name) + "` | " +
                              std::string(variant.caption) + " | " + std::string(variant.selects) +
                              " |";
      EXPECT_NE(guide.find(row), std::string::npos) << row;
    }
  }
}

}  // namespace
}  // namespace orbisk
