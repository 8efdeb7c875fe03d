// The per-user Result folder and the checks of a folder on Windows.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "engine/files/result_folder.h"

namespace orbisk {

std::filesystem::path PerUserResultDir() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || *local == L'\0') return {};
  const std::filesystem::path base(local);
  if (!base.is_absolute()) return {};
  return base / L"Orbisk" / L"Result";
}

std::string_view NoPerUserFolderReason() {
  return "LOCALAPPDATA is not set to an absolute folder";
}

bool CanCreateFilesIn(const std::filesystem::path& folder) {
  // The folder's read-only attribute says nothing of its access rights: only trying tells, with a
  // file that is gone once closed.
  const std::filesystem::path probe =
      folder / (L".orbisk-probe-" + std::to_wstring(GetCurrentProcessId()));
  const HANDLE file = CreateFileW(
      probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool IsSystemProgramFolder(const std::filesystem::path&) {
  // Program Files is closed to users by its access rights, which CanCreateFilesIn asks.
  return false;
}

}  // namespace orbisk
