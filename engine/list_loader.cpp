// The loading stage: the list file read, split into lines and packed in one pass.
#include "list_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "run_errors.h"

namespace orbisk {
namespace {

constexpr std::size_t kChunk = std::size_t{16} << 20;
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

  LoadEnd Load(const std::filesystem::path& file) {
    file_ = &file;
    sink_.SetPhaseText("Загрузка");
    sink_.SetCounterText("0");
    if (NoSuchFile(file)) {
      sink_.SetStatusText("Ошибка открытия файла");
      return LoadEnd::NoSuchFile;
    }
    File f = OpenForReading(file);
    std::error_code ec;
    const auto size_hint = std::filesystem::file_size(file, ec);
    if (!ec) {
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
    std::future<std::size_t> next = ReadChunk(f, file, filled);
    bool at_end = false;
    while (!at_end) {
      std::size_t got = next.get();
      if (got == 0) {
        at_end = true;
      } else if (const void* z = std::memchr(text.data() + filled, kCtrlZ, got)) {
        got = static_cast<std::size_t>(static_cast<const char*>(z) - (text.data() + filled));
        at_end = true;
      }
      filled += got;
      if (!at_end) next = ReadChunk(f, file, filled);
      if (!PackLines(filled)) return false;
    }
    // A last line without a line end is read like the others.
    return FinishLine(write_);
  }

  // Reads the chunk that follows the first `filled` bytes on a thread of its own. The buffer only
  // grows here, while no read is under way, so the chunk being packed never moves.
  std::future<std::size_t> ReadChunk(std::FILE* f, const std::filesystem::path& file,
                                     std::size_t filled) {
    BigBuffer& text = list_.text_;
    if (text.capacity() == filled) text.Reserve(filled + kChunk);
    char* const into = text.data() + filled;
    const std::size_t room = std::min(kChunk, text.capacity() - filled);
    return std::async(std::launch::async, [f, &file, into, room] {
      const std::size_t got = std::fread(into, 1, room, f);
      if (got == 0 && std::ferror(f)) {
        throw FileError("Cannot read file", file, std::error_code(errno, std::generic_category()));
      }
      return got;
    });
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
  std::size_t read_ = 0;           // raw bytes consumed
  std::size_t write_ = 0;          // packed bytes, the current line's so far included
  std::size_t line_start_ = 0;     // where the current line starts in the packed text
  std::size_t semicolon_ = kNone;  // packed position of its first ";"
};

LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink) {
  return ListLoader(state, sink).Load(file);
}

}  // namespace orbisk
