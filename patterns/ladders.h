// Ladders: digits that climb or fall in steps of one.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbisk {

// 0 stands in none of these, so it never takes part in a window ladder; the full ladder, which
// counts digit values instead, lets it in.
inline constexpr std::string_view kLadderUp = "123456789";
inline constexpr std::string_view kLadderDown = "987654321";
inline constexpr std::string_view kDoubleLadderUp = "112233445566778899";
inline constexpr std::string_view kDoubleLadderDown = "998877665544332211";

// The text holds n consecutive characters of kLadderUp or of kLadderDown (n from 1 to 9) as one
// unbroken run. Compares bytes; never throws.
bool HasLadder(std::string_view text, std::size_t n);

// The text holds three whole rising or falling pairs in a row, such as 112233 or 998877 (a
// six-character window of a double ladder that starts on a pair). Compares bytes; never throws.
bool HasDoubleLadder(std::string_view text);

// With each run of one repeated character merged into one, the text rises by one at every step or
// falls by one at every step; one repeated character and the empty text are no ladder. Throws
// ConversionError for the first non-digit that a check reaches: the rising check converts each
// character before the one ahead of it, and each check gives up at its first broken step.
bool IsFullLadder(std::string_view text);

}  // namespace orbisk
