// A window without a toolkit for the rules' tests: it keeps what it is told to show and answers
// the questions the rules ask with values a test sets.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/main_form.h"
#include "window/main_layout.h"
#include "window/window_view.h"

namespace orbisk::window::testing {

class RecordingView : public WindowView {
 public:
  // What the window shows of each control, as the calls left it.
  struct Shown {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::string text;
    int item = 0;
    std::string tip;
  };
  std::array<Shown, kControlCount> shown;
  // Every change of a control, as "enabled:ComboBox1=0", in order.
  std::vector<std::string> calls;
  std::size_t row_count = 0;
  int bar_step = 0;
  // The result list's headings, as the last ShowColumns gave them, and the order last shown.
  std::vector<std::string> headings = {std::string(kResultColumn)};
  std::optional<ColumnOrder> order;
  int orders_shown = 0;

  std::vector<RowRange> selection;
  // The control with the keyboard focus, as the user or the rules left it: like the Win32 window,
  // this one leaves it on a control that is disabled or hidden until the rules move it.
  std::optional<Control> focus;
  std::optional<std::filesystem::path> file_to_pick;
  int picks = 0;
  std::vector<ListFileQuestion> questions;  // what each file dialog was asked
  bool folder_opens = true;
  std::vector<std::filesystem::path> opened_folders;
  bool clipboard_opens = true;
  std::vector<std::u16string> clipboard;  // every text put there
  std::vector<std::string> messages;
  std::vector<std::string> message_captions;  // the caption of each message box
  int about_shown = 0;
  int ended = 0;
  // Runs inside ProcessMessages with the number of the call (from 1): where a user acts mid-run.
  std::function<void(int)> on_process;
  int processed = 0;
  // Runs inside ShowMessage: what the window looked like when a message box opened.
  std::function<void()> on_message;

  const Shown& Of(Control control) const { return shown[Index(control)]; }

  void SetEnabled(Control control, bool enabled) override {
    Record("enabled", control, enabled ? "1" : "0");
    shown[Index(control)].enabled = enabled;
  }
  void SetChecked(Control control, bool checked) override {
    Record("checked", control, checked ? "1" : "0");
    shown[Index(control)].checked = checked;
  }
  void SetVisible(Control control, bool visible) override {
    Record("visible", control, visible ? "1" : "0");
    shown[Index(control)].visible = visible;
  }
  void SetText(Control control, std::string_view text) override {
    Record("text", control, text);
    shown[Index(control)].text = text;
  }
  void SetItem(Control control, int item) override {
    Record("item", control, std::to_string(item));
    shown[Index(control)].item = item;
  }
  void SetToolTip(Control control, std::string_view text) override {
    shown[Index(control)].tip = text;
  }
  void Focus(Control control) override {
    Record("focus", control, "1");
    focus = control;
  }
  std::optional<Control> FocusedControl() override { return focus; }
  void SetBarStep(int step) override { bar_step = step; }
  void ShowRowCount(std::size_t rows) override {
    row_count = rows;
    if (rows == 0) selection.clear();
  }
  void ShowColumns(std::span<const ResultColumn> columns) override {
    headings.clear();
    for (const ResultColumn& column : columns) headings.emplace_back(column.caption);
    order.reset();
  }
  void ShowRowOrder(std::optional<ColumnOrder> shown_order) override {
    order = shown_order;
    ++orders_shown;
    selection.clear();
  }
  bool HasSelectedRows() override { return !selection.empty(); }
  std::vector<RowRange> SelectedRows() override { return selection; }
  void SelectAllRows() override {
    selection.clear();
    if (row_count > 0) selection.push_back({0, row_count - 1});
  }
  void ProcessMessages() override {
    ++processed;
    if (on_process) on_process(processed);
  }
  std::optional<std::filesystem::path> PickListFile(const ListFileQuestion& question) override {
    ++picks;
    questions.push_back(question);
    return file_to_pick;
  }
  bool OpenFolder(const std::filesystem::path& folder) override {
    opened_folders.push_back(folder);
    return folder_opens;
  }
  bool PutOnClipboard(std::u16string_view text) override {
    if (!clipboard_opens) return false;
    clipboard.emplace_back(text);
    return true;
  }
  void ShowMessage(std::string_view caption, std::string_view text) override {
    message_captions.emplace_back(caption);
    messages.emplace_back(text);
    if (on_message) on_message();
  }
  void ShowAbout() override { ++about_shown; }
  void EndProgram() override { ++ended; }

 private:
  void Record(std::string_view what, Control control, std::string_view value) {
    calls.push_back(std::string(what) + ":" + std::string(DesignerName(control)) + "=" +
                    std::string(value));
  }
};

// A main window over a recording view, created as the program creates it, with its program file
// in a test's own folder.
struct FormWithView {
  explicit FormWithView(const std::filesystem::path& program_file) : form(view, program_file) {
    form.FormCreate();
  }

  // The user's own changes, which a toolkit shows by itself before it reports them.
  void Choose(Control drop_down, int item) {
    view.shown[Index(drop_down)].item = item;
    form.ItemChosen(drop_down, item);
  }
  void Type(Control edit, std::string_view text) {
    view.shown[Index(edit)].text = text;
    form.TextTyped(edit, text);
  }
  void Toggle(Control box, bool checked) {
    view.shown[Index(box)].checked = checked;
    form.CheckBoxChanged(box, checked);
  }
  // The list file, as chosen with "...".
  void PickList(const std::filesystem::path& file) {
    view.file_to_pick = file;
    form.Clicked(Control::Button3);
  }
  // A category's radio, then item `variant` of its drop-down.
  void ChooseCategory(Category category, int variant) {
    form.RadioChecked(kCategoryRadios[static_cast<std::size_t>(category)]);
    Choose(kVariantControls[static_cast<std::size_t>(category)], variant);
  }
  // A category's radio, then `text` (UTF-8) typed into its box: a mask or a combination.
  void TypeRule(Category category, std::string_view text) {
    form.RadioChecked(kCategoryRadios[static_cast<std::size_t>(category)]);
    Type(kVariantControls[static_cast<std::size_t>(category)], text);
  }
  // A copy command: `entry` once the menu it lies in has opened, or with none Ctrl+A, then Ctrl+C.
  void Copy(std::optional<Control> entry) {
    if (entry) {
      form.MenuOpening(LayoutOf(*entry).parent);
      form.Clicked(*entry);
    } else {
      form.SelectAllKey();
      form.CopyKey();
    }
  }

  // The bytes of the rows the result list shows, in the order it shows them.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < view.row_count; ++i) {
      rows.emplace_back(form.Rows().Row(form.StoredRow(i)));
    }
    return rows;
  }
  // The text of the rows the result list shows, each row's cells separated by tabs.
  std::vector<std::u16string> ShownCells() const {
    std::vector<std::u16string> rows;
    for (std::size_t i = 0; i < view.row_count; ++i) {
      std::u16string& row = rows.emplace_back();
      for (std::size_t column = 0; column < form.Columns().size(); ++column) {
        if (column > 0) row += u'\t';
        row += form.CellText(i, column);
      }
    }
    return rows;
  }

  RecordingView view;
  MainForm form;
};

}  // namespace orbisk::window::testing
