// The two threads that write a set of result files behind the scan.
#include "result_writers.h"

#include <bit>
#include <new>

#include <system_error>
#include "all_at_once.h"
#include "folder_lock.h"
#include "pausing_work.h"
#include "temporary_file.h"

namespace orbisk {

namespace {

// Calls visit(i) in ascending order for each entry i from `from`, a multiple of 64, to before `to`
// whose bit is set, or with `holding` false, not set: a word at a time, so the entries of a word
// without a match cost one look.
template <class Visit>
void ForEachEntry(std::span<const std::uint64_t> bits, std::size_t from, std::size_t to,
                  bool holding, Visit&& visit) {
  constexpr std::size_t kPerWord = Matches::kEntriesPerWord;
  for (std::size_t word = from / kPerWord; word * kPerWord < to; ++word) {
    std::uint64_t set = holding ? bits[word] : ~bits[word];
    const std::size_t first = word * kPerWord;
    if (to - first < kPerWord) set &= (std::uint64_t{1} << (to - first)) - 1;
    for (; set != 0; set &= set - 1) visit(first + static_cast<std::size_t>(std::countr_zero(set)));
  }
}

}  // namespace

ResultWriters::ResultWriters(const RunState& state)
    : ResultWriters(state.List, {{state.ResultDir / "good.txt", state.GoodList.Bits(), true},
                                 {state.ResultDir / "bad.txt", state.GoodList.Bits(), false}}) {}

ResultWriters::ResultWriters(const NumberList& list, std::vector<Output> outputs) : list_(list) {
  files_.reserve(outputs.size());
  for (Output& output : outputs) files_.push_back({std::move(output)});
  // The set is made at once, the folder cleared once: made one by one on two threads, the files
  // would wait in turn for the folder's lock and clear it again and again.
  if (!files_.empty()) {
    const auto folder = files_.front().output.path.parent_path();
    const FolderLock lock(folder.empty() ? std::filesystem::path(".") : folder);
    RemoveLeftovers(folder.empty() ? std::filesystem::path(".") : folder);
    for (File& file : files_) {
      try {
        file.file = std::make_unique<ResultFile>(file.output.path, lock);
      } catch (...) {
        file.error = std::current_exception();
      }
    }
  }
  for (std::thread& writer : writers_) {
    try {
      writer = std::thread([this] { Follow(); });
    } catch (const std::system_error&) {
      // No thread to be had (a process or memory limit): Finish writes what is left itself.
    } catch (const std::bad_alloc&) {
      // Nor memory for its start: the same, and no writer is left running.
    }
  }
}

ResultWriters::~ResultWriters() {
  StopFollowing();
}

void ResultWriters::Publish(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
  }
  changed_.notify_all();
}

void ResultWriters::Leave(std::size_t output) {
  files_[output].left = true;
}

void ResultWriters::Complete(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
    finished_ = true;
  }
  changed_.notify_all();
  for (std::thread& writer : writers_) {
    if (writer.joinable()) writer.join();
  }
  Follow();
  // Every file reaches the disk before any of them is put in place; the disk is started on all of
  // them first, and then they are synced at once.
  const auto step = [this](std::size_t k, void (ResultFile::*complete)()) {
    File& file = files_[k];
    if (file.left || file.error) return;
    try {
      (file.file.get()->*complete)();
    } catch (...) {
      file.error = std::current_exception();
    }
  };
  for (std::size_t k = 0; k < files_.size(); ++k) step(k, &ResultFile::StartCompleting);
  CallAllAtOnce(files_.size(), [&step](std::size_t k) { step(k, &ResultFile::Complete); });
  for (File& file : files_) {
    if (!file.left && file.error) std::rethrow_exception(file.error);
  }
}

ReplacedFiles ResultWriters::PutInPlace() {
  std::vector<ResultFile*> placed;
  for (File& file : files_) {
    if (!file.left) placed.push_back(file.file.get());
  }
  return orbisk::PutInPlace(placed);
}

bool FinishWithPauses(ResultWriters& writers, std::size_t scanned, const RunState& state,
                      ProgressSink& sink) {
  DoWithPauses(sink, [&] { writers.Complete(scanned); });
  if (!state.Running) return false;
  ReplacedFiles replaced = writers.PutInPlace();
  if (!replaced.empty()) DoWithPauses(sink, [&] { replaced.Remove(); });
  return true;
}

// The file with the fewest entries written of those a writer may take (none is at it, it has not
// failed, and the scan has published entries it lacks), or none.
ResultWriters::File* ResultWriters::Behind() {
  File* behind = nullptr;
  for (File& file : files_) {
    if (file.busy || file.error || file.written == published_) continue;
    if (behind == nullptr || file.written < behind->written) behind = &file;
  }
  return behind;
}

bool ResultWriters::AllWritten() const {
  for (const File& file : files_) {
    if (file.busy || (!file.error && file.written < published_)) return false;
  }
  return true;
}

// Takes one file at a time, the one furthest behind, and writes what the scan has published for
// it, until the scan is finished and every file has all of it (or has failed).
void ResultWriters::Follow() {
  std::unique_lock lock(mutex_);
  while (true) {
    File* file = nullptr;
    changed_.wait(lock, [&] {
      if (cancelled_) return true;
      file = Behind();
      return file != nullptr || (finished_ && AllWritten());
    });
    if (cancelled_ || file == nullptr) return;
    file->busy = true;
    const std::size_t from = file->written;
    const std::size_t until = published_;
    lock.unlock();
    try {
      WriteEntries(*file->file, file->output, from, until);
    } catch (...) {
      file->error = std::current_exception();
    }
    lock.lock();
    file->written = until;
    file->busy = false;
    changed_.notify_all();
  }
}

// Entries that lie back to back in the list's buffer, each followed by CR LF, go out as one run of
// bytes: in a file with CR LF line ends, most of a file that takes most of the list.
void ResultWriters::WriteEntries(ResultFile& file, const Output& output, std::size_t from,
                                 std::size_t until) const {
  const char* run = nullptr;
  std::size_t run_size = 0;
  ForEachEntry(output.bits, from, until, output.holding, [&](std::size_t i) {
    const std::string_view line = list_.LineWithCrLf(i);
    if (!line.empty() && line.data() == run + run_size) {
      run_size += line.size();
      return;
    }
    if (run_size != 0) file.AppendLines({run, run_size});
    run = line.data();
    run_size = line.size();
    if (line.empty()) file.Append(list_.Entry(i));
  });
  if (run_size != 0) file.AppendLines({run, run_size});
}

void ResultWriters::StopFollowing() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
  for (std::thread& writer : writers_) {
    if (writer.joinable()) writer.join();
  }
}

}  // namespace orbisk
