// Result files of one folder made, completed and put in place together.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/files/pause_sink.h"
#include "engine/files/result_file.h"

namespace orbisk {

// A set of result files made together, the folder cleared of leftovers once, whose failures are
// kept and reported only by Complete, in the order of the files: a file that failed is written no
// further, and any failure leaves every previous file as it was. Complete completes every file, and
// only then PutInPlace puts them in place together, so the set is always one run's. A set destroyed
// before PutInPlace, after a Stop or an error, replaces no file.
class ResultSet {
 public:
  explicit ResultSet(const std::vector<std::filesystem::path>& paths);
  ResultSet(const ResultSet&) = delete;
  ResultSet& operator=(const ResultSet&) = delete;

  std::size_t size() const { return files_.size(); }
  // Whether file k failed, and is written no further.
  bool Failed(std::size_t k) const { return static_cast<bool>(files_[k].error); }
  // Calls write(file) with file k unless it failed; what it throws is kept as that file's failure.
  // Files may be written on different threads, each by one thread at a time.
  template <class Write>
  void WriteTo(std::size_t k, Write&& write) {
    Entry& entry = files_[k];
    if (entry.error) return;
    try {
      write(*entry.file);
    } catch (...) {
      entry.error = std::current_exception();
    }
  }
  // File k is not to be put in place: what was to fill it was cut short by an error. Its previous
  // file stays, and its failures are not reported. Call before Complete.
  void KeepPrevious(std::size_t k) { files_[k].keep_previous = true; }
  // Writes out what is buffered and brings every file to the disk, the disk started on all of them
  // before any is waited for; throws the first failure.
  void Complete();
  // Puts the completed files in place (see orbisk::PutInPlace).
  ReplacedFiles PutInPlace();

 private:
  struct Entry {
    std::unique_ptr<ResultFile> file;
    std::exception_ptr error;
    bool keep_previous = false;
  };

  std::vector<Entry> files_;
};

// The end of a run's result files: `complete` completes them, then, unless a Stop was seen
// meanwhile (`running` cleared at a pause), `set` is put in place and the files it replaced are
// removed, the sink getting its pauses (DoWithPauses) while the disk is waited for. False on a
// Stop: nothing was put in place.
bool FinishWithPauses(ResultSet& set, const bool& running, PauseSink& sink,
                      const std::function<void()>& complete);

}  // namespace orbisk
