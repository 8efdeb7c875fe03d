// Syncs of a file that is still being written, made on a thread of their own as it grows.
#pragma once

#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace orbisk {

// Runs `sync` (bringing what was written of one file to the disk) on a thread of its own each time
// it is asked to, so that the disk takes a large file while the rest of it is still being written.
// Starting the disk's writing is not enough where the disk keeps what it is given in a cache until
// it is told to sync, as the disk of a virtual machine does in its host's memory: the one sync at
// the end then waited for the whole file, a quarter of a run. Where the system gives no thread,
// asking does nothing and the caller's last sync does it all. `sync` must own what it uses: a sync
// under way when this is destroyed (a run given up) is not waited for.
class BackgroundSync {
 public:
  explicit BackgroundSync(std::function<std::error_code()> sync);
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;
  ~BackgroundSync();

  // One more sync of what has been written so far, after the one under way; never waits for it.
  void Ask();
  // Waits for the sync under way, and drops one not yet begun: the caller syncs the whole file
  // last. Gives the first failure of those made, which a later sync of the same file may no longer
  // report.
  std::error_code Finish();

 private:
  struct Shared;
  static void Serve(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace orbisk
