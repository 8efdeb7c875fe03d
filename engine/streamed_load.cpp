// The streamed loading: a reader, judges and the loading thread, with the loading's progress
// points and pauses replayed from each chunk's entries.
#include "engine/streamed_load.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/counter_text.h"
#include "engine/files/light_thread.h"
#include "engine/files/pausing_work.h"
#include "engine/list_chunks.h"
#include "engine/list_file.h"

namespace orbisk {
namespace {

// A list this small is read and judged on the loading thread: threads would cost more than they
// save.
constexpr std::uintmax_t kSmallList = std::uintmax_t{8} << 20;
// Four judges keep up with one reader and with the loading thread's writes; more would only wait.
constexpr unsigned kMostJudges = 4;

struct Slot {
  ChunkBuffer buffer;
  std::vector<std::uint64_t> ends;
  std::exception_ptr error;  // the chunk's read or its judging failed
  bool judged = false;
};

class StreamedLoad {
 public:
  StreamedLoad(RunState& state, ProgressSink& sink, ChunkJudge& judge)
      : state_(state), sink_(sink), judge_(judge), interval_(10 * state.SpeedFactor) {
    state.List.Clear();
  }
  StreamedLoad(const StreamedLoad&) = delete;
  StreamedLoad& operator=(const StreamedLoad&) = delete;
  ~StreamedLoad() { StopThreads(); }

  LoadEnd Load(const std::filesystem::path& file, ListSource source) {
    std::optional<OpenedList> list = OpenForLoading(file, source, sink_);
    if (!list) return LoadEnd::NoSuchFile;
    file_ = &file;
    chunks_.emplace(list->file.get(), file, give_up_);
    StartThreads(list->size && *list->size <= kSmallList);
    const bool loaded = TakeChunks();
    StopThreads();
    if (!loaded) return LoadEnd::Stopped;
    sink_.SetStatusText("Загружено " + std::to_string(state_.LoadedCount) + " номеров");
    sink_.ProcessMessages();
    return LoadEnd::Completed;
  }

 private:
  // A reader and judges where the list is large enough and the system gives threads, and a slot
  // for each judge, one for the chunk being read and one for the chunk being taken.
  void StartThreads(bool small) {
    const unsigned judges =
        small ? 0 : std::min(kMostJudges, std::max(1u, std::thread::hardware_concurrency()) - 1);
    slots_ = std::vector<Slot>(judges + 2);
    // What the threads need for chunks of lines up to kCarriedLine long is made here, so that
    // they allocate nothing: a thread's first allocation reserves an arena of its own (64 MiB of
    // address space with glibc).
    const std::size_t chunk_bytes = ListChunks::kChunkBytes + ListChunks::kCarriedLine;
    for (Slot& slot : slots_) {
      ReserveChunk(slot.buffer, chunk_bytes);
      slot.ends.reserve(MostEntries(chunk_bytes));
    }
    judge_.MakeSlots(slots_.size(), chunk_bytes);
    if (small) return;
    // Made room for first: a thread that is started must be kept, to be stopped (StopThreads).
    judges_.reserve(judges);
    reader_ = LightThread::Start([this] { ReadAll(); });
    for (unsigned k = 0; k < judges; ++k) {
      LightThread judge = LightThread::Start([this] { JudgeAll(); });
      if (!judge.joinable()) break;
      judges_.push_back(std::move(judge));
    }
  }

  void StopThreads() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    give_up_ = true;
    changed_.notify_all();
    if (reader_.joinable()) reader_.join();
    for (LightThread& judge : judges_) judge.join();
    judges_.clear();
  }

  Slot& SlotOf(std::size_t chunk) { return slots_[chunk % slots_.size()]; }

  // Reads chunk `chunk` into its slot; a failure is the chunk's, and ends the reading.
  void Read(std::size_t chunk) {
    Slot& slot = SlotOf(chunk);
    slot.error = nullptr;
    slot.ends.clear();
    try {
      chunks_->ReadNext(slot.buffer);
    } catch (...) {
      slot.error = std::current_exception();
      slot.buffer.text.last = true;
    }
  }

  void Judge(std::size_t chunk) {
    Slot& slot = SlotOf(chunk);
    if (slot.error) return;
    try {
      judge_.Judge(chunk % slots_.size(), slot.buffer.text, slot.ends);
    } catch (...) {
      slot.error = std::current_exception();
    }
  }

  // The reader's thread: each chunk into the next slot once the loading thread has taken what was
  // there.
  void ReadAll() {
    for (std::size_t chunk = 0;; ++chunk) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return quit_ || chunk < taken_ + slots_.size(); });
        if (quit_) return;
      }
      Read(chunk);
      const bool last = SlotOf(chunk).buffer.text.last;
      {
        const std::lock_guard lock(mutex_);
        SlotOf(chunk).judged = false;
        read_ = chunk + 1;
      }
      changed_.notify_all();
      if (last) return;
    }
  }

  // A judge's thread: the next chunk read and not yet judged, one at a time.
  void JudgeAll() {
    while (true) {
      std::size_t chunk = 0;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return quit_ || judging_ < read_; });
        if (quit_) return;
        chunk = judging_++;
      }
      Judge(chunk);
      {
        const std::lock_guard lock(mutex_);
        SlotOf(chunk).judged = true;
      }
      changed_.notify_all();
    }
  }

  // Waits for `chunk` to be read and judged, doing either here where no thread does it. A wait
  // gives the window its pauses every kPauseStep; false when a Stop was seen then.
  bool Await(std::size_t chunk) {
    std::unique_lock lock(mutex_);
    const auto ready = [&] { return read_ > chunk && SlotOf(chunk).judged; };
    while (!ready()) {
      if (read_ <= chunk && !reader_.joinable()) {
        lock.unlock();
        Read(chunk);
        lock.lock();
        SlotOf(chunk).judged = false;
        read_ = chunk + 1;
        changed_.notify_all();
      } else if (read_ > chunk && judges_.empty()) {
        judging_ = chunk + 1;
        lock.unlock();
        Judge(chunk);
        lock.lock();
        SlotOf(chunk).judged = true;
      } else if (!changed_.wait_for(lock, kPauseStep, ready)) {
        lock.unlock();
        sink_.ProcessMessages();
        if (!state_.Running) return false;
        lock.lock();
      }
    }
    return true;
  }

  // Takes the chunks in list order. False on a Stop.
  bool TakeChunks() {
    std::uint64_t text_end = 0;
    for (std::size_t chunk = 0;; ++chunk) {
      if (!Await(chunk)) return false;
      Slot& slot = SlotOf(chunk);
      if (slot.error) std::rethrow_exception(slot.error);
      const auto first = static_cast<std::size_t>(state_.LoadedCount);
      if (!Replay(slot.ends)) return false;
      judge_.Take(chunk % slots_.size(), first);
      const ChunkText& text = slot.buffer.text;
      text_end = text.raw_start + text.size;
      const bool last = text.last;
      {
        const std::lock_guard lock(mutex_);
        taken_ = chunk + 1;
      }
      changed_.notify_all();
      if (last) break;
    }
    return QuietPausesUpTo(text_end);
  }

  // The progress points and pauses of a chunk's entries, each entry ending at ends[j], in the order
  // a walk over its lines makes them: a progress point after every `interval_` entries of the list,
  // and a pause wherever kPauseBytes of the file went by without one. State.LoadedCount counts the
  // entries as they pass. False on a Stop.
  bool Replay(const std::vector<std::uint64_t>& ends) {
    const std::int64_t first = state_.LoadedCount;
    const std::size_t count = ends.size();
    for (std::size_t j = 0; j < count;) {
      // Entry j is the first after a progress point, or where a pause may have come: a Stop seen
      // there ends the loading before it.
      if (!QuietPausesUpTo(ends[j])) return false;
      if (!state_.Running) return false;
      const std::size_t k = std::min(count, j + static_cast<std::size_t>(until_point_));
      if (first + static_cast<std::int64_t>(k) > kMaxListEntries) ThrowTooManyLines(*file_);
      // Pauses between entries j and k - 1 come after the entries that end before them.
      while (quiet_from_ + kPauseBytes <= ends[k - 1]) {
        const std::uint64_t at = quiet_from_ + kPauseBytes;
        const auto before = std::lower_bound(ends.begin() + static_cast<std::ptrdiff_t>(j),
                                             ends.begin() + static_cast<std::ptrdiff_t>(k), at);
        state_.LoadedCount = first + (before - ends.begin());
        if (!Pause(at)) return false;
      }
      state_.LoadedCount = first + static_cast<std::int64_t>(k);
      until_point_ -= static_cast<int>(k - j);
      if (until_point_ == 0) {
        until_point_ = interval_;
        quiet_from_ = ends[k - 1] + 1;
        sink_.SetCounterText(counter_.Of(state_.LoadedCount, " uins"));
        sink_.ProcessMessages();
      }
      j = k;
    }
    return true;
  }

  // The pauses of the file's bytes up to `end`, with no entry ending among them. False on a Stop.
  bool QuietPausesUpTo(std::uint64_t end) {
    while (quiet_from_ + kPauseBytes <= end) {
      if (!Pause(quiet_from_ + kPauseBytes)) return false;
    }
    return true;
  }

  bool Pause(std::uint64_t at) {
    quiet_from_ = at;
    sink_.ProcessMessages();
    return state_.Running;
  }

  RunState& state_;
  ProgressSink& sink_;
  ChunkJudge& judge_;
  const int interval_;
  int until_point_ = interval_;   // entries to the next progress point
  std::uint64_t quiet_from_ = 0;  // the file offset of the last progress point or pause
  CounterText counter_;
  const std::filesystem::path* file_ = nullptr;
  std::atomic<bool> give_up_{false};
  std::optional<ListChunks> chunks_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t read_ = 0;     // chunks read
  std::size_t judging_ = 0;  // chunks given to a judge
  std::size_t taken_ = 0;    // chunks taken by the loading thread
  bool quit_ = false;
  LightThread reader_;
  std::vector<LightThread> judges_;
};

}  // namespace

LoadEnd StreamList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                   ListSource source, ChunkJudge& judge) {
  return StreamedLoad(state, sink, judge).Load(file, source);
}

}  // namespace orbisk
