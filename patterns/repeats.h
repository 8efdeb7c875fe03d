// Repeats: runs of one repeated digit.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orbisk {

// Row n - 2 holds, for each digit from "0" to "9", that digit written n times (n from 2 to 6).
inline constexpr std::array<std::array<std::string_view, 10>, 5> kRepeatTable = {{
    {"00", "11", "22", "33", "44", "55", "66", "77", "88", "99"},
    {"000", "111", "222", "333", "444", "555", "666", "777", "888", "999"},
    {"0000", "1111", "2222", "3333", "4444", "5555", "6666", "7777", "8888", "9999"},
    {"00000", "11111", "22222", "33333", "44444", "55555", "66666", "77777", "88888", "99999"},
    {"000000", "111111", "222222", "333333", "444444", "555555", "666666", "777777", "888888",
     "999999"},
}};

// Some digit stands at least n times in a row (n from 2 to 6; std::out_of_range for any other).
// Runs of other characters do not count.
bool HasRepeatRun(std::string_view text, std::size_t n);

// Every character of the text has an equal neighbour, so the text is made only of runs at least
// two long, of any bytes, as many as there are. A text of 0 or 1 characters gives false.
bool IsAllRuns(std::string_view text);

}  // namespace orbisk
