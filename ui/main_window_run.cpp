// Start and Stop: one run of the search inside the Start handler, the window as its sink.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "main_window.h"
#include "run_search.h"
#include "window_sink.h"

namespace orbisk::ui {

void TForm1::Button1Click() {
  // Start stays enabled until the run locks the options, after its first pauses: a second click
  // arriving in one of them must not begin a run inside the run.
  if (in_run_) return;
  const RunSettings settings = ReadRunSettings();
  WindowSink sink(*this);
  in_run_ = true;
  const RunOutcome outcome = RunSearch(state_, settings, sink);
  in_run_ = false;
  // The run has freed the window already; the report comes after, so it never blocks a run. The
  // status bar no longer reads as if the run went well, the message box says the rest.
  if (outcome.end == RunEnd::Failed) {
    const std::string_view failure = FailureStatusText(outcome.error);
    StatusPanel1->setText(
        QString::fromUtf8(failure.data(), static_cast<qsizetype>(failure.size())));
    ShowRunError(QString::fromStdString(outcome.message));
  }
  if (close_requested_) close();
}

void TForm1::Button2Click() {
  StopRun(state_);
}

void TForm1::showRunErrorInMessageBox(const QString& message) {
  QMessageBox::critical(this, QStringLiteral("Orbisk"), message);
}

}  // namespace orbisk::ui
