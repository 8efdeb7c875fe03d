// The loaded list: `Numbers` and `Tails` of a run, held as views into one buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/big_buffer.h"
#include "engine/line_offsets.h"
#include "engine/line_tails.h"
#include "engine/list_line.h"

namespace orbisk {

// The accepted lines of a list file, in file order, without line ends. Entry i is the number part
// `Number(i)` followed by the tail `Tail(i)`. The lines stay where the file's bytes were read, in
// one buffer, each followed by what came after it in the file (its line end, and the lines too
// short to load), so ten million lines cost the file's size plus five bytes a line. A run that
// streams its list keeps only copies of the entries it found here (Append, AppendLines).
class NumberList {
 public:
  std::size_t Count() const { return starts_.size(); }
  std::string_view Entry(std::size_t i) const {
    const std::uint64_t start = starts_[i];
    return {text_.data() + start, static_cast<std::size_t>(Limit(i) - tails_[i] - start)};
  }
  std::string_view Number(std::size_t i) const { return SplitListLine(Entry(i)).number; }
  std::string_view Tail(std::size_t i) const { return SplitListLine(Entry(i)).tail; }
  // Entries read far out of list order each miss the cache: asking for entry i's offsets some
  // entries ahead, and for its bytes once the offsets are there, lets those misses overlap.
  void PrefetchPlace(std::size_t i) const {
    starts_.Prefetch(i);
    starts_.Prefetch(i + 1);
    tails_.Prefetch(i);
  }
  void PrefetchBytes(std::size_t i) const { __builtin_prefetch(text_.data() + starts_[i]); }
  // Adds an entry after the last one, followed by CR LF: a list of copied entries, such as the rows
  // a streamed run found.
  void Append(std::string_view entry) {
    const std::uint64_t start = end_;
    text_.Reserve(start + entry.size() + 2);
    char* const to = text_.data() + start;
    std::memcpy(to, entry.data(), entry.size());
    to[entry.size()] = '\r';
    to[entry.size() + 1] = '\n';
    starts_.push_back(start);
    tails_.push_back(2);
    end_ = start + entry.size() + 2;
  }

  // Adds entries after the last one: `lines` holds them back to back, each followed by CR LF, entry
  // k starting at starts[k].
  void AppendLines(std::string_view lines, std::span<const std::size_t> starts) {
    text_.Reserve(end_ + lines.size());
    if (!lines.empty()) std::memcpy(text_.data() + end_, lines.data(), lines.size());
    for (const std::size_t start : starts) {
      starts_.push_back(end_ + start);
      tails_.push_back(2);
    }
    end_ += lines.size();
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
  LineTails tails_;
  std::uint64_t end_ = 0;
};

}  // namespace orbisk
