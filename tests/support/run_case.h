// One run case checked through every way in: RunSearch in process, orbisk-cli as a user runs it,
// and the window's rules over a recording window.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/run_search.h"
#include "patterns/category_table.h"
#include "patterns/cp1251.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/recording_sink.h"
#include "tests/support/recording_view.h"
#include "window/cp1251_text.h"
#include "window/utf8_text.h"

namespace orbisk::testing {

// A list, the settings of one run, and what the run must leave whichever way it was started.
// Each way starts in a fresh folder whose Result folder holds earlier good.txt and bad.txt.
struct RunCase {
  std::string name{};
  std::optional<std::string> list{};  // the list file's bytes; none: there is no such file
  Category category = Category::Mirrors;
  int variant = 0;
  std::string typed{};  // the mask or the combination, Windows-1251

  RunEnd end = RunEnd::Completed;
  RunError error = RunError::None;    // of a failed run
  int exit_status = 0;                // of orbisk-cli
  std::string last_text{};            // the last status text, or the message of a failed run
  std::vector<std::string> rows{};    // the result rows, raw bytes
  std::optional<std::string> good{};  // good.txt afterwards; none: the earlier one, untouched
  std::optional<std::string> bad{};
};

inline void PrintTo(const RunCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs `run(list, result_folder)` in the case's own folder and checks the result files after it:
// as the case expects them, and nothing else left in the Result folder.
template <class Run>
void InRunCaseFolder(const RunCase& c, Run&& run) {
  const TempDir dir;
  const auto result = dir / "Result";
  std::filesystem::create_directory(result);
  WriteBytes(result / "good.txt", "earlier good\r\n");
  WriteBytes(result / "bad.txt", "earlier bad\r\n");
  run(c.list ? dir.Write("list.txt", *c.list) : dir / "missing.txt", result);
  EXPECT_FILE_BYTES(result / "good.txt", c.good.value_or("earlier good\r\n"));
  EXPECT_FILE_BYTES(result / "bad.txt", c.bad.value_or("earlier bad\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(result), {}), 2);
}

inline void ExpectThroughRunSearch(const RunCase& c) {
  SCOPED_TRACE("RunSearch");
  InRunCaseFolder(c, [&](const std::filesystem::path& list, const std::filesystem::path& result) {
    RunState state;
    state.ResultDir = result;
    RunSettings settings;
    settings.list_file = list;
    settings.category = c.category;
    settings.variant = c.variant;
    (c.category == Category::Mask ? settings.mask : settings.combination) = c.typed;
    RecordingSink sink;
    const RunOutcome outcome = RunSearch(state, settings, sink);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.end == RunEnd::Failed ? outcome.message : sink.status, c.last_text);
    EXPECT_EQ(sink.rows, c.rows);
    // Every way out passes through the end-of-run steps: nothing held, the flag down, the
    // options locked once and freed by the last call.
    EXPECT_FALSE(state.Running);
    EXPECT_EQ(state.List.Count() + state.GoodList.Size(), 0u);
    EXPECT_EQ(sink.Of("enabled"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(sink.calls.back(), "enabled:1");
  });
}

// Typed text goes on the command line as UTF-8, as a user types it; the rows are asked for.
inline void ExpectThroughCli(const RunCase& c, const std::filesystem::path& cli) {
  SCOPED_TRACE("orbisk-cli");
  InRunCaseFolder(c, [&](const std::filesystem::path& list, const std::filesystem::path& result) {
    const CategoryRow& category = CategoryOf(c.category);
    std::vector<std::string> args = {"--category", std::string(category.name),
                                     "--variant",  std::to_string(c.variant),
                                     "--out",      Utf8(result),
                                     "--rows"};
    if (category.takes_typed_text) {
      args.push_back(c.category == Category::Mask ? "--mask" : "--combination");
      args.push_back(Utf8FromCp1251(c.typed));
    }
    args.push_back(Utf8(list));
    const ProgramRun run = RunProgram(cli, args, result.parent_path() / "stderr.txt");
    EXPECT_EQ(run.status, c.exit_status) << run.err;
    if (c.end == RunEnd::NoSuchFile) {
      // The status text leaves out the file; the line after it names the file.
      EXPECT_NE(run.err.find(c.last_text + "\n"), std::string::npos) << run.err;
      EXPECT_EQ(run.LastErrorLine(), "Cannot open file \"" + Utf8(list) + "\": no such file");
    } else if (c.end == RunEnd::Completed && c.category != Category::Pairs) {
      // A run that wrote its files names their folder after its last status text.
      EXPECT_TRUE(
          run.err.ends_with("\n" + c.last_text + "\nWritten into \"" + Utf8(result) + "\"\n"))
          << run.err;
    } else {
      EXPECT_EQ(run.LastErrorLine(), c.last_text);
    }
    std::string rows;
    for (const auto& row : c.rows) rows += row + "\n";
    EXPECT_EQ(run.out, rows);
  });
}

// The options chosen as a user chooses them, the list with "...", then Start, in a window whose
// program file lies in the case's folder. The result list shows the rows the engine gives a sink,
// each decoded from its bytes cell by cell; a failed run's status text is the window's short one,
// and its message goes to a message box.
inline void ExpectThroughWindow(const RunCase& c) {
  SCOPED_TRACE("window");
  InRunCaseFolder(c, [&](const std::filesystem::path& list, const std::filesystem::path& result) {
    window::testing::FormWithView w(result.parent_path() / "orbisk");
    ASSERT_EQ(w.form.State().ResultDir, result);
    w.PickList(list);
    if (CategoryOf(c.category).takes_typed_text) {
      w.TypeRule(c.category, Utf8FromCp1251(c.typed));
    } else {
      w.ChooseCategory(c.category, c.variant);
    }
    w.form.Clicked(window::Control::Button1);
    // A rating's row is its number part, then its class, score and reasons in UTF-8.
    std::vector<std::string> numbers;
    std::vector<std::u16string> cells;
    for (const std::string& row : c.rows) {
      const std::size_t tab = c.category == Category::Rating ? row.find('\t') : std::string::npos;
      numbers.push_back(row.substr(0, tab));
      cells.push_back(window::Utf16FromCp1251(numbers.back()));
      if (tab != std::string::npos) window::AppendUtf16FromUtf8(row.substr(tab), cells.back());
    }
    EXPECT_EQ(w.ShownRows(), numbers);
    EXPECT_EQ(w.ShownCells(), cells);
    const bool failed = c.end == RunEnd::Failed;
    EXPECT_EQ(w.view.Of(window::Control::StatusBar1).text,
              failed ? FailureStatusText(c.error) : c.last_text);
    EXPECT_EQ(w.view.messages, failed ? std::vector{c.last_text} : std::vector<std::string>{});
    EXPECT_FALSE(w.form.InRun());
    EXPECT_TRUE(w.view.Of(window::Control::Button1).enabled);
  });
}

// The case through RunSearch, the orbisk-cli at `cli` and the window, each in a folder of its own.
inline void ExpectRunCase(const RunCase& c, const std::filesystem::path& cli) {
  ExpectThroughRunSearch(c);
  ExpectThroughCli(c, cli);
  ExpectThroughWindow(c);
}

}  // namespace orbisk::testing
