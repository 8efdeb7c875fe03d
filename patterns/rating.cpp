// The rating: one pass over the digits for each family of patterns, then the score and class.
#include "rating.h"

#include <algorithm>
#include <vector>

namespace orbisk {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLadderStep(char from, char to) {
  return from >= '1' && from <= '9' && to >= '1' && to <= '9' && (to == from + 1 || to == from - 1);
}

// The patterns found, one flag per reason.
class Found {
 public:
  void Add(RatingReason reason) { flags_ |= std::uint64_t{1} << static_cast<unsigned>(reason); }
  bool Has(RatingReason reason) const { return (flags_ >> static_cast<unsigned>(reason) & 1) != 0; }

 private:
  std::uint64_t flags_ = 0;
};

// Runs of one digit: at the ends, the longest, two long ones side by side.
void FindRuns(std::string_view s, Found& found) {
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
  const std::size_t last = run;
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
void FindVariety(std::string_view s, Found& found) {
  unsigned seen = 0;
  for (const char c : s) seen |= 1u << (c - '0');
  const int distinct = __builtin_popcount(seen);
  if (distinct == 2) found.Add(RatingReason::TwoDigits);
  if (distinct == 3 && s.size() >= 7) found.Add(RatingReason::ThreeDigits);
  if (distinct == 4 && s.size() >= 8) found.Add(RatingReason::FourDigits);
}

// A mirror, one with a digit repeated in its first half (three times in nine digits), or one
// that a dropped first or last digit would make.
void FindMirrors(std::string_view s, Found& found) {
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
void FindLadders(std::string_view s, Found& found) {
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
  // strict, but they are two different digits to a buyer: that is what the rating names.
  if (full && steps >= 2) found.Add(RatingReason::FullLadder);
  if (longest >= 7) found.Add(RatingReason::Ladder7);
  if (longest == 6) found.Add(RatingReason::Ladder6);
  if (longest == 5) found.Add(RatingReason::Ladder5);
  if (longest == 4) found.Add(at_end ? RatingReason::EndLadder4 : RatingReason::Ladder4);
}

// The shortest p for which every digit equals the one p places before it (Knuth-Morris-Pratt's
// failure function: the text's longest border is n - p).
std::size_t SmallestPeriod(std::string_view s) {
  const std::size_t n = s.size();
  if (n == 0) return 0;
  std::array<std::uint32_t, 32> small{};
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

// Blocks: the whole number a block repeated, six or four digits at an end in a pattern, and a
// triplet repeated anywhere.
void FindBlocks(std::string_view s, Found& found) {
  const std::size_t n = s.size();
  if (SmallestPeriod(s) * 2 <= n) found.Add(RatingReason::RepeatedBlock);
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
  for (std::size_t i = 0; i + 6 <= n; ++i) {
    if (s[i] == s[i + 3] && s[i + 1] == s[i + 4] && s[i + 2] == s[i + 5] &&
        !(s[i] == s[i + 1] && s[i + 1] == s[i + 2])) {
      found.Add(RatingReason::Triplet);
      break;
    }
  }
}

// A strict variant of the window's categories selects the number.
bool IsStrict(const Found& found) {
  return found.Has(RatingReason::AllSame) || found.Has(RatingReason::Run7) ||
         found.Has(RatingReason::Run6) || found.Has(RatingReason::Run5) ||
         found.Has(RatingReason::TwoDigits) || found.Has(RatingReason::BestMirror) ||
         found.Has(RatingReason::FullLadder);
}

std::uint8_t LengthBonus(std::size_t digits) {
  if (digits == 0) return 0;
  for (const RatingLengthRow& row : kRatingLengthTable) {
    if (digits <= row.digits) return row.bonus;
  }
  return 0;
}

// The highest score of the class: one tenth below the next class's floor.
unsigned CeilingOfClass(RatingClass grade) {
  if (grade == RatingClass::Exclusive) return kMaxScore;
  return ClassRowOf(static_cast<RatingClass>(static_cast<int>(grade) + 1)).floor - 1u;
}

}  // namespace

RatingClass ClassOfScore(std::uint16_t score) {
  for (const RatingClassRow& row : kRatingClassTable) {
    if (score >= row.floor) return row.grade;
  }
  return RatingClass::Ordinary;
}

Rating RateNumber(std::string_view number) {
  Rating rating;
  if (!std::all_of(number.begin(), number.end(), IsDigit)) {
    rating.reasons[0] = RatingReason::NotDigits;
    return rating;
  }
  Found found;
  if (!number.empty()) {
    FindRuns(number, found);
    FindVariety(number, found);
    FindMirrors(number, found);
    FindLadders(number, found);
    FindBlocks(number, found);
  }
  // The table lists each family's patterns best first within the family's stretch of points;
  // the best found of each family is the one with the most points.
  std::array<const RatingReasonRow*, kRatingFamilies> best{};
  for (const RatingReasonRow& row : kRatingReasonTable) {
    if (!found.Has(row.reason)) continue;
    const RatingReasonRow*& slot = best[static_cast<std::size_t>(row.family)];
    if (slot == nullptr || row.points > slot->points) slot = &row;
  }
  std::stable_sort(best.begin(), best.end(),
                   [](const RatingReasonRow* a, const RatingReasonRow* b) {
                     return (a == nullptr ? -1 : a->points) > (b == nullptr ? -1 : b->points);
                   });
  // The best pattern and the length set the class; the other families' patterns lift the number
  // within it.
  unsigned base = 10u * LengthBonus(number.size());
  unsigned extras = 0;
  for (std::size_t k = 0; k < best.size() && best[k] != nullptr; ++k) {
    rating.reasons[k] = best[k]->reason;
    (k == 0 ? base : extras) += k == 0 ? 10u * best[k]->points : best[k]->points;
  }
  rating.length_bonus = LengthBonus(number.size());
  base = std::min<unsigned>(base, kMaxScore);
  extras = std::min<unsigned>(extras, kMaxExtras);
  unsigned score =
      std::min(base + extras, CeilingOfClass(ClassOfScore(static_cast<std::uint16_t>(base))));
  score = IsStrict(found) ? std::max<unsigned>(score, kStrictFloor)
                          : std::min<unsigned>(score, kStrictFloor - 1);
  rating.score = static_cast<std::uint16_t>(score);
  rating.grade = ClassOfScore(rating.score);
  return rating;
}

std::string RatingWhy(const Rating& rating, std::string_view number) {
  if (rating.reasons[0] == RatingReason::NotDigits) return std::string(kNotDigitsWhy);
  std::string why;
  for (const RatingReason reason : rating.reasons) {
    if (reason == RatingReason::None) break;
    if (!why.empty()) why += ", ";
    why += ReasonRowOf(reason).why;
  }
  if (rating.length_bonus > 0) {
    for (const RatingLengthRow& row : kRatingLengthTable) {
      if (number.size() <= row.digits) {
        if (!why.empty()) why += ", ";
        why += row.why;
        break;
      }
    }
  }
  return why.empty() ? std::string(kNoPatternWhy) : why;
}

std::string ScoreText(std::uint16_t score) {
  return std::to_string(score / 10) + "." + std::to_string(score % 10);
}

}  // namespace orbisk
