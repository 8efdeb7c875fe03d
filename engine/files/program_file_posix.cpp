// The running program's own file, by the link the system keeps to it.
#include <system_error>

#include "engine/files/program_file.h"

namespace orbisk {

std::filesystem::path ProgramFile() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

}  // namespace orbisk
