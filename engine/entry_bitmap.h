// A set of list entries as one bit per entry: the verdicts of a scan, kept and read a word at a
// time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orbisk {

// Bit i % 64 of word i / 64 stands for entry i. Setting a bit writes its whole word, so another
// thread may read a word only once the writer has passed every entry in it.
class EntryBitmap {
 public:
  static constexpr std::size_t kEntriesPerWord = 64;

  // The bit of `entry` within its word.
  static constexpr std::uint64_t BitOf(std::size_t entry) {
    return std::uint64_t{1} << (entry % kEntriesPerWord);
  }

  // Room for `entries` entries, none of them set.
  explicit EntryBitmap(std::size_t entries = 0)
      : words_((entries + kEntriesPerWord - 1) / kEntriesPerWord) {}

  void Set(std::size_t entry) { words_[entry / kEntriesPerWord] |= BitOf(entry); }
  // Sets the first `count` entries.
  void SetFirst(std::size_t count);
  // How many of the entries from `from` up to `to` are set.
  std::size_t CountSet(std::size_t from, std::size_t to) const;
  bool IsSet(std::size_t entry) const {
    return (words_[entry / kEntriesPerWord] >> (entry % kEntriesPerWord) & 1) != 0;
  }

  // Makes room for the `count` entries from `first` on, the entries before it having room, and
  // sets those whose bit is set in `bits`: bit k for entry first + k, none past `count`.
  void AppendBits(std::size_t first, std::span<const std::uint64_t> bits, std::size_t count);

  // Calls visit(entry) for each entry that is set, in ascending order, until it returns false.
  template <class Visit>
  void ForEachSet(Visit&& visit) const {
    for (std::size_t word = 0; word < words_.size(); ++word) {
      for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
        if (!visit(word * kEntriesPerWord + bit)) return;
      }
    }
  }

 private:
  std::vector<std::uint64_t> words_;
};

}  // namespace orbisk
