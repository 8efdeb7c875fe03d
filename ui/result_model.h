// The rows of the result list: raw Windows-1251 bytes in one arena, decoded only when shown.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk::ui {

// One column, "Результат". Rows arrive one by one from the run but reach the view in batches, so
// a million rows cost one insertion per batch rather than one per row.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Keeps a copy of the row's bytes; the view learns of it at the next PublishRows.
  void AppendRow(std::string_view bytes);
  // Shows every row appended since the last call, in one insertion.
  void PublishRows();
  // Removes every row, those not yet published too, and gives the memory back.
  void Clear();
  // Bytes of a shown row.
  std::string_view Row(int row) const;

 private:
  std::string arena_;
  std::vector<std::size_t> ends_;  // ends_[i]: offset in arena_ just past row i
  int shown_ = 0;
};

}  // namespace orbisk::ui
