// Result files written to a temporary file and put in place, alone or with the rest of their set.
#include "engine/files/result_file.h"

#include <cstring>
#include <new>
#include <vector>

#include "engine/files/commit_record.h"
#include "engine/files/commit_steps.h"
#include "engine/files/folder_lock.h"
#include "engine/files/parallel_calls.h"
#include "engine/files/program_end.h"
#include "engine/files/run_errors.h"
#include "engine/files/temporary_names.h"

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

}  // namespace

ResultFile::ResultFile(std::filesystem::path path)
    : path_(std::move(path)), buffer_(new char[kBufferSize]) {
  if (const auto refusal = RefusalToReplace(path_)) Fail("Cannot create file", refusal);
  const auto folder = FolderOf(path_);
  FolderLock lock(folder);
  RecoverFolder(folder, lock);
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
  const auto folder = FolderOf(files.front()->path_);
  FolderLock lock(folder);
  // A run killed since this one cleared the folder may have left a set half in place.
  RecoverFolder(folder, lock);
  // A file made read-only, or a folder put in a file's place, while the run went on: every such
  // refusal is known before anything moves.
  for (ResultFile* file : files) {
    if (const auto refusal = RefusalToReplace(file->path_))
      file->Fail("Cannot create file", refusal);
  }
  ProgramEndHeld held;
  std::vector<CommitEntry> entries;
  entries.reserve(files.size());
  // Whether the previous file gets its second name by a rename, for want of a hard link.
  std::vector<bool> set_aside(files.size(), false);
  ReplacedFiles kept;
  const auto drop_links = [&] {
    for (std::size_t k = 0; k < entries.size(); ++k) {
      std::error_code ignored;
      if (!set_aside[k] && !entries[k].kept.empty())
        std::filesystem::remove(entries[k].kept, ignored);
    }
  };
  try {
    for (std::size_t k = 0; k < files.size(); ++k) {
      ResultFile& file = *files[k];
      CommitEntry& entry = entries.emplace_back();
      entry.target = file.path_;
      entry.fresh = file.temporary_->Path();
      std::error_code ignored;
      if (!std::filesystem::exists(std::filesystem::symlink_status(entry.target, ignored)))
        continue;
      if (const auto ec = file.temporary_->AdoptPermissionsOf(entry.target))
        file.Fail("Cannot create file", ec);
      // Kept for the last file too: freeing a large file's data takes as long as writing it, and
      // that waits until the set is in place.
      AnnounceCommitStep(CommitStep::Link);
      entry.kept = KeepUnderSecondName(entry.target);
      if (entry.kept.empty()) {
        entry.kept = TemporaryNameFor(entry.target);
        set_aside[k] = true;
      }
      kept.slots_.push_back(RecordTemporaryName(entry.kept));
    }
    WriteCommitRecord(folder, entries, lock);
  } catch (...) {
    drop_links();
    throw;
  }
  try {
    for (std::size_t k = 0; k < files.size(); ++k) {
      ResultFile& file = *files[k];
      const CommitEntry& entry = entries[k];
      if (set_aside[k]) {
        AnnounceCommitStep(CommitStep::Rename);
        if (const auto ec = MoveReplacing(entry.target, entry.kept))
          file.Fail("Cannot create file", ec);
      }
      AnnounceCommitStep(CommitStep::Rename);
      if (const auto ec = file.temporary_->MoveOver(entry.target))
        file.Fail("Cannot create file", ec);
    }
  } catch (...) {
    // The failure told is the file's own; one of putting back leaves the record to the next run.
    try {
      UndoCommit(folder, entries, lock);
    } catch (const FileError&) {
    }
    throw;
  }
  AnnounceCommitStep(CommitStep::Sync);
  lock.SyncEntries();
  RemoveCommitRecord(folder);
  held.Completed();
  for (const CommitEntry& entry : entries) {
    if (!entry.kept.empty()) kept.files_.push_back(entry.kept);
  }
  return kept;
}

ReplacedFiles::ReplacedFiles(ReplacedFiles&& other) noexcept
    : files_(std::move(other.files_)), slots_(std::move(other.slots_)) {
  other.files_.clear();
  other.slots_.clear();
}

ReplacedFiles::~ReplacedFiles() {
  Remove();
}

void ReplacedFiles::Remove() noexcept {
  const auto remove = [this](std::size_t k) {
    AnnounceCommitStep(CommitStep::Remove);
    std::error_code ignored;
    std::filesystem::remove(files_[k], ignored);
  };
  try {
    CallInParallel(files_.size(), remove);
  } catch (const std::bad_alloc&) {
    // No memory to keep the threads in: one after the other.
    for (std::size_t k = 0; k < files_.size(); ++k) remove(k);
  }
  files_.clear();
  for (const int slot : slots_) ForgetTemporaryName(slot);
  slots_.clear();
}

}  // namespace orbisk
