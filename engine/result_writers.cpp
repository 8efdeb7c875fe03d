// The two threads that write good.txt and bad.txt behind the scan.
#include "result_writers.h"

namespace orbisk {

ResultWriters::ResultWriters(const RunState& state) : state_(state) {
  good_.thread = std::thread([this] { Follow(good_, "good.txt", true); });
  bad_.thread = std::thread([this] { Follow(bad_, "bad.txt", false); });
}

ResultWriters::~ResultWriters() {
  StopFollowing();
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
  good_.thread.join();
  if (good_.error) std::rethrow_exception(good_.error);
  good_.file->Commit();
  bad_.thread.join();
  if (bad_.error) std::rethrow_exception(bad_.error);
  bad_.file->Commit();
}

void ResultWriters::Follow(Writer& writer, const char* name, bool good) {
  try {
    writer.file = std::make_unique<ResultFile>(state_.ResultDir / name);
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
        if (state_.GoodList.HoldsEntry(next) == good) writer.file->Append(state_.List.Entry(next));
      }
      if (last) return;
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
