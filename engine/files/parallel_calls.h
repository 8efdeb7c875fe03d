// Calls made at once, each on a thread of its own: waits on the disk served together.
#pragma once

#include <cstddef>
#include <thread>
#include <vector>

#include "engine/files/thread_or_here.h"

namespace orbisk {

// Calls `call(k)` for every k below `count`, each on a thread of its own, and returns once all
// have returned. A journaling file system takes syncs and removals that arrive together in one
// commit, while one after the other each waits for a commit of its own, a few milliseconds even
// for a small file: 22 files of a run of every variant waited 0.09 s to be synced and as long
// again to have their previous files removed. Where the system gives no thread, the call is made
// on the calling thread. `call` must not throw. Throws std::bad_alloc only before any call.
template <class Call>
void CallInParallel(std::size_t count, const Call& call) {
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (std::size_t k = 0; k < count; ++k) threads.push_back(StartOrDoHere([&call, k] { call(k); }));
  for (std::thread& thread : threads) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace orbisk
