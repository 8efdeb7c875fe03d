// GetModuleFileNameW, grown until the whole path fits.
#include "win32/program_file.h"

#include <windows.h>

#include <string>

namespace orbisk::win32 {

std::filesystem::path ProgramFile() {
  // The call cuts a long name short without saying so, other than by filling the whole buffer.
  std::wstring name(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()))) ==
         name.size()) {
    name.resize(name.size() * 2);
  }
  name.resize(length);
  return name;
}

}  // namespace orbisk::win32
