// Small files written and synced, and read whole, on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/files/record_file.h"

namespace orbisk {
namespace {

// Falls back to EIO when errno is 0, so a failure never comes back as an error_code that tests as
// success.
std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

std::error_code WriteFileDurably(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return LastError();
  std::error_code failed;
  while (!bytes.empty() && !failed) {
    // A write that returns 0 sets no errno; cleared here, it is reported as EIO instead of some
    // earlier call's error.
    errno = 0;
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      failed = LastError();
    }
  }
  // Skipped after a failed write, so the first error is the one returned.
  if (!failed && fdatasync(fd) != 0) failed = LastError();
  close(fd);
  return failed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0) {
      // An interrupted read is repeated; any other error drops the bytes gathered so far.
      if (errno == EINTR) continue;
      close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

}  // namespace orbisk
