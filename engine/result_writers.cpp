// The two threads that write a set of result files behind the scan.
#include "engine/result_writers.h"

#include <bit>

#include "engine/files/thread_or_here.h"

namespace orbisk {

namespace {

std::vector<std::filesystem::path> PathsOf(const std::vector<ResultWriters::Output>& outputs) {
  std::vector<std::filesystem::path> paths;
  for (const ResultWriters::Output& output : outputs) paths.push_back(output.path);
  return paths;
}

}  // namespace

ResultWriters::ResultWriters(const NumberList& list, std::vector<Output> outputs)
    : list_(list),
      outputs_(std::move(outputs)),
      set_(PathsOf(outputs_)),
      progress_(outputs_.size()) {
  // Where no writer can be had, Complete writes what is left itself.
  for (std::thread& writer : writers_) writer = StartThreadIfAny([this] { Follow(); });
}

ResultWriters::~ResultWriters() {
  StopFollowing();
}

void ResultWriters::Publish(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
  }
  changed_.notify_all();
}

void ResultWriters::Complete(std::size_t scanned) {
  {
    std::lock_guard lock(mutex_);
    published_ = scanned;
    finished_ = true;
  }
  changed_.notify_all();
  for (std::thread& writer : writers_) {
    if (writer.joinable()) writer.join();
  }
  Follow();
  set_.Complete();
}

bool FinishWithPauses(ResultWriters& writers, std::size_t scanned, const RunState& state,
                      ProgressSink& sink) {
  return FinishWithPauses(writers.Files(), state.Running, sink, [&] { writers.Complete(scanned); });
}

// The file with the fewest entries written of those a writer may take (none is at it, it has not
// failed, and the scan has published entries it lacks), or none.
std::size_t ResultWriters::Behind() const {
  std::size_t behind = kNone;
  for (std::size_t k = 0; k < progress_.size(); ++k) {
    const Progress& file = progress_[k];
    if (file.busy || set_.Failed(k) || file.written == published_) continue;
    if (behind == kNone || file.written < progress_[behind].written) behind = k;
  }
  return behind;
}

bool ResultWriters::AllWritten() const {
  for (std::size_t k = 0; k < progress_.size(); ++k) {
    const Progress& file = progress_[k];
    if (file.busy || (!set_.Failed(k) && file.written < published_)) return false;
  }
  return true;
}

// Takes one file at a time, the one furthest behind, and writes what the scan has published for
// it, until the scan is finished and every file has all of it (or has failed).
void ResultWriters::Follow() {
  std::unique_lock lock(mutex_);
  while (true) {
    std::size_t k = kNone;
    changed_.wait(lock, [&] {
      if (cancelled_) return true;
      k = Behind();
      return k != kNone || (finished_ && AllWritten());
    });
    if (cancelled_ || k == kNone) return;
    Progress& file = progress_[k];
    file.busy = true;
    const std::size_t from = file.written;
    const std::size_t until = published_;
    lock.unlock();
    const Output& output = outputs_[k];
    set_.WriteTo(k, [&](ResultFile& result) {
      WriteEntries(result, list_, 0, *output.bits, EntriesWith::BitSet, from, until);
    });
    lock.lock();
    file.written = until;
    file.busy = false;
    changed_.notify_all();
  }
}

// Entries that lie back to back in the list's buffer, each followed by CR LF, go out as one run of
// bytes: in a file with CR LF line ends, most of a file that takes most of the list. The bitmaps
// of the output and of such lines are walked a word at a time, and each stretch of entries taken
// that the buffer holds with CR LF costs one look, whatever its length.
void WriteEntries(ResultFile& file, const NumberList& list, std::size_t list_base,
                  const EntryBitmap& bits, EntriesWith which, std::size_t from, std::size_t until) {
  constexpr std::size_t kPerWord = EntryBitmap::kEntriesPerWord;
  const char* run = nullptr;
  std::size_t run_size = 0;
  const auto flush = [&] {
    if (run_size != 0) file.AppendLines({run, run_size});
    run_size = 0;
  };
  for (std::size_t first = from; first < until; first += kPerWord) {
    std::uint64_t taken = which == EntriesWith::BitSet ? bits.WordAt(first) : ~bits.WordAt(first);
    if (until - first < kPerWord) taken &= (std::uint64_t{1} << (until - first)) - 1;
    if (taken == 0) continue;
    const std::size_t local = first - list_base;
    const std::uint64_t with_cr_lf = taken & list.CrLfLines(local);
    while (taken != 0) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(taken));
      if ((with_cr_lf >> bit & 1) == 0) {
        flush();
        file.Append(list.Entry(local + bit));
        taken &= taken - 1;
        continue;
      }
      // The stretch of entries from `bit` on that are taken and held with CR LF.
      const std::uint64_t after = ~(with_cr_lf >> bit);
      const std::size_t length =
          after == 0 ? kPerWord - bit : static_cast<std::size_t>(std::countr_zero(after));
      const std::string_view lines = list.LinesWithCrLf(local + bit, local + bit + length - 1);
      if (run_size != 0 && lines.data() == run + run_size) {
        run_size += lines.size();
      } else {
        flush();
        run = lines.data();
        run_size = lines.size();
      }
      taken = bit + length == kPerWord ? 0 : taken & (~std::uint64_t{0} << (bit + length));
    }
  }
  flush();
}

void ResultWriters::StopFollowing() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
  for (std::thread& writer : writers_) {
    if (writer.joinable()) writer.join();
  }
}

}  // namespace orbisk
