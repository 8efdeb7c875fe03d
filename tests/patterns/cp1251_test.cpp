/*
 * Checks the conversion between Windows-1251 and UTF-8 in both directions: all 256 byte values
 * must come back unchanged, and text that cannot be converted must yield an empty optional.
 */
#include <gtest/gtest.h>

#include "patterns/cp1251.h"

namespace orbisk {
namespace {

TEST(Cp1251Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto back = Cp1251FromUtf8(Utf8FromCp1251(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Cp1251Test, KnownLetters) {
  EXPECT_EQ(Utf8FromCp1251("\xF5\xF3\xE7\xD5\xA8\xB8\xB9"), "хузХЁё№");
  // The first x is Latin and stays one ASCII byte; the last is Cyrillic and becomes F5.
  EXPECT_EQ(Cp1251FromUtf8("x123х"), std::string("x123\xF5"));
}

TEST(Cp1251Test, RefusesWhatTheCodePageLacksAndBrokenUtf8) {
  EXPECT_FALSE(Cp1251FromUtf8("日本").has_value());
  EXPECT_FALSE(Cp1251FromUtf8("\xC3").has_value());
  EXPECT_FALSE(Cp1251FromUtf8("\xC0\x80").has_value());  // overlong NUL
}

}  // namespace
}  // namespace orbisk
