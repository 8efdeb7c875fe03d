// The thread that syncs a growing file when asked.
#include "engine/files/background_sync.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/files/thread_or_here.h"

namespace orbisk {

struct BackgroundSync::Shared {
  explicit Shared(std::function<std::error_code()> to_sync) : sync(std::move(to_sync)) {}

  const std::function<std::error_code()> sync;
  std::mutex mutex;
  std::condition_variable asked;
  bool pending = false;   // a sync asked for and not yet begun
  bool finished = false;  // no sync is to begin any more
  std::error_code error;  // the first failure
};

void BackgroundSync::Serve(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  while (true) {
    shared->asked.wait(lock, [&] { return shared->pending || shared->finished; });
    if (shared->finished) return;
    shared->pending = false;
    lock.unlock();
    const std::error_code error = shared->sync();
    lock.lock();
    if (error && !shared->error) shared->error = error;
  }
}

BackgroundSync::BackgroundSync(std::function<std::error_code()> sync)
    : shared_(std::make_shared<Shared>(std::move(sync))) {}

BackgroundSync::~BackgroundSync() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->finished = true;
  }
  shared_->asked.notify_one();
  if (thread_.joinable()) thread_.detach();
}

void BackgroundSync::Ask() {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->finished) return;
    shared_->pending = true;
  }
  if (!thread_.joinable()) thread_ = StartThreadIfAny([shared = shared_] { Serve(shared); });
  if (!thread_.joinable()) return;
  shared_->asked.notify_one();
}

std::error_code BackgroundSync::Finish() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->finished = true;
  }
  shared_->asked.notify_one();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(shared_->mutex);
  return shared_->error;
}

}  // namespace orbisk
