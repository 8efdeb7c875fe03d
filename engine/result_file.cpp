// Result files written to a temporary file and put in place, alone or with the rest of their set.
#include "result_file.h"

#include <cstring>
#include <new>
#include <vector>

#include "all_at_once.h"
#include "folder_lock.h"
#include "run_errors.h"

namespace orbisk {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const auto folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A file marked read-only stays as it is, as it would if it were written over in place; a
// folder in the file's place cannot be replaced either.
std::error_code RefusalToReplace(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {};
  if (std::filesystem::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
  const auto writable = perms::owner_write | perms::group_write | perms::others_write;
  if ((status.permissions() & writable) == perms::none)
    return std::make_error_code(std::errc::permission_denied);
  return {};
}

// One file of a set being put in place, with what it takes to put its previous file back.
struct Placing {
  std::filesystem::path target;
  bool existed = false;
  std::filesystem::path kept;  // a second name of the previous file (a hard link), while needed
  bool moved = false;
};

void TakeBack(Placing& placing) {
  if (!placing.moved) return;
  std::error_code ignored;
  if (!placing.kept.empty()) {
    if (!MoveReplacing(placing.kept, placing.target)) placing.kept.clear();
  } else if (!placing.existed) {
    std::filesystem::remove(placing.target, ignored);
  }
}

}  // namespace

ResultFile::ResultFile(std::filesystem::path path)
    : path_(std::move(path)), buffer_(new char[kBufferSize]) {
  if (const auto refusal = RefusalToReplace(path_)) Fail("Cannot create file", refusal);
  const auto folder = FolderOf(path_);
  FolderLock lock(folder);
  RemoveLeftovers(folder);
  MakeTemporary();
}

ResultFile::ResultFile(std::filesystem::path path, const FolderLock&)
    : path_(std::move(path)), buffer_(new char[kBufferSize]) {
  if (const auto refusal = RefusalToReplace(path_)) Fail("Cannot create file", refusal);
  MakeTemporary();
}

void ResultFile::MakeTemporary() {
  try {
    temporary_ = std::make_unique<TemporaryFile>(path_);
  } catch (const std::system_error& e) {
    Fail("Cannot create file", e.code());
  }
}

ResultFile::~ResultFile() = default;

// An entry that does not fit in what is left of the buffer, or one that may have no bytes at all to
// point at, which memcpy must not be given.
void ResultFile::AppendOutOfLine(std::string_view entry) {
  if (used_ + entry.size() + 2 > kBufferSize) {
    Flush();
    if (entry.size() + 2 > kBufferSize) {
      WriteOut(entry.data(), entry.size());
      entry = {};
    }
  }
  if (!entry.empty()) std::memcpy(buffer_.get() + used_, entry.data(), entry.size());
  used_ += entry.size();
  buffer_[used_++] = '\r';
  buffer_[used_++] = '\n';
}

// Lines that do not fit in what is left of the buffer: a buffer's worth or more goes out as it is.
void ResultFile::AppendLinesOutOfLine(std::string_view lines) {
  Flush();
  if (lines.size() >= kBufferSize) return WriteOut(lines.data(), lines.size());
  std::memcpy(buffer_.get(), lines.data(), lines.size());
  used_ = lines.size();
}

void ResultFile::StartCompleting() {
  Flush();
  temporary_->StartSync();
}

void ResultFile::Complete() {
  Flush();
  if (const std::error_code ec = temporary_->Sync()) Fail("Cannot write file", ec);
}

void ResultFile::Commit() {
  Complete();
  PutInPlace({this});
}

void ResultFile::Flush() {
  WriteOut(buffer_.get(), used_);
  used_ = 0;
}

void ResultFile::WriteOut(const char* bytes, std::size_t size) {
  if (size == 0) return;
  if (const std::error_code ec = temporary_->Write(bytes, size)) Fail("Cannot write file", ec);
}

void ResultFile::Fail(std::string_view what_failed, std::error_code reason) const {
  throw FileError(what_failed, path_, reason);
}

ReplacedFiles PutInPlace(std::span<ResultFile* const> files) {
  if (files.empty()) return {};
  FolderLock lock(FolderOf(files.front()->path_));
  // A file made read-only, or a folder put in a file's place, while the run went on: every such
  // refusal is known before anything moves, even where nothing could be taken back.
  for (ResultFile* file : files) {
    if (const auto refusal = RefusalToReplace(file->path_))
      file->Fail("Cannot create file", refusal);
  }
  std::vector<Placing> placed;
  placed.reserve(files.size());
  try {
    for (ResultFile* file : files) {
      Placing& placing = placed.emplace_back();
      placing.target = file->path_;
      std::error_code ignored;
      placing.existed =
          std::filesystem::exists(std::filesystem::symlink_status(placing.target, ignored));
      // Kept for the last file too: freeing a large file's data takes as long as writing it, and
      // that waits until the set is in place.
      if (placing.existed) placing.kept = KeepUnderSecondName(placing.target);
      if (const auto ec = file->temporary_->MoveOver(placing.target))
        file->Fail("Cannot create file", ec);
      placing.moved = true;
    }
  } catch (...) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) TakeBack(*it);
    for (const Placing& placing : placed) {
      std::error_code ignored;
      if (!placing.kept.empty()) std::filesystem::remove(placing.kept, ignored);
    }
    throw;
  }
  lock.SyncEntries();
  ReplacedFiles replaced;
  for (const Placing& placing : placed) {
    if (!placing.kept.empty()) replaced.files_.push_back(placing.kept);
  }
  return replaced;
}

ReplacedFiles::ReplacedFiles(ReplacedFiles&& other) noexcept : files_(std::move(other.files_)) {
  other.files_.clear();
}

ReplacedFiles::~ReplacedFiles() {
  Remove();
}

void ReplacedFiles::Remove() noexcept {
  const auto remove = [this](std::size_t k) {
    std::error_code ignored;
    std::filesystem::remove(files_[k], ignored);
  };
  try {
    CallAllAtOnce(files_.size(), remove);
  } catch (const std::bad_alloc&) {
    // No memory to keep the threads in: one after the other.
    for (std::size_t k = 0; k < files_.size(); ++k) remove(k);
  }
  files_.clear();
}

}  // namespace orbisk
