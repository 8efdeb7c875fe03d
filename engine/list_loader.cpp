// The loading stage: the list file read, split into lines and packed in one pass.
#include "list_loader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(_WIN32)
#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _dup, _setmode
#else
#include <poll.h>
#include <unistd.h>  // dup, read
#endif

#include "run_errors.h"

namespace orbisk {
namespace {

constexpr std::size_t kChunk = std::size_t{16} << 20;
// Raw bytes between two looks at Running when no progress point comes (lines too short to load, one
// enormous line): packing or reading this much takes a few milliseconds.
constexpr std::size_t kPauseBytes = std::size_t{1} << 20;
// How long a read may keep the window without its messages, and a Stop without an answer.
constexpr auto kWaitStep = std::chrono::milliseconds(20);
// Entries are numbered in 32 bits wherever results refer to them.
constexpr std::int64_t kMaxEntries = 0xFFFFFFFF;
constexpr char kCtrlZ = 26;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool NoSuchFile(const std::filesystem::path& file) {
  std::error_code ec;
  return file.empty() || !std::filesystem::exists(file, ec) ||
         std::filesystem::is_directory(file, ec);
}

File OpenForReading(const std::filesystem::path& file) {
  errno = 0;
#if defined(_WIN32)
  File f(_wfopen(file.c_str(), L"rb"));
#else
  File f(std::fopen(file.c_str(), "rb"));
#endif
  if (!f)
    throw FileError("Cannot open file", file, std::error_code(errno, std::generic_category()));
  return f;
}

// A stream of its own on standard input, in binary mode: closing it leaves standard input open.
File OpenStandardInput(const std::filesystem::path& name) {
  errno = 0;
#if defined(_WIN32)
  const int fd = _dup(0);
  if (fd >= 0) _setmode(fd, _O_BINARY);
  File f(fd < 0 ? nullptr : _fdopen(fd, "rb"));
  const auto close = _close;
#else
  const int fd = dup(0);
  File f(fd < 0 ? nullptr : fdopen(fd, "rb"));
#endif
  if (!f) {
    const int error = errno != 0 ? errno : EBADF;
    if (fd >= 0) close(fd);
    throw FileError("Cannot open file", name, std::error_code(error, std::generic_category()));
  }
  return f;
}

// Reads up to `room` bytes into `into`, fewer only at the end of the file, on an error (`error`
// says which) or once `give_up` is set. Data that is slow to come, from a pipe or a terminal, is
// waited for in steps of kWaitStep, so that giving up takes effect soon.
std::size_t ReadBytes(std::FILE* f, char* into, std::size_t room, const std::atomic<bool>& give_up,
                      int& error) {
  std::size_t got = 0;
#if defined(_WIN32)
  while (got < room && !give_up) {
    const std::size_t n = std::fread(into + got, 1, std::min(kPauseBytes, room - got), f);
    got += n;
    if (n == 0) {
      if (std::ferror(f)) error = errno != 0 ? errno : EIO;
      break;
    }
  }
#else
  const int fd = fileno(f);
  while (got < room && !give_up) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(kWaitStep.count()));
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    const ssize_t n = read(fd, into + got, std::min(kPauseBytes, room - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      error = errno;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
#endif
  return got;
}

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

// Reads chunk by chunk and packs the accepted lines to the front of the same buffer as it goes:
// the write position never passes the read position, so no second copy of the file is needed.
class ListLoader {
 public:
  ListLoader(RunState& state, ProgressSink& sink)
      : state_(state), list_(state.List), sink_(sink), interval_(10 * state.SpeedFactor) {
    // Lines are packed from the front of the buffer, so loading always starts from an empty list.
    list_.Clear();
  }

  LoadEnd Load(const std::filesystem::path& file, ListSource source) {
    file_ = &file;
    sink_.SetPhaseText("Загрузка");
    sink_.SetCounterText("0");
    const bool from_file = source == ListSource::File;
    if (from_file && NoSuchFile(file)) {
      sink_.SetStatusText("Ошибка открытия файла");
      return LoadEnd::NoSuchFile;
    }
    File f = from_file ? OpenForReading(file) : OpenStandardInput(file);
    std::error_code ec;
    const auto size_hint = from_file ? std::filesystem::file_size(file, ec) : 0;
    if (from_file && !ec) {
      size_hint_ = size_hint;
      list_.text_.Reserve(size_hint + 1);
      // A guess of short lines; the index grows without copying when the lines are shorter.
      list_.starts_.Reserve(size_hint / 16 + 1);
    }
    if (!ReadLines(f.get(), file)) return LoadEnd::Stopped;
    list_.end_ = line_start_;
    f.reset();
    sink_.SetStatusText("Загружено " + std::to_string(state_.LoadedCount) + " номеров");
    sink_.ProcessMessages();
    return LoadEnd::Completed;
  }

 private:
  // False when a Stop ended the reading. While one chunk is packed here, a second thread reads
  // the next one: the system's cost of filling fresh memory is about what packing it costs us.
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
      if (got == 0) {
        at_end = true;
      } else if (const void* z = std::memchr(text.data() + filled, kCtrlZ, got)) {
        got = static_cast<std::size_t>(static_cast<const char*>(z) - (text.data() + filled));
        at_end = true;
      }
      filled += got;
      if (!at_end) next = ReadChunk(f, file, filled);
      if (!PackPausing(filled)) return false;
    }
    // A last line without a line end is read like the others.
    return FinishLine(write_);
  }

  // Reads the chunk that follows the first `filled` bytes, on a thread of its own where that pays
  // and the system gives one, and otherwise here when it is asked for. The buffer only grows here,
  // while no read is under way, so the chunk being packed never moves.
  std::future<std::size_t> ReadChunk(std::FILE* f, const std::filesystem::path& file,
                                     std::size_t filled) {
    BigBuffer& text = list_.text_;
    if (text.capacity() == filled) text.Reserve(filled + kChunk);
    char* const into = text.data() + filled;
    const std::size_t room = std::min(kChunk, text.capacity() - filled);
    auto read = [this, f, &file, into, room] {
      int error = 0;
      const std::size_t got = ReadBytes(f, into, room, give_up_reading_, error);
      if (got == 0 && error != 0)
        throw FileError("Cannot read file", file, std::error_code(error, std::generic_category()));
      return got;
    };
    // The rest of a small file is read at once: a thread would cost more than it saves.
    if (size_hint_ <= filled + kPauseBytes) return std::async(std::launch::deferred, read);
    try {
      return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
      // No thread to be had (a process or memory limit): the chunk is read when it is needed.
      return std::async(std::launch::deferred, read);
    }
  }

  // Waits for a read; one that takes long (a slow disk, a pipe waiting for its writer) gives the
  // window its messages every kWaitStep, and a Stop seen then ends the loading. False on a Stop.
  bool AwaitRead(const std::future<std::size_t>& next) {
    while (next.wait_for(kWaitStep) == std::future_status::timeout) {
      sink_.ProcessMessages();
      if (!state_.Running) return false;
    }
    return true;
  }

  // Packs the raw bytes up to `filled`, pausing wherever kPauseBytes of them went by without a
  // progress point. False when a Stop is seen.
  bool PackPausing(std::size_t filled) {
    while (read_ < filled) {
      if (!PackLines(std::min(filled, quiet_from_ + kPauseBytes))) return false;
      if (read_ - quiet_from_ >= kPauseBytes) {
        quiet_from_ = read_;
        sink_.ProcessMessages();
        if (!state_.Running) return false;
      }
    }
    return true;
  }

  // Packs the raw bytes up to `limit` toward the front, dropping every CR and ending a line at
  // each LF. Sixteen bytes at a time while none of them is special: most of a list is digits.
  bool PackLines(std::size_t limit) {
    char* const text = list_.text_.data();
    std::size_t read = read_;
    std::size_t write = write_;
    while (read < limit) {
#if defined(__SSE2__)
      if (limit - read >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + read));
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'))),
                         _mm_cmpeq_epi8(block, _mm_set1_epi8(';')));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(special));
        // A whole-block store is safe once it cannot reach bytes not yet read.
        const bool clear_ahead = mask == 0 || read - write >= 16;
        const std::size_t plain = mask == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(mask));
        if (clear_ahead) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(text + write), block);
        } else {
          std::memmove(text + write, text + read, plain);
        }
        read += plain;
        write += plain;
        if (mask == 0) continue;
      }
#endif
      const char c = text[read++];
      if (c == '\n') {
        read_ = read;
        if (!FinishLine(write)) return false;
        write = write_;
      } else if (c != '\r') {
        if (c == ';' && semicolon_ == kNone) semicolon_ = write;
        text[write++] = c;
      }
    }
    read_ = read;
    write_ = write;
    return true;
  }

  // The current line ends at `end`: it is appended when accepted and dropped otherwise. False
  // when a Stop is seen.
  bool FinishLine(std::size_t end) {
    const std::size_t number_end = semicolon_ == kNone ? end : semicolon_;
    semicolon_ = kNone;
    write_ = line_start_;
    if (number_end - line_start_ < kMinNumberLength) return true;
    if (!state_.Running) return false;
    if (state_.LoadedCount == kMaxEntries) {
      throw FileError("Cannot load more than 4294967295 lines of", *file_,
                      std::make_error_code(std::errc::value_too_large));
    }
    list_.starts_.push_back(line_start_);
    line_start_ = write_ = end;
    ++state_.LoadedCount;
    if (--until_pause_ == 0) {
      until_pause_ = interval_;
      quiet_from_ = read_;
      sink_.SetCounterText(std::to_string(state_.LoadedCount) + " uins");
      sink_.ProcessMessages();
    }
    return true;
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  RunState& state_;
  NumberList& list_;
  ProgressSink& sink_;
  const int interval_;
  int until_pause_ = interval_;  // accepted lines to the next pause: no division per line
  const std::filesystem::path* file_ = nullptr;
  // The file's size when known (a regular file), else as good as endless.
  std::uintmax_t size_hint_ = static_cast<std::uintmax_t>(-1);
  std::atomic<bool> give_up_reading_{false};
  std::size_t read_ = 0;           // raw bytes consumed
  std::size_t quiet_from_ = 0;     // raw bytes consumed at the last progress point or pause
  std::size_t write_ = 0;          // packed bytes, the current line's so far included
  std::size_t line_start_ = 0;     // where the current line starts in the packed text
  std::size_t semicolon_ = kNone;  // packed position of its first ";"
};

LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                       ListSource source) {
  return ListLoader(state, sink).Load(file, source);
}

}  // namespace orbisk
