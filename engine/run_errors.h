// Errors that end a run: a list or result file the system refuses.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbisk {

// The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view what_failed, const std::filesystem::path& file, std::error_code reason)
      : std::runtime_error(std::string(what_failed) + " \"" + file.string() + "\": " +
                           reason.message()) {}
};

}  // namespace orbisk
