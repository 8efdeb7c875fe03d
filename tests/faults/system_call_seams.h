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

// From now on link fails with EPERM, as on a file system without hard links (FAT, exFAT, some
// network shares), or works again. A program run with the seams reads ORBISK_FAIL_LINKS=1.
void FailLinks(bool fail);

// The next rename onto a file named `name` (in any folder) fails with EIO; "" fails none. A program
// run with the seams reads ORBISK_FAIL_RENAME_ONTO.
void FailRenameOnto(const std::string& name);

// A program run with the seams also counts its steps that change files or bring them to the disk
// (each link, rename, fsync, fdatasync, unlink and remove), and with ORBISK_KILL_AT_STEP=N kills
// itself (SIGKILL) instead of making the Nth; with ORBISK_KILL_BEFORE_RENAME_ONTO=NAME it kills
// itself before the first rename onto a file named NAME, and with
// ORBISK_STOP_BEFORE_RENAME_ONTO=NAME it stops (SIGSTOP) there until a SIGCONT.

}  // namespace orbisk::testing
