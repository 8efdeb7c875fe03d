// One pass over a number of digits that answers every single-number variant's question.
#include "variant_verdicts.h"

#include <algorithm>
#include <bit>

namespace orbisk {
namespace {

// The place in kSingleNumberVariants of the first item of the category's drop-down.
constexpr int FirstOf(Category category) {
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    if (kSingleNumberVariants[k].category == category) return static_cast<int>(k);
  }
  return -1;
}

constexpr int kMirrors = FirstOf(Category::Mirrors);
constexpr int kLadders = FirstOf(Category::Ladders);
constexpr int kVariety = FirstOf(Category::Variety);
constexpr int kRepeats = FirstOf(Category::Repeats);

// The verdicts below know each item of these drop-downs by its place: a new item needs its verdict
// in JudgeDigits, and the build stops here until it has one.
static_assert(CategoryOf(Category::Mirrors).variants.size() == 3 &&
                  CategoryOf(Category::Ladders).variants.size() == 6 &&
                  CategoryOf(Category::Variety).variants.size() == 7 &&
                  CategoryOf(Category::Repeats).variants.size() == 6 &&
                  kSingleNumberVariants.size() == 22,
              "every single-number variant needs its verdict in JudgeDigits");

bool IsMirrorOf(const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length / 2; ++i) {
    if (text[i] != text[length - 1 - i]) return false;
  }
  return true;
}

// A digit stands at least `times` times among the first `length` digits.
bool HasDigitRepeated(const char* text, std::size_t length, std::size_t times) {
  std::array<std::size_t, 10> counts{};
  for (std::size_t i = 0; i < length; ++i) {
    if (++counts[static_cast<std::size_t>(text[i] - '0')] >= times) return true;
  }
  return false;
}

bool IsLadderDigit(char c) {
  return c >= '1' && c <= '9';
}

// Three pairs in a row, each pair's digit one more (or each one less) than the pair's before it.
bool HasDoubleLadderOf(const char* text, std::size_t length) {
  for (std::size_t i = 0; i + 6 <= length; ++i) {
    const char a = text[i];
    const char b = text[i + 2];
    const char c = text[i + 4];
    if (text[i + 1] != a || text[i + 3] != b || text[i + 5] != c) continue;
    if (!IsLadderDigit(a) || !IsLadderDigit(c)) continue;
    if ((b == a + 1 && c == b + 1) || (b == a - 1 && c == b - 1)) return true;
  }
  return false;
}

}  // namespace

std::optional<VariantBits> JudgeDigits(std::string_view number) {
  const char* const text = number.data();
  const std::size_t length = number.size();
  if (length < 2) return std::nullopt;

  // One step per digit with no branch on the digits themselves: they are random, and a branch
  // the processor guesses wrong costs more than the work of both ways.
  const auto first = static_cast<unsigned>(static_cast<unsigned char>(text[0]));
  bool not_digits = first - '0' > 9;
  unsigned digits_seen = 1u << ((first - '0') & 15);  // bit d: the digit d occurs
  bool one_block_each = true;  // no digit comes back once another one followed it
  std::size_t run = 1;         // the current run of one digit
  std::size_t longest_run = 1;
  std::size_t shortest_run = length;  // of the runs closed so far
  std::size_t runs = 1;
  bool runs_rise = true;  // each run's digit one more than the run's before it
  bool runs_fall = true;
  // The current window ladders: rising and falling runs of the digits 1 to 9.
  std::size_t rising = first - '1' < 9;
  std::size_t falling = rising;
  std::size_t longest_ladder = rising;
  unsigned previous = first;
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned>(static_cast<unsigned char>(text[i]));
    not_digits |= c - '0' > 9;
    const bool same = c == previous;
    const bool up = c == previous + 1;
    const bool down = c == previous - 1;
    shortest_run = std::min(shortest_run, same ? length : run);
    run = same ? run + 1 : 1;
    longest_run = std::max(longest_run, run);
    runs += !same;
    runs_rise = runs_rise && (same || up);
    runs_fall = runs_fall && (same || down);
    const unsigned bit = 1u << ((c - '0') & 15);
    one_block_each = one_block_each && (same || (digits_seen & bit) == 0);
    digits_seen |= bit;
    const std::size_t ladder_digit = c - '1' < 9;
    rising = ladder_digit * (up * rising + 1);
    falling = ladder_digit * (down * falling + 1);
    longest_ladder = std::max(longest_ladder, std::max(rising, falling));
    previous = c;
  }
  if (not_digits) return std::nullopt;
  shortest_run = std::min(shortest_run, run);
  const auto distinct = static_cast<std::size_t>(std::popcount(digits_seen & 0x3FF));

  VariantBits bits = 0;
  const auto set = [&bits](int place, bool verdict) {
    bits |= static_cast<VariantBits>(verdict) << place;
  };
  const bool mirror = IsMirrorOf(text, length);
  set(kMirrors + 0, mirror);
  set(kMirrors + 1, mirror && HasDigitRepeated(text, length / 2, length == 9 ? 3 : 2));
  set(kMirrors + 2, !mirror && (IsMirrorOf(text + 1, length - 1) || IsMirrorOf(text, length - 1)));

  for (int n = 3; n <= 6; ++n) set(kLadders + n - 3, longest_ladder >= static_cast<std::size_t>(n));
  set(kLadders + 4, longest_run >= 2 && HasDoubleLadderOf(text, length));
  set(kLadders + 5, runs >= 2 && (runs_rise || runs_fall));

  set(kVariety + 0, distinct == 2);
  set(kVariety + 1, distinct == 3);
  set(kVariety + 2, distinct == 3 && one_block_each);
  set(kVariety + 3, distinct == 4);
  set(kVariety + 4, distinct == 4 && one_block_each);
  set(kVariety + 5, distinct == 5);
  set(kVariety + 6, distinct == 6);

  for (int n = 2; n <= 6; ++n) set(kRepeats + n - 2, longest_run >= static_cast<std::size_t>(n));
  set(kRepeats + 5, shortest_run >= 2);
  return bits;
}

}  // namespace orbisk
