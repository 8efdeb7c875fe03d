// Reading the Generator range as typed, with the reason when it is none.
#include "engine/number_range.h"

#include <optional>

namespace orbisk {
namespace {

// A whole number written with the digits 0 to 9 only; leading zeros are fine. Nothing for an
// empty text, a sign or any other character, or a value beyond kMaxRangeEnd.
std::optional<std::uint64_t> ParseWhole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > kMaxRangeEnd) return std::nullopt;
  }
  return value;
}

bool IsDigitsOnly(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::variant<NumberRange, std::string> ParseRange(std::string_view start, std::string_view end) {
  const auto first = ParseWhole(start);
  if (!first) {
    return IsDigitsOnly(start) ? "Начало диапазона длиннее 18 цифр"
                               : "Начало диапазона должно быть целым числом от 0";
  }
  const auto last = ParseWhole(end);
  if (!last) {
    return IsDigitsOnly(end) ? "Конец диапазона длиннее 18 цифр"
                             : "Конец диапазона должен быть целым числом от 0";
  }
  if (*first > *last) return "Начало диапазона больше конца";
  return NumberRange{*first, *last};
}

}  // namespace orbisk
