// The run's view of the window: what a front end implements to show a run and to stop it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/files/pause_sink.h"

namespace orbisk {

class FoundRows;
class PairRows;
class RatedRows;

// Texts (phase, counter, status) are UTF-8; result rows are raw list bytes (Windows-1251).
//
// Contract:
// - A run calls these only from the thread that called RunSearch, in the order its stages give;
//   nothing is called after RunSearch returns.
// - A run opens with ClearResultRows and several ProcessMessages before SetControlsEnabled(false):
//   the options are not locked yet at those pauses, so input handled there (a second Start) must
//   not begin a run inside the run.
// - SetControlsEnabled(false) comes once, before the list is read; SetControlsEnabled(true) comes
//   once as the run's last call, after a normal end, a Stop, a missing file, a refused range and
//   an error alike.
// - ProcessMessages is the only point where the front end may change the run: a Stop clears
//   RunState::Running there (StopRun), and the run sees it at its next look at the flag, so a few
//   more calls, rows among them, may come first. Rows added since the previous call may be
//   buffered and shown there.
// - The display stage of a pair result adds its rows with AddPairRows instead of AddResultRow:
//   each call adds the rows of `rows` from where the previous one ended, all from one PairRows.
// - The display stage of a rating result adds its rows with AddRatedRows in the same way, and that
//   of a single-number search with AddFoundRows.
// - While a run waits for the disk, ProcessMessages comes every 20 ms (kPauseStep in
//   pausing_work.h), so the window never freezes for long: during a slow read, and at the end of
//   the search or generator stage while the result files are brought to the disk and, once they
//   are in place, while the files they replaced are removed. The phase text and counter stay.
// - A Stop leaves the result files as they were when it is seen before they are put in place (at
//   the end of the search or generator stage, before the display stage), the status text
//   "Остановлено" (kStoppedStatus, set once the stage has wound up), and the rows already added.
//   One seen once they are in place ends the display stage and leaves the status text that
//   counts them.
// - An error is never passed to the sink: RunSearch returns it (RunOutcome) after freeing the
//   options, and the front end shows its message. It leaves the result files as ResultSet
//   describes, the status text as last set (which may already count the matches: a window then
//   shows FailureStatusText instead), and no rows.
class ProgressSink : public PauseSink {
 public:
  // The stage under way: "Загрузка", "Поиск", "Генерация" or "Оформление результата".
  virtual void SetPhaseText(std::string_view text) = 0;
  // How far the stage has come in words: lines loaded, matches found, rows shown of all.
  virtual void SetCounterText(std::string_view text) = 0;
  // The bar's range for the stage that begins, minimum <= maximum; positions then lie within it.
  virtual void SetBarRange(std::int64_t minimum, std::int64_t maximum) = 0;
  // How far the stage has come on the bar.
  virtual void SetBarPosition(std::int64_t position) = 0;
  // The status line; it stays until the next one, after the run's end too.
  virtual void SetStatusText(std::string_view text) = 0;
  // A line the user is to see whatever else is shown: that a set of result files a killed run left
  // half in place was made whole (RecoverResultFolder). It comes before the run touches its result
  // folder. By default it is the status line, until the run sets the next one.
  void ShowNotice(std::string_view text) override;
  // Empties the result list: the first call of every run.
  virtual void ClearResultRows() = 0;
  // Appends a row: a match's number part, or the empty row after a pair (its data() may be null).
  virtual void AddResultRow(std::string_view row) = 0;
  // Appends rows [from, to) of a pair result. By default each goes to AddResultRow; a sink may
  // instead keep `rows`, which holds the list and the pairs for as long as it is kept, and show
  // the rows from there.
  virtual void AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t from,
                           std::size_t to);
  // Appends rows [from, to) of a rating result. By default each goes to AddResultRow as its text
  // (RatedRows::Text); a sink may instead keep `rows` and show its columns from there.
  virtual void AddRatedRows(const std::shared_ptr<const RatedRows>& rows, std::size_t from,
                            std::size_t to);
  // Appends rows [from, to) of a single-number search. By default each goes to AddResultRow; a
  // sink may instead keep `rows` and show the rows from there.
  virtual void AddFoundRows(const std::shared_ptr<const FoundRows>& rows, std::size_t from,
                            std::size_t to);
  // Locks (false) or frees (true) the options, Start and the menus; when, see above.
  virtual void SetControlsEnabled(bool enabled) = 0;
  // A pause for the front end: show what was set, take the user's input, a Stop included.
  void ProcessMessages() override = 0;
  // Whether the display stage shows rows at all; read once, as it begins.
  virtual bool ShowResults() = 0;
};

}  // namespace orbisk
