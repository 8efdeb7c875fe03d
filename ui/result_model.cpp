// The result list's model: byte rows packed back to back, decoded row by row as the view paints.
#include "result_model.h"

#include <algorithm>
#include <limits>

#include "cp1251_text.h"

namespace orbisk::ui {

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_) return {};
  return TextFromCp1251(Row(index.row()));
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0) return {};
  return QStringLiteral("Результат");
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ResultModel::AppendRow(std::string_view bytes) {
  arena_.append(bytes);
  ends_.push_back(arena_.size());
}

void ResultModel::PublishRows() {
  // A view counts rows in int; rows beyond that stay in the arena unseen.
  const auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
  const int total = static_cast<int>(std::min(ends_.size(), limit));
  if (total == shown_) return;
  beginInsertRows({}, shown_, total - 1);
  shown_ = total;
  endInsertRows();
}

void ResultModel::Clear() {
  beginResetModel();
  std::string().swap(arena_);
  std::vector<std::size_t>().swap(ends_);
  shown_ = 0;
  endResetModel();
}

std::string_view ResultModel::Row(int row) const {
  const auto i = static_cast<std::size_t>(row);
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(arena_).substr(begin, ends_[i] - begin);
}

}  // namespace orbisk::ui
