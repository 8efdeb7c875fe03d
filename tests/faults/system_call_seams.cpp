// Stand-ins for pthread_create, fsync, fdatasync and rename that fail, record or wait on request.
// Linked into a test program, or loaded into any other with LD_PRELOAD, they come before the C
// library's calls and pass everything else on to them.
#include "system_call_seams.h"

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace orbisk::testing {
namespace {

std::atomic<long> thread_starts_left{-1};
std::once_flag environment_read;

std::mutex journal_mutex;
bool journal_on = false;
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::mutex hold_mutex;
std::condition_variable hold_changed;
bool holding = false;
std::chrono::milliseconds hold_limit{0};
int waiting = 0;

std::atomic<int> syncs_to_fail{0};
std::atomic<int> sync_failure{0};

void WaitWhileHeld() {
  std::unique_lock lock(hold_mutex);
  if (!holding) return;
  ++waiting;
  hold_changed.wait_for(lock, hold_limit, [] { return !holding; });
  --waiting;
}

// The failure the next fdatasync is to give, or 0.
int TakeSyncFailure() {
  for (int left = syncs_to_fail.load(); left > 0;) {
    if (syncs_to_fail.compare_exchange_weak(left, left - 1)) return sync_failure;
  }
  return 0;
}

template <class Call>
Call Next(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

std::string PathOf(int fd) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

void Record(const std::string& line) {
  std::lock_guard lock(journal_mutex);
  if (journal_on) Journal().push_back(line);
}

// False when no more threads may start.
bool TakeThreadStart() {
  std::call_once(environment_read, [] {
    if (const char* count = std::getenv("ORBISK_THREAD_STARTS"))
      thread_starts_left = std::atol(count);
  });
  long left = thread_starts_left.load();
  while (left >= 0) {
    if (left == 0) return false;
    if (thread_starts_left.compare_exchange_weak(left, left - 1)) break;
  }
  return true;
}

}  // namespace

void AllowThreadStarts(long count) {
  std::call_once(environment_read, [] {});
  thread_starts_left = count;
}

void StartSyncJournal() {
  std::lock_guard lock(journal_mutex);
  Journal().clear();
  journal_on = true;
}

std::vector<std::string> StopSyncJournal() {
  std::lock_guard lock(journal_mutex);
  journal_on = false;
  return std::move(Journal());
}

void HoldSyncs(std::chrono::milliseconds limit) {
  std::lock_guard lock(hold_mutex);
  holding = true;
  hold_limit = limit;
}

void ReleaseSyncs() {
  {
    std::lock_guard lock(hold_mutex);
    holding = false;
  }
  hold_changed.notify_all();
}

int SyncsWaiting() {
  std::lock_guard lock(hold_mutex);
  return waiting;
}

void FailSyncs(int count, int error) {
  sync_failure = error;
  syncs_to_fail = count;
}

}  // namespace orbisk::testing

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&pthread_create)>("pthread_create");
  if (!orbisk::testing::TakeThreadStart()) return EAGAIN;
  return next(thread, attributes, start, argument);
}

int fsync(int fd) {
  static const auto next = orbisk::testing::Next<decltype(&fsync)>("fsync");
  orbisk::testing::Record("fsync " + orbisk::testing::PathOf(fd));
  return next(fd);
}

int fdatasync(int fd) {
  static const auto next = orbisk::testing::Next<decltype(&fdatasync)>("fdatasync");
  orbisk::testing::Record("fdatasync " + orbisk::testing::PathOf(fd));
  orbisk::testing::WaitWhileHeld();
  if (const int failure = orbisk::testing::TakeSyncFailure()) {
    errno = failure;
    return -1;
  }
  return next(fd);
}

int rename(const char* from, const char* to) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&rename)>("rename");
  orbisk::testing::Record(std::string("rename ") + from + " " + to);
  return next(from, to);
}

}  // extern "C"
