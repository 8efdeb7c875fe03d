// What a progress sink does unless it says otherwise: rows of a pair result one by one.
#include "progress_sink.h"

#include "pair_rows.h"

namespace orbisk {

void ProgressSink::AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t from,
                               std::size_t to) {
  rows->ForEach(from, to, [this](std::string_view row) { AddResultRow(row); });
}

}  // namespace orbisk
