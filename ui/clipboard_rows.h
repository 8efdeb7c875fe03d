// The text the copy commands put on the clipboard: result rows, each followed by CR LF.
#pragma once

#include <QItemSelection>
#include <QString>

#include "result_model.h"

namespace orbisk::ui {

// Every shown row in list order.
QString AllRowsText(const ResultModel& rows);

// The selected rows in list order, whatever order they were selected in; each row once.
QString SelectedRowsText(const ResultModel& rows, const QItemSelection& selection);

}  // namespace orbisk::ui
