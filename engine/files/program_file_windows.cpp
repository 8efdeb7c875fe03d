// The running program's own file by the wide call, grown until the whole path fits, so that a
// folder of any name works.
#include <windows.h>

#include <string>

#include "engine/files/program_file.h"

namespace orbisk {

std::filesystem::path ProgramFile() {
  // The call cuts a long name short without saying so, other than by filling the whole buffer.
  std::wstring name(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()))) ==
         name.size())
    name.resize(name.size() * 2);
  name.resize(length);
  return name;
}

}  // namespace orbisk
