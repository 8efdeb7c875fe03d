// A thread for work that needs little stack, which reserves little of the process's address space.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <thread>
#else
#include <pthread.h>
#endif

namespace orbisk {

// A thread that runs a callable needing a few hundred KiB of stack at most. Where each thread
// reserves its stack out of the address space (8 MiB on Linux, whatever the thread uses), a run's
// handful of threads would take more of a limited address space than its buffers do; this one
// reserves kStackBytes. Where the system gives no thread it is not joinable, and nothing started.
class LightThread {
 public:
  static constexpr std::size_t kStackBytes = std::size_t{1} << 20;

  LightThread() = default;
  LightThread(LightThread&& other) noexcept { *this = std::move(other); }
  LightThread& operator=(LightThread&& other) noexcept {
    if (joinable()) join();
#if defined(_WIN32)
    thread_ = std::move(other.thread_);
#else
    thread_ = other.thread_;
    started_ = std::exchange(other.started_, false);
#endif
    return *this;
  }
  LightThread(const LightThread&) = delete;
  LightThread& operator=(const LightThread&) = delete;
  // A thread still joinable is joined first.
  ~LightThread() {
    if (joinable()) join();
  }

  template <class Work>
  static LightThread Start(Work work) {
    LightThread thread;
#if defined(_WIN32)
    try {
      thread.thread_ = std::thread(std::move(work));
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
#else
    auto* call = new (std::nothrow) std::function<void()>(std::move(work));
    if (call == nullptr) return thread;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
      delete call;
      return thread;
    }
    pthread_attr_setstacksize(&attributes, kStackBytes);
    thread.started_ = pthread_create(&thread.thread_, &attributes, &Run, call) == 0;
    pthread_attr_destroy(&attributes);
    if (!thread.started_) delete call;
#endif
    return thread;
  }

  bool joinable() const {
#if defined(_WIN32)
    return thread_.joinable();
#else
    return started_;
#endif
  }
  void join() {
#if defined(_WIN32)
    thread_.join();
#else
    pthread_join(thread_, nullptr);
    started_ = false;
#endif
  }

 private:
#if defined(_WIN32)
  std::thread thread_;
#else
  static void* Run(void* call) {
    const std::unique_ptr<std::function<void()> > work(static_cast<std::function<void()>*>(call));
    (*work)();
    return nullptr;
  }

  pthread_t thread_{};
  bool started_ = false;
#endif
};

}  // namespace orbisk
