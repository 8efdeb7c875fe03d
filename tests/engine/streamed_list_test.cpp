// A streamed run's files and rows where lines cross the chunks it reads and the bytes it carries.
#include <gtest/gtest.h>

#include <functional>

#include "engine/every_variant_scan.h"
#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::RecordingSink;
using testing::TempDir;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// What the files of a run of the combination "77" hold, worked out line by line: a line ends at
// LF, its CRs are dropped, it is loaded when its part before the first ";" has five bytes or more,
// and it goes to good.txt when that part holds "77".
struct Sorted {
  std::string good;
  std::string bad;
  std::vector<std::string> rows;
};

Sorted SortByHand(std::string_view list) {
  Sorted sorted;
  list = list.substr(0, list.find('\x1A'));
  while (!list.empty()) {
    const std::size_t end = std::min(list.find('\n'), list.size());
    std::string line;
    for (const char c : list.substr(0, end)) {
      if (c != '\r') line += c;
    }
    list.remove_prefix(std::min(end + 1, list.size()));
    const std::string number = line.substr(0, line.find(';'));
    if (number.size() < 5) continue;
    const bool found = number.find("77") != std::string::npos;
    (found ? sorted.good : sorted.bad) += line + "\r\n";
    if (found) sorted.rows.push_back(number);
  }
  return sorted;
}

struct StreamCase {
  std::string name;
  std::function<std::string()> list;
};

void PrintTo(const StreamCase& c, std::ostream* out) {
  *out << c.name;
}

// Lines of `count` short entries, every third one found, with LF and CR LF ends.
std::string ShortLines(int count, int from = 0) {
  std::string lines;
  for (int i = from; i < from + count; ++i)
    lines += std::to_string(100'000 + i) + (i % 3 == 0 ? "77;a\r\n" : ";b\n");
  return lines;
}

const StreamCase kCases[] = {
    {"many short lines over several chunks", [] { return ShortLines(1'500'000); }},
    {"a tail longer than a chunk",
     [] {
       return ShortLines(1000) + "12377;" + std::string(9 * kMiB, 't') + "\r\n" + ShortLines(9);
     }},
    {"a number part longer than a chunk, judged whole",
     [] {
       return ShortLines(100) + std::string(9 * kMiB, '1') + "77;x\n" + std::string(6 * kMiB, '2') +
              ";y\r\n" + ShortLines(100, 5);
     }},
    {"a line longer than the room for what is carried, without an end",
     [] { return ShortLines(200'000) + "55577" + std::string(3 * kMiB, 'z'); }},
    {"stray CRs all over a long line",
     [] {
       std::string line = "12\r3\r77";
       for (int i = 0; i < 400'000; ++i) line += ";\r\r" + std::to_string(i);
       return ShortLines(300'000) + line + "\n" + ShortLines(10);
     }},
    {"a Ctrl+Z chunks after the first ends the text",
     [] { return ShortLines(900'000) + "12377;z\x1A" + ShortLines(100); }},
    {"an entry followed by megabytes of lines too short to load",
     [] {
       std::string lines = ShortLines(50) + "98776;kept\r\n";
       for (int i = 0; i < 1'200'000; ++i) lines += i % 2 == 0 ? "1;\n" : "77\r\n";
       return lines + ShortLines(50, 7);
     }},
};

class StreamedList : public ::testing::TestWithParam<StreamCase> {
 protected:
  // Runs the combination 77 over the case's list in `dir_`, alone or among every variant.
  void Run(bool all_variants) {
    RunSettings settings;
    settings.category = Category::Combination;
    settings.all_variants = all_variants;
    settings.combination = "77";
    settings.list_file = dir_.Write("list.txt", list_);
    RunState state;
    InitRunState(state, dir_ / "orbisk");
    ASSERT_EQ(RunSearch(state, settings, sink_).end, RunEnd::Completed);
  }

  TempDir dir_;
  const std::string list_ = GetParam().list();
  RecordingSink sink_;
};

TEST_P(StreamedList, WritesAndShowsWhatTheLinesHold) {
  ASSERT_NO_FATAL_FAILURE(Run(false));
  const Sorted expected = SortByHand(list_);
  const std::string good = testing::ReadBytes(dir_ / "Result" / "good.txt");
  const std::string bad = testing::ReadBytes(dir_ / "Result" / "bad.txt");
  // Compared by equality first: megabytes printed whole would drown the report.
  EXPECT_TRUE(good == expected.good) << good.size() << " bytes, not " << expected.good.size();
  EXPECT_TRUE(bad == expected.bad) << bad.size() << " bytes, not " << expected.bad.size();
  EXPECT_TRUE(sink_.rows == expected.rows)
      << sink_.rows.size() << " rows, not " << expected.rows.size();
}

// A run of every variant streams its list alike: its combination file is that good.txt.
TEST_P(StreamedList, ARunOfEveryVariantWritesTheSameLines) {
  ASSERT_NO_FATAL_FAILURE(Run(true));
  const std::string written =
      testing::ReadBytes(dir_ / "Result" / EveryVariantFileName(Category::Combination, 0));
  const std::string expected = SortByHand(list_).good;
  EXPECT_TRUE(written == expected) << written.size() << " bytes, not " << expected.size();
}

// A test that fails on a line fails the run there, whichever chunk was judged first: the first
// failure in list order is the one reported, after the scan's progress up to its entry, and no file
// is put in place.
TEST(StreamedListFailure, TheFirstLineATestFailsOnEndsTheRun) {
  std::string list;
  for (int i = 0; i < 1'200'000; ++i) {
    if (i == 700'123) list += "1a2a1;first\n";
    if (i == 1'100'000) list += "1b2b1;second\n";
    list += std::to_string(100'000'000 + i) + ";m\r\n";
  }
  // Many chunks, so that they are judged on several threads.
  ASSERT_GT(list.size(), 12 * kMiB);
  TempDir dir;
  RunSettings settings;
  settings.category = Category::Mirrors;
  settings.variant = 1;
  settings.fast = true;
  settings.list_file = dir.Write("list.txt", list);
  RunState state;
  InitRunState(state, dir / "orbisk");
  RecordingSink sink;
  const RunOutcome outcome = RunSearch(state, settings, sink);
  EXPECT_EQ(outcome.end, RunEnd::Failed);
  EXPECT_EQ(outcome.error, RunError::Conversion);
  EXPECT_EQ(outcome.message, "'a' is not a valid integer value");
  // The failing line is entry 700,123; the scan pauses every 10,000 entries.
  const auto bars = sink.Of("bar");
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back(), "700000");
  EXPECT_FALSE(std::filesystem::exists(dir / "Result" / "good.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Result" / "bad.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamedList, ::testing::ValuesIn(kCases), [](const auto& row) {
  std::string name;
  for (char c : row.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace orbisk
