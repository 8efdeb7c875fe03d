// What result files that keep a run waiting ask of it: pauses for the window, and a line to show.
#pragma once

#include <string_view>

namespace orbisk {

// The run's view of the window (ProgressSink, engine/progress_sink.h) is one; its contract says
// when each call may come.
class PauseSink {
 public:
  virtual ~PauseSink() = default;

  // A pause for the front end: show what was set, take the user's input, a Stop included.
  virtual void ProcessMessages() = 0;
  // A line the user is to see whatever else is shown: that a set of result files a killed run left
  // half in place was made whole (RecoverResultFolder).
  virtual void ShowNotice(std::string_view text) = 0;
};

}  // namespace orbisk
