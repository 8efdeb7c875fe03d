// A set of result files: made under one lock, synced at once, put in place together.
#include "engine/files/result_set.h"

#include "engine/files/commit_record.h"
#include "engine/files/folder_lock.h"
#include "engine/files/parallel_calls.h"
#include "engine/files/pausing_work.h"
#include "engine/files/temporary_file.h"

namespace orbisk {

ResultSet::ResultSet(const std::vector<std::filesystem::path>& paths) {
  files_.resize(paths.size());
  if (paths.empty()) return;
  // The set is made at once, the folder cleared once: made one by one, possibly on several
  // threads, the files would wait in turn for the folder's lock and clear it again and again.
  const auto parent = paths.front().parent_path();
  const auto folder = parent.empty() ? std::filesystem::path(".") : parent;
  FolderLock lock(folder);
  RecoverFolder(folder, lock);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    try {
      files_[k].file = std::make_unique<ResultFile>(paths[k], lock);
    } catch (...) {
      files_[k].error = std::current_exception();
    }
  }
}

void ResultSet::Complete() {
  const auto step = [this](std::size_t k, void (ResultFile::*complete)()) {
    if (files_[k].keep_previous) return;
    WriteTo(k, [complete](ResultFile& file) { (file.*complete)(); });
  };
  for (std::size_t k = 0; k < files_.size(); ++k) step(k, &ResultFile::StartCompleting);
  CallInParallel(files_.size(), [&step](std::size_t k) { step(k, &ResultFile::Complete); });
  for (const Entry& entry : files_) {
    if (!entry.keep_previous && entry.error) std::rethrow_exception(entry.error);
  }
}

ReplacedFiles ResultSet::PutInPlace() {
  std::vector<ResultFile*> placed;
  for (Entry& entry : files_) {
    if (!entry.keep_previous) placed.push_back(entry.file.get());
  }
  return orbisk::PutInPlace(placed);
}

bool FinishWithPauses(ResultSet& set, const bool& running, PauseSink& sink,
                      const std::function<void()>& complete) {
  DoWithPauses(sink, complete);
  if (!running) return false;
  ReplacedFiles replaced = set.PutInPlace();
  if (!replaced.empty()) DoWithPauses(sink, [&] { replaced.Remove(); });
  return true;
}

}  // namespace orbisk
