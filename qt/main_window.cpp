// The main window's construction and the window-level events: closing, Enter, dropped files.
#include "main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include "program_icon.h"
#include "window_look.h"

namespace orbisk::qt {

TForm1::TForm1(const std::filesystem::path& program_file, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  // A fixed-size window with a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  ChooseListFile = [this] { return chooseListFileWithDialog(); };
  ShowError = [this](const QString& message) {
    QMessageBox::critical(this, QStringLiteral("Orbisk"), message);
  };

  form_ = std::make_unique<window::MainForm>(*this, program_file);
  createControls();
  connectEvents();
  setUpKeyboardAndNames();
  form_->FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event) {
  if (form_->CloseQuery()) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Start is the default button, as in a dialog: Enter that no control took starts a run.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    form_->EnterPressed();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  const auto urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const auto urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return;
  form_->ListFileGiven(std::filesystem::path(urls.first().toLocalFile().toStdU16String()));
  event->acceptProposedAction();
}

}  // namespace orbisk::qt
