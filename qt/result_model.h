// The result list's model: the cells of the window's rows, decoded only when shown.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>

#include "window/main_form.h"

namespace orbisk::qt {

// The columns and cells the window's rules give, over rows they keep. The view learns of new rows
// in one insertion per batch, so a million rows cost one signal per batch rather than one per row.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  ResultModel(const window::MainForm& form, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The view shows the first `rows` rows of the store: the rows beyond those shown so far are
  // inserted; fewer rows than shown means the store was emptied.
  void ShowRows(std::size_t rows);
  // The rules changed the columns (while the list is empty).
  void ShowColumns();
  // Every cell shown may hold another row's text.
  void ShowNewOrder();

 private:
  const window::MainForm& form_;
  int shown_ = 0;
  int columns_ = 1;
};

}  // namespace orbisk::qt
