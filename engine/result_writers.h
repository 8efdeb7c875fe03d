// good.txt and bad.txt written while the scan goes on, and put in place only once it is done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "result_file.h"
#include "run_state.h"

namespace orbisk {

// Two threads follow the scan, one collecting GoodList into good.txt's temporary file, the other
// BadList into bad.txt's, each as far as the scan has published its verdicts. Finish completes
// both files and only then puts them in place together (PutInPlace), so the pair is always one
// run's; it reports the first failure in the order good.txt, bad.txt, and any failure leaves both
// previous files as they were. A scan that ends without Finish, by Stop or by an error, replaces
// neither file. Where the system gives no thread, that file is written at Finish instead.
class ResultWriters {
 public:
  // Verdicts are published in steps of whole words of GoodList's bitmap, which the scan then no
  // longer touches while the writers read them.
  static constexpr std::size_t kPublishStep = std::size_t{1} << 16;
  static_assert(kPublishStep % Matches::kEntriesPerWord == 0);

  explicit ResultWriters(const RunState& state);
  ResultWriters(const ResultWriters&) = delete;
  ResultWriters& operator=(const ResultWriters&) = delete;
  ~ResultWriters();

  // The verdicts of the entries before `scanned`, a multiple of kPublishStep, are final.
  void Publish(std::size_t scanned);
  // The scan has judged its `scanned` entries: both files are completed and put in place.
  void Finish(std::size_t scanned);

 private:
  struct Writer {
    const char* name;
    bool good;  // collects GoodList, or else BadList
    std::unique_ptr<ResultFile> file{};
    std::exception_ptr error{};
    std::thread thread{};
  };

  void Start(Writer& writer);
  void Follow(Writer& writer);
  void StopFollowing();

  const RunState& state_;
  std::mutex mutex_;
  std::condition_variable published_changed_;
  std::size_t published_ = 0;
  bool finished_ = false;
  bool cancelled_ = false;
  Writer good_{"good.txt", true};
  Writer bad_{"bad.txt", false};
};

}  // namespace orbisk
