// The menus and the result list commands: copying rows, enabling the copy entries, choosing the
// list file, Exit and About.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

#include "about_window.h"
#include "clipboard_rows.h"
#include "main_window.h"
#include "result_model.h"

namespace orbisk::ui {
namespace {

// Creates the menus and carries out their commands. The helpers give every entry its object name,
// and createMenus() fills the fields that the enabling and click handlers use. Copy commands turn
// rows into text and pass it to PutOnClipboard, while the file choice goes through Button3 and the
// replaceable ChooseListFile into Edit2.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  // The entry in the bar is an action separate from the menu it opens, so it needs the name too.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The old content goes first, so an empty text leaves the clipboard empty. That is why the copy
// entries are disabled when there is nothing to copy.
void PutOnClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

}  // namespace

void TForm1::createMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = AddMenu(MainMenu1, "N1", QStringLiteral("Меню"));
  N5 = AddItem(N1, "N5", QStringLiteral("Выбрать файл"));
  N6 = AddSeparator(N1, "N6");
  N7 = AddItem(N1, "N7", QStringLiteral("Копировать все"));
  N8 = AddItem(N1, "N8", QStringLiteral("Копировать выделенное"));
  N9 = AddSeparator(N1, "N9");
  N10 = AddItem(N1, "N10", QStringLiteral("Выход"));
  N2 = AddMenu(MainMenu1, "N2", QStringLiteral("Помощь"));
  N11 = AddItem(N2, "N11", QStringLiteral("О программе"));

  // The list becomes the popup's parent, so it must exist before the menus are created.
  PopupMenu1 = new QMenu(ListView1);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N3 = AddItem(PopupMenu1, "N3", QStringLiteral("Копировать все"));
  N4 = AddItem(PopupMenu1, "N4", QStringLiteral("Копировать выделенное"));

  // Menus open as windows of their own and would not inherit the window's font.
  for (QMenu* menu : {N1, N2, PopupMenu1}) menu->setFont(font());
}

void TForm1::N3Click() {
  PutOnClipboard(AllRowsText(*result_rows_));
}

void TForm1::N4Click() {
  PutOnClipboard(SelectedRowsText(*result_rows_, ListView1->selectionModel()->selection()));
}

void TForm1::PopupMenu1Popup() {
  N3->setEnabled(result_rows_->rowCount() > 0);
  N4->setEnabled(ListView1->selectionModel()->hasSelection());
}

void TForm1::MainMenu1Change() {
  N7->setEnabled(result_rows_->rowCount() > 0);
  N8->setEnabled(ListView1->selectionModel()->hasSelection());
}

void TForm1::Button3Click() {
  const QString chosen = ChooseListFile();
  // A cancelled choice leaves the previous path in place.
  if (!chosen.isEmpty()) Edit2->setText(QDir::toNativeSeparators(chosen));
}

void TForm1::N5Click() {
  // click() does nothing on a disabled button, so the menu entry obeys the same lock as the
  // button.
  Button3->click();
}

void TForm1::N10Click() {
  QCoreApplication::quit();
}

void TForm1::N11Click() {
  if (Form2 == nullptr) return;
  // Puts the middle of one window over the middle of the other: with the main window centred at
  // (600, 400), a 176 × 211 dialog moves to (513, 295).
  Form2->move(frameGeometry().center() - Form2->rect().center());
  Form2->exec();
}

QString TForm1::chooseListFileWithDialog() {
  // Any name is accepted, an absent file too: the run reports it when it opens the list.
  QFileDialog dialog(this);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

}  // namespace orbisk::ui
