// Classic pairs by sorting keys: the number with one position blanked, position by position.
#include "engine/pairs/classic_pairs.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/pairs/hash_sort.h"
#include "engine/pairs/number_hash.h"
#include "engine/pairs/sorted_walk.h"

namespace orbisk {
namespace {

// Groups of long numbers this small are compared number by number.
constexpr std::size_t kCompareAllAtMost = 8;

// What pass p keys a number by needs of it: its digits, and where the other bytes are.
struct Shape {
  std::uint64_t digits;  // nibble k: the digit k places from the end, 0xF for another byte
  std::uint32_t others;  // how many bytes are not digits, up to 2
  std::uint32_t other;   // where the one such byte stands, counted from the end
};

// The longest number keyed by its own digits: 14 nibbles, the length and a mark fill 64 bits.
constexpr std::size_t kDigitsKeyed = 14;

Shape ShapeOf(std::string_view number) {
  Shape shape{0, 0, 0};
  if (number.size() > kDigitsKeyed) return {0, 2, 0};
  for (std::size_t k = 0; k < number.size(); ++k) {
    const auto digit = static_cast<unsigned char>(number[number.size() - 1 - k] - '0');
    if (digit > 9) {
      shape.others += shape.others < 2;
      shape.other = static_cast<std::uint32_t>(k);
    }
    shape.digits |= std::uint64_t{digit > 9 ? 0xFu : digit} << (4 * k);
  }
  return shape;
}

// Two numbers that differ only at one position are equal once it is blanked in both. Pass p
// blanks the position p places from the end in every number longer than p and sorts the numbers
// by what is left, so that numbers equal but for that position stand together; after the pass
// the numbers of length p + 1 are done.
//
// A number that is digits but for position p, and at most kDigitsKeyed long, is keyed by those
// digits themselves, the blank as 0xF, with its length and a top bit no other key has: numbers
// sharing such a key pair without a test. Any other number is keyed by its hash with position p
// blanked: the same term, byte weight × base^p, comes out of the hash of a number of any length,
// and as every byte weighs at least 1, blanked numbers of different lengths still differ as
// polynomials; numbers sharing a hash key are tested. Both kinds are multiplied by one odd
// number, which keeps them apart and spreads digit keys over the sort's buckets.
bool PairByBlankedPositions(const DistinctNumbers& numbers, const NumberHash& hash,
                            BigArray<std::uint32_t>& ids, SearchPauses& pauses,
                            DistinctPairs& pairs) {
  struct Keyed {
    std::uint64_t hash;  // the key times `spread`
    std::uint32_t id;
    std::uint32_t exact;  // 1 for a key of digits
  };
  BigArray<Shape> shapes(numbers.size());
  for (const std::uint32_t id : ids) shapes[id] = ShapeOf(numbers[id].number);
  if (!pauses.Advance(ids.size())) return false;
  const std::uint64_t spread = hash.Base() << 3 | 1;
  BigArray<Keyed> keyed;
  BigArray<Keyed> scratch;
  std::array<std::uint64_t, 256> terms;  // what each byte adds at position p
  std::uint64_t weight = 1;              // base^p
  for (std::size_t p = 0; !ids.empty(); ++p) {
    for (std::size_t c = 0; c < terms.size(); ++c) {
      terms[c] = HashMul(ByteWeight(static_cast<char>(c)), weight);
    }
    // Numbers keyed by their digits are at most kDigitsKeyed long, so p is below it for them.
    const std::uint64_t blank = p < kDigitsKeyed ? std::uint64_t{0xF} << (4 * p) : 0;
    keyed.resize(ids.size());
    std::size_t longer = 0;  // the numbers that take part in the next pass too
    for (std::size_t t = 0; t < ids.size(); ++t) {
      const std::uint32_t id = ids[t];
      const DistinctNumber& n = numbers[id];
      const Shape shape = shapes[id];
      if (shape.others == 0 || (shape.others == 1 && shape.other == p)) {
        const std::uint64_t key =
            (shape.digits | blank) | std::uint64_t{n.number.size()} << 56 | std::uint64_t{1} << 63;
        keyed[t] = {key * spread, id, 1};
      } else {
        const auto byte = static_cast<unsigned char>(n.number[n.number.size() - 1 - p]);
        keyed[t] = {HashSub(n.hash, terms[byte]) * spread, id, 0};
      }
      if (n.number.size() > p + 1) ids[longer++] = id;
      if (!pauses.Advance()) return false;
    }
    ids.resize(longer);
    SortByHash<64>(keyed, scratch, [](const Keyed& a, const Keyed& b) { return a.hash < b.hash; });
    for (auto run = keyed.begin(); run != keyed.end();) {
      auto run_end = run + 1;
      while (run_end != keyed.end() && run_end->hash == run->hash) ++run_end;
      // Most keys stand alone: their numbers are not even looked at.
      for (auto a = run; run_end - run > 1 && a != run_end; ++a) {
        for (auto b = a + 1; b != run_end; ++b) {
          if (a->exact != 0 || IsClassicPair(numbers[a->id].number, numbers[b->id].number)) {
            pairs.push_back({a->id, b->id});
          }
          if (!pauses.Advance()) return false;
        }
      }
      run = run_end;
    }
    weight = HashMul(weight, hash.Base());
  }
  return true;
}

}  // namespace

bool FindClassicPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                      DistinctPairs& pairs) {
  // Only numbers of one length can pair. Each number meets either the other numbers of its
  // length or its own positions one by one, whichever are fewer: many short numbers cost one
  // sort per position, a few long ones a few comparisons, and more long ones a walk of their
  // sorted order, which stays fast however alike they are.
  std::unordered_map<std::size_t, std::size_t> per_length;
  for (std::size_t id = 0; id < numbers.size(); ++id) ++per_length[numbers[id].number.size()];
  std::unordered_map<std::size_t, std::vector<std::uint32_t>> compared;
  BigArray<std::uint32_t> keyed;
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    const std::size_t length = numbers[id].number.size();
    const std::size_t others = per_length[length] - 1;
    if (others == 0) continue;
    if (others <= length) {
      compared[length].push_back(id);
    } else {
      keyed.push_back(id);
    }
  }
  if (!pauses.Advance(numbers.size())) return false;
  for (auto& [length, ids] : compared) {
    const bool searched =
        ids.size() <= kCompareAllAtMost
            ? TestEveryTwo(numbers, ids, IsClassicPair, pauses, pairs)
            : FindPairsBySortedWalk(numbers, hash, ids, length, Difference::kThere, pauses, pairs);
    if (!searched) return false;
  }
  return PairByBlankedPositions(numbers, hash, keyed, pauses, pairs);
}

}  // namespace orbisk
