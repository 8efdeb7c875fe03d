// Repeats: the run searches over kRepeatTable and the all-runs check.
#include "patterns/repeats.h"

namespace orbisk {

// An entry of kRepeatTable's row n stands in the text exactly where n equal digits stand in a row,
// so counting runs of equal digits in one pass finds any of them.
bool HasRepeatRun(std::string_view text, std::size_t n) {
  kRepeatTable.at(n - 2);  // the table has rows for 2 to 6 only
  std::size_t run = 0;
  char previous = '\0';
  for (const char c : text) {
    if (c < '0' || c > '9') {
      run = 0;
      continue;
    }
    run = run > 0 && c == previous ? run + 1 : 1;
    if (run >= n) return true;
    previous = c;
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
