// The growth of an entry bitmap by a chunk's verdicts, and its stretches set or counted a word at
// a time.
#include "engine/entry_bitmap.h"

#include <algorithm>

namespace orbisk {

void EntryBitmap::AppendBits(std::size_t first, std::span<const std::uint64_t> bits,
                             std::size_t count) {
  words_.resize((first + count + kEntriesPerWord - 1) / kEntriesPerWord);
  const std::size_t word = first / kEntriesPerWord;
  const std::size_t shift = first % kEntriesPerWord;
  for (std::size_t k = 0; k < bits.size(); ++k) {
    words_[word + k] |= bits[k] << shift;
    if (shift != 0 && word + k + 1 < words_.size())
      words_[word + k + 1] |= bits[k] >> (kEntriesPerWord - shift);
  }
}

void EntryBitmap::SetFirst(std::size_t count) {
  const std::size_t whole = count / kEntriesPerWord;
  std::fill(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(whole), ~std::uint64_t{0});
  if (count % kEntriesPerWord != 0) words_[whole] |= BitOf(count) - 1;
}

std::size_t EntryBitmap::CountSet(std::size_t from, std::size_t to) const {
  std::size_t count = 0;
  while (from < to) {
    const std::size_t word = from / kEntriesPerWord;
    const std::size_t end = std::min(to, (word + 1) * kEntriesPerWord);
    std::uint64_t bits = words_[word] >> (from % kEntriesPerWord);
    if (end - from < kEntriesPerWord) bits &= (std::uint64_t{1} << (end - from)) - 1;
    count += static_cast<std::size_t>(std::popcount(bits));
    from = end;
  }
  return count;
}

}  // namespace orbisk
