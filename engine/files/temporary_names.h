// The names of the temporary files this process holds, where a signal handler can reach them.
#pragma once

#include <filesystem>

namespace orbisk {

inline constexpr int kNoSlot = -1;

// Records `file`, a name of any length, for RemoveTemporaryFilesNow and gives its slot, or kNoSlot
// when every slot is taken or no memory is left for the name (that file is then left to the next
// run's clearing).
int RecordTemporaryName(const std::filesystem::path& file);

// The file of `slot` is gone or in its place: it is no longer removed. kNoSlot is ignored.
void ForgetTemporaryName(int slot);

// Removes every recorded file, once: the program is to end right after. Safe in a signal handler:
// it takes no lock, allocates and frees nothing and calls nothing but unlink.
void RemoveTemporaryFilesNow() noexcept;

}  // namespace orbisk
