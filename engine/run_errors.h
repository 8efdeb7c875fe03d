// Errors that end a run: what kind each is, and a list or result file the system refuses.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbisk {

// What ended a failed run: a test met a non-digit (ConversionError), the system refused a file
// (FileError), or memory ran out.
enum class RunError { None, Conversion, File, Memory };

// The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view what_failed, const std::filesystem::path& file, std::error_code reason)
      : std::runtime_error(std::string(what_failed) + " \"" + Utf8Name(file) +
                           "\": " + reason.message()) {}

 private:
  // UTF-8 on every system: string() gives the ANSI code page on Windows with some compilers.
  static std::string Utf8Name(const std::filesystem::path& file) {
    const auto name = file.u8string();
    return std::string(name.begin(), name.end());
  }
};

}  // namespace orbisk
