// Filing the entries each distinct number pairs with, so that entries come out in list order.
#include "pair_table.h"

#include <algorithm>

namespace orbisk {
namespace {

// Each number's partner numbers, ascending and each once, as a compact table of lists.
struct PartnerNumbers {
  FlatArray<std::uint64_t> starts;  // number a's partners are ids[starts[a]] to ids[starts[a + 1]]
  FlatArray<std::uint32_t> ids;

  std::span<const std::uint32_t> Of(std::size_t a) const {
    return {ids.begin() + starts[a], ids.begin() + starts[a + 1]};
  }
};

// Two passes over the pairs, both ways round: count each number's partners, then file them from
// the end of its stretch down; a number partners itself when its entries pair among themselves.
// A pair the index found twice is then kept once.
bool FilePartnerNumbers(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                        SearchPauses& pauses, PartnerNumbers& partners) {
  const std::size_t count = numbers.size();
  FlatArray<bool> self(count);
  auto& starts = partners.starts;
  starts.clear();
  starts.resize(count + 1);
  for (const auto& [a, b] : pairs) {
    ++starts[a];
    ++starts[b];
  }
  for (std::size_t a = 0; a < count; ++a) {
    self[a] = numbers[a].count >= 2 && rule(numbers[a].number, numbers[a].number);
    starts[a] += self[a];
  }
  if (!pauses.Advance(pairs.size() + count)) return false;
  std::uint64_t total = 0;
  for (std::size_t a = 0; a < count; ++a) starts[a] = total += starts[a];
  starts[count] = total;
  partners.ids.resize(total);
  for (const auto& [a, b] : pairs) {
    partners.ids[--starts[a]] = b;
    partners.ids[--starts[b]] = a;
  }
  for (std::size_t a = 0; a < count; ++a) {
    if (self[a]) partners.ids[--starts[a]] = static_cast<std::uint32_t>(a);
  }
  if (!pauses.Advance(pairs.size())) return false;
  std::uint64_t kept = 0;
  for (std::size_t a = 0; a < count; ++a) {
    const auto begin = partners.ids.begin() + starts[a];
    const auto end = partners.ids.begin() + starts[a + 1];
    std::sort(begin, end);
    starts[a] = kept;
    kept = static_cast<std::uint64_t>(std::unique_copy(begin, end, partners.ids.begin() + kept) -
                                      partners.ids.begin());
    if (!pauses.Advance()) return false;
  }
  starts[count] = kept;
  partners.ids.resize(kept);
  return true;
}

}  // namespace

bool PairTable::Build(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                      SearchPauses& pauses) {
  numbers_ = &numbers;
  PartnerNumbers partner_numbers;
  if (!FilePartnerNumbers(numbers, pairs, rule, pauses, partner_numbers)) return false;
  // Number a's stretch holds the entries of its partner numbers. Entries are filed in list order,
  // each into the stretches of its number's partners, so every stretch ends ascending.
  const std::size_t count = numbers.size();
  next_.clear();
  next_.resize(count);
  ends_.clear();
  ends_.resize(count);
  std::uint64_t total = 0;
  for (std::size_t a = 0; a < count; ++a) {
    next_[a] = total;
    for (const std::uint32_t b : partner_numbers.Of(a)) total += numbers[b].count;
    ends_[a] = next_[a];
  }
  if (!pauses.Advance(count)) return false;
  partners_.resize(total);
  for (std::size_t entry = 0; entry < numbers.EntryCount(); ++entry) {
    const auto partners_of_entry = partner_numbers.Of(numbers.NumberOf(entry));
    for (const std::uint32_t a : partners_of_entry) {
      partners_[ends_[a]++] = static_cast<std::uint32_t>(entry);
    }
    if (!pauses.Advance(1 + partners_of_entry.size())) return false;
  }
  return true;
}

std::span<const std::uint32_t> PairTable::PartnersAfter(std::size_t first) {
  const std::uint32_t a = numbers_->NumberOf(first);
  std::uint64_t next = next_[a];
  while (next < ends_[a] && partners_[next] <= first) ++next;
  next_[a] = next;
  return {partners_.begin() + next, partners_.begin() + ends_[a]};
}

}  // namespace orbisk
