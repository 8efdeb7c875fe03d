// The main window's construction, creation handler and window-level events.
#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>

#include "program_icon.h"
#include "window_look.h"

namespace orbisk::ui {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Orbisk 2.0"));
  // A fixed-size window with a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  setWindowIcon(ProgramIcon());
  ChooseListFile = [this] { return chooseListFileWithDialog(); };
  ShowRunError = [this](const QString& message) { showRunErrorInMessageBox(message); };

  createOptionControls();
  createCategoryControls();
  createInputControls();
  createOutputControls();
  createStatusBar();
  createMenus();
  connectHandlers();
  setUpKeyboardAndNames();
  fixClientSize();
  FormCreate();
}

void TForm1::FormCreate() {
  UpdateVariantLists();
  InitRunState(state_, QCoreApplication::applicationFilePath().toStdString());
  MainMenu1Change();
}

void TForm1::connectHandlers() {
  const auto on_checked = [this](QRadioButton* radio, void (TForm1::*handler)()) {
    connect(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  on_checked(RadioButton1, &TForm1::RadioButton1Click);
  on_checked(RadioButton2, &TForm1::RadioButton1Click);
  for (QRadioButton* radio : categoryRadios()) on_checked(radio, &TForm1::RadioButton3Click);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(N3, &QAction::triggered, this, &TForm1::N3Click);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);
  connect(N5, &QAction::triggered, this, &TForm1::N5Click);
  connect(N7, &QAction::triggered, this, &TForm1::N3Click);
  connect(N8, &QAction::triggered, this, &TForm1::N4Click);
  connect(N10, &QAction::triggered, this, &TForm1::N10Click);
  connect(N11, &QAction::triggered, this, &TForm1::N11Click);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
  // The selection may have changed since the menu last changed: refresh before it opens, so it
  // never offers a copy that would empty the clipboard.
  connect(N1, &QMenu::aboutToShow, this, &TForm1::MainMenu1Change);
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
}

void TForm1::fixClientSize() {
  // The client area, 479 × 555 below the menu bar, is the options and output above the status bar.
  centralWidget()->setFixedSize(479, 555 - StatusBar1->height());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The run is one long call of Button1Click: the program may end only after it has returned.
  if (in_run_) {
    close_requested_ = true;
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Start is the default button, as in a dialog: Enter that no control took starts a run.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      Button1->isEnabled()) {
    Button1->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace orbisk::ui
