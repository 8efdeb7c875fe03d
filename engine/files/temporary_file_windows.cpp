// Temporary files on Windows: held open without leave to others, so clearing can tell a live run's.
#include <windows.h>

#include <algorithm>

#include "engine/files/temporary_file.h"
#include "engine/files/temporary_names.h"
#include "engine/files/windows_error.h"

namespace orbisk {
namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

constexpr std::intptr_t kClosed = -1;

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target) {
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
    path_ = TemporaryNameFor(target);
    // Others may read it, and delete it (so that a second Ctrl+C can), but not open it without
    // leave to this run: that is how clearing tells a held file.
    file = CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 10))
      throw std::system_error(LastWindowsError());
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  slot_ = RecordTemporaryName(path_);
}

TemporaryFile::~TemporaryFile() {
  if (handle_ != kClosed) CloseHandle(Handle(handle_));
  if (!moved_) DeleteFileW(path_.c_str());
  ForgetTemporaryName(slot_);
}

std::error_code TemporaryFile::Write(const char* bytes, std::size_t size) {
  while (size > 0) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(size, DWORD{1} << 30));
    DWORD written = 0;
    if (!WriteFile(Handle(handle_), bytes, piece, &written, nullptr)) return LastWindowsError();
    bytes += written;
    size -= written;
  }
  return {};
}

void TemporaryFile::StartSync() {
  // Windows has no call that starts writing back without waiting for it.
}

std::error_code TemporaryFile::Sync() {
  if (!FlushFileBuffers(Handle(handle_))) return LastWindowsError();
  return {};
}

// The permissions of a Windows file are its folder's, inherited; the read-only attribute is
// refused before any move.
std::error_code TemporaryFile::AdoptPermissionsOf(const std::filesystem::path&) {
  return {};
}

std::error_code TemporaryFile::MoveOver(const std::filesystem::path& target) {
  CloseHandle(Handle(handle_));
  handle_ = kClosed;
  if (const std::error_code ec = MoveReplacing(path_, target)) return ec;
  moved_ = true;
  ForgetTemporaryName(slot_);
  slot_ = kNoSlot;
  return {};
}

// With WRITE_THROUGH the call returns only once the move is on the disk.
std::error_code MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastWindowsError();
  return {};
}

std::filesystem::path KeepUnderSecondName(const std::filesystem::path& file) {
  // A file another program holds without leave to delete it cannot be replaced: a link to it could
  // not be deleted either while it is held.
  HANDLE probe =
      CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return {};
  CloseHandle(probe);
  auto kept = TemporaryNameFor(file);
  if (!CreateHardLinkW(kept.c_str(), file.c_str(), nullptr)) return {};
  return kept;
}

// Opening with no leave to share fails while any run holds the file; a file nobody holds is
// deleted when this handle closes.
void RemoveIfAbandoned(const std::filesystem::path& file) {
  HANDLE held = CreateFileW(file.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
}

}  // namespace orbisk
