#include <gtest/gtest.h>

#include "engine/line_offsets.h"

namespace orbisk {
namespace {

TEST(LineOffsetsTest, KeepsEveryOffsetAcrossTheSwitchToWideOnes) {
  LineOffsets offsets;
  const std::uint64_t big = std::uint64_t{1} << 32;
  // big - 1 is 4294967295, the last value that fits 32 bits; big is the first that does not.
  const std::uint64_t values[] = {0, 7, big - 1, big, big + 5, big * 3};
  for (const auto value : values) offsets.push_back(value);
  ASSERT_EQ(offsets.size(), std::size(values));
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(offsets[i], values[i]) << i;
  offsets.Release();
  EXPECT_EQ(offsets.size(), 0u);
  // After the release, index 0 must give this 12, not the 0 pushed first.
  offsets.push_back(12);
  EXPECT_EQ(offsets[0], 12u);
}

}  // namespace
}  // namespace orbisk
