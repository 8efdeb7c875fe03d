// The record of a set of result files being put in place, by which the next run makes a set whole
// again when the program was killed, crashed or lost its power in the middle.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/files/folder_lock.h"
#include "engine/files/pause_sink.h"

namespace orbisk {

// One file of a set, each name in the same folder.
struct CommitEntry {
  std::filesystem::path target;  // the result file
  std::filesystem::path fresh;   // its new contents, whole and on the disk, under a temporary name
  std::filesystem::path kept;    // a second name of the previous file; empty when there was none
};

// The set's files are put in place, under the folder's FolderLock, in this order: the new files
// are whole and on the disk, the previous ones have their second names (hard links, or where the
// file system has none, the previous file is renamed to that name just before its replacement),
// then this record naming them all is written and brought to the disk, then the files are renamed
// into place, the folder's entries brought to the disk, and the record removed. From the moment
// the record is on the disk the new set counts: a run that finds it finishes the renames. A
// record found incomplete was cut short before any rename, and is dropped. A commit that fails
// renames the record for undoing first, then puts each previous file back.

// Writes the record of `entries` and brings it and its name to the disk; throws FileError.
void WriteCommitRecord(const std::filesystem::path& folder, std::span<const CommitEntry> entries,
                       FolderLock& lock);

// The commit is over: the record goes.
void RemoveCommitRecord(const std::filesystem::path& folder);

// Puts every previous file of `entries` back and removes the new ones already in place, the record
// marked for undoing first so that a run killed meanwhile is undone by the next one; then removes
// the second names and the record. Throws FileError when a file cannot be put back: the record
// then stays for the next run.
void UndoCommit(const std::filesystem::path& folder, std::span<const CommitEntry> entries,
                FolderLock& lock);

// Makes `folder` hold whole sets again after runs that were killed: finishes the set whose record
// is there (undoes it if a file cannot be put in place any more, or if it was being undone), then
// removes what killed runs left (RemoveLeftovers). Gives a line that tells what was done to a set,
// or "" when no set was interrupted. Call under the folder's FolderLock, before anything else
// touches the folder; throws FileError when the set can be neither finished nor undone, and then
// removes nothing.
std::string RecoverFolder(const std::filesystem::path& folder, FolderLock& lock);

// RecoverFolder under the folder's lock, the line it gives shown through `sink` (ShowNotice).
void RecoverResultFolder(const std::filesystem::path& folder, PauseSink& sink);

}  // namespace orbisk
