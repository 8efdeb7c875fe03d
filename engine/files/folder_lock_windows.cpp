// The result folder's lock on Windows: LockFileEx on a lock file that goes with its last holder.
#include <windows.h>

#include "engine/files/folder_lock.h"

namespace orbisk {
namespace {

// Hidden, and deleted when its last holder closes it, a killed one included.
constexpr wchar_t kLockName[] = L".orbisk-lock";

// A lock file being deleted refuses to open for a moment; a folder that refuses it for longer
// (no right to write there) is left unlocked.
constexpr int kAttempts = 50;

bool IsTheFileAt(HANDLE held, const std::filesystem::path& path) {
  HANDLE named = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  const bool same = GetFileInformationByHandle(held, &a) && GetFileInformationByHandle(named, &b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                    a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  CloseHandle(named);
  return same;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto path = folder / kLockName;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() != ERROR_ACCESS_DENIED) return;
      Sleep(1);
      continue;
    }
    OVERLAPPED first_byte{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &first_byte)) {
      CloseHandle(file);
      return;
    }
    // The holder before may have deleted the file this run waited on: then it locks nothing.
    if (IsTheFileAt(file, path)) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      return;
    }
    CloseHandle(file);
  }
}

FolderLock::~FolderLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void FolderLock::SyncEntries() {}

}  // namespace orbisk
