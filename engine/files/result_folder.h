// Where the result files go when the user names no folder: Result beside the program for a copy
// that lives where its user can write (one unpacked from the zip, one in a build), a folder of the
// user's own for an installed one.
#pragma once

#include <filesystem>
#include <string_view>

namespace orbisk {

// The user's own Result folder, where each system keeps a program's files for one user:
// $XDG_DATA_HOME/orbisk/Result, ~/.local/share/orbisk/Result when XDG_DATA_HOME is not set; on
// Windows %LOCALAPPDATA%\Orbisk\Result. Empty when the environment names no such place.
std::filesystem::path PerUserResultDir();

// The file an installer puts beside the programs (the MSI on Windows): a copy with it beside
// itself is installed, and keeps its results in PerUserResultDir() even where it could write
// beside itself, so that uninstalling, which removes its folder, never takes them along.
inline constexpr std::string_view kInstalledMarker = "orbisk-installed.txt";

// Result beside `program_file` when it is a folder there, or can be made one, in which this user
// can create files, and the program does not lie among the system's programs (/usr, /bin, /sbin,
// where even root should leave no results) nor has kInstalledMarker beside it; otherwise
// PerUserResultDir(). Empty when that is empty too: no folder the results may go to is known,
// and MakeResultFolder says why. Makes nothing.
std::filesystem::path ChooseResultDir(const std::filesystem::path& program_file);

// ChooseResultDir's folder, made as far as it can be (a run that writes there reports what stops
// it).
std::filesystem::path DefaultResultDir(const std::filesystem::path& program_file);

// Makes `folder` and any missing parent; throws FileError "Cannot create folder" with the
// system's reason when that fails, or for an empty `folder` (ChooseResultDir knew none) with the
// per-user folder as typed and NoPerUserFolderReason().
void MakeResultFolder(const std::filesystem::path& folder);

// Why PerUserResultDir() is empty: "HOME is not set to an absolute folder" (LOCALAPPDATA on
// Windows).
std::string_view NoPerUserFolderReason();

// Whether this user can create files in the existing folder `folder`.
bool CanCreateFilesIn(const std::filesystem::path& folder);

// Whether `folder` holds the system's own programs, where results never go.
bool IsSystemProgramFolder(const std::filesystem::path& folder);

}  // namespace orbisk
