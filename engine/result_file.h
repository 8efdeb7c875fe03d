// A result file that is either written whole or not at all.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace orbisk {

// Collects entries, each followed by CR LF, in a temporary file beside `path`, and puts it in
// place of `path` on Commit. Until Commit has returned, the previous file at `path` is untouched;
// a ResultFile destroyed without Commit removes its temporary file. A read-only file or a folder at
// `path` is refused at once. Every failure throws FileError naming `path` and the system's reason.
class ResultFile {
 public:
  explicit ResultFile(std::filesystem::path path);
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  ~ResultFile();

  void Append(std::string_view entry);
  void Commit();

 private:
  void Flush();
  void WriteOut(const char* bytes, std::size_t size);
  [[noreturn]] void Fail(std::string_view what_failed, int error);

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace orbisk
