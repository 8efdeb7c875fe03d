// What a progress sink does unless it says otherwise: rows of a pair result one by one, notices as
// status lines.
#include "progress_sink.h"

#include "pair_rows.h"

namespace orbisk {

void ProgressSink::ShowNotice(std::string_view text) {
  SetStatusText(text);
}

void ProgressSink::AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t from,
                               std::size_t to) {
  rows->ForEach(from, to, [this](std::string_view row) { AddResultRow(row); });
}

}  // namespace orbisk
