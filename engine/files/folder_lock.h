// The lock that lets one run at a time change the files of a result folder.
#pragma once

#include <cstdint>
#include <filesystem>

namespace orbisk {

// Holds `folder` against every other FolderLock on it, in this process and in any other, until
// destroyed, waiting while another one holds it; a program that dies lets go of it. Under it a run
// clears leftovers, makes its temporary files and puts its results in place, so two runs never
// mix their files. It leaves nothing in the folder. Where the folder cannot be locked (it is
// missing, or its file system keeps no locks) it holds nothing, and the step it guards fails or
// succeeds as it would alone.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Brings the folder's entries, the names just put in place, to the disk (Windows' moves are
  // written through already).
  void SyncEntries();

 private:
  std::intptr_t handle_ = -1;  // the folder's descriptor, or the Windows lock file's HANDLE
};

}  // namespace orbisk
