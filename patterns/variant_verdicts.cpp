// One pass over a number of digits that answers every single-number variant's question.
#include "patterns/variant_verdicts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Bits set in a mask of up to 16 bits, without the library call that std::popcount becomes where
// the processor's own instruction may not be used.
unsigned CountBits(unsigned bits) {
  bits = bits - ((bits >> 1) & 0x5555u);
  bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
  bits = (bits + (bits >> 4)) & 0x0F0Fu;
  return (bits + (bits >> 8)) & 0x1Fu;
}

// What the variants of ladders, variety and repeats ask of a number of digits.
struct DigitShape {
  std::size_t distinct = 0;        // different digits
  std::size_t runs = 0;            // runs of one digit
  std::size_t longest_run = 0;     // digits in the longest of them (at least, from 6 on)
  bool runs_of_two = false;        // every run at least two long
  bool one_block_each = false;     // no digit comes back once another one followed it
  bool full_ladder = false;        // two or more runs, each digit one more (or each one less)
  std::size_t longest_ladder = 0;  // the digits 1 to 9 in a row, rising or falling by one (the
                                   // same)
  bool double_ladder = false;      // three rising or falling pairs of ladder digits in a row
  bool mirror = false;             // the number reads the same from both ends
  bool mirror_but_first = false;   // so does the number without its first digit
  bool mirror_but_last = false;    // or without its last one
};

// The digits the window ladders are made of: 0 takes no part in them.
bool IsLadderDigit(unsigned c) {
  return c - '1' < 9;
}

// Any number of digits, one at a time. False when a byte is no digit.
bool ShapeOfAnyLength(const char* text, std::size_t length, DigitShape& shape) {
  unsigned digits_seen = 0;  // bit d: the digit d occurs
  bool one_block_each = true;
  std::size_t run = 0;
  std::size_t shortest_run = length;
  bool runs_rise = true;
  bool runs_fall = true;
  std::size_t rising = 0;  // the current window ladders
  std::size_t falling = 0;
  unsigned previous = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned>(static_cast<unsigned char>(text[i]));
    if (c - '0' > 9) return false;
    const bool same = i > 0 && c == previous;
    const bool up = i > 0 && c == previous + 1;
    const bool down = i > 0 && c == previous - 1;
    if (same) {
      ++run;
    } else {
      if (i > 0) {
        shortest_run = std::min(shortest_run, run);
        runs_rise = runs_rise && up;
        runs_fall = runs_fall && down;
      }
      shape.longest_run = std::max(shape.longest_run, run);
      const unsigned bit = 1u << (c - '0');
      one_block_each = one_block_each && (digits_seen & bit) == 0;
      digits_seen |= bit;
      run = 1;
      ++shape.runs;
    }
    const bool ladder_digit = IsLadderDigit(c);
    rising = ladder_digit ? (up ? rising + 1 : 1) : 0;
    falling = ladder_digit ? (down ? falling + 1 : 1) : 0;
    shape.longest_ladder = std::max({shape.longest_ladder, rising, falling});
    previous = c;
  }
  shape.longest_run = std::max(shape.longest_run, run);
  shortest_run = std::min(shortest_run, run);
  shape.distinct = CountBits(digits_seen);
  shape.runs_of_two = shortest_run >= 2;
  shape.one_block_each = one_block_each;
  shape.full_ladder = shape.runs >= 2 && (runs_rise || runs_fall);
  for (std::size_t i = 0; i + 6 <= length; ++i) {
    const char a = text[i];
    const char b = text[i + 2];
    const char c = text[i + 4];
    if (text[i + 1] != a || text[i + 3] != b || text[i + 5] != c) continue;
    if (!IsLadderDigit(static_cast<unsigned char>(a)) ||
        !IsLadderDigit(static_cast<unsigned char>(c)))
      continue;
    if ((b == a + 1 && c == b + 1) || (b == a - 1 && c == b - 1)) shape.double_ladder = true;
  }
  shape.mirror = IsMirrorOf(text, length);
  shape.mirror_but_first = IsMirrorOf(text + 1, length - 1);
  shape.mirror_but_last = IsMirrorOf(text, length - 1);
  return true;
}

#if defined(__SSE2__)

struct Bytes16 {
  std::uint64_t low = 0;  // bytes 0 to 7
  std::uint64_t high = 0;
};

// The longest run of set bits in a mask, counted up to 5: no variant asks about more steps in a
// row, and a count that stops there takes no branch.
std::size_t RunOfBitsUpToFive(unsigned bits) {
  std::size_t longest = 0;
  for (int k = 0; k < 5; ++k) {
    longest += bits != 0;
    bits &= bits >> 1;
  }
  return longest;
}

// Up to 16 bytes of `text`, byte i at bits 8 * i, zeros after them. Read with loads of fixed sizes
// that may overlap, never beyond the text: a copy through memory would cost a stall as a register
// reads bytes stored one by one.
Bytes16 LoadShort(const char* text, std::size_t length) {
  const auto load = [text](std::size_t at, auto word) {
    std::memcpy(&word, text + at, sizeof word);
    return static_cast<std::uint64_t>(word);
  };
  Bytes16 bytes;
  if (length >= 8) {
    bytes.low = load(0, std::uint64_t{});
    // The last eight bytes, moved down so that byte 8 comes first.
    if (length > 8) bytes.high = load(length - 8, std::uint64_t{}) >> (8 * (16 - length));
  } else if (length >= 4) {
    bytes.low = load(0, std::uint32_t{}) | load(length - 4, std::uint32_t{}) << (8 * (length - 4));
  } else {
    bytes.low = load(0, std::uint16_t{}) | load(length - 2, std::uint16_t{}) << (8 * (length - 2));
  }
  return bytes;
}

// Up to sixteen digits at once: each comparison of a digit with the one before it gives a mask,
// bit i for the step from digit i - 1 to digit i, and every question is a question about masks.
// The random digits of a list give a branch nothing to learn, and these masks need none.
bool ShapeOfShort(const char* text, std::size_t length, DigitShape& shape) {
  const Bytes16 bytes = LoadShort(text, length);
  const __m128i here =
      _mm_set_epi64x(static_cast<long long>(bytes.high), static_cast<long long>(bytes.low));
  const __m128i before = _mm_slli_si128(here, 1);  // before[0] stands before the first digit
  const auto mask = [](__m128i lanes) { return static_cast<unsigned>(_mm_movemask_epi8(lanes)); };
  // Bytes from `low` to `low` + `span`, compared without sign by saturating subtraction.
  const auto within = [&](char low, char span) {
    const __m128i above = _mm_sub_epi8(here, _mm_set1_epi8(low));
    return mask(_mm_cmpeq_epi8(_mm_subs_epu8(above, _mm_set1_epi8(span)), _mm_setzero_si128()));
  };
  const unsigned all = (1u << length) - 1;
  if ((within('0', 9) & all) != all) return false;
  const unsigned steps = all & ~1u;
  const __m128i one = _mm_set1_epi8(1);
  const unsigned same = mask(_mm_cmpeq_epi8(here, before)) & steps;
  const unsigned up = mask(_mm_cmpeq_epi8(here, _mm_add_epi8(before, one))) & steps;
  const unsigned down = mask(_mm_cmpeq_epi8(here, _mm_sub_epi8(before, one))) & steps;
  const unsigned ladder = within('1', 8) & all;

  unsigned digits_seen = 0;
  for (std::size_t i = 0; i < length; ++i) digits_seen |= 1u << (text[i] - '0');
  shape.distinct = CountBits(digits_seen);
  shape.runs = length - CountBits(same);
  shape.longest_run = RunOfBitsUpToFive(same) + 1;
  // Each digit equals the one before it or the one after it.
  shape.runs_of_two = ((same | same >> 1) & all) == all;
  // One run per digit: no digit stands in two.
  shape.one_block_each = shape.runs == shape.distinct;
  const unsigned new_runs = steps & ~same;
  shape.full_ladder = new_runs != 0 && ((new_runs & ~up) == 0 || (new_runs & ~down) == 0);
  const unsigned ladder_steps = ladder & ladder << 1;
  shape.longest_ladder =
      std::max(RunOfBitsUpToFive(up & ladder_steps), RunOfBitsUpToFive(down & ladder_steps)) +
      (ladder != 0);
  // aabbcc from digit i: pairs at i + 1, i + 3 and i + 5, steps at i + 2 and i + 4, a and c
  // ladder digits.
  const unsigned pairs = same >> 1 & same >> 3 & same >> 5 & ladder & ladder >> 4;
  shape.double_ladder = (pairs & up >> 2 & up >> 4) != 0 || (pairs & down >> 2 & down >> 4) != 0;
  shape.mirror = IsMirrorOf(text, length);
  shape.mirror_but_first = IsMirrorOf(text + 1, length - 1);
  shape.mirror_but_last = IsMirrorOf(text, length - 1);
  return true;
}

#endif

}  // namespace

bool JudgeDigits(std::string_view number, VariantBits& verdicts) {
  const char* const text = number.data();
  const std::size_t length = number.size();
  if (length < 2) return false;
  DigitShape shape;
#if defined(__SSE2__)
  const bool digits =
      length <= 16 ? ShapeOfShort(text, length, shape) : ShapeOfAnyLength(text, length, shape);
#else
  const bool digits = ShapeOfAnyLength(text, length, shape);
#endif
  if (!digits) return false;

  VariantBits bits = 0;
  const auto set = [&bits](int place, bool verdict) {
    bits |= static_cast<VariantBits>(verdict) << place;
  };
  set(kMirrors + 0, shape.mirror);
  set(kMirrors + 1, shape.mirror && HasDigitRepeated(text, length / 2, length == 9 ? 3 : 2));
  set(kMirrors + 2, !shape.mirror && (shape.mirror_but_first || shape.mirror_but_last));

  for (int n = 3; n <= 6; ++n)
    set(kLadders + n - 3, shape.longest_ladder >= static_cast<std::size_t>(n));
  set(kLadders + 4, shape.double_ladder);
  set(kLadders + 5, shape.full_ladder);

  set(kVariety + 0, shape.distinct == 2);
  set(kVariety + 1, shape.distinct == 3);
  set(kVariety + 2, shape.distinct == 3 && shape.one_block_each);
  set(kVariety + 3, shape.distinct == 4);
  set(kVariety + 4, shape.distinct == 4 && shape.one_block_each);
  set(kVariety + 5, shape.distinct == 5);
  set(kVariety + 6, shape.distinct == 6);

  for (int n = 2; n <= 6; ++n)
    set(kRepeats + n - 2, shape.longest_run >= static_cast<std::size_t>(n));
  set(kRepeats + 5, shape.runs_of_two);
  verdicts = bits;
  return true;
}

}  // namespace orbisk
