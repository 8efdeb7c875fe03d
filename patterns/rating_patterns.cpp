// The patterns of a number of digits: found step by step for any length, and for numbers of up to
// 64 digits from bit masks of neighbouring digits, which is what nearly every list holds.
#include "patterns/rating_patterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbisk {
namespace {

bool IsLadderStep(char from, char to) {
  return from >= '1' && from <= '9' && to >= '1' && to <= '9' && (to == from + 1 || to == from - 1);
}

// The patterns found, one flag per reason.
class Found {
 public:
  void Add(RatingReason reason) { flags_ |= std::uint64_t{1} << static_cast<unsigned>(reason); }
  std::uint64_t Flags() const { return flags_; }
  bool Has(RatingReason reason) const { return (flags_ >> static_cast<unsigned>(reason) & 1) != 0; }

 private:
  std::uint64_t flags_ = 0;
};

// What the runs of one digit give: the longest run, and the first and the last one's lengths.
void AddRuns(std::string_view s, std::size_t longest, std::size_t first, std::size_t last,
             PatternFlags& found) {
  const std::size_t n = s.size();
  if (longest >= 7) found.Add(RatingReason::Run7);
  if (longest == 6) found.Add(RatingReason::Run6);
  if (longest == 5) found.Add(RatingReason::Run5);
  if (longest >= 4) found.Add(RatingReason::Run4);
  if (longest >= 3) found.Add(RatingReason::Run3);
  if (first == n) {  // one run: the ends say nothing more
    if (n >= 2) found.Add(RatingReason::AllSame);
    return;
  }
  const bool zeros = s[n - 1] == '0';
  if (last >= 4) found.Add(zeros ? RatingReason::EndZeros4 : RatingReason::End4);
  if (last >= 3) found.Add(zeros ? RatingReason::EndZeros3 : RatingReason::End3);
  if (last >= 2 && zeros) found.Add(RatingReason::EndZeros2);
  if (first >= 4) found.Add(RatingReason::Start4);
  if (first >= 3) found.Add(RatingReason::Start3);
}

// How many of the ten digits the number uses; only a long enough number is said to use few.
void AddVariety(std::size_t distinct, std::size_t length, PatternFlags& found) {
  if (distinct == 2) found.Add(RatingReason::TwoDigits);
  if (distinct == 3 && length >= 7) found.Add(RatingReason::ThreeDigits);
  if (distinct == 4 && length >= 8) found.Add(RatingReason::FourDigits);
}

// The longest ladder of the digits 1 to 9, and whether one of four touches an end.
void AddLadder(std::size_t longest, bool four_at_an_end, PatternFlags& found) {
  if (longest >= 7) found.Add(RatingReason::Ladder7);
  if (longest == 6) found.Add(RatingReason::Ladder6);
  if (longest == 5) found.Add(RatingReason::Ladder5);
  if (longest == 4) found.Add(four_at_an_end ? RatingReason::EndLadder4 : RatingReason::Ladder4);
}

// Runs of one digit: at the ends, the longest, two long ones side by side.
void FindRuns(std::string_view s, PatternFlags& found) {
  const std::size_t n = s.size();
  std::size_t first = 0;     // the first run's length, once it has ended
  std::size_t previous = 0;  // the length of the run before the current one
  std::size_t run = 1;
  std::size_t longest = 1;
  const auto run_ended = [&] {
    if (previous >= 3 && run >= 3) found.Add(RatingReason::TwoTriples);
    if (previous >= 2 && run >= 2) found.Add(RatingReason::TwoPairs);
    if (first == 0) first = run;
    longest = std::max(longest, run);
    previous = run;
  };
  for (std::size_t i = 1; i < n; ++i) {
    if (s[i] == s[i - 1]) {
      ++run;
    } else {
      run_ended();
      run = 1;
    }
  }
  run_ended();
  AddRuns(s, longest, first, run, found);
}

// How many of the ten digits the number uses.
void FindVariety(std::string_view s, PatternFlags& found) {
  unsigned seen = 0;
  int distinct = 0;
  for (const char c : s) {
    const unsigned bit = 1u << (c - '0');
    distinct += (seen & bit) == 0;
    seen |= bit;
  }
  AddVariety(static_cast<std::size_t>(distinct), s.size(), found);
}

// A mirror, one with a digit repeated in its first half (three times in nine digits), or one
// that a dropped first or last digit would make.
void FindMirrors(std::string_view s, PatternFlags& found) {
  const auto mirror = [](std::string_view t) {
    for (std::size_t i = 0, j = t.size(); i + 1 < j; ++i, --j) {
      if (t[i] != t[j - 1]) return false;
    }
    return true;
  };
  const std::size_t n = s.size();
  if (mirror(s)) {
    std::array<std::uint8_t, 10> counts{};
    bool best = false;
    const std::size_t needed = n == 9 ? 3 : 2;
    for (std::size_t i = 0; i < n / 2; ++i) best |= ++counts[s[i] - '0'] >= needed;
    found.Add(best ? RatingReason::BestMirror : RatingReason::Mirror);
  } else if (n >= 2 && (mirror(s.substr(1)) || mirror(s.substr(0, n - 1)))) {
    found.Add(RatingReason::PseudoMirror);
  }
}

// The whole number as a ladder once runs are merged (0 takes part), and the longest ladder of the
// digits 1 to 9 in it.
void FindLadders(std::string_view s, PatternFlags& found) {
  const std::size_t n = s.size();
  int direction = 0;  // +1 or -1 once the merged digits have taken a step
  bool full = true;
  std::size_t steps = 0;  // of the merged digits
  std::size_t up = 1;
  std::size_t down = 1;
  std::size_t longest = 1;
  bool at_end = false;
  for (std::size_t i = 1; i < n; ++i) {
    const char a = s[i - 1];
    const char b = s[i];
    if (b != a) {
      const int step = b - a;
      if (step != 1 && step != -1) full = false;
      if (direction == 0) direction = step;
      if (step != direction) full = false;
      ++steps;
    }
    up = IsLadderStep(a, b) && b == a + 1 ? up + 1 : 1;
    down = IsLadderStep(a, b) && b == a - 1 ? down + 1 : 1;
    const std::size_t here = std::max(up, down);
    longest = std::max(longest, here);
    if (here >= 4 && (here == i + 1 || i == n - 1)) at_end = true;
  }
  // Two merged digits a step apart (1100000) are a full ladder to the variant "full abc", and so
  // strict, but they are two different digits to a buyer: that is what the rating names. A
  // ladder whose digits repeat (123455) is one to that variant too, but worth less than 123456.
  if (full && steps >= 2)
    found.Add(steps + 1 == n ? RatingReason::FullLadder : RatingReason::FullLadderRepeats);
  AddLadder(longest, at_end, found);
}

// The shortest p for which every digit equals the one p places before it (Knuth-Morris-Pratt's
// failure function: the text's longest border is n - p).
std::size_t SmallestPeriod(std::string_view s) {
  const std::size_t n = s.size();
  if (n == 0) return 0;
  std::array<std::uint32_t, 32> small;  // NOLINT: each entry is written before it is read
  std::vector<std::uint32_t> large;
  std::uint32_t* border = small.data();
  if (n > small.size()) {
    large.resize(n);
    border = large.data();
  }
  border[0] = 0;
  for (std::size_t i = 1; i < n; ++i) {
    std::uint32_t k = border[i - 1];
    while (k > 0 && s[i] != s[k]) k = border[k - 1];
    border[i] = s[i] == s[k] ? k + 1 : 0;
  }
  return n - border[n - 1];
}

// Six or four digits at an end in a pattern.
void FindEndBlocks(std::string_view s, PatternFlags& found) {
  const std::size_t n = s.size();
  const auto six = [&found](std::string_view t, RatingReason xyxyxy, RatingReason xxyyzz,
                            RatingReason xyzxyz) {
    if (t[0] == t[2] && t[2] == t[4] && t[1] == t[3] && t[3] == t[5] && t[0] != t[1]) {
      found.Add(xyxyxy);
    } else if (t[0] == t[1] && t[2] == t[3] && t[4] == t[5] && t[1] != t[2] && t[3] != t[4]) {
      found.Add(xxyyzz);
    } else if (t.substr(0, 3) == t.substr(3, 3) && !(t[0] == t[1] && t[1] == t[2])) {
      found.Add(xyzxyz);
    }
  };
  const auto four = [&found](std::string_view t, RatingReason xxyy, RatingReason xyxy) {
    if (t[0] == t[1] && t[2] == t[3] && t[1] != t[2]) found.Add(xxyy);
    if (t[0] == t[2] && t[1] == t[3] && t[0] != t[1]) found.Add(xyxy);
  };
  if (n >= 7) {
    six(s.substr(n - 6), RatingReason::EndXyxyxy, RatingReason::EndXxyyzz, RatingReason::EndXyzxyz);
    six(s.substr(0, 6), RatingReason::StartXyxyxy, RatingReason::StartXxyyzz,
        RatingReason::StartXyzxyz);
  }
  if (n >= 5) {
    four(s.substr(n - 4), RatingReason::EndXxyy, RatingReason::EndXyxy);
    four(s.substr(0, 4), RatingReason::StartXxyy, RatingReason::StartXyxy);
  }
}

// Blocks: the whole number a block repeated, six or four digits at an end in a pattern, and a
// triplet repeated anywhere.
void FindBlocks(std::string_view s, PatternFlags& found) {
  const std::size_t n = s.size();
  if (SmallestPeriod(s) * 2 <= n) found.Add(RatingReason::RepeatedBlock);
  FindEndBlocks(s, found);
  for (std::size_t i = 0; i + 6 <= n; ++i) {
    if (s[i] == s[i + 3] && s[i + 1] == s[i + 4] && s[i + 2] == s[i + 5] &&
        !(s[i] == s[i + 1] && s[i + 1] == s[i + 2])) {
      found.Add(RatingReason::Triplet);
      break;
    }
  }
}

// Bit i of each mask stands for the digits at i and i + 1 (i + 3 for same3).
struct NeighbourMasks {
  std::uint64_t same1 = 0;      // equal
  std::uint64_t same3 = 0;      // equal, three apart
  std::uint64_t up = 0;         // a ladder step up, both digits from 1 to 9
  std::uint64_t down = 0;       // and down
  std::uint64_t rises = 0;      // the second one more than the first, any digits
  std::uint64_t falls = 0;      // one less
  unsigned seen = 0;            // bit d: the digit d occurs
  bool repeated_block = false;  // the whole number repeats its first p digits, 2p <= its length
};

NeighbourMasks MasksStepByStep(std::string_view s) {
  const std::size_t n = s.size();
  NeighbourMasks m;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = s[i];
    m.seen |= 1u << (c - '0');
    if (i + 1 >= n) break;
    const char next = s[i + 1];
    const std::uint64_t at = std::uint64_t{1} << i;
    m.same1 |= next == c ? at : 0;
    m.rises |= next == c + 1 ? at : 0;
    m.falls |= next == c - 1 ? at : 0;
    const bool ladder_digits = c != '0' && next != '0';
    m.up |= ladder_digits && next == c + 1 ? at : 0;
    m.down |= ladder_digits && next == c - 1 ? at : 0;
    if (i + 3 < n) m.same3 |= s[i + 3] == c ? at : 0;
  }
  m.repeated_block = SmallestPeriod(s) * 2 <= n;
  return m;
}

#if defined(__SSE2__)
// Sixteen digits at once: each mask is one comparison of the number with itself shifted.
NeighbourMasks MasksOfSixteen(std::string_view s) {
  const std::size_t n = s.size();
  alignas(16) char padded[32] = {};  // the zeros after the number equal no digit
  std::memcpy(padded, s.data(), n);
  const __m128i here = _mm_load_si128(reinterpret_cast<const __m128i*>(padded));
  const auto equal = [&here](__m128i other) {
    return static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, other)));
  };
  const auto shifted = [&padded](std::size_t by) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + by));
  };
  // Bits 0 to n - 1 - by: the pairs within the number.
  const auto within = [n](std::size_t by) { return (std::uint64_t{1} << (n - by)) - 1; };
  NeighbourMasks m;
  const __m128i next = shifted(1);
  const __m128i one = _mm_set1_epi8(1);
  m.same1 = equal(next) & within(1);
  m.rises =
      static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(next, _mm_add_epi8(here, one)))) &
      within(1);
  m.falls =
      static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(next, _mm_sub_epi8(here, one)))) &
      within(1);
  const std::uint64_t not_zero = ~equal(_mm_set1_epi8('0'));
  m.up = m.rises & not_zero & (not_zero >> 1);
  m.down = m.falls & not_zero & (not_zero >> 1);
  m.same3 = n > 3 ? equal(shifted(3)) & within(3) : 0;
  for (std::size_t p = 1; 2 * p <= n && !m.repeated_block; ++p)
    m.repeated_block = (equal(shifted(p)) & within(p)) == within(p);
  for (const char c : s) m.seen |= 1u << (c - '0');
  return m;
}
#endif

NeighbourMasks MasksOf(std::string_view s) {
#if defined(__SSE2__)
  if (s.size() <= 16) return MasksOfSixteen(s);
#endif
  return MasksStepByStep(s);
}

// The mirrors' and the end blocks' checks are cheap and shared; runs, ladders, variety, the
// repeated triplet and the repeated block come from the masks.
void FindByMasks(std::string_view s, PatternFlags& found) {
  const std::size_t n = s.size();
  const NeighbourMasks m = MasksOf(s);
  const std::uint64_t same1 = m.same1;
  const std::uint64_t same3 = m.same3;
  const std::uint64_t up = m.up;
  const std::uint64_t down = m.down;
  const std::uint64_t rises = m.rises;
  const std::uint64_t falls = m.falls;
  // A table rather than std::popcount, which is a library call on the baseline x86-64.
  static constexpr auto kBitCounts = [] {
    std::array<std::uint8_t, 1024> counts{};
    for (std::size_t v = 1; v < counts.size(); ++v) counts[v] = counts[v / 2] + (v & 1);
    return counts;
  }();
  const int distinct = kBitCounts[m.seen];
  const std::uint64_t steps = n >= 2 ? (~std::uint64_t{0} >> (65 - n)) : 0;  // bits 0 to n - 2
  // The longest stretch of set bits, plus one: a run of k equal digits is k - 1 equal pairs.
  const auto longest = [](std::uint64_t mask) {
    std::size_t length = 1;
    for (; mask != 0; mask &= mask >> 1) ++length;
    return length;
  };
  // The stretch of set bits from bit 0, and the one that ends at bit n - 2, plus one.
  const auto from_start = [](std::uint64_t mask) {
    return static_cast<std::size_t>(std::countr_one(mask)) + 1;
  };
  const auto to_end = [n](std::uint64_t mask) {
    return n < 2 ? std::size_t{1} : static_cast<std::size_t>(std::countl_one(mask << (65 - n))) + 1;
  };

  // Runs.
  const std::size_t run = longest(same1);
  const std::size_t first = std::min(from_start(same1), n);
  const std::size_t last = to_end(same1);
  const std::uint64_t boundary = steps & ~same1;  // s[i] != s[i + 1]
  if ((same1 & (boundary >> 1) & (same1 >> 2)) != 0) found.Add(RatingReason::TwoPairs);
  if ((same1 & (same1 >> 1) & (boundary >> 2) & (same1 >> 3) & (same1 >> 4)) != 0)
    found.Add(RatingReason::TwoTriples);
  AddRuns(s, run, first, last, found);
  AddVariety(static_cast<std::size_t>(distinct), n, found);

  // Ladders.
  if ((boundary & (boundary - 1)) != 0 && ((boundary & ~rises) == 0 || (boundary & ~falls) == 0))
    found.Add(boundary == steps ? RatingReason::FullLadder : RatingReason::FullLadderRepeats);
  const std::size_t ladder = std::max(longest(up), longest(down));
  AddLadder(
      ladder,
      ladder == 4 && std::max({from_start(up), from_start(down), to_end(up), to_end(down)}) >= 4,
      found);

  // A triplet repeated right after itself, not one digit three times.
  if ((same3 & (same3 >> 1) & (same3 >> 2) & ~(same1 & (same1 >> 1))) != 0)
    found.Add(RatingReason::Triplet);
  FindMirrors(s, found);
  FindEndBlocks(s, found);
  if (m.repeated_block) found.Add(RatingReason::RepeatedBlock);
}

}  // namespace

namespace rating_detail {

PatternFlags FindPatternsStepByStep(std::string_view digits) {
  PatternFlags found;
  if (digits.empty()) return found;
  FindRuns(digits, found);
  FindVariety(digits, found);
  FindMirrors(digits, found);
  FindLadders(digits, found);
  FindBlocks(digits, found);
  return found;
}

PatternFlags FindPatternsByMasks(std::string_view digits) {
  PatternFlags found;
  if (!digits.empty()) FindByMasks(digits, found);
  return found;
}

}  // namespace rating_detail

PatternFlags FindPatterns(std::string_view digits) {
  return digits.size() <= kMaskedDigits ? rating_detail::FindPatternsByMasks(digits)
                                        : rating_detail::FindPatternsStepByStep(digits);
}

}  // namespace orbisk
