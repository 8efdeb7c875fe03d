// The search stage of a rating: a sort key per entry, a counting sort, and the two result files.
#include "engine/rating_run.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/files/result_names.h"
#include "engine/files/result_set.h"
#include "engine/files/thread_or_here.h"
#include "engine/files/write_behind.h"
#include "patterns/rating.h"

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

// The entries rated in blocks taken in turn by the run's own thread and by as many more as the
// machine runs at once, where the system gives them: each block's keys, and a count of each key
// per thread.
class ListRating {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  ListRating(const NumberList& list, std::size_t entries, RatingClass lowest)
      : list_(list), entries_(entries), lowest_(lowest), keys_(entries) {}

  std::size_t Blocks() const { return (entries_ + kBlock - 1) / kBlock; }
  // The next block no thread has taken yet; Blocks() once there is none.
  std::size_t TakeBlock() { return abandoned_.load() ? Blocks() : next_.fetch_add(1); }
  void Abandon() { abandoned_ = true; }
  std::size_t Found() const { return found_.load(std::memory_order_relaxed); }

  // Rates entries [from, to), counting each kept one's key in `counts`.
  void Rate(std::size_t from, std::size_t to, std::vector<std::uint32_t>& counts) {
    std::size_t kept = 0;
    for (std::size_t i = from; i < to; ++i) {
      const std::string_view number = list_.Number(i);
      const Rating rating = RateNumber(number);
      if (rating.grade < lowest_) {
        keys_[i] = kNotKept;
        continue;
      }
      keys_[i] = SortKey(rating.score, number.size());
      ++counts[keys_[i]];
      ++kept;
    }
    found_.fetch_add(kept, std::memory_order_relaxed);
  }
  std::size_t Entries() const { return entries_; }
  BigArray<std::uint16_t>& Keys() { return keys_; }

 private:
  const NumberList& list_;
  const std::size_t entries_;
  const RatingClass lowest_;
  BigArray<std::uint16_t> keys_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> found_{0};
  std::atomic<bool> abandoned_{false};
};

// The threads beside the run's own, as many as can be had up to one a block but the first: each
// rates whole blocks until none is left or the run is given up, and all are waited for on every
// way out.
class RatingHelpers {
 public:
  explicit RatingHelpers(ListRating& rating) : rating_(rating) {
    const std::size_t wanted =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1,
                              rating.Blocks() > 0 ? rating.Blocks() - 1 : 0);
    helpers_.reserve(wanted);
    for (std::size_t k = 0; k < wanted; ++k) {
      try {
        helpers_.emplace_back();
      } catch (const std::bad_alloc&) {
        break;  // as below
      }
      Helper& helper = helpers_.back();
      helper.thread = StartThreadIfAny([this, &helper] {
        for (std::size_t block; (block = rating_.TakeBlock()) < rating_.Blocks();) {
          const std::size_t from = block * ListRating::kBlock;
          rating_.Rate(from, std::min(from + ListRating::kBlock, rating_.Entries()), helper.counts);
        }
      });
      if (!helper.thread.joinable()) {
        // No more threads to be had: those started, and the run's own thread, rate every block.
        helpers_.pop_back();
        break;
      }
    }
  }
  RatingHelpers(const RatingHelpers&) = delete;
  RatingHelpers& operator=(const RatingHelpers&) = delete;
  ~RatingHelpers() {
    rating_.Abandon();
    for (Helper& helper : helpers_) {
      if (helper.thread.joinable()) helper.thread.join();
    }
  }

  // Waits for the blocks they took and adds their counts to `counts`.
  void Join(std::vector<std::uint32_t>& counts) {
    for (Helper& helper : helpers_) {
      helper.thread.join();
      for (std::size_t key = 0; key < kKeys; ++key) counts[key] += helper.counts[key];
    }
  }

 private:
  struct Helper {
    std::vector<std::uint32_t> counts = std::vector<std::uint32_t>(kKeys);
    std::thread thread;
  };

  ListRating& rating_;
  std::vector<Helper> helpers_;  // reserved whole: a running thread's Helper never moves
};

// Rates every entry, the run's own thread pausing as a scan does; false on a Stop.
bool RateEntries(RunState& state, ProgressSink& sink, ListRating& rating,
                 std::vector<std::uint32_t>& counts) {
  RatingHelpers helpers(rating);
  // A pause before each stretch of 1000 times SpeedFactor entries of the run's own blocks.
  const std::size_t interval = 1000 * static_cast<std::size_t>(state.SpeedFactor);
  Pauses pauses(state, sink, 1);
  for (std::size_t block; (block = rating.TakeBlock()) < rating.Blocks();) {
    const std::size_t end = std::min((block + 1) * ListRating::kBlock, rating.Entries());
    for (std::size_t from = block * ListRating::kBlock; from < end; from += interval) {
      state.FoundCount = static_cast<std::int64_t>(rating.Found());
      if (!pauses.At(static_cast<std::int64_t>(from))) return false;
      rating.Rate(from, std::min(from + interval, end), counts);
    }
  }
  helpers.Join(counts);
  state.FoundCount = static_cast<std::int64_t>(rating.Found());
  return true;
}

}  // namespace

bool RunRating(RunState& state, ProgressSink& sink, RatingClass lowest, bool write_files,
               std::array<std::int64_t, kRatingClasses>& kept) {
  const NumberList& list = state.List;
  const auto entries = static_cast<std::size_t>(state.LoadedCount);
  ListRating rating(list, entries, lowest);
  std::vector<std::uint32_t> counts(kKeys);
  if (!RateEntries(state, sink, rating, counts)) return false;
  BigArray<std::uint16_t>& keys = rating.Keys();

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
  if (!write_files) {
    state.GoodList.SetRanked(std::move(order));
    return true;
  }

  ResultSet files(GoodAndBadFiles(state.ResultDir));
  Pauses writing(state, sink, 1000 * state.SpeedFactor);
  // Each file's entries are gathered here and written out behind on a second thread.
  files.WriteTo(0, [&](ResultFile& file) {
    WriteBehind good(file);
    // Entries best first lie all over the list: their places and bytes are asked for ahead.
    constexpr std::size_t kPlaceAhead = 32;
    constexpr std::size_t kBytesAhead = 16;
    const std::size_t count = order.size();
    for (std::size_t k = 0; k < count; ++k) {
      if (!writing.At(static_cast<std::int64_t>(k))) return;
      if (k + kPlaceAhead < count) list.PrefetchPlace(order[k + kPlaceAhead]);
      if (k + kBytesAhead < count) list.PrefetchBytes(order[k + kBytesAhead]);
      good.Append(list.Entry(order[k]));
    }
    good.Finish();
  });
  files.WriteTo(1, [&](ResultFile& file) {
    WriteBehind bad(file);
    for (std::size_t i = 0; i < entries; ++i) {
      if (keys[i] == kNotKept) bad.Append(list.Entry(i));
    }
    bad.Finish();
  });
  keys.Release();
  if (!state.Running) return false;
  const bool finished = FinishWithPauses(files, state.Running, sink, [&] { files.Complete(); });
  state.GoodList.SetRanked(std::move(order));
  return finished;
}

}  // namespace orbisk
