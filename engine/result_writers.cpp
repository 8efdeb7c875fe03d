// The two threads that write a set of result files behind the scan.
#include "result_writers.h"

#include <new>
#include <system_error>

namespace orbisk {

ResultWriters::ResultWriters(const RunState& state)
    : ResultWriters(state.List, {{state.ResultDir / "good.txt", &state.GoodList, true},
                                 {state.ResultDir / "bad.txt", &state.GoodList, false}}) {}

ResultWriters::ResultWriters(const NumberList& list, std::vector<Output> outputs) : list_(list) {
  files_.reserve(outputs.size());
  for (Output& output : outputs) files_.push_back({std::move(output)});
  // Turn about, so that a set of one pair gives each file a thread of its own.
  for (std::size_t k = 0; k < files_.size(); ++k)
    writers_[k % kWriters].files.push_back(&files_[k]);
  for (Writer& writer : writers_) Start(writer);
}

ResultWriters::~ResultWriters() {
  StopFollowing();
}

void ResultWriters::Start(Writer& writer) {
  if (writer.files.empty()) return;
  try {
    writer.thread = std::thread([this, &writer] { Follow(writer); });
  } catch (const std::system_error&) {
    // No thread to be had (a process or memory limit): Finish writes these files itself.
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

void ResultWriters::Leave(std::size_t output) {
  files_[output].left = true;
}

void ResultWriters::Finish(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
    finished_ = true;
  }
  published_changed_.notify_all();
  for (Writer& writer : writers_) {
    if (writer.thread.joinable()) {
      writer.thread.join();
    } else {
      Follow(writer);
    }
  }
  std::vector<ResultFile*> placed;
  for (File& file : files_) {
    if (file.left) continue;
    if (file.error) std::rethrow_exception(file.error);
    placed.push_back(file.file.get());
  }
  PutInPlace(placed);
}

// Each file of the writer goes on until its first failure, which ends that file only: the others
// are still completed, as a thread of their own would complete them.
void ResultWriters::Follow(Writer& writer) {
  const auto each_file = [&writer](auto&& step) {
    for (File* file : writer.files) {
      if (file->error) continue;
      try {
        step(*file);
      } catch (...) {
        file->error = std::current_exception();
      }
    }
  };
  each_file([](File& file) { file.file = std::make_unique<ResultFile>(file.output.path); });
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
    each_file([&](File& file) {
      file.output.matches->ForEachIndexIn(next, until, file.output.holding, [&](std::size_t i) {
        file.file->Append(list_.Entry(i));
      });
    });
    next = until;
    if (last) {
      // Every file reaches the disk, before any of them is put in place.
      each_file([](File& file) { file.file->Complete(); });
      return;
    }
  }
}

void ResultWriters::StopFollowing() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  published_changed_.notify_all();
  for (Writer& writer : writers_) {
    if (writer.thread.joinable()) writer.thread.join();
  }
}

}  // namespace orbisk
