// The main window's construction, its place on the screen and the window-level events: closing,
// Enter, dropped files.
#include "qt/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTableView>
#include <QUrl>
#include <vector>

#include "qt/program_icon.h"
#include "qt/window_look.h"
#include "window/window_fit.h"

namespace orbisk::qt {

MainWindow::MainWindow(const std::filesystem::path& program_file, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  // A fixed-size window with a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  ChooseListFile = [this](const window::ListFileQuestion& question) {
    return chooseListFileWithDialog(question);
  };
  ShowError = [this](const QString& caption, const QString& text) {
    QMessageBox::critical(this, caption, text);
  };
  OpenInFileManager = [](const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  };

  form_ = std::make_unique<window::MainForm>(*this, program_file);
  createControls();
  connectEvents();
  setUpKeyboardAndNames();
  form_->FormCreate();
}

// QWidget's destructor closes the window after form_ is gone, and the list's header asks its model
// for the headings as it hides: the list lets go of the model first.
MainWindow::~MainWindow() {
  ListView1()->setModel(nullptr);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (form_->CloseQuery()) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took: the rules say what it presses, by the control with the focus.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    form_->EnterPressed(FocusedControl());
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::ShowCentred() {
  // The frame is known only once the window is shown, where the system tells it at once; where it
  // tells it later, the window stands as far off centre as half the frame.
  adjustSize();
  FitTo(screen()->availableGeometry());
  const QSize before = frameGeometry().size();
  show();
  if (frameGeometry().size() != before) FitTo(screen()->availableGeometry());
}

void MainWindow::FitTo(const QRect& area) {
  // Qt's pixels are the layout's at every scale: the frame (with the menu bar) is what the window
  // adds around the layout's client area.
  const QSize outer = frameGeometry().size();
  const int client_height = window::ShortenedPlace(window::Control::Form1, list_shortening_).height;
  const window::WindowFit fit = window::FitToWorkArea(
      {area.x(), area.y(), area.width(), area.height()}, outer.width() - window::kClientArea.width,
      outer.height() - client_height, 96);
  shortenList(fit.shortening);
  move(fit.window.left, fit.window.top);
}

void MainWindow::shortenList(int shortening) {
  list_shortening_ = shortening;
  for (window::Control control :
       {window::Control::GroupBox4, window::Control::ListView1, window::Control::Panel3}) {
    const window::Place place = window::ShortenedPlace(control, shortening);
    Widget(control)->setGeometry(place.left, place.top, place.width, place.height);
  }
  const int status = window::LayoutOf(window::Control::StatusBar1).place.height;
  centralWidget()->setFixedSize(
      window::kClientArea.width,
      window::ShortenedPlace(window::Control::Form1, shortening).height - status);
  adjustSize();
}

namespace {

std::vector<std::filesystem::path> DroppedFiles(const QMimeData& data) {
  std::vector<std::filesystem::path> files;
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdU16String());
  }
  return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // The cursor shows at once whether the drop would be taken.
  if (form_->TakesFiles(DroppedFiles(*event->mimeData()))) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  form_->FilesDropped(DroppedFiles(*event->mimeData()));
  event->acceptProposedAction();
}

}  // namespace orbisk::qt
