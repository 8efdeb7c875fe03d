// The rows a rating result shows: taking the result over and writing one row out.
#include "engine/rated_rows.h"

#include <utility>

namespace orbisk {

RatedRows::RatedRows(NumberList& list, Matches& rated)
    : list_(std::move(list)), rated_(std::move(rated)) {
  list.Clear();
  rated.Clear();
}

std::string RatedRows::Text(std::size_t row) const {
  const std::string_view number = Number(row);
  const Rating rating = RateNumber(number);
  std::string text(number);
  text += '\t';
  text += ClassRowOf(rating.grade).caption;
  text += '\t';
  text += ScoreText(rating.score);
  text += '\t';
  text += RatingWhy(rating, number);
  return text;
}

}  // namespace orbisk
