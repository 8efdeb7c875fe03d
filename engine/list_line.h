// One line of a number list: its number part and its tail.
#pragma once

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbisk {

// The shortest number part a list line must have to be loaded.
inline constexpr std::size_t kMinNumberLength = 5;

struct SplitLine {
  bool accepted = false;    // the number part has at least kMinNumberLength bytes
  std::string_view number;  // bytes before the first ";", or the whole line
  std::string_view tail;    // from the first ";" on, that ";" included; empty without one
};

// Where the line's first ";" is, or its size when it holds none. Most number parts are a few
// bytes long: a short look here, at sixteen bytes at once where the line has them, comes before a
// call to memchr.
inline std::size_t FirstSemicolon(std::string_view line) {
  constexpr std::size_t kFirstBytes = 16;
  const std::size_t looked = line.size() < kFirstBytes ? line.size() : kFirstBytes;
  std::size_t k = 0;
#if defined(__SSE2__)
  if (looked == kFirstBytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data()));
    const auto semicolons =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(';'))));
    if (semicolons != 0) return static_cast<std::size_t>(__builtin_ctz(semicolons));
    k = kFirstBytes;
  }
#endif
  for (; k < looked; ++k) {
    if (line[k] == ';') return k;
  }
  if (looked == line.size()) return looked;
  const void* semicolon = std::memchr(line.data() + looked, ';', line.size() - looked);
  return semicolon == nullptr
             ? line.size()
             : static_cast<std::size_t>(static_cast<const char*>(semicolon) - line.data());
}

// Splits a line (line end removed) at its first ";", wherever it stands.
inline SplitLine SplitListLine(std::string_view line) {
  const std::size_t split = FirstSemicolon(line);
  return {split >= kMinNumberLength, line.substr(0, split), line.substr(split)};
}

// The bytes of an entry before its first ";", or the whole entry when it holds none.
inline std::string_view NumberPart(std::string_view entry) {
  return SplitListLine(entry).number;
}

}  // namespace orbisk
