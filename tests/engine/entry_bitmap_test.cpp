// The entry bitmap: each entry's bit, however it was set, read back by entry, by stretch and in
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/entry_bitmap.h"

namespace orbisk {
namespace {

struct BitmapCase {
  const char* name;
  std::size_t entries;
  std::set<std::size_t> set;
};

// Sets on both sides of word boundaries, the last entry of a bitmap whose last word is partly used.
const BitmapCase kCases[] = {
    {"Empty", 0, {}},
    {"OneEntrySet", 1, {0}},
    {"AWholeWordItsEndsSet", 64, {0, 63}},
    {"OnePastAWord", 65, {63, 64}},
    {"ThreeWordsInsideTheMiddleOne", 150, {65, 100, 127}},
    {"TheLastOfThreeWordsPartlyUsed", 130, {128, 129}},
};

class EntryBitmapCases : public ::testing::TestWithParam<BitmapCase> {};

// A bitmap made at its size and set entry by entry, and one grown by chunks of entries that start
// anywhere in a word, hold the same.
TEST_P(EntryBitmapCases, HoldWhatWasSetWhetherMadeWholeOrGrown) {
  const BitmapCase& c = GetParam();
  EntryBitmap whole(c.entries);
  for (const std::size_t entry : c.set) whole.Set(entry);
  EntryBitmap grown;
  constexpr std::size_t kChunk = 37;
  for (std::size_t first = 0; first < c.entries; first += kChunk) {
    const std::size_t count = std::min(kChunk, c.entries - first);
    std::vector<std::uint64_t> bits((count + 63) / 64);
    for (std::size_t k = 0; k < count; ++k) {
      if (c.set.count(first + k) != 0) bits[k / 64] |= std::uint64_t{1} << (k % 64);
    }
    grown.AppendBits(first, bits, count);
  }

  for (const EntryBitmap* bitmap : {&whole, &grown}) {
    // The walk reads every word whole: a bit set past the last entry would show here.
    std::vector<std::size_t> visited;
    bitmap->ForEachSet([&](std::size_t entry) {
      visited.push_back(entry);
      return true;
    });
    EXPECT_EQ(visited, std::vector<std::size_t>(c.set.begin(), c.set.end()));
    for (std::size_t entry = 0; entry < c.entries; ++entry)
      EXPECT_EQ(bitmap->IsSet(entry), c.set.count(entry) != 0) << entry;
  }
}

// A stretch counted a word at a time holds what its entries one by one hold, wherever it starts and
// ends; the first n entries set at once are those n.
TEST_P(EntryBitmapCases, CountsStretchesAndSetsTheFirstEntries) {
  const BitmapCase& c = GetParam();
  EntryBitmap bitmap(c.entries);
  for (const std::size_t entry : c.set) bitmap.Set(entry);
  for (std::size_t from = 0; from <= c.entries; from += 7) {
    for (std::size_t to = from; to <= c.entries; to += 13) {
      std::size_t expected = 0;
      for (std::size_t entry = from; entry < to; ++entry) expected += bitmap.IsSet(entry) ? 1 : 0;
      EXPECT_EQ(bitmap.CountSet(from, to), expected) << from << " to " << to;
    }
  }
  for (const std::size_t first : {std::size_t{0}, c.entries / 2, c.entries}) {
    EntryBitmap prefix(c.entries);
    prefix.SetFirst(first);
    EXPECT_EQ(prefix.CountSet(0, c.entries), first);
    if (first > 0) {
      EXPECT_TRUE(prefix.IsSet(first - 1));
    }
    if (first < c.entries) {
      EXPECT_FALSE(prefix.IsSet(first));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, EntryBitmapCases, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EntryBitmap, TheWalkEndsWhereTheVisitSaysSo) {
  EntryBitmap bitmap(200);
  for (const std::size_t entry : {3, 70, 140, 199}) bitmap.Set(entry);
  std::vector<std::size_t> visited;
  bitmap.ForEachSet([&](std::size_t entry) {
    visited.push_back(entry);
    return entry < 70;
  });
  EXPECT_EQ(visited, (std::vector<std::size_t>{3, 70}));
}

}  // namespace
}  // namespace orbisk
