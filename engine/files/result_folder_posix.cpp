// The per-user Result folder and the checks of a folder on POSIX systems.
#include <unistd.h>

#include <cstdlib>
#include <iterator>

#include "engine/files/result_folder.h"

namespace orbisk {
namespace {

std::filesystem::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

}  // namespace

std::filesystem::path PerUserResultDir() {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and is ignored.
  std::filesystem::path data_home = Variable("XDG_DATA_HOME");
  if (!data_home.is_absolute()) {
    const std::filesystem::path home = Variable("HOME");
    if (!home.is_absolute()) return {};
    data_home = home / ".local" / "share";
  }
  return data_home / "orbisk" / "Result";
}

std::string_view NoPerUserFolderReason() {
  return "HOME is not set to an absolute folder";
}

bool CanCreateFilesIn(const std::filesystem::path& folder) {
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsSystemProgramFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const auto top = real.begin() == real.end() ? real.end() : std::next(real.begin());
  if (top == real.end()) return false;
  return *top == "usr" || *top == "bin" || *top == "sbin";
}

}  // namespace orbisk
