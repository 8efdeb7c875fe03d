// A progress sink that records every call, for checking what a run shows and when.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/progress_sink.h"

namespace orbisk::testing {

class RecordingSink : public ProgressSink {
 public:
  // Every call, as "name:argument", in order.
  std::vector<std::string> calls;
  std::vector<std::string> rows;
  std::string status;
  std::string phase;
  std::string counter;
  bool show_results = true;
  // Runs inside ProcessMessages with the number of the call (from 1): the place to press Stop.
  std::function<void(int)> on_process;
  int processed = 0;

  void SetPhaseText(std::string_view text) override { Record("phase", phase = text); }
  void SetCounterText(std::string_view text) override { Record("counter", counter = text); }
  void SetBarRange(std::int64_t minimum, std::int64_t maximum) override {
    Record("range", std::to_string(minimum) + ".." + std::to_string(maximum));
  }
  void SetBarPosition(std::int64_t position) override { Record("bar", std::to_string(position)); }
  void SetStatusText(std::string_view text) override { Record("status", status = text); }
  void ShowNotice(std::string_view text) override { Record("notice", text); }
  void ClearResultRows() override {
    rows.clear();
    Record("clear", "");
  }
  void AddResultRow(std::string_view row) override { rows.emplace_back(row); }
  void SetControlsEnabled(bool enabled) override { Record("enabled", enabled ? "1" : "0"); }
  void ProcessMessages() override {
    Record("process", "");
    ++processed;
    if (on_process) on_process(processed);
  }
  bool ShowResults() override { return show_results; }

  // The recorded calls of one kind, arguments only.
  std::vector<std::string> Of(std::string_view name) const {
    std::vector<std::string> found;
    const std::string prefix = std::string(name) + ":";
    for (const auto& call : calls) {
      if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    }
    return found;
  }

 private:
  void Record(std::string_view name, std::string_view argument) {
    calls.push_back(std::string(name) + ":" + std::string(argument));
  }
};

}  // namespace orbisk::testing
