// A list of mirrors and numbers that are none, for runs whose rows and files are counted.
#pragma once

#include <string>

namespace orbisk::testing {

// `mirrors` ten-digit mirrors (lines "NNNNNMMMMM;tK") then `others` eight-digit numbers that are
// none, each line ending in CR LF.
inline std::string MirrorList(int mirrors, int others) {
  std::string lines;
  for (int k = 0; k < mirrors; ++k) {
    const std::string half = std::to_string(10000 + k);
    lines += half + std::string(half.rbegin(), half.rend()) + ";t" + std::to_string(k) + "\r\n";
  }
  for (int k = 0; k < others; ++k) lines += "8" + std::to_string(100000 + k) + "9\r\n";
  return lines;
}

}  // namespace orbisk::testing
