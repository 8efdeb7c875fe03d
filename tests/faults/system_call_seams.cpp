// Stand-ins for pthread_create, fsync, fdatasync, rename, link, unlink and remove that fail,
// record, wait or end the program on request.
// Linked into a test program, or loaded into any other with LD_PRELOAD, they come before the C
// library's calls and pass everything else on to them.
#include "tests/faults/system_call_seams.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace orbisk::testing {
namespace {

// Negative means no limit; 0 refuses every start; a positive count is used up one start at a time.
std::atomic<long> thread_starts_left{-1};
std::once_flag environment_read;

std::mutex journal_mutex;
bool journal_on = false;
// The vector is built on first use. Access goes through journal_mutex, as it does for journal_on.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::mutex hold_mutex;
std::condition_variable hold_changed;
bool holding = false;
std::chrono::milliseconds hold_limit{0};
// Guarded by hold_mutex together with holding and hold_limit.
int waiting = 0;

std::atomic<int> syncs_to_fail{0};
std::atomic<int> sync_failure{0};

std::atomic<bool> links_fail{false};
std::mutex rename_mutex;
std::string& RenameToFail() {
  static std::string name;
  return name;
}

// Read once from the environment of a program run with the seams.
std::once_flag steps_read;
// 0 matches no step, since the count starts at 1.
long kill_at_step = 0;
std::string kill_before_rename_onto;
std::string stop_before_rename_onto;
std::atomic<long> steps{0};

void ReadStepEnvironment() {
  std::call_once(steps_read, [] {
    if (const char* step = std::getenv("ORBISK_KILL_AT_STEP")) kill_at_step = std::atol(step);
    if (const char* name = std::getenv("ORBISK_KILL_BEFORE_RENAME_ONTO"))
      kill_before_rename_onto = name;
    if (const char* name = std::getenv("ORBISK_STOP_BEFORE_RENAME_ONTO"))
      stop_before_rename_onto = name;
    if (const char* fail = std::getenv("ORBISK_FAIL_LINKS"))
      links_fail = std::string_view(fail) == "1";
    // Written without rename_mutex: FailRenameOnto and rename both pass through this function
    // before they touch the name, and call_once makes them wait until it has finished.
    if (const char* name = std::getenv("ORBISK_FAIL_RENAME_ONTO")) RenameToFail() = name;
  });
}

// One more step; the program dies here when it is the chosen one.
void Step() {
  ReadStepEnvironment();
  // fetch_add gives the count before this step. With ORBISK_KILL_AT_STEP=3 the third call gets 2,
  // and 2 + 1 matches: the program dies with two steps made and the third not begun.
  if (steps.fetch_add(1) + 1 == kill_at_step) raise(SIGKILL);
}

// The part after the last slash: "/tmp/Result/good.txt" gives "good.txt", and a path without a
// slash is returned whole. The view points into `path`.
std::string_view NameOf(const char* path) {
  const std::string_view text(path);
  const auto slash = text.rfind('/');
  return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// Whether this rename onto `to` is the one to fail.
bool TakeRenameFailure(const char* to) {
  std::lock_guard lock(rename_mutex);
  std::string& name = RenameToFail();
  if (name.empty() || NameOf(to) != name) return false;
  // Clearing the name uses the failure up, so a later rename onto the same file goes through.
  name.clear();
  return true;
}

void WaitWhileHeld() {
  std::unique_lock lock(hold_mutex);
  if (!holding) return;
  ++waiting;
  // The lock is released during the wait, so ReleaseSyncs and SyncsWaiting can get in. When the
  // limit passes first, the call goes on but holding stays true, and the next fdatasync waits in
  // its turn.
  hold_changed.wait_for(lock, hold_limit, [] { return !holding; });
  --waiting;
}

// The failure the next fdatasync is to give, or 0.
int TakeSyncFailure() {
  for (int left = syncs_to_fail.load(); left > 0;) {
    // A failed exchange reloads `left`, so threads syncing at the same moment never take more
    // failures than were asked for.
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
  // The link's target is the open file's path. On an error the path is empty, and the journal line
  // ends after the call's name.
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
  // With a count of 2, two calls take it to 1 and 0 and return true, and the third returns false.
  // A negative count skips the loop and is never lowered.
  while (left >= 0) {
    if (left == 0) return false;
    if (thread_starts_left.compare_exchange_weak(left, left - 1)) break;
  }
  return true;
}

}  // namespace

void AllowThreadStarts(long count) {
  // Spends the once-flag with an empty call, so that a later pthread_create cannot overwrite
  // `count` with ORBISK_THREAD_STARTS.
  std::call_once(environment_read, [] {});
  thread_starts_left = count;
}

void StartSyncJournal() {
  std::lock_guard lock(journal_mutex);
  // Also brings the vector back to a known empty state after StopSyncJournal has moved from it.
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
    // Changed under the mutex, so a waiter cannot miss the change between testing `holding` and
    // falling asleep.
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
  // The error is stored before the count: a thread that sees the new count then also sees the
  // error that belongs to it.
  sync_failure = error;
  syncs_to_fail = count;
}

void FailLinks(bool fail) {
  // The environment is read first, or the first Step would later replace this setting with
  // ORBISK_FAIL_LINKS.
  ReadStepEnvironment();
  links_fail = fail;
}

void FailRenameOnto(const std::string& name) {
  ReadStepEnvironment();
  std::lock_guard lock(rename_mutex);
  RenameToFail() = name;
}

}  // namespace orbisk::testing

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&pthread_create)>("pthread_create");
  // pthread_create reports an error by its return value, not through errno; std::thread turns it
  // into a std::system_error.
  if (!orbisk::testing::TakeThreadStart()) return EAGAIN;
  return next(thread, attributes, start, argument);
}

int fsync(int fd) {
  static const auto next = orbisk::testing::Next<decltype(&fsync)>("fsync");
  orbisk::testing::Step();
  orbisk::testing::Record("fsync " + orbisk::testing::PathOf(fd));
  return next(fd);
}

int fdatasync(int fd) {
  static const auto next = orbisk::testing::Next<decltype(&fdatasync)>("fdatasync");
  orbisk::testing::Step();
  // Recorded before the wait and the failure, so the journal also lists calls that are still held
  // or that fail.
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
  // Must come first: it loads the names compared below.
  orbisk::testing::Step();
  if (!orbisk::testing::kill_before_rename_onto.empty() &&
      orbisk::testing::NameOf(to) == orbisk::testing::kill_before_rename_onto)
    raise(SIGKILL);
  if (!orbisk::testing::stop_before_rename_onto.empty() &&
      orbisk::testing::NameOf(to) == orbisk::testing::stop_before_rename_onto) {
    // Cleared before stopping, so after SIGCONT this rename goes on and later ones onto the same
    // name do not stop.
    orbisk::testing::stop_before_rename_onto.clear();
    raise(SIGSTOP);
  }
  orbisk::testing::Record(std::string("rename ") + from + " " + to);
  if (orbisk::testing::TakeRenameFailure(to)) {
    errno = EIO;
    return -1;
  }
  return next(from, to);
}

int link(const char* from, const char* to) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&link)>("link");
  orbisk::testing::Step();
  // Tested after Step, so a refused link still counts as a step.
  if (orbisk::testing::links_fail) {
    errno = EPERM;
    return -1;
  }
  return next(from, to);
}

int unlink(const char* path) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&unlink)>("unlink");
  // Counted before the file is removed: a kill at this step leaves it in place.
  orbisk::testing::Step();
  return next(path);
}

int remove(const char* path) noexcept {
  static const auto next = orbisk::testing::Next<decltype(&remove)>("remove");
  orbisk::testing::Step();
  return next(path);
}

}  // extern "C"
