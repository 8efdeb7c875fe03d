// Combination: a typed run of bytes that must stand somewhere in the number.
#pragma once

#include <string_view>

namespace orbisk {

// Exact, case-sensitive substring test on raw bytes. The caller ends the run on an empty
// combination before testing anything.
inline bool ContainsCombination(std::string_view number, std::string_view combination) {
  return number.find(combination) != std::string_view::npos;
}

}  // namespace orbisk
