// The result list's model: cells taken from the window's rules as the view paints them.
#include "qt/result_model.h"

namespace orbisk::qt {

ResultModel::ResultModel(const window::MainForm& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form), columns_(static_cast<int>(form.Columns().size())) {}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  // A cell shows its text whole in its tooltip too: reasons are often wider than their column.
  if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid() ||
      index.row() >= shown_ || index.column() >= columns_) {
    return {};
  }
  return QString::fromStdU16String(form_.CellText(static_cast<std::size_t>(index.row()),
                                                  static_cast<std::size_t>(index.column())));
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columns_) {
    return {};
  }
  const std::string_view caption = form_.Columns()[static_cast<std::size_t>(section)].caption;
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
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

void ResultModel::ShowColumns() {
  beginResetModel();
  columns_ = static_cast<int>(form_.Columns().size());
  endResetModel();
}

void ResultModel::ShowNewOrder() {
  if (shown_ > 0) emit dataChanged(index(0, 0), index(shown_ - 1, columns_ - 1), {Qt::DisplayRole});
}

}  // namespace orbisk::qt
