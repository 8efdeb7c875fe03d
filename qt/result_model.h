// The result list's model: the rows of the window's row store, decoded only when shown.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>

#include "result_rows.h"

namespace orbisk::qt {

// One column, "Результат", over rows the window's rules keep. The view learns of new rows in one
// insertion per batch, so a million rows cost one signal per batch rather than one per row.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  ResultModel(const window::ResultRows& rows, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The view shows the first `rows` rows of the store: the rows beyond those shown so far are
  // inserted; fewer rows than shown means the store was emptied.
  void ShowRows(std::size_t rows);

 private:
  const window::ResultRows& rows_;
  int shown_ = 0;
};

}  // namespace orbisk::qt
