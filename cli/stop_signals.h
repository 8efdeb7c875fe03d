// The signals that ask orbisk-cli to end, turned into a Stop of the run.
#pragma once

namespace orbisk {

// From now on SIGINT, SIGTERM and SIGHUP (on Windows Ctrl+C and Ctrl+Break) stop the run as the
// Stop button does. A second one ends the program at once with status 128 + its number, its
// temporary files removed; during the few milliseconds that result files are put in place it waits
// for their end, and the status is then 0 when the new files are in place (EndProgramAtOnce). A
// signal the program was started with ignored (nohup) stays ignored.
void StopOnSignals();

// The signal that asked the run to stop first, or 0.
int StopSignal();

}  // namespace orbisk
