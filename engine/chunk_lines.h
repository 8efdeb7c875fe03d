// The entries of a chunk of whole list lines, found and cleaned as a loaded list's are.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/list_line.h"

namespace orbisk {

// Bytes of a list that hold whole lines: each ends at an LF, but in the last chunk of the text,
// whose last line may end with the text. `raw_start` is the offset in the file of the first byte.
struct ChunkText {
  const char* bytes = nullptr;
  std::size_t size = 0;
  std::uint64_t raw_start = 0;
  bool last = false;
};

// The most entries `bytes` of a chunk hold: each with its LF takes kMinNumberLength + 1 bytes at
// least, and a last line needs no LF.
constexpr std::size_t MostEntries(std::size_t bytes) {
  return bytes / (kMinNumberLength + 1) + 1;
}

// Calls visit(entry, end) for each line of `chunk` that is loaded, in order: `entry` is the line
// without its LF and without any CR (a line holding a CR that does not end it is cleaned into
// `scratch`), and `end` the file offset of its LF, or of the text's end for a last line without
// one. A line is loaded when its part before the first ";" has at least kMinNumberLength bytes.
template <class Visit>
void ForEachEntry(const ChunkText& chunk, std::string& scratch, Visit&& visit) {
  const char* const text = chunk.bytes;
  const std::size_t size = chunk.size;
  std::size_t start = 0;    // the current line's start
  std::size_t crs = 0;      // the CRs in it, or fewer where there are more than one
  std::size_t last_cr = 0;  // the last of them
  const auto end_line = [&](std::size_t end) {
    std::string_view entry(text + start, end - start);
    if (crs == 1 && last_cr + 1 == end) {
      entry.remove_suffix(1);
    } else if (crs != 0) {
      scratch.clear();
      for (const char c : entry) {
        if (c != '\r') scratch.push_back(c);
      }
      entry = scratch;
    }
    crs = 0;
    start = end + 1;
    if (entry.size() < kMinNumberLength) return;
    for (std::size_t k = 0; k < kMinNumberLength; ++k) {
      if (entry[k] == ';') return;
    }
    visit(entry, chunk.raw_start + end);
  };
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; size - at >= 16; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
    auto in_block = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
    // The CRs of a line are counted before its LF ends it, as one or more than one: all that
    // tells a line with a CR before its LF from one to clean.
    const auto count_crs = [&](unsigned those) {
      if (those == 0) return;
      crs += (those & (those - 1)) == 0 ? 1 : 2;
      last_cr = at + 31 - static_cast<std::size_t>(std::countl_zero(those));
    };
    for (; lfs != 0; lfs &= lfs - 1) {
      const auto bit = static_cast<unsigned>(std::countr_zero(lfs));
      count_crs(in_block & ((1u << bit) - 1));
      in_block &= ~((2u << bit) - 1);
      end_line(at + bit);
    }
    count_crs(in_block);
  }
#endif
  for (; at < size; ++at) {
    if (text[at] == '\r') {
      ++crs;
      last_cr = at;
    } else if (text[at] == '\n') {
      end_line(at);
    }
  }
  if (chunk.last && start < size) end_line(size);
}

}  // namespace orbisk
