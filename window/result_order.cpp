// Sorting a rating's rows: keys worked out once, then one counting or radix pass a click.
#include "window/result_order.h"

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/files/parallel_calls.h"
#include "patterns/rating.h"

namespace orbisk::window {
namespace {

// The reasons' text of a rating, RatingWhy, reads the number only for its length: the reasons,
// the length bonus and the length (past 255 all alike) tell the text.
std::uint64_t WhySignature(const Rating& rating, std::size_t length) {
  std::uint64_t signature = 0;
  for (const RatingReason reason : rating.reasons) {
    signature = (signature << 8) | static_cast<std::uint8_t>(reason);
  }
  signature = (signature << 8) | rating.length_bonus;
  return (signature << 8) | std::min<std::size_t>(length, 255);
}

// The reasons met in one stretch of rows, each with a row that shows it.
struct WhySeen {
  std::unordered_map<std::uint64_t, std::uint32_t> ids;  // signature -> id in this stretch
  std::vector<std::size_t> rows;                         // by id
};

// Rows of digits only of up to nine digits have a 32-bit key in (length, value) order: the numbers
// of each length take the range above those of all shorter lengths. The others share kOtherNumber
// and are ordered after, by OtherBefore.
constexpr std::size_t kKeyedDigits = 9;

std::uint32_t NumberKey(std::string_view number) {
  if (number.size() > kKeyedDigits) return kOtherNumber;
  std::uint32_t value = 0;
  std::uint32_t shorter = 0;  // how many keys the shorter lengths take: 1, 11, 111...
  for (const char c : number) {
    if (c < '0' || c > '9') return kOtherNumber;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    shorter = shorter * 10 + 1;
  }
  return shorter + value;
}

bool DigitsOnly(std::string_view number) {
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The order of numbers without a key: longer numbers of digits only by (length, bytes), then the
// others by their bytes.
bool OtherBefore(std::string_view a, std::string_view b) {
  const bool a_digits = DigitsOnly(a);
  const bool b_digits = DigitsOnly(b);
  if (a_digits != b_digits) return a_digits;
  if (a_digits && a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Sorts items by their high 32 bits, 11 at a time from the low end (a bucket table that stays in
// the cache); items with equal high bits keep their order.
void SortByHighHalf(std::vector<std::uint64_t>& items) {
  constexpr int kBits = 11;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  std::vector<std::uint64_t> sorted(items.size());
  std::vector<std::size_t> starts(std::size_t{1} << kBits);
  for (int shift = 32; shift < 64; shift += kBits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const std::uint64_t item : items) ++starts[(item >> shift) & kMask];
    // Every item in one bucket: this pass would leave them as they are.
    if (std::find(starts.begin(), starts.end(), items.size()) != starts.end()) continue;
    std::size_t at = 0;
    for (std::size_t& start : starts) at += std::exchange(start, at);
    for (const std::uint64_t item : items) sorted[starts[(item >> shift) & kMask]++] = item;
    items.swap(sorted);
  }
}

// Rows are worked through in stretches, one a thread; a stretch is worth a thread from about
// 64 Ki rows.
std::size_t StretchesOf(std::size_t count) {
  return std::clamp<std::size_t>(count >> 16, 1, std::max(1u, std::thread::hardware_concurrency()));
}

// Rows [first, end) of stretch k of `stretches`.
std::pair<std::size_t, std::size_t> Stretch(std::size_t count, std::size_t stretches,
                                            std::size_t k) {
  return {count * k / stretches, count * (k + 1) / stretches};
}

}  // namespace

std::vector<std::uint32_t> NumberKeys(const ResultRows& rows, std::size_t count) {
  std::vector<std::uint32_t> keys(count);
  const std::size_t stretches = StretchesOf(count);
  CallInParallel(stretches, [&](std::size_t k) {
    const auto [first, end] = Stretch(count, stretches, k);
    if (first == end) return;
    std::uint32_t* key = keys.data() + first;
    rows.ForEachRow(first, end - 1, [&](std::string_view number) { *key++ = NumberKey(number); });
  });
  return keys;
}

RatingKeys RateRows(const ResultRows& rows, std::size_t count) {
  RatingKeys keys;
  keys.scores.resize(count);
  keys.why_ranks.resize(count);
  const std::size_t threads = StretchesOf(count);
  std::vector<WhySeen> seen(threads);
  CallInParallel(threads, [&](std::size_t k) {
    const auto [first, end] = Stretch(count, threads, k);
    if (first == end) return;
    std::size_t row = first;
    rows.ForEachRow(first, end - 1, [&](std::string_view number) {
      const Rating rating = RateNumber(number);
      keys.scores[row] = rating.score;
      const auto [at, added] =
          seen[k].ids.try_emplace(WhySignature(rating, number.size()), seen[k].rows.size());
      if (added) seen[k].rows.push_back(row);
      keys.why_ranks[row] = at->second;  // an id in the stretch until all are ranked
      ++row;
    });
  });

  // Every distinct text once, in byte order; each stretch's ids then become ranks.
  std::vector<std::pair<std::string, std::pair<std::size_t, std::uint32_t>>> texts;
  for (std::size_t k = 0; k < threads; ++k) {
    for (std::uint32_t id = 0; id < seen[k].rows.size(); ++id) {
      const std::string_view number = rows.Row(seen[k].rows[id]);
      texts.push_back({RatingWhy(RateNumber(number), number), {k, id}});
    }
  }
  std::sort(texts.begin(), texts.end());
  std::vector<std::vector<std::uint32_t>> ranks(threads);
  for (std::size_t k = 0; k < threads; ++k) ranks[k].resize(seen[k].rows.size());
  std::uint32_t rank = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0 && texts[i].first != texts[i - 1].first) ++rank;
    ranks[texts[i].second.first][texts[i].second.second] = rank;
  }
  keys.why_texts = texts.empty() ? 0 : rank + 1;
  for (std::size_t k = 0; k < threads; ++k) {
    const auto [first, end] = Stretch(count, threads, k);
    for (std::size_t row = first; row < end; ++row) {
      keys.why_ranks[row] = ranks[k][keys.why_ranks[row]];
    }
  }
  return keys;
}

std::vector<std::uint32_t> OrderByNumber(const ResultRows& rows,
                                         const std::vector<std::uint32_t>& keys, bool descending) {
  // Key and row in one word, the key above: sorting the words by their high half sorts the rows,
  // and rows of equal keys stay in their order, as the low half came in order.
  const std::uint32_t flip = descending ? 0xFFFFFFFF : 0;
  std::vector<std::uint64_t> items(keys.size());
  for (std::size_t row = 0; row < keys.size(); ++row) {
    items[row] = (static_cast<std::uint64_t>(keys[row] ^ flip) << 32) | row;
  }
  SortByHighHalf(items);
  std::vector<std::uint32_t> order(keys.size());
  std::transform(items.begin(), items.end(), order.begin(),
                 [](std::uint64_t item) { return static_cast<std::uint32_t>(item); });
  // The rows without a key lie together: after the others, or before them the other way round.
  const auto others =
      static_cast<std::ptrdiff_t>(std::count(keys.begin(), keys.end(), kOtherNumber));
  const auto first = descending ? order.begin() : order.end() - others;
  std::sort(first, first + others, [&](std::uint32_t a, std::uint32_t b) {
    const std::string_view x = rows.Row(a);
    const std::string_view y = rows.Row(b);
    if (OtherBefore(x, y)) return !descending;
    if (OtherBefore(y, x)) return descending;
    return a < b;
  });
  return order;
}

void ResultOrder::Reset() {
  std::vector<std::uint32_t>().swap(order_);
  sorted_by_.reset();
  keys_.reset();
  number_keys_.reset();
}

void ResultOrder::SortBy(std::size_t column, const ResultRows& rows, std::size_t count) {
  if (column > kWhyColumn) return;
  if (column == kNumberColumn && (!number_keys_ || number_keys_->size() != count)) {
    number_keys_ = NumberKeys(rows, count);
  }
  if (column != kNumberColumn && (!keys_ || keys_->scores.size() != count)) {
    keys_ = RateRows(rows, count);
  }
  std::array<std::uint8_t, kMaxScore + 1> class_of{};
  for (std::size_t score = 0; score <= kMaxScore; ++score) {
    class_of[score] = static_cast<std::uint8_t>(ClassOfScore(static_cast<std::uint16_t>(score)));
  }
  // The key each column sorts by, but the numbers without one, which only their bytes order.
  const auto key_of = [&](std::size_t row) -> std::uint32_t {
    switch (column) {
      case kNumberColumn:
        return (*number_keys_)[row];
      case kClassColumn:
        return class_of[keys_->scores[row]];
      case kScoreColumn:
        return keys_->scores[row];
      default:
        return keys_->why_ranks[row];
    }
  };

  if (sorted_by_ && sorted_by_->column == column && order_.size() == count) {
    TurnAround(order_, [&](std::uint32_t a, std::uint32_t b) {
      return key_of(a) == key_of(b) &&
             (key_of(a) != kOtherNumber || column != kNumberColumn || rows.Row(a) == rows.Row(b));
    });
    sorted_by_->descending = !sorted_by_->descending;
    return;
  }
  const bool descending = column == kClassColumn || column == kScoreColumn;
  switch (column) {
    case kNumberColumn:
      order_ = OrderByNumber(rows, *number_keys_, descending);
      break;
    case kClassColumn:
      order_ = OrderByKey(count, kRatingClasses, descending, key_of);
      break;
    case kScoreColumn:
      order_ = OrderByKey(count, kMaxScore + 1, descending, key_of);
      break;
    default:
      order_ = OrderByKey(count, keys_->why_texts, descending, key_of);
      break;
  }
  sorted_by_ = ColumnOrder{column, descending};
}

}  // namespace orbisk::window
