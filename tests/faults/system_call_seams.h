// Faults the system does not make on demand, made by standing in for its calls in this process.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace orbisk::testing {

// From now on only `count` more threads start, in this process; -1: every one does. A program run
// with this seam's library in LD_PRELOAD reads the count from ORBISK_THREAD_STARTS.
void AllowThreadStarts(long count);

// Records from now on each fsync, fdatasync and rename of this process as "fsync PATH",
// "fdatasync PATH" or "rename FROM TO", PATH being what the descriptor names.
void StartSyncJournal();
// Stops recording and gives what was recorded, in order.
std::vector<std::string> StopSyncJournal();

// From now on each fdatasync of this process waits before it is made, until ReleaseSyncs is
// called or `limit` has passed: the disk as slow as a test needs.
void HoldSyncs(std::chrono::milliseconds limit);
// Lets the waiting fdatasync calls go on, and every later one.
void ReleaseSyncs();
// How many fdatasync calls wait now.
int SyncsWaiting();

// The next `count` fdatasync calls of this process fail with `error`, once they are made.
void FailSyncs(int count, int error);

}  // namespace orbisk::testing
