// Pro pairs by sorting keys: the beginning before the final run, the length and where the run
// starts.
#include "pro_pairs.h"

#include <algorithm>

#include "number_hash.h"

namespace orbisk {
namespace {

// Two numbers form a Pro pair exactly when they agree before some position p and from p on are
// runs of two different characters, at least two long. Call p0 where a number's final run starts
// (the earliest such start). Then either both numbers have their final runs start at p with the
// same beginning before it, or one of them, a = Y c..c, runs on with c where the other,
// b = Y c..c d..d, starts its final run of d: a's beginning Y is then b's beginning up to b's last
// run but one. So each number gives at most two keys: its own final run, and the number it would
// be with its last run but one extended to the end.
struct RunKey {
  std::uint64_t key;  // hash of (beginning, length, where the run starts)
  std::uint32_t id;
  bool extended;      // the key of b's last run but one, looking for a number a as above
  unsigned char run;  // the run's character
};

std::size_t RunStart(std::string_view number, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && number[start - 1] == number[end - 1]) --start;
  return start;
}

std::uint64_t KeyOf(std::uint64_t beginning_hash, std::size_t length, std::size_t start) {
  return HashAppend(HashAppend(beginning_hash, length), start);
}

// The pairs among the numbers of one key: any two own runs (their characters differ, or the
// numbers would be equal), and an own run of character c with every extended key of the same c.
bool PairWithinKey(const DistinctNumbers& numbers, std::span<const RunKey> same_key,
                   SearchPauses& pauses, DistinctPairs& pairs) {
  const auto extended =
      std::find_if(same_key.begin(), same_key.end(), [](const RunKey& k) { return k.extended; });
  const auto try_pair = [&](const RunKey& a, const RunKey& b) {
    if (IsProPair(numbers[a.id].number, numbers[b.id].number)) pairs.push_back({a.id, b.id});
    return pauses.Advance();
  };
  for (auto a = same_key.begin(); a != extended; ++a) {
    for (auto b = a + 1; b != extended; ++b) {
      if (!try_pair(*a, *b)) return false;
    }
    const auto [from, to] =
        std::equal_range(extended, same_key.end(), *a,
                         [](const RunKey& x, const RunKey& y) { return x.run < y.run; });
    for (auto b = from; b != to; ++b) {
      if (!try_pair(*a, *b)) return false;
    }
  }
  return true;
}

}  // namespace

bool FindProPairs(const DistinctNumbers& numbers, SearchPauses& pauses, DistinctPairs& pairs) {
  std::vector<RunKey> keys;
  keys.reserve(numbers.size());
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    const std::string_view number = numbers[id].number;
    const std::size_t length = number.size();
    const std::size_t start = length == 0 ? 0 : RunStart(number, length);
    if (length - start >= 2) {
      const std::size_t previous = start == 0 ? 0 : RunStart(number, start);
      const std::uint64_t up_to_previous = HashBytes(number.substr(0, previous));
      const std::uint64_t up_to_start =
          HashBytes(number.substr(previous, start - previous), up_to_previous);
      keys.push_back({KeyOf(up_to_start, length, start), id, false,
                      static_cast<unsigned char>(number[start])});
      if (start > 0) {
        keys.push_back({KeyOf(up_to_previous, length, previous), id, true,
                        static_cast<unsigned char>(number[previous])});
      }
    }
    if (!pauses.Advance()) return false;
  }
  std::sort(keys.begin(), keys.end(), [](const RunKey& a, const RunKey& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.extended != b.extended) return b.extended;
    return a.run < b.run;
  });
  if (!pauses.Advance(keys.size())) return false;
  for (auto run = keys.begin(); run != keys.end();) {
    const auto run_end =
        std::find_if(run, keys.end(), [&](const RunKey& k) { return k.key != run->key; });
    if (!PairWithinKey(numbers, std::span<const RunKey>(run, run_end), pauses, pairs)) return false;
    run = run_end;
  }
  return true;
}

}  // namespace orbisk
