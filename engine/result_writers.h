// A result file's entries written from the loaded stretch of a list, as a verdict bitmap says.
#pragma once

#include <cstddef>

#include "engine/entry_bitmap.h"
#include "engine/files/result_file.h"
#include "engine/number_list.h"

namespace orbisk {

// The entries of a bitmap that a result file takes: a search's matches, or the rest of its list.
enum class EntriesWith { BitSet, BitClear };

// Writes to `file` the entries from `from` (a word's start) to `until` of `bits` whose bit is as
// `which` says, entry i being entry i - `list_base` of `list` (which holds a stretch of the list
// from `list_base`, a word's start, on). Every entry before `until` must be whole: its line and
// what follows it found.
void WriteEntries(ResultFile& file, const NumberList& list, std::size_t list_base,
                  const EntryBitmap& bits, EntriesWith which, std::size_t from, std::size_t until);

}  // namespace orbisk
