// Entries written behind on a second thread land in the file exactly as appended in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/result_file.h"
#include "engine/files/write_behind.h"
#include "tests/support/file_bytes.h"

namespace orbisk {
namespace {

using testing::TempDir;

struct EntriesCase {
  const char* name;
  std::vector<std::string> entries;
};

// Many short entries fill and hand over block after block; entries of a block's size and beyond
// go out as they lie, between the blocks before and after them; empty entries are lines too.
std::vector<EntriesCase> Cases() {
  std::vector<std::string> short_ones;
  for (int i = 0; i < 300'000; ++i) short_ones.push_back(std::to_string(i) + ";t");
  const std::size_t block = WriteBehind::kBlockSize;
  return {
      {"ManyShortEntries", short_ones},
      {"EntriesOfABlocksSize",
       {"a", std::string(block - 2, '1'), std::string(block - 1, '2'), "b", std::string(block, '3'),
        "c"}},
      {"AHugeEntryAmongShortOnes",
       {"12321;a", "", std::string(3 * block + 5, 'x'), "", "z", std::string(block / 2, 'y'),
        std::string(block / 2, 'w')}},
      {"Nothing", {}},
  };
}

class WriteBehindTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(WriteBehindTest, WritesTheEntriesWithCrLfInOrder) {
  TempDir dir;
  std::string expected;
  {
    ResultFile file(dir / "good.txt");
    WriteBehind behind(file);
    for (const std::string& entry : GetParam().entries) {
      behind.Append(entry);
      expected += entry + "\r\n";
    }
    behind.Finish();
    file.Commit();
  }
  EXPECT_FILE_BYTES(dir / "good.txt", expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, WriteBehindTest, ::testing::ValuesIn(Cases()),
                         [](const auto& c) { return std::string(c.param.name); });

// Given up before Finish (a Stop), it waits for the block under way and leaves the file usable.
TEST(WriteBehindTest, DroppedBeforeFinishLeavesTheFileToItsOwner) {
  TempDir dir;
  {
    ResultFile file(dir / "good.txt");
    {
      WriteBehind behind(file);
      for (int i = 0; i < 200'000; ++i) behind.Append("1234567;tail");
    }
    file.Append("after");
    file.Commit();
  }
  const std::string bytes = testing::ReadBytes(dir / "good.txt");
  ASSERT_GE(bytes.size(), 7u);
  EXPECT_EQ(bytes.substr(bytes.size() - 7), "after\r\n");
  EXPECT_EQ((bytes.size() - 7) % 14, 0u) << "only whole blocks of whole entries before it";
}

}  // namespace
}  // namespace orbisk
