// The rating's rule as one table: the price classes, the patterns with their points, the length.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orbisk {

// The price classes from the least valuable up.
enum class RatingClass : std::uint8_t { Ordinary, Bronze, Silver, Gold, Platinum, Exclusive };

inline constexpr std::size_t kRatingClasses = 6;

struct RatingClassRow {
  RatingClass grade;
  std::string_view name;     // on the command line
  std::string_view caption;  // in the window and in the rows, UTF-8
  std::uint16_t floor;       // the lowest score of the class, in tenths
  std::string_view tip;      // what a search for this class and better keeps, in Russian
};

// From the most valuable down, as the window's drop-down lists them.
inline constexpr std::array<RatingClassRow, kRatingClasses> kRatingClassTable = {{
    {RatingClass::Exclusive, "exclusive", "Эксклюзив", 900,
     "только эксклюзив: шесть и больше одинаковых цифр подряд, лучшие номера из двух цифр и "
     "короткие номера со строгим узором"},
    {RatingClass::Platinum, "platinum", "Платина", 800,
     "платина и выше: пять одинаковых цифр подряд, две разные цифры, зеркало с повтором, "
     "лесенка во весь номер"},
    {RatingClass::Gold, "gold", "Золото", 600,
     "золото и выше: четыре одинаковые цифры с края, нули в конце, зеркало, xyxyxy и xxyyzz с "
     "края, повтор блока"},
    {RatingClass::Silver, "silver", "Серебро", 400,
     "серебро и выше: четыре одинаковые подряд, xxyy и xyxy с края, xyzxyz, три разные цифры, "
     "лесенка из пяти"},
    {RatingClass::Bronze, "bronze", "Бронза", 200,
     "бронза и выше: три одинаковые подряд или с края, лесенка из четырёх, почти зеркало, "
     "четыре разные цифры"},
    {RatingClass::Ordinary, "all", "Обычный", 0, "все номера, лучшие первыми"},
}};

// Patterns fall into families; a number's score counts the best pattern of each family once.
enum class RatingFamily : std::uint8_t { Runs, Variety, Mirrors, Ladders, Blocks };

inline constexpr std::size_t kRatingFamilies = 5;

enum class RatingReason : std::uint8_t {
  None,
  NotDigits,
  AllSame,
  Run7,
  Run6,
  Run5,
  EndZeros4,
  End4,
  Start4,
  EndZeros3,
  Run4,
  End3,
  Start3,
  EndZeros2,
  Run3,
  TwoDigits,
  ThreeDigits,
  FourDigits,
  BestMirror,
  Mirror,
  PseudoMirror,
  FullLadder,
  FullLadderRepeats,
  Ladder7,
  Ladder6,
  Ladder5,
  EndLadder4,
  Ladder4,
  RepeatedBlock,
  EndXyxyxy,
  StartXyxyxy,
  EndXxyyzz,
  StartXxyyzz,
  EndXxyy,
  EndXyxy,
  TwoTriples,
  EndXyzxyz,
  StartXyzxyz,
  Triplet,
  StartXxyy,
  StartXyxy,
  TwoPairs,
};

struct RatingReasonRow {
  RatingReason reason;
  RatingFamily family;
  std::uint8_t points;       // of a nine-digit number with this pattern alone
  std::string_view why;      // in the rows' "Почему", UTF-8
  std::string_view example;  // a nine-digit number whose best pattern this is
};

// In the order of RatingReason, None and NotDigits aside, each family's patterns from the most
// points down (the first one a number shows is the best of its family). A number's score is the
// points of its best pattern, a tenth of the points of the best pattern of each other family, and
// the bonus of its length; a number a strict variant selects (five equal digits in a row, two
// different digits, a "Best only" mirror, a full ladder) scores at least kStrictFloor, any other
// below it.
inline constexpr RatingReasonRow kRatingReasonTable[] = {
    {RatingReason::AllSame, RatingFamily::Runs, 100, "все цифры одинаковые", "777777777"},
    {RatingReason::Run7, RatingFamily::Runs, 96, "семь и больше одинаковых подряд", "133333338"},
    {RatingReason::Run6, RatingFamily::Runs, 92, "шесть одинаковых подряд", "128888886"},
    {RatingReason::Run5, RatingFamily::Runs, 85, "пять одинаковых подряд", "123555559"},
    {RatingReason::EndZeros4, RatingFamily::Runs, 76, "четыре нуля в конце", "513840000"},
    {RatingReason::End4, RatingFamily::Runs, 72, "четыре одинаковые в конце", "513847777"},
    {RatingReason::Start4, RatingFamily::Runs, 70, "четыре одинаковые в начале", "777751384"},
    {RatingReason::EndZeros3, RatingFamily::Runs, 62, "три нуля в конце", "513847000"},
    {RatingReason::Run4, RatingFamily::Runs, 50, "четыре одинаковые подряд", "513777784"},
    {RatingReason::End3, RatingFamily::Runs, 36, "три одинаковые в конце", "513847666"},
    {RatingReason::Start3, RatingFamily::Runs, 34, "три одинаковые в начале", "666513847"},
    {RatingReason::EndZeros2, RatingFamily::Runs, 22, "два нуля в конце", "513847600"},
    {RatingReason::Run3, RatingFamily::Runs, 20, "три одинаковые подряд", "513666847"},
    {RatingReason::TwoDigits, RatingFamily::Variety, 82, "только две разные цифры", "121121211"},
    {RatingReason::ThreeDigits, RatingFamily::Variety, 52, "только три разные цифры", "131232213"},
    {RatingReason::FourDigits, RatingFamily::Variety, 26, "только четыре разные цифры",
     "318813488"},
    {RatingReason::BestMirror, RatingFamily::Mirrors, 80, "зеркало с повтором", "113191311"},
    {RatingReason::Mirror, RatingFamily::Mirrors, 70, "зеркало", "513848315"},
    {RatingReason::PseudoMirror, RatingFamily::Mirrors, 30, "почти зеркало", "513883159"},
    {RatingReason::FullLadder, RatingFamily::Ladders, 86, "лесенка во весь номер", "123456789"},
    {RatingReason::FullLadderRepeats, RatingFamily::Ladders, 81, "лесенка во весь номер с повтором",
     "123345678"},
    {RatingReason::Ladder7, RatingFamily::Ladders, 68, "лесенка из семи цифр", "812345679"},
    {RatingReason::Ladder6, RatingFamily::Ladders, 60, "лесенка из шести цифр", "834567812"},
    {RatingReason::Ladder5, RatingFamily::Ladders, 44, "лесенка из пяти цифр", "813456720"},
    {RatingReason::EndLadder4, RatingFamily::Ladders, 32, "лесенка из четырёх с края", "813596789"},
    {RatingReason::Ladder4, RatingFamily::Ladders, 24, "лесенка из четырёх цифр", "813456920"},
    {RatingReason::RepeatedBlock, RatingFamily::Blocks, 75, "повтор блока во весь номер",
     "123123123"},
    {RatingReason::EndXyxyxy, RatingFamily::Blocks, 68, "в конце xyxyxy", "513474747"},
    {RatingReason::StartXyxyxy, RatingFamily::Blocks, 66, "в начале xyxyxy", "474747513"},
    {RatingReason::EndXxyyzz, RatingFamily::Blocks, 66, "в конце xxyyzz", "513447799"},
    {RatingReason::StartXxyyzz, RatingFamily::Blocks, 64, "в начале xxyyzz", "447799513"},
    {RatingReason::EndXxyy, RatingFamily::Blocks, 58, "в конце xxyy", "513847799"},
    {RatingReason::EndXyxy, RatingFamily::Blocks, 58, "в конце xyxy", "513847979"},
    {RatingReason::TwoTriples, RatingFamily::Blocks, 54, "две тройки подряд xxxyyy", "514447779"},
    {RatingReason::EndXyzxyz, RatingFamily::Blocks, 50, "в конце xyzxyz", "513847847"},
    {RatingReason::StartXyzxyz, RatingFamily::Blocks, 48, "в начале xyzxyz", "847847513"},
    {RatingReason::Triplet, RatingFamily::Blocks, 46, "повтор тройки xyzxyz", "518478472"},
    {RatingReason::StartXxyy, RatingFamily::Blocks, 38, "в начале xxyy", "779951384"},
    {RatingReason::StartXyxy, RatingFamily::Blocks, 38, "в начале xyxy", "797951384"},
    {RatingReason::TwoPairs, RatingFamily::Blocks, 22, "две пары подряд xxyy", "513779984"},
};

// A number of digits only scores at least this when a strict variant selects it, and at most one
// tenth below it otherwise, so that no such number stands below one that none selects.
inline constexpr std::uint16_t kStrictFloor = 800;

// Shorter numbers are rarer: the bonus of a number of `digits` digits or fewer, whole for a number
// a strict variant selects; any other number gets bonus / 80 of its way up to kStrictFloor (half of
// it for five digits, a quarter for six).
struct RatingLengthRow {
  std::size_t digits;
  std::uint8_t bonus;
  std::string_view why;
};

inline constexpr RatingLengthRow kRatingLengthTable[] = {
    {5, 40, "до пяти цифр"},
    {6, 20, "шесть цифр"},
};

// The other families' patterns add a tenth of their points, together at most this (in tenths):
// less than the gap between two patterns that published price lists rank apart, so extras
// order numbers within a pattern and never reverse two patterns.
inline constexpr std::uint16_t kMaxExtras = 39;

// Scores are kept in tenths of a point, from 0 to kMaxScore: a strict pattern's points, the extras
// and the length's bonus added up with no ceiling of their own, so that short numbers keep the
// order of their patterns (77777 above 57757) instead of meeting at one top score.
inline constexpr std::uint16_t kMaxScore = [] {
  unsigned points = 0;
  for (const RatingReasonRow& row : kRatingReasonTable)
    points = std::max<unsigned>(points, row.points);
  unsigned bonus = 0;
  for (const RatingLengthRow& row : kRatingLengthTable)
    bonus = std::max<unsigned>(bonus, row.bonus);
  return static_cast<std::uint16_t>(10 * (points + bonus) + kMaxExtras);
}();

inline constexpr std::string_view kNoPatternWhy = "без узора";
inline constexpr std::string_view kNotDigitsWhy = "не только цифры";

constexpr const RatingReasonRow& ReasonRowOf(RatingReason reason) {
  return kRatingReasonTable[static_cast<std::size_t>(reason) - 2];
}

constexpr const RatingClassRow& ClassRowOf(RatingClass grade) {
  return kRatingClassTable[kRatingClasses - 1 - static_cast<std::size_t>(grade)];
}

namespace rating_checks {

constexpr bool TablesHold() {
  for (std::size_t i = 0; i < std::size(kRatingReasonTable); ++i) {
    if (static_cast<std::size_t>(kRatingReasonTable[i].reason) != i + 2) return false;
    if (kRatingReasonTable[i].points > 100) return false;
    for (std::size_t j = i + 1; j < std::size(kRatingReasonTable); ++j) {
      if (kRatingReasonTable[j].family == kRatingReasonTable[i].family &&
          kRatingReasonTable[j].points > kRatingReasonTable[i].points)
        return false;
    }
  }
  for (std::size_t i = 0; i < kRatingClasses; ++i) {
    const RatingClassRow& row = kRatingClassTable[i];
    if (static_cast<std::size_t>(row.grade) != kRatingClasses - 1 - i) return false;
    if (i > 0 && row.floor >= kRatingClassTable[i - 1].floor) return false;
  }
  return kRatingClassTable.back().floor == 0;
}

}  // namespace rating_checks

static_assert(rating_checks::TablesHold(),
              "reasons in enum order with at most 100 points, each family's from the most points "
              "down; classes from the best down, each floor below the one above, the last at 0");

}  // namespace orbisk
