// Windows' error texts through the wide FormatMessageW, converted to UTF-8.
#include "windows_error.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisk {
namespace {

// The category of the codes that LastWindowsError does not turn into a std::errc. An error_code
// keeps only a pointer to its category, and categories are compared by address, so one object must
// serve every such code.
class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a buffer's address in `text`, hence the cast of its
    // address. IGNORE_INSERTS leaves placeholders such as %1 as they are, since no arguments are
    // given for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "Windows error " + std::to_string(code);
    std::wstring_view words(text, length);
    // System texts end in a full stop and a line break: "Access is denied.\r\n" becomes "Access is
    // denied", fit for use inside a longer message.
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.'))
      words.remove_suffix(1);
    // Converted before LocalFree, because `words` only views the buffer.
    const auto utf8 = std::filesystem::path(words).u8string();
    LocalFree(text);
    return std::string(utf8.begin(), utf8.end());
  }
};

}  // namespace

std::error_code LastWindowsError() {
  static const WindowsErrorCategory windows_errors;
  return {static_cast<int>(GetLastError()), windows_errors};
}

}  // namespace orbisk
