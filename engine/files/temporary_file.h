// The temporary file a result is written to, held by its run until it is put in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/files/background_sync.h"

namespace orbisk {

// A new, empty file in the folder of `target`, named after it (see IsTemporaryName), that this run
// holds: while it is held, no clearing of leftovers (RemoveLeftovers) touches it, in this process
// or another. The file goes when the object does, unless it was put in place; a run ended by a
// second signal removes it through RemoveTemporaryFilesNow.
class TemporaryFile {
 public:
  // Throws std::system_error with the system's reason. Make it under the folder's FolderLock, so
  // that no clearing sees it before it is held.
  explicit TemporaryFile(const std::filesystem::path& target);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  std::error_code Write(const char* bytes, std::size_t size);
  // Asks the disk to start on what was written and not yet started on, without waiting: Sync
  // then has less to wait for, and files of a set started together reach the disk together.
  void StartSync();
  // Brings what was written to the disk, so that a crash after the move cannot leave the file at
  // its place empty or cut short.
  std::error_code Sync();
  // Gives the file the permission bits of the file at `target`, which it is to replace (a file
  // that replaces none keeps the usual ones): done before the set is committed, so that a set
  // finished by the next run has them too.
  std::error_code AdoptPermissionsOf(const std::filesystem::path& target);
  // Puts the file in place of `target` in one step. Call under the folder's FolderLock.
  std::error_code MoveOver(const std::filesystem::path& target);
  // The file's temporary name.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::intptr_t handle_ = -1;  // a descriptor, or a HANDLE on Windows
  int slot_;                   // in the table of RemoveTemporaryFilesNow
  bool moved_ = false;
  std::uint64_t written_ = 0;  // bytes written so far
  std::uint64_t started_ = 0;  // bytes the disk was asked to start writing (Linux)
  std::uint64_t asked_ = 0;    // bytes written when the last sync was asked for (Linux)
  std::unique_ptr<BackgroundSync> syncing_;  // made on the first sync asked for
};

// A name beside `target` that no file is likely to have: "good.txt.~1234567.tmp".
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target);

// Whether the file's name has the shape TemporaryNameFor gives.
bool IsTemporaryName(const std::filesystem::path& file);

// Removes every file of `folder` with a temporary name that no run holds: what killed runs left
// behind. Call under the folder's FolderLock.
void RemoveLeftovers(const std::filesystem::path& folder);

// Moves `from` over `to` in one step, replacing it.
std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// A second name for the file at `file` (a hard link) with a temporary name, so that the file can
// be put back after it was replaced, and one a killed run left is cleared. Empty where none can be
// made: no hard links there, or (Windows) another program holds the file so that it cannot be
// replaced anyway.
std::filesystem::path KeepUnderSecondName(const std::filesystem::path& file);

// The file at `file` removed when no run holds it (the platform half of RemoveLeftovers).
void RemoveIfAbandoned(const std::filesystem::path& file);

}  // namespace orbisk
