// Ladders: the window searches and the full-ladder check.
#include "ladders.h"

#include <string>

#include "digit_value.h"

namespace orbisk {
namespace {

bool Contains(std::string_view text, std::string_view window) {
  return text.find(window) != std::string_view::npos;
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
  for (std::size_t p = 0; p + n <= LadderUp.size(); ++p) {
    if (Contains(text, LadderUp.substr(p, n)) || Contains(text, LadderDown.substr(p, n))) {
      return true;
    }
  }
  return false;
}

bool HasDoubleLadder(std::string_view text) {
  constexpr std::size_t kWindow = 6;
  for (std::size_t p = 0; p + kWindow <= DoubleLadderUp.size(); p += 2) {
    if (Contains(text, DoubleLadderUp.substr(p, kWindow)) ||
        Contains(text, DoubleLadderDown.substr(p, kWindow))) {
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
