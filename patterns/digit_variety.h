// Digit variety: numbers written with exactly a given number of different digits.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbisk {

// How many of the ten digits "0" to "9" occur in the text (0 to 10); other bytes are ignored.
std::size_t CountDistinctDigits(std::string_view text);

// The text is made of digits only, exactly `distinct` different ones, and each of them stands in
// one unbroken block (1112233, not 1122311). Never throws.
bool HasDigitBlocks(std::string_view text, std::size_t distinct);

}  // namespace orbisk
