// Windows' error texts through the wide FormatMessageW, converted to UTF-8.
#include "engine/files/windows_error.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisk {
namespace {

class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "Windows error " + std::to_string(code);
    std::wstring_view words(text, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.'))
      words.remove_suffix(1);
    const auto utf8 = std::filesystem::path(words).u8string();
    LocalFree(text);
    return std::string(utf8.begin(), utf8.end());
  }
};

}  // namespace

std::error_code LastWindowsError() {
  // Read first: setting up the category below may itself change the last error.
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    default:
      break;
  }
  static const WindowsErrorCategory windows_errors;
  return {static_cast<int>(error), windows_errors};
}

}  // namespace orbisk
