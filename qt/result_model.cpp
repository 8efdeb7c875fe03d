// The result list's model: rows taken from the store as the view paints them.
#include "result_model.h"

#include "cp1251_text.h"
#include "main_layout.h"

namespace orbisk::qt {

ResultModel::ResultModel(const window::ResultRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_) return {};
  return QString::fromStdU16String(
      window::Utf16FromCp1251(rows_.Row(static_cast<std::size_t>(index.row()))));
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0) return {};
  return QString::fromUtf8(window::kResultColumn.data(),
                           static_cast<qsizetype>(window::kResultColumn.size()));
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ResultModel::ShowRows(std::size_t rows) {
  const auto total = static_cast<int>(rows);  // the store shows no more than int counts
  if (total < shown_) {
    beginResetModel();
    shown_ = total;
    endResetModel();
  } else if (total > shown_) {
    beginInsertRows({}, shown_, total - 1);
    shown_ = total;
    endInsertRows();
  }
}

}  // namespace orbisk::qt
