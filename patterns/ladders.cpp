// Ladders: the window searches and the full-ladder check.
#include "ladders.h"

#include <string>

#include "digit_value.h"

namespace orbisk {
namespace {

// Of all the windows of `ladder` that are `length` long, only the one starting at `start` can
// stand at the front of `text`; looking up that one window per position replaces searching the
// whole number once per window. Near the ladder's end the window comes out short and never equals
// the `length` bytes of `text`.
bool StartsWithWindow(std::string_view text, std::string_view ladder, std::size_t start,
                      std::size_t length) {
  return text.substr(0, length) == ladder.substr(start, length);
}

// Each run of equal bytes leaves one byte; nothing is converted yet.
std::string Collapse(std::string_view text) {
  std::string collapsed;
  for (char c : text) {
    if (collapsed.empty() || collapsed.back() != c) collapsed += c;
  }
  return collapsed;
}

}  // namespace

bool HasLadder(std::string_view text, std::size_t n) {
  for (std::size_t i = 0; i + n <= text.size(); ++i) {
    const char c = text[i];
    if (c < '1' || c > '9') continue;
    const std::string_view rest = text.substr(i);
    if (StartsWithWindow(rest, LadderUp, c - '1', n) ||
        StartsWithWindow(rest, LadderDown, '9' - c, n)) {
      return true;
    }
  }
  return false;
}

bool HasDoubleLadder(std::string_view text) {
  constexpr std::size_t kWindow = 6;
  for (std::size_t i = 0; i + kWindow <= text.size(); ++i) {
    const char c = text[i];
    if (c < '1' || c > '9') continue;
    // Windows start on a pair, so the one starting with c starts at c's first copy.
    const std::string_view rest = text.substr(i);
    if (StartsWithWindow(rest, DoubleLadderUp, 2 * (c - '1'), kWindow) ||
        StartsWithWindow(rest, DoubleLadderDown, 2 * ('9' - c), kWindow)) {
      return true;
    }
  }
  return false;
}

bool IsFullLadder(std::string_view text) {
  const std::string collapsed = Collapse(text);
  if (collapsed.size() < 2) return false;
  // The order of the two conversions in each step decides which non-digit a user sees named.
  const auto rises = [&] {
    for (std::size_t i = 1; i < collapsed.size(); ++i) {
      const int here = DigitValue(collapsed[i]);
      if (here - DigitValue(collapsed[i - 1]) != 1) return false;
    }
    return true;
  };
  const auto falls = [&] {
    for (std::size_t i = 1; i < collapsed.size(); ++i) {
      const int before = DigitValue(collapsed[i - 1]);
      if (before - DigitValue(collapsed[i]) != 1) return false;
    }
    return true;
  };
  return rises() || falls();
}

}  // namespace orbisk
