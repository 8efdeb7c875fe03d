// Result files written to a temporary file and put in place in one step.
#include "result_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "run_errors.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace orbisk {
namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::random_device random;
  auto name = path.filename();
  name += ".~" + std::to_string(random()) + ".tmp";
  return path.parent_path() / name;
}

// A file marked read-only stays as it is, as it would if it were written over in place; a
// folder in the file's place cannot be replaced either.
int RefusalToReplace(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return 0;
  if (std::filesystem::is_directory(status)) return EISDIR;
  const auto writable = perms::owner_write | perms::group_write | perms::others_write;
  return (status.permissions() & writable) == perms::none ? EACCES : 0;
}

#if defined(_WIN32)

// Windows' own words for its error codes, in UTF-8: the narrow FormatMessageA would give them in
// the ANSI code page.
class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "Windows error " + std::to_string(code);
    std::wstring_view words(text, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.'))
      words.remove_suffix(1);
    const auto utf8 = std::filesystem::path(words).u8string();
    LocalFree(text);
    return std::string(utf8.begin(), utf8.end());
  }
};

// Replaces `to` in one step; with WRITE_THROUGH the call returns only once the move is on disk.
std::error_code MoveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  static const WindowsErrorCategory windows_errors;
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return {static_cast<int>(GetLastError()), windows_errors};
}

#else

std::error_code MoveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return ec;
}

#endif

}  // namespace

ResultFile::ResultFile(std::filesystem::path path)
    : path_(std::move(path)), temporary_(TemporaryBeside(path_)), buffer_(new char[kBufferSize]) {
  if (const int refusal = RefusalToReplace(path_)) Fail("Cannot create file", refusal);
  errno = 0;
#if defined(_WIN32)
  file_ = _wfopen(temporary_.c_str(), L"wb");
#else
  file_ = std::fopen(temporary_.c_str(), "wb");
#endif
  if (file_ == nullptr) Fail("Cannot create file", errno);
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

ResultFile::~ResultFile() {
  if (file_ != nullptr) {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

void ResultFile::Append(std::string_view entry) {
  if (used_ + entry.size() + 2 > kBufferSize) {
    Flush();
    if (entry.size() + 2 > kBufferSize) {
      WriteOut(entry.data(), entry.size());
      entry = {};
    }
  }
  // An empty entry may have no bytes at all to point at, which memcpy must not be given.
  if (!entry.empty()) std::memcpy(buffer_.get() + used_, entry.data(), entry.size());
  used_ += entry.size();
  buffer_[used_++] = '\r';
  buffer_[used_++] = '\n';
}

void ResultFile::Commit() {
  Flush();
  std::FILE* file = file_;
  file_ = nullptr;
  errno = 0;
  if (std::fclose(file) != 0) {
    const int error = errno;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    Fail("Cannot write file", error);
  }
  if (const std::error_code ec = MoveOver(temporary_, path_)) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    throw FileError("Cannot create file", path_, ec);
  }
}

void ResultFile::Flush() {
  WriteOut(buffer_.get(), used_);
  used_ = 0;
}

void ResultFile::WriteOut(const char* bytes, std::size_t size) {
  if (size == 0) return;
  errno = 0;
  if (std::fwrite(bytes, 1, size, file_) != size) Fail("Cannot write file", errno);
}

void ResultFile::Fail(std::string_view what_failed, int error) {
  throw FileError(what_failed, path_,
                  std::error_code(error ? error : EIO, std::generic_category()));
}

}  // namespace orbisk
