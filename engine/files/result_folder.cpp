// Choosing the default Result folder, and making a result folder with the reason when it fails.
#include "engine/files/result_folder.h"

#include <system_error>

#include "engine/files/run_errors.h"

namespace orbisk {

std::filesystem::path ChooseResultDir(const std::filesystem::path& program_file) {
  const std::filesystem::path program_dir = program_file.parent_path();
  const std::filesystem::path beside = program_dir / "Result";
  std::error_code ec;
  if (!IsSystemProgramFolder(program_dir) &&
      !std::filesystem::exists(program_dir / kInstalledMarker, ec)) {
    const auto status = std::filesystem::status(beside, ec);
    if (std::filesystem::is_directory(status)
            ? CanCreateFilesIn(beside)
            : !std::filesystem::exists(status) && CanCreateFilesIn(program_dir))
      return beside;
  }
  // Empty when there is no such folder, never the program's own: for a program under /usr, run
  // by root without HOME (a service, `env -i`), that would be among the system's programs.
  return PerUserResultDir();
}

std::filesystem::path DefaultResultDir(const std::filesystem::path& program_file) {
  const std::filesystem::path chosen = ChooseResultDir(program_file);
  std::error_code ignored;
  std::filesystem::create_directories(chosen, ignored);
  return chosen;
}

void MakeResultFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
#if defined(_WIN32)
    const std::filesystem::path own = L"%LOCALAPPDATA%\\Orbisk\\Result";
#else
    const std::filesystem::path own = "~/.local/share/orbisk/Result";
#endif
    throw FileError("Cannot create folder", own, NoPerUserFolderReason());
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories says nothing when `folder` is a file; the files made in it would then
  // fail with a reason that hides this one.
  if (!ec && !std::filesystem::is_directory(folder, ec) && !ec)
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) throw FileError("Cannot create folder", folder, ec);
}

}  // namespace orbisk
