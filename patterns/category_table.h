// The eight categories in window order: what each is called, what it offers and what it tests.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "patterns/digit_variety.h"
#include "patterns/ladders.h"
#include "patterns/mirrors.h"
#include "patterns/number_test.h"
#include "patterns/pair_rules.h"
#include "patterns/rating_table.h"
#include "patterns/repeats.h"

namespace orbisk {

enum class Category { Pairs, Mirrors, Ladders, Variety, Repeats, Mask, Combination, Rating };

// One item of a category's drop-down, at the index the drop-down gives it.
struct VariantRow {
  std::string_view caption;  // the item's text in the window, UTF-8
  std::string_view name;     // short ASCII name for file names and the command line
  std::string_view selects;  // what it selects, one line of English
  std::string_view tip;      // the same for the window's tooltip, in Russian
  // A test of one number; for pairs, a pair rule; for the rating, the lowest class it keeps.
  std::variant<NumberTest, PairRule, RatingClass> rule;
};

struct CategoryRow {
  Category category;
  std::string_view name;     // on the command line
  std::string_view caption;  // of its radio in the window, UTF-8
  std::string_view selects;  // what it selects, one line of English
  // The tooltip of its text box, in Russian: what the typed text selects. None for a drop-down,
  // whose items have their own.
  std::string_view tip;
  // A text box whose text is the rule (the mask, the combination) instead of a drop-down.
  bool takes_typed_text = false;
  std::span<const VariantRow> variants;  // the drop-down's items; none with typed text
};

// Adding a variant is adding its row here: the window's drop-down, the command line, the run and
// the tests all read these rows. A pair rule also needs its index in engine/pairs/.
inline constexpr VariantRow kPairRows[] = {
    {"Classic", "classic", "pairs of one length that differ in at most one position",
     "пары номеров одной длины, различных не больше чем в одной позиции (123456 и 223456)",
     IsClassicPair},
    {"Pro", "pro", "pairs that share a beginning, then end in runs of two different characters",
     "пары с общим началом и концами из повторов двух разных знаков (1234500 и 1234599)",
     IsProPair},
    {"Expert", "expert", "pairs that are one swap of two characters apart",
     "пары, которые отличаются обменом двух знаков местами (123456 и 123465)", IsExpertPair},
};

inline constexpr VariantRow kMirrorRows[] = {
    {"Classic", "classic", "numbers that read the same from both ends",
     "номера, которые читаются одинаково с обоих концов (1234321)", IsMirror},
    {"Best only", "best-only",
     "mirrors whose first half holds a digit twice (three times in nine digits)",
     "зеркала, в первой половине которых одна цифра стоит не меньше двух раз (в девяти цифрах "
     "трижды)",
     IsBestMirror},
    {"Псевдо", "pseudo", "no mirror, but one once the first or the last character is dropped",
     "не зеркала, но без первого или последнего знака зеркала (123214)", IsPseudoMirror},
};

inline constexpr VariantRow kLadderRows[] = {
    {"abc", "abc", "three of the digits 1 to 9 in a row, rising or falling by one (345, 987)",
     "три цифры от 1 до 9 подряд, растущие или убывающие на единицу (345, 987)",
     [](std::string_view text) { return HasLadder(text, 3); }},
    {"abcd", "abcd", "four of the digits 1 to 9 in a row, rising or falling by one",
     "четыре цифры от 1 до 9 подряд, растущие или убывающие на единицу (3456)",
     [](std::string_view text) { return HasLadder(text, 4); }},
    {"abcde", "abcde", "five of the digits 1 to 9 in a row, rising or falling by one",
     "пять цифр от 1 до 9 подряд, растущие или убывающие на единицу (34567)",
     [](std::string_view text) { return HasLadder(text, 5); }},
    {"abcdef", "abcdef", "six of the digits 1 to 9 in a row, rising or falling by one",
     "шесть цифр от 1 до 9 подряд, растущие или убывающие на единицу (345678)",
     [](std::string_view text) { return HasLadder(text, 6); }},
    {"aabbcc", "aabbcc", "three rising or falling pairs of digits in a row (112233, 998877)",
     "три пары цифр подряд, растущие или убывающие на единицу (112233, 998877)", HasDoubleLadder},
    {"full abc", "full-abc",
     "the whole number rises or falls by one at every step, repeats merged (1123345)",
     "весь номер растёт или убывает на единицу на каждом шаге, повторы сливаются (1123345)",
     IsFullLadder},
};

inline constexpr VariantRow kVarietyRows[] = {
    {"XY", "xy", "numbers written with exactly two different digits",
     "номера ровно из двух разных цифр (121122)",
     [](std::string_view text) { return CountDistinctDigits(text) == 2; }},
    {"XYZ", "xyz", "numbers written with exactly three different digits",
     "номера ровно из трёх разных цифр (123132)",
     [](std::string_view text) { return CountDistinctDigits(text) == 3; }},
    {"XYZ [Best]", "xyz-best", "digits only, three different ones, each in one block (1112233)",
     "только цифры, три разные, каждая одним блоком (1112233)",
     [](std::string_view text) { return HasDigitBlocks(text, 3); }},
    {"XYZA", "xyza", "numbers written with exactly four different digits",
     "номера ровно из четырёх разных цифр",
     [](std::string_view text) { return CountDistinctDigits(text) == 4; }},
    {"XYZA [Best]", "xyza-best", "digits only, four different ones, each in one block (1122334)",
     "только цифры, четыре разные, каждая одним блоком (1122334)",
     [](std::string_view text) { return HasDigitBlocks(text, 4); }},
    {"XYZAB", "xyzab", "numbers written with exactly five different digits",
     "номера ровно из пяти разных цифр",
     [](std::string_view text) { return CountDistinctDigits(text) == 5; }},
    {"XYZABC", "xyzabc", "numbers written with exactly six different digits",
     "номера ровно из шести разных цифр",
     [](std::string_view text) { return CountDistinctDigits(text) == 6; }},
};

inline constexpr VariantRow kRepeatRows[] = {
    {"xx", "xx", "some digit twice in a row", "одна цифра два раза подряд (1223)",
     [](std::string_view text) { return HasRepeatRun(text, 2); }},
    {"xxx", "xxx", "some digit three times in a row", "одна цифра три раза подряд (12223)",
     [](std::string_view text) { return HasRepeatRun(text, 3); }},
    {"xxxx", "xxxx", "some digit four times in a row", "одна цифра четыре раза подряд",
     [](std::string_view text) { return HasRepeatRun(text, 4); }},
    {"xxxxx", "xxxxx", "some digit five times in a row", "одна цифра пять раз подряд",
     [](std::string_view text) { return HasRepeatRun(text, 5); }},
    {"xxxxxx", "xxxxxx", "some digit six times in a row", "одна цифра шесть раз подряд",
     [](std::string_view text) { return HasRepeatRun(text, 6); }},
    {"xxyyzz", "xxyyzz", "numbers made only of runs at least two long (112233, 5555)",
     "номера только из повторов, каждый не короче двух (112233, 5555)", IsAllRuns},
};

// The rating's items: each keeps its class and every better one, "Все" every number.
inline constexpr auto kRatingRows = [] {
  std::array<VariantRow, kRatingClasses> rows{};
  for (std::size_t i = 0; i < kRatingClasses; ++i) {
    const RatingClassRow& row = kRatingClassTable[i];
    const bool all = row.grade == RatingClass::Ordinary;
    rows[i] = {all ? std::string_view("Все") : row.caption, row.name,
               all ? std::string_view("every number, the best first")
                   : std::string_view("numbers of this class or a better one, the best first"),
               row.tip, row.grade};
  }
  return rows;
}();

inline constexpr std::array<CategoryRow, 8> kCategoryTable = {{
    {Category::Pairs, "pairs", "Пары", "every two entries whose numbers the chosen rule joins", "",
     false, kPairRows},
    {Category::Mirrors, "mirrors", "Зеркала", "numbers that read the same from both ends", "",
     false, kMirrorRows},
    {Category::Ladders, "ladders", "Лесенки", "digits that climb or fall in steps of one", "",
     false, kLadderRows},
    {Category::Variety, "variety", "XY/XYZ/..", "numbers with a given count of different digits",
     "", false, kVarietyRows},
    {Category::Repeats, "repeats", "Повторы", "runs of one repeated digit", "", false, kRepeatRows},
    {Category::Mask,
     "mask",
     "Маска",
     "numbers that fit a typed mask: digits stand for themselves, x, y and z for one digit each",
     "маска: цифра значит себя, x, y и z — одну цифру на всех своих местах, соседние буквы разные, "
     "другой знак — любой; пробел и «-» пропускаются (1xxyyz)",
     true,
     {}},
    {Category::Combination,
     "combination",
     "Комбинация",
     "numbers that hold the typed text somewhere",
     "номера, в которых где-нибудь есть набранный текст (777)",
     true,
     {}},
    {Category::Rating, "rating", "Оценка",
     "every number scored by its patterns and given a price class, the best first", "", false,
     kRatingRows},
}};

constexpr const CategoryRow& CategoryOf(Category category) {
  return kCategoryTable[static_cast<std::size_t>(category)];
}

// The row of item `index` of the category's drop-down; nullptr for an index outside it, which
// tests no entry, and for a category that takes typed text.
constexpr const VariantRow* FindVariant(Category category, int index) {
  const auto variants = CategoryOf(category).variants;
  if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) return nullptr;
  return &variants[static_cast<std::size_t>(index)];
}

// The test of one number that item `index` of the category's drop-down selects; nullptr for an
// index outside it, for a category that takes typed text, and for pairs and the rating, whose
// items are rules of their own.
constexpr NumberTest VariantTest(Category category, int index) {
  const VariantRow* variant = FindVariant(category, index);
  const NumberTest* test = variant == nullptr ? nullptr : std::get_if<NumberTest>(&variant->rule);
  return test == nullptr ? nullptr : *test;
}

namespace category_checks {

// Names go into file names and command lines: lower-case ASCII letters, digits and "-".
constexpr bool IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

constexpr bool RowsHold() {
  for (std::size_t i = 0; i < kCategoryTable.size(); ++i) {
    const CategoryRow& row = kCategoryTable[i];
    if (row.category != static_cast<Category>(i) || !IsPlainName(row.name)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kCategoryTable[j].name == row.name) return false;
    }
    if (row.takes_typed_text != row.variants.empty()) return false;
    if (row.takes_typed_text == row.tip.empty()) return false;
    for (std::size_t v = 0; v < row.variants.size(); ++v) {
      const VariantRow& variant = row.variants[v];
      const bool pairs = row.category == Category::Pairs;
      const bool rating = row.category == Category::Rating;
      if (!IsPlainName(variant.name) || variant.caption.empty() || variant.selects.empty() ||
          variant.tip.empty() || std::holds_alternative<PairRule>(variant.rule) != pairs ||
          std::holds_alternative<RatingClass>(variant.rule) != rating) {
        return false;
      }
      for (std::size_t w = 0; w < v; ++w) {
        if (row.variants[w].name == variant.name) return false;
      }
    }
  }
  return true;
}

}  // namespace category_checks

static_assert(category_checks::RowsHold(),
              "each category in enum order, with unique plain names; a drop-down of variants "
              "with a caption, a line, a tip and the right kind of test each, or typed text with a "
              "tip");

}  // namespace orbisk
