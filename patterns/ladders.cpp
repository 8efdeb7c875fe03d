// Ladders: the window searches and the full-ladder check.
#include "patterns/ladders.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "patterns/digit_value.h"

namespace orbisk {
namespace {

// The digits the ladder strings are made of: 0 takes no part in a window.
bool IsLadderDigit(char c) {
  return c >= '1' && c <= '9';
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

#if defined(__SSE2__)
// Numbers are short: sixteen bytes hold nearly all of them. For those, every step between
// neighbours is classified at once, and a window of n digits is n - 1 steps in a row.
bool HasShortLadder(std::string_view text, std::size_t n) {
  alignas(16) char padded[32] = {};  // the zeros after the text are no ladder digits
  std::memcpy(padded, text.data(), text.size());
  const __m128i here = _mm_load_si128(reinterpret_cast<const __m128i*>(padded));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + 1));
  const auto ladder_digits = [](__m128i bytes) {
    const __m128i above_one = _mm_sub_epi8(bytes, _mm_set1_epi8('1'));
    return _mm_cmpeq_epi8(_mm_subs_epu8(above_one, _mm_set1_epi8(8)), _mm_setzero_si128());
  };
  const __m128i both = _mm_and_si128(ladder_digits(here), ladder_digits(next));
  const __m128i one = _mm_set1_epi8(1);
  unsigned up = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_and_si128(both, _mm_cmpeq_epi8(next, _mm_add_epi8(here, one)))));
  unsigned down = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_and_si128(both, _mm_cmpeq_epi8(next, _mm_sub_epi8(here, one)))));
  for (std::size_t steps = 1; steps + 1 < n; ++steps) {
    up &= up >> 1;
    down &= down >> 1;
  }
  return (up | down) != 0;
}
#endif

// A window of n characters of kLadderUp is a run of n digits from 1 to 9, each one more than the
// one before; of kLadderDown, each one less. Counting both runs in one pass finds any window.
bool HasLadder(std::string_view text, std::size_t n) {
#if defined(__SSE2__)
  if (n >= 2 && text.size() <= 16) return HasShortLadder(text, n);
#endif
  std::size_t rising = 0;
  std::size_t falling = 0;
  char previous = '\0';
  for (const char c : text) {
    if (!IsLadderDigit(c)) {
      rising = falling = 0;
      continue;
    }
    rising = rising > 0 && c == previous + 1 ? rising + 1 : 1;
    falling = falling > 0 && c == previous - 1 ? falling + 1 : 1;
    if (rising >= n || falling >= n) return true;
    previous = c;
  }
  return false;
}

// A window of six of kDoubleLadderUp or kDoubleLadderDown from an odd position is three pairs of
// ladder digits, each pair's digit one more (or each one less) than the pair's before it.
bool HasDoubleLadder(std::string_view text) {
  constexpr std::size_t kWindow = 6;
  for (std::size_t i = 0; i + kWindow <= text.size(); ++i) {
    const char a = text[i];
    const char b = text[i + 2];
    const char c = text[i + 4];
    if (text[i + 1] != a || text[i + 3] != b || text[i + 5] != c) continue;
    if (!IsLadderDigit(a) || !IsLadderDigit(c)) continue;
    if ((b == a + 1 && c == b + 1) || (b == a - 1 && c == b - 1)) return true;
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
