// A fixed table of temporary file names that a signal handler reads without locks.
#include "temporary_names.h"

#include <atomic>
#include <cstdint>

#if defined(_WIN32)
#include <cstdio>  // _wremove
#else
#include <unistd.h>  // unlink
#endif

namespace orbisk {
namespace {

using Char = std::filesystem::path::value_type;

// A run of every variant holds one temporary file per variant, 24 at most, all at once.
constexpr int kSlots = 32;
constexpr std::size_t kLongestName = 1024;

// `version` is odd while the slot changes. A reader copies the name and keeps the copy only when
// `version` was even and did not move meanwhile, so a slot taken again under its feet is skipped:
// a character it reads was stored (release) after the version moved, which its next look at the
// version (after its acquire loads) then sees. Every field is a lock-free atomic: a signal
// handler may touch nothing else.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<std::uint32_t> version{0};
  std::atomic<bool> recorded{false};
  std::atomic<Char> name[kLongestName];
};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free && std::atomic<Char>::is_always_lock_free);

Slot slots[kSlots];

}  // namespace

int RecordTemporaryName(const std::filesystem::path& file) {
  const auto& name = file.native();
  if (name.size() >= kLongestName) return kNoSlot;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    if (slot.taken.exchange(true)) continue;
    slot.version.fetch_add(1);
    for (std::size_t k = 0; k < name.size(); ++k)
      slot.name[k].store(name[k], std::memory_order_release);
    slot.name[name.size()].store(Char{}, std::memory_order_release);
    slot.recorded.store(true);
    slot.version.fetch_add(1);
    return i;
  }
  return kNoSlot;
}

void ForgetTemporaryName(int slot) {
  if (slot == kNoSlot) return;
  Slot& s = slots[slot];
  s.version.fetch_add(1);
  s.recorded.store(false);
  s.version.fetch_add(1);
  s.taken.store(false);
}

void RemoveTemporaryFilesNow() noexcept {
  for (Slot& slot : slots) {
    const std::uint32_t before = slot.version.load();
    if (before % 2 != 0 || !slot.recorded.load()) continue;
    Char name[kLongestName];
    name[kLongestName - 1] = Char{};
    for (std::size_t k = 0; k < kLongestName; ++k) {
      name[k] = slot.name[k].load(std::memory_order_acquire);
      if (name[k] == Char{}) break;
    }
    if (slot.version.load() != before) continue;
#if defined(_WIN32)
    _wremove(name);
#else
    unlink(name);
#endif
  }
}

}  // namespace orbisk
