// Pair rules: when two numbers of a list are nearly alike.
#pragma once

#include <string_view>

namespace orbisk {

// A pair rule gives the same result whichever of the two numbers comes first.
using PairRule = bool (*)(std::string_view first, std::string_view second);

// Equal lengths and at most one differing position; identical numbers included.
bool IsClassicPair(std::string_view first, std::string_view second);

// Equal lengths; a shared beginning, then from some position p to the end the first number is one
// character repeated and the second another, with that stretch at least two long.
bool IsProPair(std::string_view first, std::string_view second);

// Equal lengths and exactly two differing positions, each holding the other's character: one
// number is the other with two of its characters swapped.
bool IsExpertPair(std::string_view first, std::string_view second);

}  // namespace orbisk
