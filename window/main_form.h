// What the main window does, whatever draws it: the state of its controls and the steps of each
// of its handlers, over a WindowView.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_settings.h"
#include "engine/run_state.h"
#include "window/coarse_clock.h"
#include "window/controls.h"
#include "window/result_columns.h"
#include "window/result_order.h"
#include "window/result_rows.h"
#include "window/window_view.h"

namespace orbisk::window {

struct ControlState {
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  std::string text;  // UTF-8
  int item = 0;      // a drop-down's chosen item; ProgressBar1's step
};

// The state of every control lives here and reaches the view only as changes; the view reports
// what the user did through the methods under "Events". Handlers keep their designer names.
class MainForm {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // `view` must have built its controls from MainLayout(); it learns their state at FormCreate.
  MainForm(WindowView& view, std::filesystem::path program_file);

  // Events, as the window reports them. Events of a control that is disabled or hidden, or that
  // lies in one, are ignored, as they would be from a real click.
  void Clicked(Control control);  // a button or a menu entry
  void RadioChecked(Control radio);
  void CheckBoxChanged(Control box, bool checked);
  void ItemChosen(Control drop_down, int item);
  void TextTyped(Control edit, std::string_view text);
  void MenuOpening(Control menu);  // N1 or PopupMenu1, before it shows
  // Enter that no control took, with the control holding the focus (nothing for none): a focused
  // button that Enter presses is pressed, Start otherwise, as the layout's EnterKey says.
  void EnterPressed(std::optional<Control> focused);
  void EscapePressed();  // Stop, while a run goes on
  void SelectAllKey();   // Ctrl+A in the result list
  void CopyKey();        // Ctrl+C in the result list: the selected rows
  // A click on the heading of column `column` of the result list: a rating's rows are sorted by
  // it (ResultOrder says how), once the run that gave them has ended.
  void HeadingClicked(std::size_t column);
  // A list file from the command line or dropped on the window, taken as if chosen with "...".
  void ListFileGiven(const std::filesystem::path& file);
  // The program's arguments after its own name: the first, when there is one and it is not
  // empty, is the list file; the others are not used.
  void ProgramArguments(const std::vector<std::filesystem::path>& arguments);
  // Files dropped on the window, taken as TakesFiles says.
  void FilesDropped(const std::vector<std::filesystem::path>& files);
  // Whether files dropped now would be taken: one file is the list file while the list file can
  // be chosen; several are refused, as it is not plain which the user meant. A window may show a
  // refusing drop cursor while they are dragged.
  bool TakesFiles(const std::vector<std::filesystem::path>& files) const;
  // The user asks to close the window: false while a run goes on, which then ends the program
  // once it has returned.
  bool CloseQuery();

  // Handlers and routines of the window.
  void FormCreate();
  void RadioButton1Click();
  void RadioButton3Click();
  void UpdateVariantLists();
  void SetControlsEnabled(bool enabled);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void N3Click();
  void N4Click();
  void PopupMenu1Popup();
  void MainMenu1Change();
  void N5Click();
  void N10Click();
  void N11Click();
  void N12Click();

  // The options as a run reads them.
  RunSettings ReadRunSettings() const;

  const ControlState& StateOf(Control control) const { return controls_[Index(control)]; }
  const ResultRows& Rows() const { return rows_; }
  // The result list's columns: a rating's four after a rating run, one after any other.
  std::span<const ResultColumn> Columns() const { return ColumnsOf(rating_columns_); }
  // The text of a cell of the result list, by the row's place as shown (in the order of the last
  // sort) and its column.
  std::u16string CellText(std::size_t row, std::size_t column) const;
  // The store's row shown at place `row`.
  std::size_t StoredRow(std::size_t row) const { return order_.RowAt(row); }
  RunState& State() { return run_state_; }
  const std::filesystem::path& ListFile() const { return list_file_; }
  bool InRun() const { return in_run_; }
  // The clock of the refresh throttle; tests set their own.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // What the run's sink changes, each reaching the view only when it differs.
  void SetText(Control control, std::string_view text);
  void SetBarStep(int step);
  void AppendRow(std::string_view bytes) { rows_.Append(bytes); }
  void AppendPairRows(std::shared_ptr<const PairRows> rows, std::size_t count) {
    rows_.AppendPairRows(std::move(rows), count);
  }
  void AppendRatedRows(std::shared_ptr<const RatedRows> rows, std::size_t count) {
    rows_.AppendRatedRows(std::move(rows), count);
  }
  void AppendFoundRows(std::shared_ptr<const FoundRows> rows, std::size_t count) {
    rows_.AppendFoundRows(std::move(rows), count);
  }
  void PublishRows();
  void ClearRows();
  void ProcessMessages() { view_.ProcessMessages(); }
  std::chrono::steady_clock::time_point Now() const { return clock_(); }

 private:
  void SetEnabled(Control control, bool enabled);
  void SetChecked(Control control, bool checked);
  void SetVisible(Control control, bool visible);
  // `focused` held the focus before a control was disabled or hidden: when it can no longer be
  // used, the focus goes to Stop while a run goes on and to Start after it, so that the keys keep
  // reaching a button that does something. A toolkit that moves the focus on by itself moves it
  // to the next control, which differs from window to window.
  void KeepFocus(std::optional<Control> focused);
  // An error message box, captioned as every message box of the window.
  void ShowError(std::string_view text);
  // Checks a radio and unchecks the others of its group, then runs its click handler; nothing
  // when it is checked already.
  void Check(Control radio);
  // The control and every control it lies in are enabled and visible.
  bool Usable(Control control) const;
  void SetListFile(const std::filesystem::path& file);
  // Where the file dialog opens: the folder of the list file chosen before, or the program's.
  std::filesystem::path DialogFolder() const;
  void CopyRows(const std::vector<RowRange>& ranges);
  ControlState& StateRef(Control control) { return controls_[Index(control)]; }

  WindowView& view_;
  std::filesystem::path program_file_;
  std::array<ControlState, kControlCount> controls_;
  ResultRows rows_;
  ResultOrder order_;
  // The rows shown are a rating's, in its columns; the run under way (or the last) is a rating.
  bool rating_columns_ = false;
  bool rating_run_ = false;
  RunState run_state_;
  std::filesystem::path list_file_;
  Clock clock_ = CoarseNow;
  bool in_run_ = false;
  bool close_requested_ = false;
  // The status bar shows why the last Start ran nothing (a refused range): the next run that
  // starts takes it away.
  bool refusal_shown_ = false;
};

}  // namespace orbisk::window
