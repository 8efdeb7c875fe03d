// Work on a thread of its own where the system gives one, and on the caller's where it does not.
#pragma once

#include <future>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>

namespace orbisk {
namespace thread_start {

// Calls start(), which starts one thread, and says whether it did. The system may give no thread:
// a limit on a process's threads, or no memory for a thread's start; nothing is started then.
template <class Start>
bool Started(const Start& start) {
  try {
    start();
    return true;
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  return false;
}

}  // namespace thread_start

// Starts a copy of `work` on a thread of its own. Where the system gives none, the thread returned
// is not joinable and `work` was not started: the caller's own thread then does what it was to do,
// at once or later.
template <class Work>
std::thread StartThreadIfAny(const Work& work) {
  std::thread thread;
  thread_start::Started([&] { thread = std::thread(work); });
  return thread;
}

// Starts a copy of `work` on a thread of its own, or, where the system gives none, does `work` here
// before returning a thread that is not joinable.
template <class Work>
std::thread StartOrDoHere(const Work& work) {
  std::thread thread = StartThreadIfAny(work);
  if (!thread.joinable()) work();
  return thread;
}

// The future of a copy of `work` done on a thread of its own, or, where the system gives none, done
// on the thread that waits for the future, once it waits.
template <class Work>
std::future<std::invoke_result_t<const Work&>> StartOrDoWhenAwaited(const Work& work) {
  std::future<std::invoke_result_t<const Work&>> done;
  if (!thread_start::Started([&] { done = std::async(std::launch::async, work); }))
    done = std::async(std::launch::deferred, work);
  return done;
}

}  // namespace orbisk
