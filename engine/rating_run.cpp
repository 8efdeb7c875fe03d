// The search stage of a rating: a sort key per entry, a counting sort, and the two result files.
#include "rating_run.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "big_buffer.h"
#include "rating.h"
#include "result_set.h"

namespace orbisk {
namespace {

// An entry's place in the order as one small key: the score from the best down, then the length
// from the shortest up. Lengths from kLongNumber on share a key and are ordered by a second look.
constexpr std::size_t kLongNumber = 31;
constexpr std::size_t kLengthKeys = kLongNumber + 1;
constexpr std::size_t kKeys = (kMaxScore + 1) * kLengthKeys;
constexpr std::uint16_t kNotKept = UINT16_MAX;
static_assert(kKeys <= kNotKept);

std::uint16_t SortKey(std::uint16_t score, std::size_t length) {
  return static_cast<std::uint16_t>((kMaxScore - score) * kLengthKeys +
                                    std::min(length, kLongNumber));
}

std::uint16_t ScoreOfKey(std::size_t key) {
  return static_cast<std::uint16_t>(kMaxScore - key / kLengthKeys);
}

// "Найдено 12 номеров: Эксклюзив 1, Золото 11": the classes kept, from the best down.
std::string StatusText(std::int64_t found, const std::array<std::int64_t, kRatingClasses>& kept) {
  std::string text = "Найдено " + std::to_string(found) + " номеров";
  const char* separator = ": ";
  for (const RatingClassRow& row : kRatingClassTable) {
    const std::int64_t count = kept[static_cast<std::size_t>(row.grade)];
    if (count == 0) continue;
    text += separator;
    text += row.caption;
    text += ' ';
    text += std::to_string(count);
    separator = ", ";
  }
  return text;
}

// Pauses for the window every `interval` steps of a long loop: false once a Stop was seen.
class Pauses {
 public:
  Pauses(RunState& state, ProgressSink& sink, std::int64_t interval)
      : state_(state), sink_(sink), interval_(interval) {}
  bool At(std::int64_t step) {
    if (until_pause_-- != 0) return true;
    until_pause_ = interval_ - 1;
    if (!state_.Running) return false;
    sink_.SetBarPosition(step);
    sink_.SetCounterText(std::to_string(state_.FoundCount));
    sink_.ProcessMessages();
    return state_.Running;
  }

 private:
  RunState& state_;
  ProgressSink& sink_;
  std::int64_t interval_;
  std::int64_t until_pause_ = 0;
};

}  // namespace

bool RunRating(RunState& state, ProgressSink& sink, RatingClass lowest,
               std::array<std::int64_t, kRatingClasses>& kept) {
  const NumberList& list = state.List;
  const auto entries = static_cast<std::size_t>(state.LoadedCount);
  BigArray<std::uint16_t> keys(entries);
  std::vector<std::uint32_t> counts(kKeys);
  Pauses pauses(state, sink, 1000 * state.SpeedFactor);
  for (std::size_t i = 0; i < entries; ++i) {
    if (!pauses.At(static_cast<std::int64_t>(i))) return false;
    const std::string_view number = list.Number(i);
    const Rating rating = RateNumber(number);
    if (rating.grade < lowest) {
      keys[i] = kNotKept;
      continue;
    }
    keys[i] = SortKey(rating.score, number.size());
    ++counts[keys[i]];
    ++state.FoundCount;
  }

  // A counting sort keeps list order among equal keys; numbers too long to have a key of their
  // own are then put in order of length, stably, within their key.
  kept = {};
  std::vector<std::uint32_t> next(kKeys);
  std::uint32_t start = 0;
  for (std::size_t key = 0; key < kKeys; ++key) {
    next[key] = start;
    start += counts[key];
    kept[static_cast<std::size_t>(ClassOfScore(ScoreOfKey(key)))] += counts[key];
  }
  BigArray<std::uint32_t> order(static_cast<std::size_t>(state.FoundCount));
  for (std::size_t i = 0; i < entries; ++i) {
    if (keys[i] != kNotKept) order[next[keys[i]]++] = static_cast<std::uint32_t>(i);
  }
  for (std::size_t key = kLongNumber; key < kKeys; key += kLengthKeys) {
    std::stable_sort(order.begin() + (next[key] - counts[key]), order.begin() + next[key],
                     [&list](std::uint32_t a, std::uint32_t b) {
                       return list.Number(a).size() < list.Number(b).size();
                     });
  }
  sink.SetStatusText(StatusText(state.FoundCount, kept));

  ResultSet files({state.ResultDir / "good.txt", state.ResultDir / "bad.txt"});
  Pauses writing(state, sink, 1000 * state.SpeedFactor);
  files.WriteTo(0, [&](ResultFile& good) {
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (!writing.At(static_cast<std::int64_t>(k))) return;
      good.Append(list.Entry(order[k]));
    }
  });
  files.WriteTo(1, [&](ResultFile& bad) {
    for (std::size_t i = 0; i < entries; ++i) {
      if (keys[i] == kNotKept) bad.Append(list.Entry(i));
    }
  });
  keys.Release();
  if (!state.Running) return false;
  const bool finished = FinishWithPauses(files, state, sink, [&] { files.Complete(); });
  state.GoodList.SetRanked(std::move(order));
  return finished;
}

}  // namespace orbisk
