// Repeats: the run searches over RepeatTable and the all-runs check.
#include "repeats.h"

namespace orbisk {

bool HasRepeatRun(std::string_view text, std::size_t n) {
  for (std::string_view run : RepeatTable.at(n - 2)) {
    if (text.find(run) != std::string_view::npos) return true;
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
