// Opening the list file and reading it in steps that a Stop can cut short.
#include "engine/list_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _dup, _setmode
#else
#include <poll.h>
#include <unistd.h>  // dup, read
#endif

#include "engine/files/pausing_work.h"
#include "engine/files/run_errors.h"

namespace orbisk {

bool NoSuchListFile(const std::filesystem::path& file) {
  std::error_code ec;
  return file.empty() || !std::filesystem::exists(file, ec) ||
         std::filesystem::is_directory(file, ec);
}

ListFile OpenListFile(const std::filesystem::path& file) {
  errno = 0;
#if defined(_WIN32)
  ListFile f(_wfopen(file.c_str(), L"rb"));
#else
  ListFile f(std::fopen(file.c_str(), "rb"));
#endif
  if (!f)
    throw FileError("Cannot open file", file, std::error_code(errno, std::generic_category()));
  return f;
}

ListFile OpenStandardInput(const std::filesystem::path& name) {
  errno = 0;
#if defined(_WIN32)
  const int fd = _dup(0);
  if (fd >= 0) _setmode(fd, _O_BINARY);
  ListFile f(fd < 0 ? nullptr : _fdopen(fd, "rb"));
  const auto close = _close;
#else
  const int fd = dup(0);
  ListFile f(fd < 0 ? nullptr : fdopen(fd, "rb"));
#endif
  if (!f) {
    const int error = errno != 0 ? errno : EBADF;
    if (fd >= 0) close(fd);
    throw FileError("Cannot open file", name, std::error_code(error, std::generic_category()));
  }
  return f;
}

std::optional<OpenedList> OpenForLoading(const std::filesystem::path& file, ListSource source,
                                         ProgressSink& sink) {
  sink.SetPhaseText("Загрузка");
  sink.SetCounterText("0");
  const bool from_file = source == ListSource::File;
  if (from_file && NoSuchListFile(file)) {
    sink.SetStatusText("Ошибка открытия файла");
    return std::nullopt;
  }
  OpenedList opened{from_file ? OpenListFile(file) : OpenStandardInput(file), std::nullopt};
  std::error_code ec;
  const std::uintmax_t size = from_file ? std::filesystem::file_size(file, ec) : 0;
  if (from_file && !ec) opened.size = size;
  return opened;
}

void ThrowTooManyLines(const std::filesystem::path& file) {
  throw FileError("Cannot load more than 4294967295 lines of", file,
                  std::make_error_code(std::errc::value_too_large));
}

std::size_t ReadListBytes(std::FILE* f, const std::filesystem::path& file, char* into,
                          std::size_t room, const std::atomic<bool>& give_up, int& error) {
  std::size_t got = 0;
#if defined(_WIN32)
  while (got < room && !give_up) {
    const std::size_t n = std::fread(into + got, 1, std::min(kPauseBytes, room - got), f);
    got += n;
    if (n == 0) {
      if (std::ferror(f)) error = errno != 0 ? errno : EIO;
      break;
    }
  }
#else
  const int fd = fileno(f);
  while (got < room && !give_up) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(kPauseStep.count()));
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    const ssize_t n = read(fd, into + got, std::min(kPauseBytes, room - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      error = errno;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
#endif
  if (got == 0 && error != 0)
    throw FileError("Cannot read file", file, std::error_code(error, std::generic_category()));
  return got;
}

}  // namespace orbisk
