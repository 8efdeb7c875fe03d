// What a progress sink does unless it says otherwise: rows of a kept result one by one,
// notices as status lines.
#include "engine/progress_sink.h"

#include "engine/found_rows.h"
#include "engine/pair_rows.h"
#include "engine/rated_rows.h"

namespace orbisk {

void ProgressSink::ShowNotice(std::string_view text) {
  SetStatusText(text);
}

void ProgressSink::AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t from,
                               std::size_t to) {
  rows->ForEach(from, to, [this](std::string_view row) { AddResultRow(row); });
}

void ProgressSink::AddRatedRows(const std::shared_ptr<const RatedRows>& rows, std::size_t from,
                                std::size_t to) {
  for (std::size_t row = from; row < to && row < rows->Count(); ++row)
    AddResultRow(rows->Text(row));
}

void ProgressSink::AddFoundRows(const std::shared_ptr<const FoundRows>& rows, std::size_t from,
                                std::size_t to) {
  for (std::size_t row = from; row < to && row < rows->Count(); ++row)
    AddResultRow(rows->Number(row));
}

}  // namespace orbisk
