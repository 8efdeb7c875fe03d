// The growth of an entry bitmap by a chunk's verdicts.
#include "engine/entry_bitmap.h"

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

}  // namespace orbisk
