// The cells of a result row, worked out from the number each time one is drawn or copied.
#include "window/result_columns.h"

#include <iterator>

#include "patterns/rating.h"
#include "window/cp1251_text.h"
#include "window/utf8_text.h"

namespace orbisk::window {
namespace {

// Takes the rating already worked out, so that a caller writing several cells of a row rates its
// number once. Appends to `text` without clearing it.
void AppendRatingCell(std::string_view number, const Rating& rating, std::size_t column,
                      std::u16string& text) {
  switch (column) {
    case kNumberColumn:
      AppendUtf16FromCp1251(number, text);
      break;
    case kClassColumn:
      AppendUtf16FromUtf8(ClassRowOf(rating.grade).caption, text);
      break;
    case kScoreColumn:
      AppendUtf16FromUtf8(ScoreText(rating.score), text);
      break;
    case kWhyColumn:
      AppendUtf16FromUtf8(RatingWhy(rating, number), text);
      break;
    // A column beyond the four adds nothing and leaves `text` as it was.
    default:
      break;
  }
}

}  // namespace

void AppendCellText(std::string_view number, bool rating, std::size_t column,
                    std::u16string& text) {
  if (!rating) {
    if (column == 0) AppendUtf16FromCp1251(number, text);
    return;
  }
  // Nothing is kept between calls: asking for all four cells of a row rates its number four times.
  AppendRatingCell(number, RateNumber(number), column, text);
}

void AppendCopiedRow(std::string_view number, bool rating, std::u16string& text) {
  if (!rating) {
    AppendUtf16FromCp1251(number, text);
  } else {
    const Rating rated = RateNumber(number);
    for (std::size_t column = 0; column < std::size(kRatingColumns); ++column) {
      // The tab goes before each cell but the first, so four cells get three tabs and none trails.
      if (column > 0) text += u'\t';
      AppendRatingCell(number, rated, column, text);
    }
  }
  // Added for both kinds of row, so CopyRows can append row after row to one string.
  text += u"\r\n";
}

}  // namespace orbisk::window
