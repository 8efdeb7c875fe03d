#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/list_line.h"

namespace orbisk {
namespace {

struct LineCase {
  std::string line;
  bool accepted;
  std::string number;
  std::string tail;
};

class SplitListLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SplitListLineTest, SplitsAtTheFirstSemicolon) {
  const auto& c = GetParam();
  const auto split = SplitListLine(c.line);
  EXPECT_EQ(split.accepted, c.accepted);
  EXPECT_EQ(split.number, c.number);
  EXPECT_EQ(split.tail, c.tail);
  EXPECT_EQ(std::string(split.number) + std::string(split.tail), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitListLineTest,
    ::testing::Values(LineCase{"12345", true, "12345", ""}, LineCase{"1234;x", false, "1234", ";x"},
                      LineCase{";123456", false, "", ";123456"},
                      LineCase{"abcde;x", true, "abcde", ";x"},
                      LineCase{"  123", true, "  123", ""},
                      LineCase{"123456;a;b;c", true, "123456", ";a;b;c"},
                      LineCase{"", false, "", ""}, LineCase{"12345;", true, "12345", ";"},
                      LineCase{std::string(300, '7'), true, std::string(300, '7'), ""},
                      LineCase{std::string(400, '7') + ";p", true, std::string(400, '7'), ";p"},
                      LineCase{std::string("12\0"
                                           "45;x",
                                           7),
                               true,
                               std::string("12\0"
                                           "45",
                                           5),
                               ";x"}));

// The first ";" is found wherever it stands: within, at the edge of and beyond the sixteen bytes
// looked at first, with more after it and bytes of the high half before it. Each line lies in a
// block of its own size, so that a look past its end shows under the address sanitizer.
TEST(FirstSemicolonTest, IsFoundWhereverItStands) {
  for (const std::size_t size : {0, 1, 5, 15, 16, 17, 31, 32, 40}) {
    for (std::size_t at = 0; at <= size; ++at) {
      const auto bytes = std::make_unique<char[]>(size);
      std::fill_n(bytes.get(), size, '\xB9');
      if (at < size) bytes[at] = ';';
      if (at + 3 < size) bytes[at + 3] = ';';
      EXPECT_EQ(FirstSemicolon({bytes.get(), size}), at) << "size " << size << ", at " << at;
    }
  }
}

TEST(NumberPartTest, IsTheTextBeforeTheFirstSemicolon) {
  EXPECT_EQ(NumberPart("123456;pass;mail"), "123456");
  EXPECT_EQ(NumberPart("123456"), "123456");
  EXPECT_EQ(NumberPart(""), "");
}

}  // namespace
}  // namespace orbisk
