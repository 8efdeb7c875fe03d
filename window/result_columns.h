// The result list's columns: one for the rows of most runs, four for a rating's, and the text of
// each cell.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "window/main_layout.h"

namespace orbisk::window {

struct ResultColumn {
  std::string_view caption;  // the heading, UTF-8
  int width;                 // pixels at 96 DPI; a list's columns fill kResultColumnWidth
  bool sorts;                // a click on the heading sorts the rows by this column
};

inline constexpr ResultColumn kPlainColumns[] = {{kResultColumn, kResultColumnWidth, false}};

// A rating's rows: the number as the list holds it, then what the rating says of it.
enum RatingColumn : std::size_t { kNumberColumn, kClassColumn, kScoreColumn, kWhyColumn };
inline constexpr ResultColumn kRatingColumns[] = {
    {"Номер", 76, true}, {"Класс", 72, true}, {"Баллы", 64, true}, {"Почему", 229, true}};

static_assert(kRatingColumns[0].width + kRatingColumns[1].width + kRatingColumns[2].width +
                      kRatingColumns[3].width ==
                  kResultColumnWidth,
              "a rating's columns take the width of the one column of other runs");

// The column the rows are sorted by, and whether its greater values come first.
struct ColumnOrder {
  std::size_t column = 0;
  bool descending = false;
};

// The columns of a run's rows: a rating's four, or the one of any other run.
inline std::span<const ResultColumn> ColumnsOf(bool rating) {
  if (rating) return kRatingColumns;
  return kPlainColumns;
}

// Appends the text of cell `column` of a row whose bytes are `number` (Windows-1251): the bytes
// decoded for a plain row and for a rating's "Номер", the rating's class, score or reasons for the
// others.
void AppendCellText(std::string_view number, bool rating, std::size_t column, std::u16string& text);

// The row as a copy puts it on the clipboard: its cells separated by tabs, then CR LF.
void AppendCopiedRow(std::string_view number, bool rating, std::u16string& text);

}  // namespace orbisk::window
