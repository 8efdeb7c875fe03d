// One run: its stages in order, the display stage and the end-of-run steps.
#include "engine/run_search.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/chosen_test.h"
#include "engine/counter_text.h"
#include "engine/every_variant_scan.h"
#include "engine/files/commit_record.h"
#include "engine/files/result_folder.h"
#include "engine/files/result_names.h"
#include "engine/files/result_set.h"
#include "engine/files/run_errors.h"
#include "engine/found_rows.h"
#include "engine/generator.h"
#include "engine/list_loader.h"
#include "engine/pair_rows.h"
#include "engine/pairs/pair_search.h"
#include "engine/rated_rows.h"
#include "engine/rating_run.h"
#include "engine/run_kind.h"
#include "engine/single_scan.h"
#include "patterns/digit_value.h"

namespace orbisk {
namespace {

// How far the search (or the generator) got, and the result files it put in place, in order.
// RunEnd::Completed: the run goes on to the display stage; otherwise the reason it goes straight
// to the end-of-run steps.
struct Searched {
  RunEnd end;
  std::vector<std::filesystem::path> files{};
};

RunEnd EndOf(bool completed) {
  return completed ? RunEnd::Completed : RunEnd::Stopped;
}

// A folder that cannot be made is told by its own reason (not by a file's "no such file"), and
// before the list has been loaded for nothing.
void PrepareResultFolder(const RunState& state, ProgressSink& sink) {
  MakeResultFolder(state.ResultDir);
  RecoverResultFolder(state.ResultDir, sink);
}

// The loading stage, load(source) (a LoadNumberList), and the start of the search stage once the
// whole list is loaded.
template <class Load>
RunEnd LoadList(RunState& state, const RunSettings& settings, ProgressSink& sink, Load&& load) {
  const ListSource source =
      settings.list_from_standard_input ? ListSource::StandardInput : ListSource::File;
  switch (load(source)) {
    case LoadEnd::NoSuchFile:
      return RunEnd::NoSuchFile;
    case LoadEnd::Stopped:
      return RunEnd::Stopped;
    case LoadEnd::Completed:
      break;
  }
  sink.SetPhaseText("Поиск");
  sink.SetBarRange(0, state.LoadedCount);
  return RunEnd::Completed;
}

// Loads the list, then gives search() once it is loaded.
template <class Search>
Searched AfterLoading(RunState& state, const RunSettings& settings, ProgressSink& sink,
                      Search&& search) {
  const RunEnd loaded = LoadList(state, settings, sink, [&](ListSource source) {
    return LoadNumberList(state, settings.list_file, sink, source);
  });
  return loaded == RunEnd::Completed ? search() : Searched{loaded};
}

// A run of every variant streams its list as a run of one test does, each entry judged by every
// variant and written to the file of each that takes it.
Searched SearchEveryVariant(RunState& state, const RunSettings& settings, ProgressSink& sink,
                            RunOutcome& outcome) {
  PrepareResultFolder(state, sink);
  outcome.variants = EveryVariantTallies(settings, state.ResultDir);
  EveryVariantLoad every(settings, outcome.variants, 1000 * state.SpeedFactor);
  const RunEnd loaded = LoadList(state, settings, sink, [&](ListSource source) {
    return LoadNumberList(state, settings.list_file, sink, source, every);
  });
  if (loaded != RunEnd::Completed) return {loaded};
  if (!ScanEveryVariant(state, sink, every, outcome.variants)) return {RunEnd::Stopped};
  Searched searched{RunEnd::Completed};
  for (const VariantTally& tally : outcome.variants) {
    if (tally.error.empty()) searched.files.push_back(tally.file);
  }
  return searched;
}

Searched SearchRating(RunState& state, const RunSettings& settings, ProgressSink& sink,
                      RunOutcome& outcome) {
  if (settings.write_files) PrepareResultFolder(state, sink);
  return AfterLoading(state, settings, sink, [&] {
    const VariantRow* row = FindVariant(Category::Rating, settings.variant);
    if (!RunRating(state, sink, std::get<RatingClass>(row->rule), settings.write_files,
                   outcome.classes.emplace()))
      return Searched{RunEnd::Stopped};
    if (!settings.write_files) return Searched{RunEnd::Completed};
    return Searched{RunEnd::Completed, GoodAndBadFiles(state.ResultDir)};
  });
}

// A drop-down index outside its table picks no test: nothing of the loaded list is found, and the
// result files are put in place empty.
Searched FindNothing(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  std::optional<ResultSet> files;
  if (settings.write_files) files.emplace(GoodAndBadFiles(state.ResultDir));
  state.List.Clear();
  static constexpr auto kNoNumber = [](std::string_view) { return false; };
  const LoadVerdicts none(kNoNumber);
  CollectMatches(state, sink, 0, none);
  if (!files) return {RunEnd::Completed};
  if (!FinishWithPauses(*files, state.Running, sink, [&] { files->Complete(); }))
    return {RunEnd::Stopped};
  return {RunEnd::Completed, GoodAndBadFiles(state.ResultDir)};
}

// A run of one single-number test streams its list: it judges each line while the list loads,
// where its bytes are at hand, writes it to its result file right behind and keeps only the
// entries it found; the search stage then reads the verdicts back, with the progress and Stop of a
// scan, and finishes the files.
Searched SearchOneTest(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  if (settings.write_files) PrepareResultFolder(state, sink);
  return WithChosenTest(
      settings,
      [&](auto test) {
        LoadVerdicts verdicts(test);
        if (!settings.write_files) {
          const RunEnd loaded = LoadList(state, settings, sink, [&](ListSource source) {
            return LoadNumberList(state, settings.list_file, sink, source, &verdicts);
          });
          if (loaded != RunEnd::Completed) return Searched{loaded};
          return Searched{EndOf(CollectMatches(state, sink, state.LoadedCount, verdicts))};
        }
        LoadingWriters writers(state);
        const RunEnd loaded = LoadList(state, settings, sink, [&](ListSource source) {
          return LoadNumberList(state, settings.list_file, sink, source, &verdicts, &writers);
        });
        if (loaded != RunEnd::Completed) return Searched{loaded};
        if (!ScanJudged(state, sink, verdicts, writers)) return Searched{RunEnd::Stopped};
        return Searched{RunEnd::Completed, GoodAndBadFiles(state.ResultDir)};
      },
      [&] {
        return AfterLoading(state, settings, sink,
                            [&] { return FindNothing(state, settings, sink); });
      });
}

// Generator mode's range as typed; one that is not usable sets the status text that says why.
std::optional<NumberRange> ReadRange(const RunSettings& settings, ProgressSink& sink) {
  const auto range = ParseRange(settings.range_start, settings.range_end);
  if (const auto* why = std::get_if<std::string>(&range)) {
    sink.SetStatusText(*why);
    return std::nullopt;
  }
  return std::get<NumberRange>(range);
}

Searched GenerateRange(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  const std::optional<NumberRange> numbers = ReadRange(settings, sink);
  if (!numbers) return {RunEnd::BadRange};
  if (settings.write_files) PrepareResultFolder(state, sink);
  // Pairs, and a drop-down index outside its table, pick no test: the walk finds nothing.
  const bool generated = WithChosenTest(
      settings,
      [&](auto test) { return GenerateNumbers(state, sink, *numbers, test, settings.write_files); },
      [&] {
        return GenerateNumbers(
            state, sink, *numbers, [](std::string_view) { return false; }, settings.write_files);
      });
  if (!generated) return {RunEnd::Stopped};
  if (!settings.write_files) return {RunEnd::Completed};
  return {RunEnd::Completed, {state.ResultDir / kGeneratedFileName}};
}

// The search stage (or the generator) of the run's kind.
Searched Search(RunState& state, const RunSettings& settings, ProgressSink& sink,
                RunOutcome& outcome) {
  switch (RunKindOf(settings)) {
    case RunKind::PairSearch:
      return AfterLoading(state, settings, sink, [&] {
        return Searched{EndOf(RunPairSearch(state, sink, settings.variant))};
      });
    case RunKind::EveryVariant:
      return SearchEveryVariant(state, settings, sink, outcome);
    case RunKind::Rating:
      return SearchRating(state, settings, sink, outcome);
    case RunKind::SingleTest:
      return SearchOneTest(state, settings, sink);
    case RunKind::EmptyCombination:
      return AfterLoading(state, settings, sink, [] { return Searched{RunEnd::EmptyCombination}; });
    case RunKind::Generation:
      return GenerateRange(state, settings, sink);
    case RunKind::EmptyCombinationGeneration:
      return {ReadRange(settings, sink) ? RunEnd::EmptyCombination : RunEnd::BadRange};
  }
  return {RunEnd::Completed};
}

// The rows of a pair, a rating or a single-number result reach the sink in one call per progress
// point, add(rows, from, to), with the list and the result taken out of the run for the sink to
// keep: what a Stop leaves is the rows added up to the progress point where it was seen, as when
// rows come one by one.
template <class Rows, class Add>
void ShowKeptRows(RunState& state, ProgressSink& sink, std::string_view of_total, Add&& add) {
  const auto rows = std::make_shared<const Rows>(state.List, state.GoodList);
  const std::size_t interval = 10 * static_cast<std::size_t>(state.SpeedFactor);
  std::size_t added = 0;
  CounterText counter;
  for (std::size_t i = 0; i < rows->Count(); i += interval) {
    add(rows, added, i + 1);
    added = i + 1;
    if (!state.Running) return;
    sink.SetBarPosition(static_cast<std::int64_t>(i));
    sink.SetCounterText(counter.Of(static_cast<std::int64_t>(i) + 1, of_total));
    sink.ProcessMessages();
  }
  if (added < rows->Count()) add(rows, added, rows->Count());
}

void ShowResults(RunState& state, ProgressSink& sink) {
  if (!sink.ShowResults()) return;
  sink.SetPhaseText("Оформление результата");
  if (state.FoundCount == 0) return;
  const std::string of_total = "/" + std::to_string(state.GoodList.Size());
  sink.SetCounterText("0" + of_total);
  sink.SetBarRange(0, static_cast<std::int64_t>(state.GoodList.Size()) - 1);
  if (state.GoodList.HoldsPairs()) {
    ShowKeptRows<PairRows>(state, sink, of_total, [&sink](const auto& rows, auto from, auto to) {
      sink.AddPairRows(rows, from, to);
    });
    return;
  }
  if (state.GoodList.HoldsRanked()) {
    ShowKeptRows<RatedRows>(state, sink, of_total, [&sink](const auto& rows, auto from, auto to) {
      sink.AddRatedRows(rows, from, to);
    });
    return;
  }
  if (state.GoodList.HoldsScanned()) {
    ShowKeptRows<FoundRows>(state, sink, of_total, [&sink](const auto& rows, auto from, auto to) {
      sink.AddFoundRows(rows, from, to);
    });
    return;
  }
  const std::int64_t interval = 10 * state.SpeedFactor;
  CounterText counter;
  std::int64_t i = 0;
  state.GoodList.ForEach(state.List, [&](std::string_view entry) {
    sink.AddResultRow(NumberPart(entry));
    if (i % interval == 0) {
      if (!state.Running) return false;
      sink.SetBarPosition(i);
      sink.SetCounterText(counter.Of(i + 1, of_total));
      sink.ProcessMessages();
    }
    ++i;
    return true;
  });
}

void EndRun(RunState& state, ProgressSink& sink) {
  state.GoodList.Clear();
  state.List.Clear();
  state.Running = false;
  sink.SetControlsEnabled(true);
}

// What a run was given to work through, for the message of a run that ran out of memory.
std::string NotEnoughMemory(const RunSettings& settings) {
  if (settings.mode == Mode::Generator) {
    return "Not enough memory for the range " + settings.range_start + " to " + settings.range_end;
  }
  return "Not enough memory for the list \"" + PrintableName(settings.list_file) + "\"";
}

// Starting: the previous results go, the options are locked. The run lists are emptied one after
// the other with a pause for the window after each, as four separate lists would be.
void StartRun(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  state.LoadedCount = 0;
  state.FoundCount = 0;
  sink.ClearResultRows();
  sink.ProcessMessages();
  state.List.Clear();
  sink.ProcessMessages();
  sink.ProcessMessages();
  state.GoodList.Clear();
  sink.ProcessMessages();
  sink.ProcessMessages();
  state.Running = true;
  state.SpeedFactor = settings.fast ? 10 : 1;
  sink.SetControlsEnabled(false);
  sink.ProcessMessages();
}

}  // namespace

RunOutcome RunSearch(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  RunOutcome outcome;
  try {
    StartRun(state, settings, sink);
    Searched searched = Search(state, settings, sink, outcome);
    outcome.end = searched.end;
    if (outcome.end == RunEnd::Completed) ShowResults(state, sink);
    if (outcome.end == RunEnd::Stopped) sink.SetStatusText(kStoppedStatus);
    if (outcome.end == RunEnd::Completed) outcome.files = std::move(searched.files);
    if (outcome.end == RunEnd::NoSuchFile) outcome.file = settings.list_file;
  } catch (const ConversionError& e) {
    outcome = {RunEnd::Failed, RunError::Conversion, e.what()};
  } catch (const FileError& e) {
    outcome = {RunEnd::Failed, RunError::File, e.what(), e.File()};
  } catch (const std::bad_alloc&) {
    outcome = {RunEnd::Failed, RunError::Memory, NotEnoughMemory(settings)};
  } catch (const std::exception& e) {
    outcome = {RunEnd::Failed, RunError::Other, std::string("The run failed: ") + e.what()};
  }
  EndRun(state, sink);
  return outcome;
}

std::string_view FailureStatusText(RunError error) {
  switch (error) {
    case RunError::Conversion:
      return "Не цифра в номере: результат не записан";
    case RunError::File:
      return "Ошибка файла: результат не записан";
    case RunError::Memory:
      return "Не хватает памяти: результат не записан";
    case RunError::None:
    case RunError::Other:
      break;
  }
  return "Ошибка: результат не записан";
}

}  // namespace orbisk
