// Entries of a result file gathered on the calling thread and written out on a thread of its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/files/result_file.h"

namespace orbisk {

// Appends entries to `file` as ResultFile::Append does, the bytes gathered into blocks here and
// each full block written out by a second thread while the next one fills: entries taken from all
// over a loaded list cost their gathering and the system's writes side by side instead of in
// turn. Where the system gives no thread, each block is written here once it is full. Nothing else
// may use `file` until Finish has returned or this is destroyed.
class WriteBehind {
 public:
  explicit WriteBehind(ResultFile& file);
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  // Waits for the block being written; what was not handed over is dropped.
  ~WriteBehind();

  // Adds `entry` and CR LF. Throws what writing an earlier block threw, and then adds nothing.
  void Append(std::string_view entry) {
    if (used_ + entry.size() + 2 > kBlockSize) return AppendOutOfLine(entry);
    char* const end = filling_.get() + used_;
    if (!entry.empty()) std::memcpy(end, entry.data(), entry.size());
    end[entry.size()] = '\r';
    end[entry.size() + 1] = '\n';
    used_ += entry.size() + 2;
  }
  // Hands over what is gathered and returns once all of it is written; throws what writing threw.
  void Finish();

  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

 private:
  // A block of whole entries, or one entry too large for a block, which goes out as it lies.
  struct Job {
    const char* bytes = nullptr;
    std::size_t size = 0;
    bool entry = false;
  };

  void AppendOutOfLine(std::string_view entry);
  // Gives `job` to the writer once it is free, or, with no writer, writes it here.
  void HandOver(Job job);
  void Write(const Job& job);
  void WriteJobs();

  ResultFile& file_;
  std::unique_ptr<char[]> filling_;
  std::unique_ptr<char[]> writing_;
  std::size_t used_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  Job job_;
  bool busy_ = false;  // job_ is the writer's until it clears this
  bool done_ = false;
  std::exception_ptr failure_;
  std::thread writer_;
};

}  // namespace orbisk
