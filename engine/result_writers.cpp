// The two threads that write good.txt and bad.txt behind the scan.
#include "result_writers.h"

#include <new>
#include <system_error>

namespace orbisk {

ResultWriters::ResultWriters(const RunState& state) : state_(state) {
  Start(good_);
  Start(bad_);
}

ResultWriters::~ResultWriters() {
  StopFollowing();
}

void ResultWriters::Start(Writer& writer) {
  try {
    writer.thread = std::thread([this, &writer] { Follow(writer); });
  } catch (const std::system_error&) {
    // No thread to be had (a process or memory limit): Finish writes this file itself.
  } catch (const std::bad_alloc&) {
    // Nor memory for its start: the same, and the first writer's thread is never left running.
  }
}

void ResultWriters::Publish(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
  }
  published_changed_.notify_all();
}

void ResultWriters::Finish(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
    finished_ = true;
  }
  published_changed_.notify_all();
  for (Writer* writer : {&good_, &bad_}) {
    if (writer->thread.joinable()) {
      writer->thread.join();
    } else {
      Follow(*writer);
    }
  }
  for (Writer* writer : {&good_, &bad_}) {
    if (writer->error) std::rethrow_exception(writer->error);
  }
  PutInPlace({good_.file.get(), bad_.file.get()});
}

void ResultWriters::Follow(Writer& writer) {
  try {
    writer.file = std::make_unique<ResultFile>(state_.ResultDir / writer.name);
    std::size_t next = 0;
    while (true) {
      std::size_t until = 0;
      bool last = false;
      {
        std::unique_lock lock(mutex_);
        published_changed_.wait(lock, [&] { return cancelled_ || finished_ || published_ > next; });
        if (cancelled_) return;
        until = published_;
        last = finished_;
      }
      for (; next < until; ++next) {
        if (state_.GoodList.HoldsEntry(next) == writer.good)
          writer.file->Append(state_.List.Entry(next));
      }
      if (last) {
        // Both files reach the disk side by side, before either is put in place.
        writer.file->Complete();
        return;
      }
    }
  } catch (...) {
    writer.error = std::current_exception();
  }
}

void ResultWriters::StopFollowing() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  published_changed_.notify_all();
  for (Writer* writer : {&good_, &bad_}) {
    if (writer->thread.joinable()) writer->thread.join();
  }
}

}  // namespace orbisk
