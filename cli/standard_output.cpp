// Standard output written until its first failure, which is then reported once.
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>

#include "cli/console_text.h"

#if defined(_WIN32)
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>  // isatty
#endif

namespace orbisk {

StandardOutput::StandardOutput() : terminal_(isatty(fileno(stdout)) != 0) {
  static char buffer[1 << 20];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

bool StandardOutput::Write(std::string_view bytes) {
  if (error_) return false;
  errno = 0;
  // An empty row may point at no bytes at all.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) Fail();
  return !error_;
}

bool StandardOutput::WriteText(std::string_view text) {
  if (error_) return false;
  errno = 0;
  orbisk::WriteText(stdout, text);
  if (std::ferror(stdout)) Fail();
  return !error_;
}

std::error_code StandardOutput::Close() {
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::fclose(stdout) != 0) && !error_) Fail();
  return error_;
}

void StandardOutput::Fail() {
  error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace orbisk
