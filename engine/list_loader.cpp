// The loading stage: the list file read and split into lines in one pass, or streamed.
#include "engine/list_loader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/counter_text.h"
#include "engine/files/pausing_work.h"
#include "engine/files/thread_or_here.h"
#include "engine/list_file.h"
#include "engine/list_line.h"
#include "engine/streamed_load.h"
#include "engine/test_chunks.h"

namespace orbisk {
namespace {

constexpr std::size_t kChunk = std::size_t{16} << 20;
constexpr char kCtrlZ = 26;

// Tells a read still under way to give up, on every way out of the reading.
class GiveUpReadingOnExit {
 public:
  explicit GiveUpReadingOnExit(std::atomic<bool>& give_up) : give_up_(give_up) {}
  GiveUpReadingOnExit(const GiveUpReadingOnExit&) = delete;
  GiveUpReadingOnExit& operator=(const GiveUpReadingOnExit&) = delete;
  ~GiveUpReadingOnExit() { give_up_ = true; }

 private:
  std::atomic<bool>& give_up_;
};

}  // namespace

// Reads chunk by chunk into state.List and finds the lines where the bytes were read: only a line
// holding a CR that does not end it is changed, its CRs taken out, so no second copy of the file
// is needed.
class ListLoader {
 public:
  ListLoader(RunState& state, ProgressSink& sink)
      : state_(state), list_(state.List), sink_(sink), interval_(10 * state.SpeedFactor) {
    // Lines stay where they are read, so loading always starts from an empty list.
    state.List.Clear();
  }

  LoadEnd Load(const std::filesystem::path& file, ListSource source) {
    file_ = &file;
    std::optional<OpenedList> opened = OpenForLoading(file, source, sink_);
    if (!opened) return LoadEnd::NoSuchFile;
    ListFile f = std::move(opened->file);
    if (opened->size) {
      size_hint_ = *opened->size;
      list_.text_.Reserve(size_hint_ + 1);
      // A guess of short lines; the index grows without copying when the lines are shorter.
      list_.starts_.Reserve(size_hint_ / 16 + 1);
      list_.tails_.Reserve(size_hint_ / 16 + 1);
    }
    if (!ReadLines(f.get(), file)) return LoadEnd::Stopped;
    f.reset();
    sink_.SetStatusText("Загружено " + std::to_string(state_.LoadedCount) + " номеров");
    sink_.ProcessMessages();
    return LoadEnd::Completed;
  }

 private:
  // False when a Stop ended the reading. While one chunk is indexed here, a second thread reads
  // the next one.
  bool ReadLines(std::FILE* f, const std::filesystem::path& file) {
    BigBuffer& text = list_.text_;
    std::size_t filled = 0;
    std::future<std::size_t> next;
    // Declared after `next`, so it is done first: a read under way gives up before it is waited
    // for.
    const GiveUpReadingOnExit give_up(give_up_reading_);
    next = ReadChunk(f, file, filled);
    bool at_end = false;
    while (!at_end) {
      if (!AwaitRead(next)) return false;
      std::size_t got = next.get();
      read_bytes_ += got;
      if (got == 0) {
        at_end = true;
      } else if (const void* z = std::memchr(text.data() + filled, kCtrlZ, got)) {
        got = static_cast<std::size_t>(static_cast<const char*>(z) - (text.data() + filled));
        at_end = true;
      }
      filled += got;
      if (!at_end) next = ReadChunk(f, file, filled);
      if (!IndexPausing(filled)) return false;
    }
    // A last line without a line end is read like the others.
    if (!EndLine(filled, false)) return false;
    if (any_entry_) AddTail(filled);
    list_.end_ = filled;
    return true;
  }

  // Reads the chunk that follows the first `filled` bytes, on a thread of its own where that pays
  // and the system gives one, and otherwise here when it is asked for. The buffer only grows here,
  // while no read is under way, so the chunk being indexed never moves.
  std::future<std::size_t> ReadChunk(std::FILE* f, const std::filesystem::path& file,
                                     std::size_t filled) {
    BigBuffer& text = list_.text_;
    if (text.capacity() == filled) text.Reserve(filled + kChunk);
    char* const into = text.data() + filled;
    const std::size_t room = std::min(kChunk, text.capacity() - filled);
    auto read = [this, f, &file, into, room] {
      int error = 0;
      return ReadListBytes(f, file, into, room, give_up_reading_, error);
    };
    // The rest of a small file is read at once: a thread would cost more than it saves.
    if (size_hint_ <= read_bytes_ + kPauseBytes) return std::async(std::launch::deferred, read);
    return StartOrDoWhenAwaited(read);
  }

  // Waits for a read; one that takes long (a slow disk, a pipe waiting for its writer) gives the
  // window its messages every kPauseStep, and a Stop seen then ends the loading. False on a Stop.
  bool AwaitRead(const std::future<std::size_t>& next) {
    while (next.wait_for(kPauseStep) == std::future_status::timeout) {
      sink_.ProcessMessages();
      if (!state_.Running) return false;
    }
    return true;
  }

  // Indexes the raw bytes up to `filled`, pausing wherever kPauseBytes of them went by without a
  // progress point. False when a Stop is seen.
  bool IndexPausing(std::size_t filled) {
    while (read_ < filled) {
      if (!IndexLines(read_ + std::min(filled - read_, kPauseBytes - (read_ - quiet_from_))))
        return false;
      if (read_ - quiet_from_ >= kPauseBytes) {
        quiet_from_ = read_;
        sink_.ProcessMessages();
        if (!state_.Running) return false;
      }
    }
    return true;
  }

  // Finds the LFs and CRs of the raw bytes up to `limit`, ending a line at each LF. Sixteen bytes
  // at a time: most of a list is neither.
  bool IndexLines(std::size_t limit) {
    const char* const text = list_.text_.data();
    std::size_t at = read_;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; limit - at >= 16; at += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
      // A CR right before an LF of the block is that line's end, and EndLine sees it there.
      const auto crs =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr))) & ~(lfs >> 1);
      auto ends = lfs | crs;
      for (; ends != 0; ends &= ends - 1) {
        const auto bit = static_cast<unsigned>(__builtin_ctz(ends));
        if ((crs >> bit & 1) != 0) {
          SeeCr(at + bit);
        } else {
          read_ = at + bit + 1;
          if (!EndLine(at + bit, true)) return false;
        }
      }
    }
#endif
    for (; at < limit; ++at) {
      if (text[at] == '\r') {
        SeeCr(at);
      } else if (text[at] == '\n') {
        read_ = at + 1;
        if (!EndLine(at, true)) return false;
      }
    }
    read_ = limit;
    return true;
  }

  void SeeCr(std::size_t at) {
    last_cr_ = at;
    ++crs_;
  }

  // The current line ends at `end`, at its LF (`at_lf`) or at the end of the text: it is added
  // when accepted and left in place otherwise. False when a Stop is seen.
  bool EndLine(std::size_t end, bool at_lf) {
    const std::size_t start = line_start_;
    const char* const text = list_.text_.data();
    line_start_ = at_lf ? end + 1 : end;
    if (crs_ == 0) {
      if (at_lf && end > start && text[end - 1] == '\r') --end;
    } else {
      end = crs_ == 1 && at_lf && last_cr_ + 1 == end ? end - 1 : DropCrs(start, end);
      crs_ = 0;
    }
    // A line is loaded when its part before the first ";" has at least kMinNumberLength bytes.
    if (end - start < kMinNumberLength ||
        std::any_of(text + start, text + start + kMinNumberLength, [](char c) { return c == ';'; }))
      return true;
    if (!state_.Running) return false;
    if (state_.LoadedCount == kMaxListEntries) ThrowTooManyLines(*file_);
    if (any_entry_) AddTail(start);
    list_.starts_.push_back(start);
    any_entry_ = true;
    entry_end_ = end;
    ++state_.LoadedCount;
    if (--until_pause_ == 0) ProgressPoint();
    return true;
  }

  void ProgressPoint() {
    until_pause_ = interval_;
    quiet_from_ = read_;
    sink_.SetCounterText(counter_.Of(state_.LoadedCount, " uins"));
    sink_.ProcessMessages();
  }

  // Takes every CR out of the line's bytes from `start` to `end`, moving the rest toward the front;
  // gives the line's new end.
  std::size_t DropCrs(std::size_t start, std::size_t end) {
    char* const text = list_.text_.data();
    const auto first = static_cast<const char*>(std::memchr(text + start, '\r', end - start));
    if (first == nullptr) return end;
    std::size_t to = static_cast<std::size_t>(first - text);
    for (std::size_t from = to + 1; from < end; ++from) {
      if (text[from] != '\r') text[to++] = text[from];
    }
    return to;
  }

  // The last entry added is followed by what lies up to `next`.
  void AddTail(std::size_t next) {
    list_.tails_.push_back(next - entry_end_);
  }

  RunState& state_;
  NumberList& list_;
  ProgressSink& sink_;
  const int interval_;
  CounterText counter_;
  int until_pause_ = interval_;  // accepted lines to the next pause: no division per line
  const std::filesystem::path* file_ = nullptr;
  // The file's size when known (a regular file), else as good as endless.
  std::uintmax_t size_hint_ = static_cast<std::uintmax_t>(-1);
  std::atomic<bool> give_up_reading_{false};
  std::uintmax_t read_bytes_ = 0;  // bytes of the file read so far
  std::size_t read_ = 0;           // raw bytes indexed
  std::size_t quiet_from_ = 0;     // raw bytes indexed at the last progress point or pause
  std::size_t line_start_ = 0;     // where the current line starts
  std::size_t last_cr_ = 0;        // the last CR seen in it, when it holds any
  std::size_t crs_ = 0;            // the CRs in it so far
  std::size_t entry_end_ = 0;      // where the last entry added ends
  bool any_entry_ = false;
};

LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                       ListSource source, LoadVerdicts* verdicts, LoadingWriters* writers) {
  if (verdicts == nullptr) return ListLoader(state, sink).Load(file, source);
  TestChunks chunks(state, *verdicts, writers);
  return StreamList(state, file, sink, source, chunks);
}

LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                       ListSource source, EveryVariantLoad& every) {
  return StreamList(state, file, sink, source, every);
}

}  // namespace orbisk
