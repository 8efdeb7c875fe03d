// Repeats: the run searches over RepeatTable and the all-runs check.
#include "repeats.h"

namespace orbisk {

bool HasRepeatRun(std::string_view text, std::size_t n) {
  const auto& runs = RepeatTable.at(n - 2);
  // Only the run of the digit that stands at a position can start there, so one comparison per
  // position replaces searching the whole number once per digit.
  for (std::size_t i = 0; i + n <= text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9' && text.substr(i, n) == runs[c - '0']) return true;
  }
  return false;
}

bool IsAllRuns(std::string_view text) {
  const std::size_t length = text.size();
  if (length < 2 || text[1] != text[0]) return false;
  for (std::size_t i = 1; i + 1 < length; ++i) {
    if (text[i] != text[i - 1] && text[i] != text[i + 1]) return false;
  }
  return text[length - 1] == text[length - 2];
}

}  // namespace orbisk
