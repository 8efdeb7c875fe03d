// The loaded list: `Numbers` and `Tails` of a run, held as views into one buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "big_buffer.h"
#include "line_offsets.h"
#include "line_tails.h"
#include "list_line.h"

namespace orbisk {

// The accepted lines of a list file, in file order, without line ends. Entry i is the number part
// `Number(i)` followed by the tail `Tail(i)`. The lines stay where the file's bytes were read, in
// one buffer, each followed by what came after it in the file (its line end, and the lines too
// short to load), so ten million lines cost the file's size plus five bytes a line.
class NumberList {
 public:
  std::size_t Count() const { return starts_.size(); }
  std::string_view Entry(std::size_t i) const {
    const std::uint64_t start = starts_[i];
    return {text_.data() + start, static_cast<std::size_t>(Limit(i) - tails_[i] - start)};
  }
  std::string_view Number(std::size_t i) const { return SplitListLine(Entry(i)).number; }
  std::string_view Tail(std::size_t i) const { return SplitListLine(Entry(i)).tail; }
  // Entry i followed by CR LF, as a result file holds it, straight from the buffer when the buffer
  // holds exactly that (the lines of a file with CR LF line ends, but for those before a dropped
  // line); otherwise empty. Such lines that follow each other in the list lie back to back.
  std::string_view LineWithCrLf(std::size_t i) const {
    if (tails_[i] != 2) return {};
    const std::uint64_t start = starts_[i];
    return {text_.data() + start, static_cast<std::size_t>(Limit(i) - start)};
  }

  // Empties the list and gives its memory back.
  void Clear() noexcept {
    text_.Release();
    starts_.Release();
    tails_.Release();
    end_ = 0;
  }

 private:
  friend class ListLoader;

  // Where what follows entry i ends: the next entry's start.
  std::uint64_t Limit(std::size_t i) const {
    return i + 1 < starts_.size() ? starts_[i + 1] : end_;
  }

  BigBuffer text_;
  LineOffsets starts_;
  LineTails tails_;  // a two-byte tail is always CR LF
  std::uint64_t end_ = 0;
};

}  // namespace orbisk
