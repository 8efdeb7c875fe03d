// The commit record of a set of result files: written, read back, finished and undone.
#include "engine/files/commit_record.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/files/commit_steps.h"
#include "engine/files/program_end.h"
#include "engine/files/record_file.h"
#include "engine/files/run_errors.h"
#include "engine/files/temporary_file.h"

namespace orbisk {
namespace {

// Hidden names that no result file and no temporary file has. The record waits to be finished
// under the first, to be undone under the second.
constexpr std::string_view kFinishName = ".orbisk-commit";
constexpr std::string_view kUndoName = ".orbisk-undo";
constexpr std::string_view kHeader = "orbisk commit record 1\n";
constexpr std::string_view kEnd = "end\n";

std::filesystem::path RecordPath(const std::filesystem::path& folder, std::string_view name) {
  return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// A file name as the record holds it: its length, ":", its UTF-8 bytes, LF. Names are read back by
// their length, so any byte may stand in them.
void AppendName(std::string& record, const std::filesystem::path& file) {
  const std::u8string name = file.empty() ? std::u8string() : file.filename().u8string();
  record += std::to_string(name.size()) + ":";
  record.append(name.begin(), name.end());
  record += '\n';
}

std::string RecordBytes(std::span<const CommitEntry> entries) {
  std::string record(kHeader);
  record += std::to_string(entries.size()) + "\n";
  for (const CommitEntry& entry : entries) {
    AppendName(record, entry.target);
    AppendName(record, entry.fresh);
    AppendName(record, entry.kept);
  }
  record += kEnd;
  return record;
}

// Reads what AppendName wrote, or nothing.
std::optional<std::u8string> TakeName(std::string_view& text) {
  std::size_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != ':')
    return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  if (text.size() <= size || text[size] != '\n') return std::nullopt;
  std::u8string name(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
  text.remove_prefix(size + 1);
  return name;
}

// The entries of a whole record, or nothing when it was cut short (or is no record).
std::optional<std::vector<CommitEntry>> ParseRecord(const std::filesystem::path& folder,
                                                    std::string_view text) {
  if (!text.starts_with(kHeader) || !text.ends_with(kEnd)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end == text.data() + text.size() || *end != '\n') return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  std::vector<CommitEntry> entries;
  for (std::size_t k = 0; k < count; ++k) {
    std::optional<std::u8string> names[3];
    for (auto& name : names) {
      if (!(name = TakeName(text))) return std::nullopt;
    }
    // Names only: a record never sends a file out of its folder.
    for (const auto& name : names) {
      const std::filesystem::path path(*name);
      if (path.has_parent_path() || path == "." || path == "..") return std::nullopt;
    }
    if (names[0]->empty() || names[1]->empty()) return std::nullopt;
    CommitEntry& entry = entries.emplace_back();
    entry.target = folder / *names[0];
    entry.fresh = folder / *names[1];
    if (!names[2]->empty()) entry.kept = folder / *names[2];
  }
  if (text != kEnd) return std::nullopt;
  return entries;
}

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

void Remove(const std::filesystem::path& file) {
  AnnounceCommitStep(CommitStep::Remove);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

void Move(const std::filesystem::path& from, const std::filesystem::path& to,
          const std::filesystem::path& named) {
  AnnounceCommitStep(CommitStep::Rename);
  if (const std::error_code ec = MoveReplacing(from, to))
    throw FileError("Cannot create file", named, ec);
}

// The names of the result files of `entries`, for a line to the user.
std::string TargetNames(std::span<const CommitEntry> entries) {
  std::string names;
  for (const CommitEntry& entry : entries) {
    if (!names.empty()) names += ", ";
    names += PrintableName(entry.target.filename());
  }
  return names;
}

std::string UndoneNotice(std::span<const CommitEntry> entries) {
  return "Прерванная запись результатов отменена, прежние файлы на месте: " + TargetNames(entries);
}

// Renames whatever new file is not in place yet; false when one cannot be (then the set is to be
// undone).
bool FinishRenames(std::span<const CommitEntry> entries) {
  for (const CommitEntry& entry : entries) {
    if (!Exists(entry.fresh)) continue;
    AnnounceCommitStep(CommitStep::Rename);
    if (MoveReplacing(entry.fresh, entry.target)) return false;
  }
  return true;
}

void UndoFiles(std::span<const CommitEntry> entries, FolderLock& lock) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->kept.empty()) {
      // A second name that is gone was put back already, or never made (the previous file was
      // still in place when the program ended).
      if (Exists(it->kept)) Move(it->kept, it->target, it->target);
    } else if (!Exists(it->fresh) && Exists(it->target)) {
      // No file was there before: the one there now is the new one.
      Remove(it->target);
    }
  }
  AnnounceCommitStep(CommitStep::Sync);
  lock.SyncEntries();
}

}  // namespace

void WriteCommitRecord(const std::filesystem::path& folder, std::span<const CommitEntry> entries,
                       FolderLock& lock) {
  const auto record = RecordPath(folder, kFinishName);
  AnnounceCommitStep(CommitStep::Write);
  if (const std::error_code ec = WriteFileDurably(record, RecordBytes(entries))) {
    std::error_code ignored;
    std::filesystem::remove(record, ignored);
    throw FileError("Cannot create file", record, ec);
  }
  AnnounceCommitStep(CommitStep::Sync);
  lock.SyncEntries();
}

void RemoveCommitRecord(const std::filesystem::path& folder) {
  Remove(RecordPath(folder, kFinishName));
}

void UndoCommit(const std::filesystem::path& folder, std::span<const CommitEntry> entries,
                FolderLock& lock) {
  const auto undo = RecordPath(folder, kUndoName);
  AnnounceCommitStep(CommitStep::Rename);
  // Were the record not renamed, the undoing goes on all the same: only a kill in the middle of it
  // would then be finished the wrong way, by the next run.
  if (!MoveReplacing(RecordPath(folder, kFinishName), undo)) {
    AnnounceCommitStep(CommitStep::Sync);
    lock.SyncEntries();
  }
  UndoFiles(entries, lock);
  for (const CommitEntry& entry : entries) {
    if (!entry.kept.empty() && Exists(entry.kept)) Remove(entry.kept);
  }
  Remove(undo);
  RemoveCommitRecord(folder);
}

std::string RecoverFolder(const std::filesystem::path& folder, FolderLock& lock) {
  std::string notice;
  const auto undo = RecordPath(folder, kUndoName);
  const auto finish = RecordPath(folder, kFinishName);
  const auto undo_bytes = ReadWholeFile(undo);
  const auto finish_bytes = undo_bytes ? std::nullopt : ReadWholeFile(finish);
  if (undo_bytes || finish_bytes) {
    // A second signal waits until the folder holds one set again.
    const ProgramEndHeld held;
    const auto entries = ParseRecord(folder, undo_bytes ? *undo_bytes : *finish_bytes);
    if (!entries) {
      // Cut short while it was written, before any file moved (an undo record is a whole one,
      // renamed): the previous set is in place.
      Remove(undo_bytes ? undo : finish);
    } else if (!undo_bytes && FinishRenames(*entries)) {
      AnnounceCommitStep(CommitStep::Sync);
      lock.SyncEntries();
      for (const CommitEntry& entry : *entries) {
        if (!entry.kept.empty() && Exists(entry.kept)) Remove(entry.kept);
      }
      RemoveCommitRecord(folder);
      notice = "Прерванная запись результатов завершена: " + TargetNames(*entries);
    } else {
      UndoCommit(folder, *entries, lock);
      notice = UndoneNotice(*entries);
    }
  }
  RemoveLeftovers(folder);
  return notice;
}

void RecoverResultFolder(const std::filesystem::path& folder, PauseSink& sink) {
  FolderLock lock(folder);
  const std::string notice = RecoverFolder(folder, lock);
  if (!notice.empty()) sink.ShowNotice(notice);
}

}  // namespace orbisk
