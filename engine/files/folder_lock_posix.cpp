// The result folder's lock on POSIX systems: flock on the folder itself, which needs no file.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/files/folder_lock.h"

namespace orbisk {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  handle_ = fd;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

void FolderLock::SyncEntries() {
  // The files are in place whatever this gives: a failure here cannot be undone, only reported by
  // the system on a later access.
  if (handle_ >= 0) fsync(static_cast<int>(handle_));
}

}  // namespace orbisk
