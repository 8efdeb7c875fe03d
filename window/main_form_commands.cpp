// The menus and the result list commands: copying rows, enabling the copy entries, choosing the
// list file, opening the Result folder, Exit and About.
#include <algorithm>
#include <system_error>

#include "engine/files/result_folder.h"
#include "engine/files/run_errors.h"
#include "window/main_form.h"

namespace orbisk::window {
namespace {

// Lists are text files; any other file can be a list too.
constexpr FileFilter kListFileFilters[] = {{"Текстовые файлы", "*.txt"}, {"Все файлы", ""}};

}  // namespace

void MainForm::N3Click() {
  if (rows_.Shown() == 0) {
    CopyRows({});
    return;
  }
  CopyRows({{0, rows_.Shown() - 1}});
}

void MainForm::N4Click() {
  CopyRows(view_.SelectedRows());
}

void MainForm::CopyRows(const std::vector<RowRange>& ranges) {
  // Ranges come in the order the user made them and may overlap after Ctrl and Shift clicks;
  // rows are copied in list order, each once.
  std::vector<RowRange> sorted = ranges;
  std::sort(sorted.begin(), sorted.end(),
            [](const RowRange& a, const RowRange& b) { return a.first < b.first; });
  std::u16string text;
  std::size_t next = 0;
  for (RowRange range : sorted) {
    range.first = std::max(range.first, next);
    range.last = std::min(range.last, rows_.Shown() - 1);
    if (rows_.Shown() == 0 || range.first > range.last) continue;
    // As shown: in the order of the last sort, a rating's cells separated by tabs.
    if (order_.Sorted()) {
      for (std::size_t row = range.first; row <= range.last; ++row) {
        AppendCopiedRow(rows_.Row(order_.RowAt(row)), rating_columns_, text);
      }
    } else {
      rows_.ForEachRow(range.first, range.last,
                       [&](std::string_view row) { AppendCopiedRow(row, rating_columns_, text); });
    }
    next = range.last + 1;
  }
  if (!view_.PutOnClipboard(text)) ShowError("Cannot open clipboard");
}

void MainForm::PopupMenu1Popup() {
  SetEnabled(Control::N3, rows_.Shown() > 0);
  SetEnabled(Control::N4, view_.HasSelectedRows());
}

void MainForm::MainMenu1Change() {
  SetEnabled(Control::N7, rows_.Shown() > 0);
  SetEnabled(Control::N8, view_.HasSelectedRows());
}

void MainForm::Button3Click() {
  // Any name is taken, that of a file that does not exist too: the run reports it when it opens
  // the list.
  const ListFileQuestion question = {
      .folder = DialogFolder(), .filters = kListFileFilters, .must_exist = false};
  if (const auto chosen = view_.PickListFile(question)) {
    SetListFile(*chosen);
  }
}

std::filesystem::path MainForm::DialogFolder() const {
  std::error_code ec;
  const std::filesystem::path folder = list_file_.parent_path();
  if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder;
  return program_file_.parent_path();
}

void MainForm::N5Click() {
  Button3Click();
}

void MainForm::N10Click() {
  view_.EndProgram();
}

void MainForm::N11Click() {
  view_.ShowAbout();
}

void MainForm::N12Click() {
  // The folder the runs write into, as the run state has it; made again if it has gone since,
  // and when it cannot be, the user learns why, as a run would tell it.
  const std::filesystem::path& folder = run_state_.ResultDir;
  try {
    MakeResultFolder(folder);
  } catch (const FileError& e) {
    ShowError(e.what());
    return;
  }
  if (!view_.OpenFolder(folder)) {
    ShowError("Cannot open folder \"" + PrintableName(folder) + "\"");
  }
}

}  // namespace orbisk::window
