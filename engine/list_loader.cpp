#include "list_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "run_errors.h"

namespace orbisk {
namespace {

constexpr std::size_t kChunk = std::size_t{16} << 20;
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
  if (!f) throw FileError("Cannot open file", file, std::error_code(errno, std::generic_category()));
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
      list_.starts_.Reserve(size_hint / (kMinNumberLength + 1) + 1);
    }
    if (!ReadLines(f.get(), file)) return LoadEnd::Stopped;
    list_.end_ = packed_;
    f.reset();
    sink_.SetStatusText("Загружено " + std::to_string(state_.LoadedCount) + " номеров");
    sink_.ProcessMessages();
    return LoadEnd::Completed;
  }

 private:
  // False when a Stop ended the reading.
  bool ReadLines(std::FILE* f, const std::filesystem::path& file) {
    std::size_t filled = 0;
    std::size_t parsed = 0;
    bool at_end = false;
    while (!at_end) {
      BigBuffer& text = list_.text_;
      if (text.capacity() == filled) text.Reserve(filled + kChunk);
      char* fresh = text.data() + filled;
      std::size_t got = std::fread(fresh, 1, std::min(kChunk, text.capacity() - filled), f);
      if (got == 0) {
        if (std::ferror(f))
          throw FileError("Cannot read file", file, std::error_code(errno, std::generic_category()));
        at_end = true;
      } else if (const void* z = std::memchr(fresh, kCtrlZ, got)) {
        got = static_cast<const char*>(z) - fresh;
        at_end = true;
      }
      filled += got;
      const char* data = text.data();
      while (const void* lf = std::memchr(data + parsed, '\n', filled - parsed)) {
        const std::size_t end = static_cast<const char*>(lf) - data;
        if (!TakeLine(parsed, end)) return false;
        parsed = end + 1;
      }
      if (at_end && parsed < filled) {
        if (!TakeLine(parsed, filled)) return false;
        parsed = filled;
      }
    }
    return true;
  }

  // Packs the raw line [begin, end) without its CRs at the write position and appends it when it
  // is accepted. False when a Stop is seen.
  bool TakeLine(std::size_t begin, std::size_t end) {
    char* data = list_.text_.data();
    char* out = data + packed_;
    const char* in = data + begin;
    std::size_t length = end - begin;
    if (const void* cr = std::memchr(in, '\r', length)) {
      const std::size_t clean = static_cast<const char*>(cr) - in;
      std::memmove(out, in, clean);
      std::size_t kept = clean;
      for (std::size_t k = clean + 1; k < length; ++k) {
        if (in[k] != '\r') out[kept++] = in[k];
      }
      length = kept;
    } else if (out != in) {
      std::memmove(out, in, length);
    }
    if (!SplitListLine(std::string_view(out, length)).accepted) return true;
    if (!state_.Running) return false;
    list_.starts_.push_back(packed_);
    packed_ += length;
    ++state_.LoadedCount;
    if (state_.LoadedCount % interval_ == 0) {
      sink_.SetCounterText(std::to_string(state_.LoadedCount) + " uins");
      sink_.ProcessMessages();
    }
    return true;
  }

  RunState& state_;
  NumberList& list_;
  ProgressSink& sink_;
  const int interval_;
  std::size_t packed_ = 0;
};

LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink) {
  return ListLoader(state, sink).Load(file);
}

}  // namespace orbisk
