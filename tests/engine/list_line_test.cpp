#include <gtest/gtest.h>

#include "list_line.h"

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

TEST(NumberPartTest, IsTheTextBeforeTheFirstSemicolon) {
  EXPECT_EQ(NumberPart("123456;pass;mail"), "123456");
  EXPECT_EQ(NumberPart("123456"), "123456");
  EXPECT_EQ(NumberPart(""), "");
}

}  // namespace
}  // namespace orbisk
