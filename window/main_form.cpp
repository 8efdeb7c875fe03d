// The main window's state: creation, the events a window reports, and changes sent to the view.
#include "window/main_form.h"

#include <system_error>

#include "window/main_layout.h"

namespace orbisk::window {

// Fills the state from the layout table without calling the view; FormCreate sends it on later.
// Fields not set here keep the defaults of ControlState.
MainForm::MainForm(WindowView& view, std::filesystem::path program_file)
    : view_(view), program_file_(std::move(program_file)) {
  for (const ControlLayout& row : MainLayout()) {
    ControlState& state = StateRef(row.id);
    state.checked = row.checked;
    state.visible = !row.hidden;
    state.text = row.caption;
  }
}

void MainForm::FormCreate() {
  // The window learns every control's first state once; from then on only changes.
  for (const ControlLayout& row : MainLayout()) {
    const ControlState& state = StateOf(row.id);
    view_.SetEnabled(row.id, state.enabled);
    view_.SetVisible(row.id, state.visible);
    if (row.kind == Kind::RadioButton || row.kind == Kind::CheckBox) {
      view_.SetChecked(row.id, state.checked);
    }
    if (row.kind == Kind::DropDown) view_.SetItem(row.id, state.item);
    view_.SetText(row.id, state.text);
    if (const auto tip = ToolTipOf(row.id, state.item); !tip.empty()) view_.SetToolTip(row.id, tip);
  }
  view_.SetBarStep(0);
  UpdateVariantLists();
  InitRunState(run_state_, program_file_);
  MainMenu1Change();
  // The window opens with the keyboard on the mode, the first control of the Tab order.
  view_.Focus(Control::RadioButton1);
}

void MainForm::Clicked(Control control) {
  // The form checks its own state and does not rely on the window to hold back clicks on disabled
  // or hidden controls.
  if (!Usable(control)) return;
  switch (control) {
    case Control::Button1:
      Button1Click();
      break;
    case Control::Button2:
      Button2Click();
      break;
    case Control::Button3:
      Button3Click();
      break;
    case Control::N3:
    case Control::N7:  // the main menu's copy entries copy like the popup's
      N3Click();
      break;
    case Control::N4:
    case Control::N8:
      N4Click();
      break;
    case Control::N5:
      N5Click();
      break;
    case Control::N10:
      N10Click();
      break;
    case Control::N11:
      N11Click();
      break;
    case Control::N12:
      N12Click();
      break;
    default:
      break;
  }
}

void MainForm::RadioChecked(Control radio) {
  if (Usable(radio) && LayoutOf(radio).kind == Kind::RadioButton) Check(radio);
}

void MainForm::CheckBoxChanged(Control box, bool checked) {
  // Stored without SetChecked, because the window already shows the change and needs no echo.
  if (Usable(box) && LayoutOf(box).kind == Kind::CheckBox) StateRef(box).checked = checked;
}

void MainForm::ItemChosen(Control drop_down, int item) {
  if (!Usable(drop_down) || LayoutOf(drop_down).kind != Kind::DropDown) return;
  const auto items = static_cast<int>(ItemsOf(drop_down).size());
  // Refuses the -1 that a Win32 combo box reports for no selection, and anything past the list:
  // with 3 items, only 0 to 2 pass.
  if (item < 0 || item >= items) return;
  StateRef(drop_down).item = item;
  // The tip depends on the chosen item, so it is renewed with each accepted choice.
  view_.SetToolTip(drop_down, ToolTipOf(drop_down, item));
}

void MainForm::TextTyped(Control edit, std::string_view text) {
  const ControlLayout& row = LayoutOf(edit);
  // Text reported for a read-only edit is ignored, so only the form itself can change what such a
  // field holds.
  const bool typed_into = (row.kind == Kind::Edit && !row.read_only) || row.kind == Kind::TextBox;
  if (Usable(edit) && typed_into) StateRef(edit).text = text;
}

void MainForm::MenuOpening(Control menu) {
  // The selection may have changed since the main menu last changed: refreshing as it opens keeps
  // it from offering a copy that would only empty the clipboard.
  if (menu == Control::N1) MainMenu1Change();
  if (menu == Control::PopupMenu1) PopupMenu1Popup();
}

void MainForm::EnterPressed(std::optional<Control> focused) {
  if (focused && LayoutOf(*focused).enter == EnterKey::PressesFocused) {
    Clicked(*focused);
    return;
  }
  Clicked(DefaultButton());
}

void MainForm::EscapePressed() {
  if (Usable(Control::Button2)) Button2Click();
}

void MainForm::SelectAllKey() {
  if (Usable(Control::ListView1)) view_.SelectAllRows();
}

void MainForm::CopyKey() {
  if (Usable(Control::ListView1)) N4Click();
}

void MainForm::ListFileGiven(const std::filesystem::path& file) {
  if (!Usable(Control::Button3)) return;
  std::error_code ec;
  // Made absolute so that a later change of the current directory cannot point the name at another
  // file. The error_code overload does not throw; on failure the path is kept as given.
  const auto absolute = std::filesystem::absolute(file, ec);
  SetListFile(ec ? file : absolute);
}

void MainForm::ProgramArguments(const std::vector<std::filesystem::path>& arguments) {
  if (!arguments.empty() && !arguments.front().empty()) ListFileGiven(arguments.front());
}

void MainForm::FilesDropped(const std::vector<std::filesystem::path>& files) {
  if (TakesFiles(files)) ListFileGiven(files.front());
}

bool MainForm::TakesFiles(const std::vector<std::filesystem::path>& files) const {
  return files.size() == 1 && !files.front().empty() && Usable(Control::Button3);
}

void MainForm::SetText(Control control, std::string_view text) {
  ControlState& state = StateRef(control);
  // Like the setters below, this changes state and view together and skips equal values, so
  // callers may repeat a call without causing a redraw.
  if (state.text == text) return;
  state.text = text;
  view_.SetText(control, text);
}

void MainForm::SetBarStep(int step) {
  // The bar has no state field of its own; its position is kept in item.
  ControlState& state = StateRef(Control::ProgressBar1);
  if (state.item == step) return;
  state.item = step;
  view_.SetBarStep(step);
}

void MainForm::PublishRows() {
  // The count sent is the same Shown() that CellText checks against, so the view is not told of
  // rows it cannot read.
  if (rows_.Publish()) view_.ShowRowCount(rows_.Shown());
}

void MainForm::ClearRows() {
  rows_.Clear();
  // Read before Reset, which discards the order; it decides below whether a sort mark must be
  // taken off the heading.
  const bool sorted = order_.Order().has_value();
  order_.Reset();
  view_.ShowRowCount(0);
  // The columns follow the kind of the run that clears the list, so that they stand before its
  // first row, and even when it keeps none.
  if (rating_columns_ != rating_run_) {
    rating_columns_ = rating_run_;
    view_.ShowColumns(Columns());
  } else if (sorted) {
    view_.ShowRowOrder(std::nullopt);
  }
}

void MainForm::HeadingClicked(std::size_t column) {
  // While a run goes on its rows are still coming, in the run's own order.
  const std::span<const ResultColumn> columns = Columns();
  // The bounds check must stay ahead of columns[column], which is read only when it passes.
  if (in_run_ || !Usable(Control::ListView1) || column >= columns.size() ||
      !columns[column].sorts) {
    return;
  }
  // Sorted before the view is told, because its repaint asks for the cells again and must meet the
  // new order. The stored rows are reached through order_.RowAt.
  order_.SortBy(column, rows_, rows_.Shown());
  view_.ShowRowOrder(order_.Order());
}

std::u16string MainForm::CellText(std::size_t row, std::size_t column) const {
  std::u16string text;
  // row is a position on screen, which RowAt turns into a stored row. With 10 rows shown, 0 to 9
  // give text and 10 gives an empty string, so a late request from the window does no harm.
  if (row < rows_.Shown())
    AppendCellText(rows_.Row(order_.RowAt(row)), rating_columns_, column, text);
  return text;
}

void MainForm::SetEnabled(Control control, bool enabled) {
  ControlState& state = StateRef(control);
  if (state.enabled == enabled) return;
  const std::optional<Control> focused = enabled ? std::nullopt : view_.FocusedControl();
  state.enabled = enabled;
  view_.SetEnabled(control, enabled);
  KeepFocus(focused);
}

void MainForm::SetChecked(Control control, bool checked) {
  ControlState& state = StateRef(control);
  if (state.checked == checked) return;
  state.checked = checked;
  view_.SetChecked(control, checked);
}

void MainForm::SetVisible(Control control, bool visible) {
  ControlState& state = StateRef(control);
  if (state.visible == visible) return;
  const std::optional<Control> focused = visible ? std::nullopt : view_.FocusedControl();
  state.visible = visible;
  view_.SetVisible(control, visible);
  KeepFocus(focused);
}

void MainForm::KeepFocus(std::optional<Control> focused) {
  if (!focused || Usable(*focused)) return;
  for (Control button : {Control::Button2, Control::Button1}) {
    if (Usable(button)) {
      view_.Focus(button);
      return;
    }
  }
}

void MainForm::ShowError(std::string_view text) {
  view_.ShowMessage(kMessageCaption, text);
}

bool MainForm::Usable(Control control) const {
  // Climbs from the control to Form1, so a button inside a hidden or disabled panel is refused
  // even when its own state is fine. The loop ends only at Form1 or at an unusable ancestor, so
  // each control's chain of parents in the layout must lead to Form1.
  for (Control c = control;; c = LayoutOf(c).parent) {
    if (!StateOf(c).enabled || !StateOf(c).visible) return false;
    if (c == Control::Form1) return true;
  }
}

void MainForm::SetListFile(const std::filesystem::path& file) {
  list_file_ = file;
  // make_preferred changes the path it is called on, hence the copy: list_file_ keeps the spelling
  // it was given, and only the displayed text gets backslashes on Windows. "C:/a/b.txt" is shown
  // as "C:\a\b.txt".
  const auto text = std::filesystem::path(file).make_preferred().u8string();
  // u8string() yields char8_t text in C++20, which does not convert to std::string, so the bytes
  // are copied across one by one.
  SetText(Control::Edit2, std::string(text.begin(), text.end()));
}

}  // namespace orbisk::window
