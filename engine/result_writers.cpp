// Entries of a stretch of the list written to a result file, runs of CR LF lines in one copy.
#include "engine/result_writers.h"

#include <bit>
#include <cstdint>
#include <string_view>

namespace orbisk {

// Entries that lie back to back in the list's buffer, each followed by CR LF, go out as one run of
// bytes: in a file with CR LF line ends, most of a file that takes most of the list. The bitmaps
// of the output and of such lines are walked a word at a time, and each stretch of entries taken
// that the buffer holds with CR LF costs one look, whatever its length.
void WriteEntries(ResultFile& file, const NumberList& list, std::size_t list_base,
                  const EntryBitmap& bits, EntriesWith which, std::size_t from, std::size_t until) {
  constexpr std::size_t kPerWord = EntryBitmap::kEntriesPerWord;
  const char* run = nullptr;
  std::size_t run_size = 0;
  const auto flush = [&] {
    if (run_size != 0) file.AppendLines({run, run_size});
    run_size = 0;
  };
  for (std::size_t first = from; first < until; first += kPerWord) {
    std::uint64_t taken = which == EntriesWith::BitSet ? bits.WordAt(first) : ~bits.WordAt(first);
    if (until - first < kPerWord) taken &= (std::uint64_t{1} << (until - first)) - 1;
    if (taken == 0) continue;
    const std::size_t local = first - list_base;
    const std::uint64_t with_cr_lf = taken & list.CrLfLines(local);
    while (taken != 0) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(taken));
      if ((with_cr_lf >> bit & 1) == 0) {
        flush();
        file.Append(list.Entry(local + bit));
        taken &= taken - 1;
        continue;
      }
      // The stretch of entries from `bit` on that are taken and held with CR LF.
      const std::uint64_t after = ~(with_cr_lf >> bit);
      const std::size_t length =
          after == 0 ? kPerWord - bit : static_cast<std::size_t>(std::countr_zero(after));
      const std::string_view lines = list.LinesWithCrLf(local + bit, local + bit + length - 1);
      if (run_size != 0 && lines.data() == run + run_size) {
        run_size += lines.size();
      } else {
        flush();
        run = lines.data();
        run_size = lines.size();
      }
      taken = bit + length == kPerWord ? 0 : taken & (~std::uint64_t{0} << (bit + length));
    }
  }
  flush();
}

}  // namespace orbisk
