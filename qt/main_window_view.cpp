// What the window's rules tell the Qt window: control states, texts, rows, and the toolkit's
// services (event loop, file dialog, clipboard, message box, About window).
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include "qt/about_window.h"
#include "qt/main_window.h"
#include "qt/result_model.h"
#include "window/main_layout.h"

namespace orbisk::qt {
namespace {

using window::Control;
using window::Kind;

// Carries out what the rules ask of the window. A control's kind in the layout decides where it is
// found: widgets through Widget(), menus through Menu(), menu entries through Action(). Texts come
// in as UTF-8 and paths as std::filesystem paths, and both are turned into QString at this border.
// The result list gets no cells pushed to it: it is told of a new row count, new columns or a new
// order, and list_model_ then fetches cells from the rules.
Kind KindOf(Control control) {
  return window::LayoutOf(control).kind;
}

bool IsMenu(Kind kind) {
  return kind == Kind::MainMenu || kind == Kind::Menu || kind == Kind::MenuItem ||
         kind == Kind::Separator || kind == Kind::PopupMenu;
}

}  // namespace

// Changes made here are the rules' own: signals are blocked, so that the window does not report
// them back as if the user had made them.

void MainWindow::SetEnabled(Control control, bool enabled) {
  const Kind kind = KindOf(control);
  if (kind == Kind::Window || kind == Kind::Separator) return;
  if (kind == Kind::Menu || kind == Kind::MenuItem) {
    Action(control)->setEnabled(enabled);
  } else if (kind == Kind::PopupMenu) {
    Menu(control)->setEnabled(enabled);
  } else {
    // The menu bar is a widget and so takes this branch, unlike the menus and entries in it.
    QSignalBlocker blocker(Widget(control));
    Widget(control)->setEnabled(enabled);
  }
}

void MainWindow::SetChecked(Control control, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(Widget(control));
  if (button == nullptr) return;
  QSignalBlocker blocker(button);
  // A radio of an exclusive group cannot be unchecked directly; the rules check another after.
  const bool exclusive = button->autoExclusive();
  if (!checked) button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
  // With the signals blocked the toggled handler does not run, so the focus policy is renewed
  // here. A neighbour that this call unchecks is not blocked: its own handler renews its policy
  // and, being unchecked, reports nothing.
  if (KindOf(control) == Kind::RadioButton) KeepTabOnTheChecked(button);
}

void MainWindow::SetVisible(Control control, bool visible) {
  const Kind kind = KindOf(control);
  if (kind == Kind::Window || IsMenu(kind)) return;  // shown by the program and by the user
  Widget(control)->setVisible(visible);
}

void MainWindow::SetText(Control control, std::string_view text) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Menus and their entries have no widget filed under their id, so their branches must not use
  // this pointer.
  QWidget* widget = Widget(control);
  switch (KindOf(control)) {
    case Kind::Window:
      setWindowTitle(shown);
      break;
    case Kind::Menu:
      Menu(control)->setTitle(shown);
      break;
    case Kind::MenuItem:
      Action(control)->setText(shown);
      break;
    case Kind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(shown);
      break;
    case Kind::RadioButton:
    case Kind::CheckBox:
    case Kind::Button:
      static_cast<QAbstractButton*>(widget)->setText(shown);
      break;
    case Kind::Label:
      static_cast<QLabel*>(widget)->setText(shown);
      break;
    case Kind::Edit:
    case Kind::TextBox: {
      QSignalBlocker blocker(widget);
      static_cast<QLineEdit*>(widget)->setText(shown);
      break;
    }
    case Kind::StatusBar:
      status_panel1_->setText(shown);
      break;
    default:
      break;
  }
}

void MainWindow::SetItem(Control control, int item) {
  auto* combo = qobject_cast<QComboBox*>(Widget(control));
  if (combo == nullptr) return;
  QSignalBlocker blocker(combo);
  combo->setCurrentIndex(item);
}

void MainWindow::SetToolTip(Control control, std::string_view text) {
  Widget(control)->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void MainWindow::Focus(Control control) {
  // In a window that is not active, the focus waits there until it is.
  Widget(control)->setFocus(Qt::OtherFocusReason);
}

// focusWidget() remembers the window's focus even while another window is active. The answer is
// empty when nothing has the focus, or when it is on a widget that the layout does not list.
std::optional<Control> MainWindow::FocusedControl() {
  QWidget* focused = focusWidget();
  for (const window::ControlLayout& row : window::MainLayout()) {
    if (row.kind != Kind::Window && focused != nullptr && Widget(row.id) == focused) return row.id;
  }
  return std::nullopt;
}

void MainWindow::SetBarStep(int step) {
  static_cast<QProgressBar*>(Widget(Control::ProgressBar1))->setValue(step);
}

void MainWindow::ShowRowCount(std::size_t rows) {
  // With 100 rows shown, 250 inserts rows 100 to 249 and keeps the selection; a later 0 resets the
  // model, and the selection goes with it.
  list_model_->ShowRows(rows);
}

bool MainWindow::HasSelectedRows() {
  return ListView1()->selectionModel()->hasSelection();
}

// Both ends are inclusive: rows 3 to 5 give {3, 5}, and row 7 alone gives {7, 7}. Ranges come as
// the selection model holds them, not sorted from top to bottom.
std::vector<window::RowRange> MainWindow::SelectedRows() {
  std::vector<window::RowRange> ranges;
  for (const QItemSelectionRange& range : ListView1()->selectionModel()->selection()) {
    ranges.push_back(
        {static_cast<std::size_t>(range.top()), static_cast<std::size_t>(range.bottom())});
  }
  return ranges;
}

void MainWindow::SelectAllRows() {
  ListView1()->selectAll();
}

// The columns passed are not read: the model and placeColumns both ask form_ for them, so the
// rules must have changed them before this call. The model goes first, since the header takes its
// number of sections from it.
void MainWindow::ShowColumns(std::span<const window::ResultColumn>) {
  list_model_->ShowColumns();
  placeColumns();
}

void MainWindow::ShowRowOrder(std::optional<window::ColumnOrder> order) {
  // A selection is kept by position, so after a new order it would mark other rows than those the
  // user chose.
  ListView1()->clearSelection();
  list_model_->ShowNewOrder();
  markOrder(order);
}

void MainWindow::ProcessMessages() {
  // Waiting clicks and keys are handled here too, so the rules can be called again before this
  // returns.
  QCoreApplication::processEvents();
}

std::optional<std::filesystem::path> MainWindow::PickListFile(
    const window::ListFileQuestion& question) {
  const QString chosen = ChooseListFile(question);
  if (chosen.isEmpty()) return std::nullopt;
  // Through UTF-16: a path made from 8-bit text would be read in the ANSI code page on Windows.
  return std::filesystem::path(chosen.toStdU16String());
}

bool MainWindow::PutOnClipboard(std::u16string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  return true;
}

bool MainWindow::OpenFolder(const std::filesystem::path& folder) {
  return OpenInFileManager(QString::fromStdU16String(folder.u16string()));
}

void MainWindow::ShowMessage(std::string_view caption, std::string_view text) {
  ShowError(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void MainWindow::ShowAbout() {
  if (about_ == nullptr) return;
  // Lays one centre over the other: a frame centre of (400, 300) and an About window of 200 by
  // 100, whose own centre is (99, 49), put its corner at (301, 251).
  about_->move(frameGeometry().center() - about_->rect().center());
  about_->exec();
}

void MainWindow::EndProgram() {
  close();
}

QString MainWindow::chooseListFileWithDialog(const window::ListFileQuestion& question) {
  QFileDialog dialog(this);
  dialog.setFileMode(question.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDirectory(QString::fromStdU16String(question.folder.u16string()));
  QStringList filters;
  for (const window::FileFilter& filter : question.filters) {
    // "*.*" would hide the files without a dot here: every file is "*".
    const std::string_view pattern = filter.pattern.empty() ? "*" : filter.pattern;
    // Qt reads the patterns from the parentheses: a caption Lists with *.txt becomes Lists
    // (*.txt), and without a pattern Lists (*).
    filters << QString::fromUtf8(filter.caption.data(),
                                 static_cast<qsizetype>(filter.caption.size())) +
                   QStringLiteral(" (") +
                   QString::fromLatin1(pattern.data(), static_cast<qsizetype>(pattern.size())) +
                   QStringLiteral(")");
  }
  dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

}  // namespace orbisk::qt
