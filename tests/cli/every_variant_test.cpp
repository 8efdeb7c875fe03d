// --all against the runs it stands for: one file per variant, each what a run of that variant alone
// writes to good.txt, written as one set.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "patterns/category_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDir;
using testing::Utf8;

// Numbers with the patterns the variants look for, many times each, among plain ones; line ends
// of both kinds. Some numbers are not digits only: most raise no conversion error, two raise it
// for "Best only" and "full abc", with different characters, in different blocks of 65,536 lines
// (what one thread judges at a time): a single run meets the earlier one, and so must --all,
// whichever thread gets to either first.
std::string GeneratedList() {
  std::mt19937 random(14);
  std::string list;
  for (int i = 0; i < 150'000; ++i) {
    const std::size_t length = 5 + random() % 8;
    std::string number(length, '0');
    for (char& c : number) c = static_cast<char>('0' + random() % 10);
    switch (random() % 8) {
      case 0:  // a mirror
        for (std::size_t k = 0; k < length / 2; ++k) number[length - 1 - k] = number[k];
        break;
      case 1:  // runs of few digits
        for (std::size_t k = 1; k < length; ++k)
          number[k] = random() % 3 == 0 ? static_cast<char>('1' + random() % 3) : number[k - 1];
        break;
      case 2:  // a ladder from somewhere
        for (std::size_t k = random() % length, step = 1; k < length; ++k, ++step)
          number[k] = static_cast<char>('1' + (number[0] - '0' + step) % 9);
        break;
      default:
        break;
    }
    if (i == 70'000) number = "1b2b1";     // raises for "Best only" and "full abc"
    if (i == 140'000) number = "1a2a1";    // the same, later in the list
    if (i % 9'973 == 5) number = "73x91";  // no digits only, but raises for none
    if (i % 9'973 == 6) number = "19 91";
    list += number + ";t" + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
  }
  return list;
}

TEST(EveryVariantTest, EachFileIsWhatARunOfThatVariantWritesToGoodTxt) {
  const TempDir dir;
  const auto list = dir.Write("list.txt", GeneratedList());
  const auto all = dir / "all";
  const ProgramRun every = testing::RunProgram(ORBISK_CLI,
                                               {"--all", "--mask", "1xxyy", "--combination", "77",
                                                "--quiet", "--out", Utf8(all), Utf8(list)},
                                               dir / "all-stderr");
  EXPECT_EQ(every.status, 4) << every.err;

  int written = 0;
  int not_written = 0;
  for (const CategoryRow& category : kCategoryTable) {
    // Pairs compare numbers and the rating sorts them: --all leaves both out.
    if (category.category == Category::Pairs || category.category == Category::Rating) continue;
    const std::size_t variants = category.takes_typed_text ? 1 : category.variants.size();
    for (std::size_t v = 0; v < variants; ++v) {
      const std::string name =
          category.takes_typed_text
              ? std::string(category.name)
              : std::string(category.name) + "-" + std::string(category.variants[v].name);
      SCOPED_TRACE(name);
      const auto single = dir / name;
      std::vector<std::string> args = {"--category", std::string(category.name),
                                       "--variant",  std::to_string(v),
                                       "--out",      Utf8(single)};
      if (category.category == Category::Mask) args.insert(args.end(), {"--mask", "1xxyy"});
      if (category.category == Category::Combination)
        args.insert(args.end(), {"--combination", "77"});
      args.push_back(Utf8(list));
      const ProgramRun run = testing::RunProgram(ORBISK_CLI, args, dir / "stderr");
      const auto file = all / (name + ".txt");
      if (run.status == 0) {
        ++written;
        EXPECT_FILE_BYTES(file, ReadBytes(single / "good.txt"));
      } else {
        ++not_written;
        EXPECT_EQ(run.status, 4) << run.err;
        EXPECT_EQ(run.LastErrorLine(), "'b' is not a valid integer value");
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_NE(every.err.find("Not written \"" + Utf8(file) + "\": " + run.LastErrorLine()),
                  std::string::npos)
            << every.err;
      }
    }
  }
  // The list is one that exercises both ends: most variants written, some not.
  EXPECT_EQ(not_written, 2);
  EXPECT_EQ(written, 22);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(all), {}), written);
}

// The files of --all are one set: a file that cannot be replaced keeps every other one as it was.
TEST(EveryVariantTest, AFileThatCannotBeReplacedKeepsThemAll) {
  const TempDir dir;
  const auto list = dir.Write("list.txt", "12321;a\n12345;b\n");
  const auto out = dir / "out";
  const std::vector<std::string> args = {"--all", "--out", Utf8(out), Utf8(list)};
  ASSERT_EQ(testing::RunProgram(ORBISK_CLI, args, dir / "stderr").status, 0);
  const auto held = out / "repeats-xx.txt";
  testing::WriteBytes(out / "mirrors-classic.txt", "earlier\r\n");
  testing::WriteBytes(held, "earlier\r\n");
  std::filesystem::permissions(held, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, args, dir / "stderr");
  std::filesystem::permissions(held, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.LastErrorLine().find("\"" + Utf8(held) + "\": "), std::string::npos) << run.err;
  EXPECT_FILE_BYTES(out / "mirrors-classic.txt", "earlier\r\n");
  EXPECT_FILE_BYTES(held, "earlier\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 22);
}

// On a terminal or not, --all prints a table of what it wrote: a heading, then one row per
// variant with its count and file.
TEST(EveryVariantTest, PrintsATableOfCountsAndFiles) {
  const TempDir dir;
  const auto list = dir.Write("list.txt", "12321;a\n12345;b\n11211;c\n");
  const auto out = dir / "out";
  const ProgramRun run =
      testing::RunProgram(ORBISK_CLI, {"--all", "--out", Utf8(out), Utf8(list)}, dir / "stderr");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(run.out.substr(start, end - start));
  ASSERT_EQ(lines.size(), 23u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("category  variant    caption      found  file")) << lines[0];
  EXPECT_EQ(lines[1],
            "mirrors   classic    Classic          2  " + Utf8(out / "mirrors-classic.txt"));
  EXPECT_EQ(lines[3],
            "mirrors   pseudo     Псевдо           0  " + Utf8(out / "mirrors-pseudo.txt"));
}

}  // namespace
}  // namespace orbisk
