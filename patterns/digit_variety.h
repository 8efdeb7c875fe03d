// Digit variety: numbers written with exactly a given number of different digits.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "number_test.h"

namespace orbisk {

// How many of the ten digits "0" to "9" occur in the text (0 to 10); other bytes are ignored.
std::size_t CountDistinctDigits(std::string_view text);

// The text is made of digits only, exactly `distinct` different ones, and each of them stands in
// one unbroken block (1112233, not 1122311). Never throws.
bool HasDigitBlocks(std::string_view text, std::size_t distinct);

// Items of the variety drop-down: "XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]", "XYZAB",
// "XYZABC". The plain items ask for an exact count of different digits, so a larger one misses.
inline constexpr std::array<NumberTest, 7> VarietyVariants = {
    [](std::string_view text) { return CountDistinctDigits(text) == 2; },
    [](std::string_view text) { return CountDistinctDigits(text) == 3; },
    [](std::string_view text) { return HasDigitBlocks(text, 3); },
    [](std::string_view text) { return CountDistinctDigits(text) == 4; },
    [](std::string_view text) { return HasDigitBlocks(text, 4); },
    [](std::string_view text) { return CountDistinctDigits(text) == 5; },
    [](std::string_view text) { return CountDistinctDigits(text) == 6; },
};

}  // namespace orbisk
