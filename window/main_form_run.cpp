// Start and Stop: one run of the search inside the Start handler, and closing while it goes on.
#include "engine/run_search.h"
#include "window/main_form.h"
#include "window/window_sink.h"

namespace orbisk::window {

void MainForm::Button1Click() {
  // Start stays enabled until the run locks the options, after its first pauses: a second click
  // arriving in one of them must not begin a run inside the run.
  if (in_run_) return;
  const RunSettings settings = ReadRunSettings();
  // A refusal says why the last Start ran nothing; it would read as this run's. A range refused
  // again sets its text anew before the run ends.
  if (refusal_shown_) SetText(Control::StatusBar1, "");
  WindowSink sink(*this);
  rating_run_ = settings.category == Category::Rating;
  in_run_ = true;
  const RunOutcome outcome = RunSearch(run_state_, settings, sink);
  in_run_ = false;
  refusal_shown_ = outcome.end == RunEnd::BadRange;
  // The run has freed the window already; the report comes after, so it never holds a run up. The
  // status bar no longer reads as if the run went well; the message box says the rest.
  if (outcome.end == RunEnd::Failed) {
    SetText(Control::StatusBar1, FailureStatusText(outcome.error));
    ShowError(outcome.message);
  }
  if (close_requested_) view_.EndProgram();
}

void MainForm::Button2Click() {
  StopRun(run_state_);
}

bool MainForm::CloseQuery() {
  // The run is one long call of Button1Click: the program may end only after it has returned.
  if (!in_run_) return true;
  close_requested_ = true;
  return false;
}

}  // namespace orbisk::window
