// Pro pairs by sorting keys: what comes before the final run, the length, where the run starts.
#include "engine/pairs/pro_pairs.h"

#include <algorithm>

#include "engine/big_buffer.h"
#include "engine/pairs/hash_sort.h"
#include "engine/pairs/number_hash.h"

namespace orbisk {
namespace {

// Two numbers form a Pro pair exactly when they agree before some position p and from p on are
// runs of two different characters, at least two long. Let a number's run start be where its
// final run starts, as early as it goes. Either both numbers have their run starts at p, after
// the same beginning; or one of them, a = Y c..c, runs on with c where the other,
// b = Y c..c d..d, has its run start, and then a's run start is where b's last run but one
// starts, after the same beginning Y. So each number gives at most two keys (beginning, length,
// start): that of its final run, and that of its last run but one, "extended", which looks for
// such an a.
struct RunKey {
  std::uint64_t hash;  // of (beginning, length, where the run starts)
  std::uint32_t id;
  bool extended;      // the key of the last run but one
  unsigned char run;  // the run's character
};

std::size_t RunStart(std::string_view number, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && number[start - 1] == number[end - 1]) --start;
  return start;
}

std::uint64_t KeyOf(const NumberHash& hash, std::uint64_t beginning_hash, std::size_t length,
                    std::size_t start) {
  return hash.Append(hash.Append(beginning_hash, length), start);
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

bool FindProPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                  DistinctPairs& pairs) {
  BigArray<RunKey> keys;
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    const std::string_view number = numbers[id].number;
    const std::size_t length = number.size();
    const std::size_t start = length == 0 ? 0 : RunStart(number, length);
    if (length - start >= 2) {
      const std::size_t previous = start == 0 ? 0 : RunStart(number, start);
      const std::uint64_t up_to_previous = hash.Bytes(number.substr(0, previous));
      const std::uint64_t up_to_start =
          hash.Bytes(number.substr(previous, start - previous), up_to_previous);
      keys.push_back({KeyOf(hash, up_to_start, length, start), id, false,
                      static_cast<unsigned char>(number[start])});
      if (start > 0) {
        keys.push_back({KeyOf(hash, up_to_previous, length, previous), id, true,
                        static_cast<unsigned char>(number[previous])});
      }
    }
    if (!pauses.Advance()) return false;
  }
  {
    BigArray<RunKey> scratch;
    SortByHash(keys, scratch, [](const RunKey& a, const RunKey& b) {
      if (a.hash != b.hash) return a.hash < b.hash;
      if (a.extended != b.extended) return b.extended;
      return a.run < b.run;
    });
  }
  if (!pauses.Advance(keys.size())) return false;
  for (auto run = keys.begin(); run != keys.end();) {
    auto run_end = run + 1;
    while (run_end != keys.end() && run_end->hash == run->hash) ++run_end;
    if (!PairWithinKey(numbers, std::span<const RunKey>(run, run_end), pauses, pairs)) return false;
    run = run_end;
  }
  return true;
}

}  // namespace orbisk
