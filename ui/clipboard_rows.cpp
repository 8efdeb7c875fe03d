// Clipboard text of the result list: rows gathered as bytes, then decoded once.
#include "clipboard_rows.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cp1251_text.h"

namespace orbisk::ui {
namespace {

void AppendRows(const ResultModel& rows, int first, int last, std::string& bytes) {
  for (int row = first; row <= last; ++row) {
    bytes += rows.Row(row);
    bytes += "\r\n";
  }
}

}  // namespace

QString AllRowsText(const ResultModel& rows) {
  std::string bytes;
  AppendRows(rows, 0, rows.rowCount() - 1, bytes);
  return TextFromCp1251(bytes);
}

QString SelectedRowsText(const ResultModel& rows, const QItemSelection& selection) {
  // Ranges come in the order the user made them and may overlap after Ctrl and Shift clicks.
  std::vector<std::pair<int, int>> ranges;
  for (const QItemSelectionRange& range : selection)
    ranges.emplace_back(range.top(), range.bottom());
  std::sort(ranges.begin(), ranges.end());
  std::string bytes;
  int next = 0;
  for (auto [top, bottom] : ranges) {
    top = std::max(top, next);
    bottom = std::min(bottom, rows.rowCount() - 1);
    if (top > bottom) continue;
    AppendRows(rows, top, bottom, bytes);
    next = bottom + 1;
  }
  return TextFromCp1251(bytes);
}

}  // namespace orbisk::ui
