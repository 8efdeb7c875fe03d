// Result files written while the scan goes on, and put in place together only once it is done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/entry_bitmap.h"
#include "engine/files/result_file.h"
#include "engine/files/result_set.h"
#include "engine/number_list.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// A set of result files of one folder (a ResultSet), each collecting the entries of one verdict
// bitmap, written by two threads that follow the scan as far as it has published its verdicts, each
// taking the file that is furthest behind. Where the system gives no thread, what is left to write
// is written at Complete instead.
class ResultWriters {
 public:
  // Verdicts are published in steps of whole words of the bitmaps, which the scan then no longer
  // touches while the writers read them.
  static constexpr std::size_t kPublishStep = std::size_t{1} << 16;
  static_assert(kPublishStep % EntryBitmap::kEntriesPerWord == 0);

  // One file of the set: the entries whose bit is set in `bits`.
  struct Output {
    std::filesystem::path path;
    const EntryBitmap* bits;
  };

  ResultWriters(const NumberList& list, std::vector<Output> outputs);
  ResultWriters(const ResultWriters&) = delete;
  ResultWriters& operator=(const ResultWriters&) = delete;
  ~ResultWriters();

  // The verdicts of the entries before `scanned`, a multiple of kPublishStep, are final.
  void Publish(std::size_t scanned);
  // The file of `outputs[output]` is not to be put in place (see ResultSet::KeepPrevious).
  void KeepPrevious(std::size_t output) { set_.KeepPrevious(output); }
  // The scan has judged its `scanned` entries: the files are written out and brought to the disk.
  void Complete(std::size_t scanned);
  ResultSet& Files() { return set_; }

 private:
  struct Progress {
    std::size_t written = 0;  // entries judged for it so far; under the mutex
    bool busy = false;        // a writer is at it; under the mutex
  };

  void Follow();
  std::size_t Behind() const;
  bool AllWritten() const;
  void StopFollowing();

  static constexpr std::size_t kWriters = 2;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  const NumberList& list_;
  std::vector<Output> outputs_;
  ResultSet set_;
  std::vector<Progress> progress_;
  std::thread writers_[kWriters];
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t published_ = 0;
  bool finished_ = false;
  bool cancelled_ = false;
};

// The entries of a bitmap that a result file takes: a search's matches, or the rest of its list.
enum class EntriesWith { BitSet, BitClear };

// Writes to `file` the entries from `from` (a word's start) to `until` of `bits` whose bit is as
// `which` says, entry i being entry i - `list_base` of `list` (which holds a stretch of the list
// from `list_base`, a word's start, on). Every entry before `until` must be whole: its line and
// what follows it found.
void WriteEntries(ResultFile& file, const NumberList& list, std::size_t list_base,
                  const EntryBitmap& bits, EntriesWith which, std::size_t from, std::size_t until);

// The end of a scan's `scanned` entries: see FinishWithPauses of a ResultSet.
bool FinishWithPauses(ResultWriters& writers, std::size_t scanned, const RunState& state,
                      ProgressSink& sink);

}  // namespace orbisk
