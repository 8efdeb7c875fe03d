#include "program_file.h"

#include <system_error>

namespace orbisk {

std::filesystem::path ProgramFile(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return std::filesystem::absolute(argv0, ec);
}

}  // namespace orbisk
