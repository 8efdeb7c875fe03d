// Temporary files on POSIX systems: each held with flock, so clearing can tell a live run's files.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "engine/files/temporary_file.h"
#include "engine/files/temporary_names.h"

namespace orbisk {
namespace {

#if defined(__linux__)
constexpr std::uint64_t kStartWritingEvery = std::uint64_t{8} << 20;
// Each sync in passing costs the disk a commit of its own, a few milliseconds.
constexpr std::uint64_t kSyncEvery = std::uint64_t{32} << 20;
#endif

std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

int Descriptor(std::intptr_t handle) {
  return static_cast<int>(handle);
}

#if defined(__linux__)
// Syncs of the file open at `fd` through a descriptor of their own, which stays open as long as a
// sync may use it; none where no descriptor is left.
std::unique_ptr<BackgroundSync> MakeBackgroundSync(int fd) {
  struct Owned {
    explicit Owned(int descriptor) : fd(descriptor) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { close(fd); }
    const int fd;
  };
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return nullptr;
  const auto owned = std::make_shared<Owned>(copy);
  return std::make_unique<BackgroundSync>([owned]() -> std::error_code {
    if (fdatasync(owned->fd) != 0) return LastError();
    return {};
  });
}
#endif

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target) {
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    path_ = TemporaryNameFor(target);
    fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 10)) throw std::system_error(LastError());
  }
  // A new file that nobody else has seen yet: the lock is free. It marks the file as this run's
  // until the descriptor is closed, by the program's end too.
  flock(fd, LOCK_EX | LOCK_NB);
  handle_ = fd;
  slot_ = RecordTemporaryName(path_);
}

TemporaryFile::~TemporaryFile() {
  if (!moved_) unlink(path_.c_str());
  ForgetTemporaryName(slot_);
  close(Descriptor(handle_));
}

std::error_code TemporaryFile::Write(const char* bytes, std::size_t size) {
  while (size > 0) {
    errno = 0;
    const ssize_t written = write(Descriptor(handle_), bytes, size);
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      return LastError();
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
    written_ += static_cast<std::uint64_t>(written);
  }
  // The disk starts on what is written while the run goes on, and is told to sync it, so that Sync
  // has little left to wait for: bringing 240 MB to the disk at the end alone cost a quarter of a
  // run.
  if (written_ - started_ >= kStartWritingEvery) StartSync();
#if defined(__linux__)
  if (written_ - asked_ >= kSyncEvery) {
    asked_ = written_;
    if (!syncing_) syncing_ = MakeBackgroundSync(Descriptor(handle_));
    if (syncing_) syncing_->Ask();
  }
#endif
  return {};
}

void TemporaryFile::StartSync() {
#if defined(__linux__)
  if (written_ == started_) return;
  sync_file_range(Descriptor(handle_), static_cast<off_t>(started_),
                  static_cast<off_t>(written_ - started_), SYNC_FILE_RANGE_WRITE);
  started_ = written_;
#endif
}

std::error_code TemporaryFile::Sync() {
#if defined(__linux__)
  if (syncing_) {
    if (const std::error_code failed = syncing_->Finish()) return failed;
  }
  if (fdatasync(Descriptor(handle_)) != 0) return LastError();
#else
  if (fsync(Descriptor(handle_)) != 0) return LastError();
#endif
  return {};
}

std::error_code TemporaryFile::AdoptPermissionsOf(const std::filesystem::path& target) {
  struct stat previous {};
  if (stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode) &&
      fchmod(Descriptor(handle_), previous.st_mode & 0777) != 0)
    return LastError();
  return {};
}

std::error_code TemporaryFile::MoveOver(const std::filesystem::path& target) {
  if (rename(path_.c_str(), target.c_str()) != 0) return LastError();
  moved_ = true;
  ForgetTemporaryName(slot_);
  slot_ = kNoSlot;
  return {};
}

std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::filesystem::path KeepUnderSecondName(const std::filesystem::path& file) {
  auto kept = TemporaryNameFor(file);
  if (link(file.c_str(), kept.c_str()) != 0) return {};
  return kept;
}

void RemoveIfAbandoned(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
    unlink(file.c_str());
  close(fd);
}

}  // namespace orbisk
