// PrintableText, which keeps NULs, line ends and terminal commands from breaking a message.
#include <gtest/gtest.h>

#include "patterns/digit_value.h"
#include "patterns/printable_text.h"

namespace orbisk {
namespace {

TEST(PrintableTextTest, ControlCharactersBecomeEscapesAndTheRestStays) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"list.txt", "list.txt"},
      {std::string("a\0b", 3), "a\\0b"},
      {"tab\there\r\nnext", "tab\\there\\r\\nnext"},
      {"\x1b[2Jcleared", "\\x1B[2Jcleared"},
      {"del\x7f", "del\\x7F"},
      {"\xc2\x9b"
       "31m",
       "\\u009B31m"},                                  // U+009B, a terminal's CSI
      {"номера \xc2\xa0.txt", "номера \xc2\xa0.txt"},  // no-break space: no control
      {"C:\\Result\\good.txt", "C:\\Result\\good.txt"},
      {"\xff\xfe", "\xff\xfe"},  // not UTF-8: passed on as it is
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.text), c.shown) << c.shown;
}

// A NUL in a number once cut the message short at the quote: "'".
TEST(PrintableTextTest, ConversionMessageShowsANulByte) {
  EXPECT_STREQ(ConversionError('\0').what(), "'\\0' is not a valid integer value");
  EXPECT_STREQ(ConversionError('\n').what(), "'\\n' is not a valid integer value");
}

}  // namespace
}  // namespace orbisk
