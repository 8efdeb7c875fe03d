#include "run_search.h"

#include <new>
#include <string>

#include "combination.h"
#include "digit_value.h"
#include "list_loader.h"
#include "mask.h"
#include "pair_search.h"
#include "run_errors.h"
#include "single_scan.h"

namespace orbisk {
namespace {

// Why the search stage gave way to the end-of-run steps, if it did.
enum class SearchEnd { Searched, Stopped, EmptyCombination };

SearchEnd ApplyCategory(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  const std::int64_t all = state.LoadedCount;
  bool searched = true;
  switch (settings.category) {
    case Category::Pairs:
      searched = RunPairSearch(state, sink, settings.Variant);
      break;
    case Category::Mask: {
      const CompiledMask mask = CompileMask(settings.Mask);
      searched = ScanList(state, sink, all,
                          [&mask](std::string_view number) { return MatchesMask(mask, number); });
      break;
    }
    case Category::Combination: {
      const std::string_view combination = settings.Combination;
      if (combination.empty()) return SearchEnd::EmptyCombination;
      searched = ScanList(state, sink, all, [combination](std::string_view number) {
        return ContainsCombination(number, combination);
      });
      break;
    }
    default: {
      const NumberTest test = VariantTest(settings.category, settings.Variant);
      searched = test != nullptr ? ScanList(state, sink, all, test)
                                 : ScanList(state, sink, 0, [](std::string_view) { return false; });
      break;
    }
  }
  return searched ? SearchEnd::Searched : SearchEnd::Stopped;
}

void ShowResults(RunState& state, ProgressSink& sink) {
  if (!sink.ShowResults()) return;
  sink.SetPhaseText("Оформление результата");
  if (state.FoundCount == 0) return;
  const std::string total = std::to_string(state.GoodList.Size());
  sink.SetCounterText("0/" + total);
  sink.SetBarRange(0, static_cast<std::int64_t>(state.GoodList.Size()) - 1);
  const std::int64_t interval = 10 * state.SpeedFactor;
  std::int64_t i = 0;
  state.GoodList.ForEach(state.List, [&](std::string_view entry) {
    sink.AddResultRow(NumberPart(entry));
    if (i % interval == 0) {
      if (!state.Running) return false;
      sink.SetBarPosition(i);
      sink.SetCounterText(std::to_string(i + 1) + "/" + total);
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
  state.SpeedFactor = settings.Fast ? 10 : 1;
  sink.SetControlsEnabled(false);
  sink.ProcessMessages();
}

// Loading, search and display; false when the run goes straight to its end-of-run steps.
RunEnd SearchAndShow(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  if (settings.mode == Mode::Search) {
    switch (LoadNumberList(state, settings.ListFileName, sink)) {
      case LoadEnd::NoSuchFile:
        return RunEnd::NoSuchFile;
      case LoadEnd::Stopped:
        return RunEnd::Stopped;
      case LoadEnd::Completed:
        break;
    }
    sink.SetPhaseText("Поиск");
    sink.SetBarRange(0, state.LoadedCount);
    switch (ApplyCategory(state, settings, sink)) {
      case SearchEnd::Stopped:
        return RunEnd::Stopped;
      case SearchEnd::EmptyCombination:
        return RunEnd::EmptyCombination;
      case SearchEnd::Searched:
        break;
    }
  }
  ShowResults(state, sink);
  return RunEnd::Completed;
}

}  // namespace

RunOutcome RunSearch(RunState& state, const RunSettings& settings, ProgressSink& sink) {
  StartRun(state, settings, sink);
  RunOutcome outcome;
  try {
    outcome.end = SearchAndShow(state, settings, sink);
  } catch (const ConversionError& e) {
    outcome = {RunEnd::Failed, RunError::Conversion, e.what()};
  } catch (const FileError& e) {
    outcome = {RunEnd::Failed, RunError::File, e.what()};
  } catch (const std::bad_alloc&) {
    outcome = {RunEnd::Failed, RunError::Memory,
               "Not enough memory for the list \"" + settings.ListFileName.string() + "\""};
  }
  EndRun(state, sink);
  return outcome;
}

}  // namespace orbisk
