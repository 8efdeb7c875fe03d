// Errors that end a run: what kind each is, and a list or result file the system refuses.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "patterns/printable_text.h"

namespace orbisk {

// A file's name as messages show it: UTF-8 on every system (string() gives the ANSI code page on
// Windows with some compilers), control characters escaped.
inline std::string PrintableName(const std::filesystem::path& file) {
  const auto name = file.u8string();
  return PrintableText(std::string(name.begin(), name.end()));
}

// What ended a failed run: a test met a non-digit (ConversionError), the system refused a file
// (FileError), memory ran out, or anything else (Other), a front end's own failure included.
enum class RunError { None, Conversion, File, Memory, Other };

// The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view what_failed, const std::filesystem::path& file, std::error_code reason)
      : std::runtime_error(std::string(what_failed) + " \"" + PrintableName(file) +
                           "\": " + reason.message()),
        file_(file) {}
  // The reason told in words where the system gives none.
  FileError(std::string_view what_failed, const std::filesystem::path& file,
            std::string_view reason)
      : std::runtime_error(std::string(what_failed) + " \"" + PrintableName(file) +
                           "\": " + std::string(reason)),
        file_(file) {}

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace orbisk
