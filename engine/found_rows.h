// The rows a single-number result shows: the entries a streamed run found, in list order.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/matches.h"
#include "engine/number_list.h"

namespace orbisk {

// Row k is the k-th entry found: a streamed run's list holds only the entries it found, all of
// them set in its matches, so a row costs nothing beyond the list the run kept anyway.
class FoundRows {
 public:
  // Takes the list of found entries and its matches over, leaving both empty.
  FoundRows(NumberList& list, Matches& found);

  std::size_t Count() const { return found_.Size(); }
  // The number part of row k, raw bytes.
  std::string_view Number(std::size_t row) const { return list_.Number(row); }

 private:
  NumberList list_;
  Matches found_;
};

}  // namespace orbisk
