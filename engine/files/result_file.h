// A result file that is either written whole or not at all.
#pragma once

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/files/folder_lock.h"
#include "engine/files/temporary_file.h"

namespace orbisk {

class ReplacedFiles;

// Collects entries, each followed by CR LF, in a temporary file beside `path`, and puts it in
// place of `path` on Commit (or, with others of the same folder, through PutInPlace). Until then
// the previous file at `path` is untouched; a ResultFile destroyed before removes its temporary
// file. A read-only file or a folder at `path` is refused, at once and again when the file is put
// in place. Every failure throws FileError naming `path` and the system's reason.
//
// Making one first makes the folder whole again after killed runs (RecoverFolder).
class ResultFile {
 public:
  explicit ResultFile(std::filesystem::path path);
  // One of a set made together: the caller holds `lock` on the file's folder and has made the
  // folder whole there (RecoverFolder) once for the whole set.
  ResultFile(std::filesystem::path path, const FolderLock& lock);
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  ~ResultFile();

  // Adds `entry` and CR LF. Inline: a run of every variant appends millions of short entries.
  void Append(std::string_view entry) {
    if (entry.empty() || used_ + entry.size() + 2 > kBufferSize) return AppendOutOfLine(entry);
    char* const end = buffer_.get() + used_;
    std::memcpy(end, entry.data(), entry.size());
    end[entry.size()] = '\r';
    end[entry.size() + 1] = '\n';
    used_ += entry.size() + 2;
  }
  // Adds bytes that already hold whole entries, each followed by CR LF.
  void AppendLines(std::string_view lines) {
    if (used_ + lines.size() > kBufferSize) return AppendLinesOutOfLine(lines);
    std::memcpy(buffer_.get() + used_, lines.data(), lines.size());
    used_ += lines.size();
  }
  // Writes out what is still buffered and asks the disk to start on the file. Call it on every
  // file of a set before Complete on any: the syncs then overlap instead of waiting in turn.
  void StartCompleting();
  // Writes out what is still buffered and brings the whole file to the disk; nothing is in place
  // yet, and every write error has been reported.
  void Complete();
  // Completes the file and puts it in place.
  void Commit();

 private:
  friend ReplacedFiles PutInPlace(std::span<ResultFile* const> files);

  static constexpr std::size_t kBufferSize = std::size_t{1} << 18;

  void MakeTemporary();
  void AppendOutOfLine(std::string_view entry);
  void AppendLinesOutOfLine(std::string_view lines);
  void Flush();
  void WriteOut(const char* bytes, std::size_t size);
  [[noreturn]] void Fail(std::string_view what_failed, std::error_code reason) const;

  std::filesystem::path path_;
  std::unique_ptr<TemporaryFile> temporary_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

// The previous files a set of result files replaced, under second names until removed: the system
// frees a file's data when its last name goes, which for a large file takes a good part of the time
// it took to write, so that comes once the new files are in place. Removed when destroyed at the
// latest.
class ReplacedFiles {
 public:
  ReplacedFiles() = default;
  ReplacedFiles(ReplacedFiles&& other) noexcept;
  ReplacedFiles& operator=(ReplacedFiles&&) = delete;
  ~ReplacedFiles();

  bool empty() const { return files_.empty(); }
  void Remove() noexcept;

 private:
  friend ReplacedFiles PutInPlace(std::span<ResultFile* const> files);

  std::vector<std::filesystem::path> files_;
  std::vector<int> slots_;  // their names' slots for RemoveTemporaryFilesNow
};

// Puts completed files of one folder in place, one right after the other, under the folder's
// FolderLock: no other run puts its files there in between, so a set of files is always one run's.
// Either every file replaced its previous one, or FileError is thrown and every previous file is
// as it was: the failure of a later file takes back the earlier ones. A commit record
// (commit_record.h) makes the same hold when the program ends in the middle: the next run that
// writes into the folder finishes the set. Needs no hard links. A second signal (EndProgramAtOnce)
// waits for the set's end.
ReplacedFiles PutInPlace(std::span<ResultFile* const> files);
inline ReplacedFiles PutInPlace(std::initializer_list<ResultFile*> files) {
  return PutInPlace(std::span(files.begin(), files.size()));
}

}  // namespace orbisk
