// Small files written and flushed, and read whole, on Windows.
#include <windows.h>

#include <algorithm>

#include "engine/files/record_file.h"
#include "engine/files/windows_error.h"

namespace orbisk {

std::error_code WriteFileDurably(const std::filesystem::path& file, std::string_view bytes) {
  // Others may read, rename or delete the file while it is open, but not write to it.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastWindowsError();
  std::error_code failed;
  while (!bytes.empty() && !failed) {
    // WriteFile counts in a 32-bit DWORD, so at most 1 GiB goes per call: 2.5 GiB takes calls of
    // 1, 1 and 0.5 GiB. The minimum is taken before the cast, which could cut a larger size short.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), DWORD{1} << 30));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), piece, &written, nullptr)) failed = LastWindowsError();
    bytes.remove_prefix(written);
  }
  if (!failed && !FlushFileBuffers(handle)) failed = LastWindowsError();
  CloseHandle(handle);
  return failed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  bool ok;
  // A successful read of 0 bytes is the end of the file; a failed one leaves ok false, and the
  // partial contents are not returned.
  while ((ok = ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) && got > 0)
    bytes.append(buffer, got);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace orbisk
