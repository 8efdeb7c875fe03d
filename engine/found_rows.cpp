// Taking a single-number result over for the rows it shows.
#include "engine/found_rows.h"

#include <utility>

namespace orbisk {

FoundRows::FoundRows(NumberList& list, Matches& found)
    : list_(std::move(list)), found_(std::move(found)) {
  list.Clear();
  found.Clear();
}

}  // namespace orbisk
