// The names of the temporary files this process holds, where a signal handler can reach them.
#pragma once

#include <filesystem>

namespace orbisk {

inline constexpr int kNoSlot = -1;

// Records `file` for RemoveTemporaryFilesNow and gives its slot, or kNoSlot when every slot is
// taken or the name is too long to keep (that file is then left to the next run's clearing).
int RecordTemporaryName(const std::filesystem::path& file);

// The file of `slot` is gone or in its place: it is no longer removed. kNoSlot is ignored.
void ForgetTemporaryName(int slot);

// Removes every recorded file. Safe in a signal handler: it takes no lock, allocates nothing and
// calls nothing but unlink, so a program can end at once from there without leaving its
// temporary files behind.
void RemoveTemporaryFilesNow() noexcept;

}  // namespace orbisk
