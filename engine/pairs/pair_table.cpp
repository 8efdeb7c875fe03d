// Filing the entries each distinct number pairs with, so that entries come out in list order.
#include "engine/pairs/pair_table.h"

namespace orbisk {
namespace {

// Each number's partner numbers, as a compact table of lists.
struct PartnerNumbers {
  BigArray<std::uint64_t> starts;  // number a's partners are ids[starts[a]] to ids[starts[a + 1]]
  BigArray<std::uint32_t> ids;

  std::span<const std::uint32_t> Of(std::size_t a) const {
    return {ids.begin() + starts[a], ids.begin() + starts[a + 1]};
  }
};

// Two passes over the pairs, both ways round: count each number's partners, then file them from
// the end of its stretch down; a number partners itself when its entries pair among themselves.
// A pair the index found twice is filed twice.
bool FilePartnerNumbers(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                        SearchPauses& pauses, PartnerNumbers& partners) {
  const std::size_t count = numbers.size();
  const auto self = [&](std::size_t a) {
    return numbers[a].count >= 2 && rule(numbers[a].number, numbers[a].number);
  };
  auto& starts = partners.starts;
  starts.clear();
  starts.resize(count + 1);
  for (const auto& [a, b] : pairs) {
    ++starts[a];
    ++starts[b];
  }
  std::uint64_t total = 0;
  for (std::size_t a = 0; a < count; ++a) starts[a] = total += starts[a] + self(a);
  starts[count] = total;
  if (!pauses.Advance(pairs.size() + count)) return false;
  partners.ids.resize(total);
  for (const auto& [a, b] : pairs) {
    partners.ids[--starts[a]] = b;
    partners.ids[--starts[b]] = a;
  }
  for (std::size_t a = 0; a < count; ++a) {
    if (self(a)) partners.ids[--starts[a]] = static_cast<std::uint32_t>(a);
  }
  return pauses.Advance(pairs.size() + count);
}

}  // namespace

bool PairTable::Build(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                      SearchPauses& pauses) {
  numbers_ = &numbers;
  PartnerNumbers partner_numbers;
  if (!FilePartnerNumbers(numbers, pairs, rule, pauses, partner_numbers)) return false;
  // Number a's stretch holds the entries of its partner numbers after its own first entry, the
  // only ones its entries can be handed. Entries are filed in list order, each into the
  // stretches of its number's partners, so every stretch ends ascending; a pair filed twice
  // shows as an entry twice in a row, and is then kept once.
  const std::size_t count = numbers.size();
  struct Filing {
    std::uint64_t end;
    std::uint32_t after;  // the number's first entry
  };
  BigArray<Filing> filing(count);
  next_.clear();
  next_.resize(count);
  {
    // The counts alone, an eighth of the numbers' bytes, are what the partners' random reads load.
    BigArray<std::uint32_t> counts(count);
    for (std::size_t a = 0; a < count; ++a) counts[a] = numbers[a].count;
    std::uint64_t total = 0;
    for (std::size_t a = 0; a < count; ++a) {
      filing[a] = {next_[a] = total, numbers[a].first};
      for (const std::uint32_t b : partner_numbers.Of(a)) total += counts[b];
    }
    entries_.resize(total);
  }
  if (!pauses.Advance(count)) return false;
  // The stretches an entry is filed into lie anywhere: those of a later entry are fetched early,
  // so that their cache misses overlap with the filing of the entries before it.
  constexpr std::size_t kAhead = 8;
  const std::size_t entry_count = numbers.EntryCount();
  for (std::size_t entry = 0; entry < entry_count; ++entry) {
    if (entry + kAhead < entry_count) {
      for (const std::uint32_t a : partner_numbers.Of(numbers.NumberOf(entry + kAhead))) {
        __builtin_prefetch(&filing[a], 1);
      }
    }
    const auto partners_of_entry = partner_numbers.Of(numbers.NumberOf(entry));
    for (const std::uint32_t a : partners_of_entry) {
      Filing& stretch = filing[a];
      if (entry > stretch.after) entries_[stretch.end++] = static_cast<std::uint32_t>(entry);
    }
    if (!pauses.Advance(1 + partners_of_entry.size())) return false;
  }
  ends_.clear();
  ends_.resize(count);
  // Compacted in place: a stretch moves down over the repeats dropped before it.
  std::uint64_t kept = 0;
  for (std::size_t a = 0; a < count; ++a) {
    const std::uint64_t start = next_[a];
    next_[a] = kept;
    for (std::uint64_t k = start; k < filing[a].end; ++k) {
      if (k == start || entries_[k] != entries_[k - 1]) entries_[kept++] = entries_[k];
    }
    ends_[a] = kept;
  }
  entries_.resize(kept);
  return pauses.Advance(count);
}

PairTable::Stretch PairTable::PartnersAfter(std::size_t first) {
  const std::uint32_t a = numbers_->NumberOf(first);
  std::uint64_t next = next_[a];
  while (next < ends_[a] && entries_[next] <= first) ++next;
  next_[a] = next;
  return {next, ends_[a] - next};
}

}  // namespace orbisk
