// A progress sink that shows nothing, for timing the engine alone.
#pragma once

#include "engine/progress_sink.h"

namespace orbisk {

class SilentSink : public ProgressSink {
 public:
  void SetPhaseText(std::string_view) override {}
  void SetCounterText(std::string_view) override {}
  void SetBarRange(std::int64_t, std::int64_t) override {}
  void SetBarPosition(std::int64_t) override {}
  void SetStatusText(std::string_view) override {}
  void ClearResultRows() override {}
  void AddResultRow(std::string_view) override {}
  void SetControlsEnabled(bool) override {}
  void ProcessMessages() override {}
  bool ShowResults() override { return false; }
};

}  // namespace orbisk
