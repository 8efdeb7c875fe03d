// A fixed table of temporary file names that a signal handler reads without locks.
#include "engine/files/temporary_names.h"

#include <algorithm>
#include <atomic>
#include <new>

#if defined(_WIN32)
#include <cstdio>  // _wremove
#else
#include <unistd.h>  // unlink
#endif

namespace orbisk {
namespace {

using Char = std::filesystem::path::value_type;

// A run of every variant holds one temporary file per variant, 24 at most, and while it puts them
// in place as many second names of the files they replace.
constexpr int kSlots = 64;

// A name is a copy of its own that nobody changes once stored. Whoever takes it out of the slot
// (exchange) owns it: ForgetTemporaryName frees it, RemoveTemporaryFilesNow keeps it to the
// program's end, so that neither reads a name the other has freed.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<Char*> name{nullptr};
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<Char*>::is_always_lock_free);

Slot slots[kSlots];

}  // namespace

int RecordTemporaryName(const std::filesystem::path& file) {
  const auto& name = file.native();
  Char* const copy = new (std::nothrow) Char[name.size() + 1];
  if (copy == nullptr) return kNoSlot;
  std::copy(name.begin(), name.end(), copy);
  copy[name.size()] = Char{};
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    if (slot.taken.exchange(true)) continue;
    slot.name.store(copy);
    return i;
  }
  delete[] copy;
  return kNoSlot;
}

void ForgetTemporaryName(int slot) {
  if (slot == kNoSlot) return;
  delete[] slots[slot].name.exchange(nullptr);
  slots[slot].taken.store(false);
}

void RemoveTemporaryFilesNow() noexcept {
  for (Slot& slot : slots) {
    const Char* const name = slot.name.exchange(nullptr);
    if (name == nullptr) continue;
#if defined(_WIN32)
    _wremove(name);
#else
    unlink(name);
#endif
  }
}

}  // namespace orbisk
