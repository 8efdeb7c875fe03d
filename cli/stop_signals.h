// The signals that ask orbisk-cli to end, turned into a Stop of the run.
#pragma once

namespace orbisk {

// From now on SIGINT, SIGTERM and SIGHUP (on Windows Ctrl+C and Ctrl+Break) stop the run as the
// Stop button does. A second one ends the program at once with status 128 + its number, its
// temporary files removed. A signal the program was started with ignored (nohup) stays ignored.
void StopOnSignals();

// The signal that asked the run to stop first, or 0.
int StopSignal();

}  // namespace orbisk
