// The running program's own path, where the system can tell it.
#include "cli/program_file.h"

#include <system_error>

#if defined(_WIN32)
#include <windows.h>

#include <string>
#endif

#include "cli/utf8_path.h"

namespace orbisk {

std::filesystem::path ProgramFile(const char* argv0) {
  std::error_code ec;
#if defined(_WIN32)
  // The call cuts a long name short without saying so, other than by filling the whole buffer.
  std::wstring name(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()))) ==
         name.size())
    name.resize(name.size() * 2);
  if (length != 0) {
    name.resize(length);
    return name;
  }
#else
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
#endif
  return std::filesystem::absolute(Utf8Path(argv0), ec);
}

}  // namespace orbisk
