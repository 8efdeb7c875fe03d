// What the window's rules ask of a window: the interface each toolkit's main window implements.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "window/controls.h"
#include "window/result_columns.h"

namespace orbisk::window {

// Rows first to last, both included.
struct RowRange {
  std::size_t first = 0;
  std::size_t last = 0;
};

// A choice of the file dialog's type list: its caption and the pattern of the files it shows.
struct FileFilter {
  std::string_view caption;  // UTF-8
  std::string_view pattern;  // "*.txt"; empty for every file, which each system spells its own way
};

// What the file dialog is asked: the folder it opens at, the type lists it offers (the first
// chosen) and whether it takes only the name of a file that exists.
struct ListFileQuestion {
  std::filesystem::path folder;
  std::span<const FileFilter> filters;
  bool must_exist = false;
};

// Steps of ProgressBar1: a run's ranges are 64-bit, a bar's are int, so the bar always counts to
// this and positions are scaled.
inline constexpr int kBarSteps = 10000;

// A window builds its controls from MainLayout() and then only does what it is told here, and
// tells the rules (MainForm) what the user did. Texts are UTF-8. Nothing here may call back into
// MainForm except ProcessMessages, PickListFile, ShowMessage and ShowAbout, which run the toolkit's
// event loop.
class WindowView {
 public:
  virtual ~WindowView() = default;

  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual void SetChecked(Control control, bool checked) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  // The caption of a button, label or menu entry, the text of an edit, panel 1 of StatusBar1.
  virtual void SetText(Control control, std::string_view text) = 0;
  // The chosen item of a drop-down.
  virtual void SetItem(Control control, int item) = 0;
  // The tooltip of a control (UTF-8); empty for none.
  virtual void SetToolTip(Control control, std::string_view text) = 0;
  // Moves the keyboard focus to a control; while the window is not active, to where the focus
  // goes once it is.
  virtual void Focus(Control control) = 0;
  // The control holding the keyboard focus in the window, or the one that will when the window is
  // active again; nothing when no control of the layout holds it.
  virtual std::optional<Control> FocusedControl() = 0;
  // Position of ProgressBar1, 0 to kBarSteps.
  virtual void SetBarStep(int step) = 0;

  // The result list shows the first `rows` rows of MainForm::Rows(); 0 after clearing.
  virtual void ShowRowCount(std::size_t rows) = 0;
  virtual bool HasSelectedRows() = 0;
  // The selected rows, as ranges in any order.
  virtual std::vector<RowRange> SelectedRows() = 0;
  virtual void SelectAllRows() = 0;
  // The result list's columns, left to right, in place of those it had (after ShowRowCount(0)): a
  // run's rows are read by MainForm::CellText for each of them.
  virtual void ShowColumns(std::span<const ResultColumn> columns) = 0;
  // The rows shown were put in a new order, sorted by `order` (nothing: as the run gave them): the
  // list marks that column's heading, selects no row and draws every row again.
  virtual void ShowRowOrder(std::optional<ColumnOrder> order) = 0;

  // Lets the window handle queued input and painting, then returns.
  virtual void ProcessMessages() = 0;
  // Asks for the list file; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> PickListFile(const ListFileQuestion& question) = 0;
  // Opens the folder in the system's file manager; false when the system could not.
  virtual bool OpenFolder(const std::filesystem::path& folder) = 0;
  // Empties the clipboard and puts the text there; false when the clipboard could not be opened.
  virtual bool PutOnClipboard(std::u16string_view text) = 0;
  // An error message box with its caption and text.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
  // The About window, modally, centred over the main window.
  virtual void ShowAbout() = 0;
  // Ends the program.
  virtual void EndProgram() = 0;
};

}  // namespace orbisk::window
