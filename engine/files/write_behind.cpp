// Entries of a result file gathered here and written out on a thread of its own.
#include "engine/files/write_behind.h"

#include <utility>

#include "engine/files/thread_or_here.h"

namespace orbisk {

WriteBehind::WriteBehind(ResultFile& file) : file_(file) {
  filling_ = std::make_unique<char[]>(kBlockSize);
  writing_ = std::make_unique<char[]>(kBlockSize);
  // Where no thread can be had, each block is written here once it is full.
  writer_ = StartThreadIfAny([this] { WriteJobs(); });
}

WriteBehind::~WriteBehind() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void WriteBehind::AppendOutOfLine(std::string_view entry) {
  if (used_ > 0) HandOver({filling_.get(), std::exchange(used_, 0), false});
  if (entry.size() + 2 > kBlockSize) return HandOver({entry.data(), entry.size(), true});
  Append(entry);
}

void WriteBehind::HandOver(Job job) {
  if (!writer_.joinable()) return Write(job);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  if (failure_) std::rethrow_exception(failure_);
  job_ = job;
  busy_ = true;
  // The block just handed over is the writer's now; the one it wrote last is free to fill.
  if (!job.entry) std::swap(filling_, writing_);
  lock.unlock();
  changed_.notify_all();
}

void WriteBehind::Finish() {
  if (used_ > 0) HandOver({filling_.get(), std::exchange(used_, 0), false});
  if (!writer_.joinable()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::Write(const Job& job) {
  if (job.entry) {
    file_.Append({job.bytes, job.size});
  } else {
    file_.AppendLines({job.bytes, job.size});
  }
}

void WriteBehind::WriteJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || done_; });
    if (!busy_) return;
    const Job job = job_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      Write(job);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && !failure_) failure_ = failure;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace orbisk
