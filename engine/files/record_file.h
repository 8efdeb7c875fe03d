// A small file written whole and brought to the disk in one call, and read back whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orbisk {

// Makes `file` hold exactly `bytes`, on the disk when it returns without an error (its entry in
// the folder is brought there separately, FolderLock::SyncEntries).
std::error_code WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

// The bytes of `file`, or nothing when it cannot be read (it is missing, above all).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace orbisk
