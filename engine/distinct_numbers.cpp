// Grouping the entries of a list by their numbers: hashes sorted, then bytes compared.
#include "distinct_numbers.h"

#include <algorithm>
#include <limits>

#include "number_hash.h"

namespace orbisk {

bool DistinctNumbers::Collect(const NumberList& list, std::size_t count, SearchPauses& pauses) {
  struct Keyed {
    std::uint64_t hash;
    std::uint32_t index;
  };
  std::vector<Keyed> keyed(count);
  for (std::size_t i = 0; i < count; ++i) {
    keyed[i] = {HashBytes(list.Number(i)), static_cast<std::uint32_t>(i)};
    if (!pauses.Advance()) return false;
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
  });
  if (!pauses.Advance(count)) return false;

  // Groups in hash order first. A run of one hash is nearly always one number; a run that mixes
  // numbers is split by their bytes, keeping each number's holders ascending.
  std::vector<DistinctNumber> found;
  std::vector<std::uint32_t> holders;
  holders.reserve(count);
  for (auto run = keyed.begin(); run != keyed.end();) {
    const auto run_end =
        std::find_if(run, keyed.end(), [&](const Keyed& k) { return k.hash != run->hash; });
    while (run != run_end) {
      const std::string_view number = list.Number(run->index);
      const auto same_end =
          run_end - run == 1 ? run_end : std::stable_partition(run, run_end, [&](const Keyed& k) {
            return list.Number(k.index) == number;
          });
      found.push_back({number, run->hash, static_cast<std::uint32_t>(holders.size()),
                       static_cast<std::uint32_t>(same_end - run)});
      for (auto k = run; k != same_end; ++k) holders.push_back(k->index);
      if (!pauses.Advance(static_cast<std::size_t>(same_end - run))) return false;
      run = same_end;
    }
  }
  std::vector<Keyed>().swap(keyed);

  // Then in order of first appearance: the number whose first holder is entry i comes next.
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> starting_at(count, kNone);
  for (std::size_t id = 0; id < found.size(); ++id) {
    starting_at[holders[found[id].first]] = static_cast<std::uint32_t>(id);
  }
  numbers_.clear();
  numbers_.reserve(found.size());
  holders_.clear();
  holders_.reserve(count);
  for (const std::uint32_t id : starting_at) {
    if (id == kNone) continue;
    DistinctNumber number = found[id];
    const auto own = std::span(holders).subspan(number.first, number.count);
    number.first = static_cast<std::uint32_t>(holders_.size());
    holders_.insert(holders_.end(), own.begin(), own.end());
    numbers_.push_back(number);
  }
  return pauses.Advance(count);
}

}  // namespace orbisk
