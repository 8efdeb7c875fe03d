// Pairs among many numbers of one length: a walk of their sorted order.
#include "engine/pairs/sorted_walk.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <vector>

#include "patterns/pair_rules.h"

namespace orbisk {
namespace {

// Two numbers of a pair that first differ at position p agree before it. So in the group's
// sorted order they lie in one stretch of numbers sharing their first p bytes, in two different
// sub-stretches of those sharing p + 1 bytes. The walk visits every stretch where numbers part
// (the nodes of the group's trie) and looks for the pairs between its sub-stretches from each
// number outside the largest one: a pair always has a number there, and a number is outside the
// largest sub-stretch at most log2(n) times on its way down. Its partners there are the number
// with p changed to a byte another sub-stretch has at p (kThere), or with p swapped with a later
// position holding such a byte (kThereAndSwap).
class SortedWalk {
 public:
  SortedWalk(const DistinctNumbers& numbers, const NumberHash& hash,
             std::span<const std::uint32_t> sorted, std::size_t length, Difference difference,
             SearchPauses& pauses, DistinctPairs& pairs)
      : numbers_(numbers),
        hash_(hash),
        sorted_(sorted),
        length_(length),
        difference_(difference),
        rule_(difference == Difference::kThere ? IsClassicPair : IsExpertPair),
        pauses_(pauses),
        pairs_(pairs) {}

  bool Run();

 private:
  // Positions lb to rb of `sorted_`, both included.
  struct Stretch {
    std::size_t lb;
    std::size_t rb;
    std::size_t size() const { return rb - lb + 1; }
  };
  using ByteSet = std::bitset<256>;
  // A number compares itself with the numbers of the other sub-stretches while they are at most
  // this many: a comparison reads at most the bytes after p, and looking up the swaps costs
  // about as much as reading 32 of them per byte after p (and the changes far less).
  static constexpr std::size_t kCompareAtMost = 32;

  bool Branch(std::size_t p, Stretch node, std::span<const Stretch> children);
  bool CompareOutside(std::size_t k, std::size_t p, Stretch own, Stretch node);
  bool LookUpChanges(std::size_t k, std::size_t p, const ByteSet& others);
  bool LookUpSwaps(std::size_t k, std::size_t p, const ByteSet& others);
  // Adds the pair of number k and each number of the group with hash `hash` that `rule_` joins.
  void LookUp(std::size_t k, std::uint64_t hash);
  void FillTables();

  std::string_view Number(std::size_t k) const { return numbers_[sorted_[k]].number; }
  unsigned char ByteAt(std::size_t k, std::size_t p) const {
    return static_cast<unsigned char>(Number(k)[p]);
  }

  const DistinctNumbers& numbers_;
  const NumberHash& hash_;
  std::span<const std::uint32_t> sorted_;
  const std::size_t length_;
  const Difference difference_;
  const PairRule rule_;
  SearchPauses& pauses_;
  DistinctPairs& pairs_;
  // The group by hash, open addressing over at least twice as many slots as numbers.
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t id = 0;  // id + 1, or 0 for an empty slot
  };
  std::vector<Slot> table_;
  // Sixteen bits a number, the one its hash's top bits pick set for each: most look-ups find no
  // partner, and this array, an eighth of the table's size, answers them from a nearer cache.
  std::vector<std::uint64_t> filter_;
  int filter_shift_ = 0;  // the hash's top bits that pick a filter bit: 61 − log2(filter bits)
  std::vector<std::uint64_t> weights_;  // base^(length − 1 − k) for each position k
};

// Made when the first number looks up its partners: the weights cost 8 bytes a position, less
// than the 33 or more numbers of the group that make a look-up worth it.
void SortedWalk::FillTables() {
  weights_.resize(length_);
  std::uint64_t weight = 1;
  for (std::size_t k = length_; k-- > 0;) {
    weights_[k] = weight;
    weight = HashMul(weight, hash_.Base());
  }
  table_.assign(std::bit_ceil(2 * sorted_.size()), Slot{});
  const std::size_t filter_bits = std::bit_ceil(std::max<std::size_t>(64, 16 * sorted_.size()));
  filter_.assign(filter_bits / 64, 0);
  filter_shift_ = static_cast<int>(std::bit_width(kHashModulus)) - std::countr_zero(filter_bits);
  const std::size_t mask = table_.size() - 1;
  for (const std::uint32_t id : sorted_) {
    const std::uint64_t hash = numbers_[id].hash;
    std::size_t slot = hash & mask;
    while (table_[slot].id != 0) slot = (slot + 1) & mask;
    table_[slot] = {hash, id + 1};
    filter_[(hash >> filter_shift_) / 64] |= std::uint64_t{1} << (hash >> filter_shift_) % 64;
  }
}

bool SortedWalk::CompareOutside(std::size_t k, std::size_t p, Stretch own, Stretch node) {
  // Every number of the stretch shares the first p bytes with number k.
  const std::string_view a = Number(k).substr(p);
  for (std::size_t m = node.lb; m <= node.rb; ++m) {
    if (m == own.lb) {
      m = own.rb;
      continue;
    }
    if (rule_(a, Number(m).substr(p))) pairs_.push_back({sorted_[k], sorted_[m]});
    if (!pauses_.Advance()) return false;
  }
  return true;
}

void SortedWalk::LookUp(std::size_t k, std::uint64_t hash) {
  if ((filter_[(hash >> filter_shift_) / 64] >> (hash >> filter_shift_) % 64 & 1) == 0) return;
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = hash & mask; table_[slot].id != 0; slot = (slot + 1) & mask) {
    const std::uint32_t b = table_[slot].id - 1;
    if (table_[slot].hash == hash && rule_(Number(k), numbers_[b].number)) {
      pairs_.push_back({sorted_[k], b});
    }
  }
}

// `others` holds the bytes that the other sub-stretches have at p.
bool SortedWalk::LookUpChanges(std::size_t k, std::size_t p, const ByteSet& others) {
  // Changing the byte at p from b_p to c adds (c − b_p) times base^(length − 1 − p).
  if (table_.empty()) FillTables();
  const std::uint64_t hash = numbers_[sorted_[k]].hash;
  const unsigned at_p = ByteAt(k, p);
  for (unsigned c = 0; c < others.size(); ++c) {
    if (!others[c]) continue;
    LookUp(k, c > at_p ? HashAdd(hash, HashMulByte(weights_[p], c - at_p))
                       : HashSub(hash, HashMulByte(weights_[p], at_p - c)));
    if (!pauses_.Advance()) return false;
  }
  return true;
}

bool SortedWalk::LookUpSwaps(std::size_t k, std::size_t p, const ByteSet& others) {
  // Swapping the bytes at p and q moves (b_q − b_p) from weight base^(length − 1 − q) to
  // base^(length − 1 − p).
  if (table_.empty()) FillTables();
  const std::uint64_t hash = numbers_[sorted_[k]].hash;
  const unsigned at_p = ByteAt(k, p);
  for (std::size_t q = p + 1; q < length_; ++q) {
    const unsigned at_q = ByteAt(k, q);
    if (!others[at_q]) continue;
    const std::uint64_t gap = HashSub(weights_[p], weights_[q]);
    LookUp(k, at_q > at_p ? HashAdd(hash, HashMulByte(gap, at_q - at_p))
                          : HashSub(hash, HashMulByte(gap, at_p - at_q)));
    if (!pauses_.Advance()) return false;
  }
  return true;
}

// The numbers of `node` share their first p bytes and part at p; `children` are its
// sub-stretches of more than one number, in order (the others hold one number each).
bool SortedWalk::Branch(std::size_t p, Stretch node, std::span<const Stretch> children) {
  // The sub-stretch that holds position k, a child or k alone; k ascends from `child` on.
  const auto own_stretch = [&](std::size_t k, auto& child) {
    while (child != children.end() && child->rb < k) ++child;
    return child != children.end() && child->lb <= k ? *child : Stretch{k, k};
  };
  Stretch largest{node.lb, node.lb};
  ByteSet at_p;  // the bytes the sub-stretches have at p
  auto child = children.begin();
  for (std::size_t k = node.lb; k <= node.rb; ++k) {
    const Stretch own = own_stretch(k, child);
    if (own.size() > largest.size()) largest = own;
    at_p.set(ByteAt(k, p));
    k = own.rb;
  }
  child = children.begin();
  for (std::size_t k = node.lb; k <= node.rb; ++k) {
    const Stretch own = own_stretch(k, child);
    if (own.lb == largest.lb) {
      k = own.rb;
      continue;
    }
    const ByteSet others = ByteSet(at_p).reset(ByteAt(k, p));
    const bool compared = node.size() - own.size() <= kCompareAtMost
                              ? CompareOutside(k, p, own, node)
                          : difference_ == Difference::kThere ? LookUpChanges(k, p, others)
                                                              : LookUpSwaps(k, p, others);
    if (!compared) return false;
  }
  return true;
}

bool SortedWalk::Run() {
  // The stretches are the intervals of the common-prefix lengths of neighbours in sorted order,
  // found with a stack in one pass: a stretch ends where a neighbour shares fewer bytes.
  const std::size_t n = sorted_.size();
  struct Open {
    std::size_t p;            // the bytes its numbers share
    std::size_t lb;           // where it starts
    std::size_t first_child;  // where its sub-stretches start in `children`
  };
  std::vector<Open> open = {{0, 0, 0}};
  std::vector<Stretch> children;
  for (std::size_t i = 1; i <= n; ++i) {
    const bool end = i == n;
    std::size_t shared = 0;
    if (!end) {
      const std::string_view a = Number(i - 1), b = Number(i);
      shared =
          static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
    }
    std::size_t lb = i - 1;
    bool adopted = false;  // the last stretch closed becomes a child of the one opened next
    while (!open.empty() && (end || shared < open.back().p)) {
      const Open closed = open.back();
      open.pop_back();
      const Stretch stretch{closed.lb, i - 1};
      const auto own_children = std::span(children).subspan(closed.first_child);
      if (!Branch(closed.p, stretch, own_children)) return false;
      children.resize(closed.first_child);
      children.push_back(stretch);
      lb = closed.lb;
      adopted = open.empty() || shared > open.back().p;
    }
    if (!end && shared > open.back().p) {
      open.push_back({shared, lb, adopted ? children.size() - 1 : children.size()});
    }
  }
  return true;
}

}  // namespace

bool FindPairsBySortedWalk(const DistinctNumbers& numbers, const NumberHash& hash,
                           std::span<std::uint32_t> ids, std::size_t length, Difference difference,
                           SearchPauses& pauses, DistinctPairs& pairs) {
  std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
    return numbers[a].number < numbers[b].number;
  });
  if (!pauses.Advance(ids.size())) return false;
  return SortedWalk(numbers, hash, ids, length, difference, pauses, pairs).Run();
}

}  // namespace orbisk
