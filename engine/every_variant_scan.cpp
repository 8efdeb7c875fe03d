// Every variant in one scan: blocks of the list judged on two threads, files written behind them.
#include "engine/every_variant_scan.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/files/result_names.h"
#include "engine/files/thread_or_here.h"
#include "engine/result_writers.h"
#include "patterns/combination.h"
#include "patterns/digit_value.h"
#include "patterns/mask.h"
#include "patterns/variant_verdicts.h"

namespace orbisk {
namespace {

constexpr std::size_t kPerWord = EntryBitmap::kEntriesPerWord;
// Entries judged as one piece of work; the writers are given them block by block, in list order.
constexpr std::size_t kBlock = ResultWriters::kPublishStep;
constexpr std::size_t kNoEntry = std::numeric_limits<std::size_t>::max();

// The judging of a run of every variant, shared by the threads that judge its blocks: a block's
// verdicts go to words of the bitmaps that no other block touches, and its counts to its own row.
class Judging {
 public:
  Judging(const NumberList& list, const RunSettings& settings, std::size_t entries,
          std::size_t variants)
      : list_(list),
        entries_(entries),
        variants_(variants),
        mask_(CompileMask(settings.mask)),
        combination_(settings.combination),
        with_mask_(!settings.mask.empty()),
        with_combination_(!settings.combination.empty()),
        bitmaps_(variants, EntryBitmap(entries)),
        blocks_((entries + kBlock - 1) / kBlock),
        block_found_(blocks_ * variants),
        done_(blocks_),
        first_errors_(kSingleNumberVariants.size()) {}

  std::size_t Blocks() const { return blocks_; }
  const EntryBitmap& Bitmap(std::size_t variant) const { return bitmaps_[variant]; }
  // How many entries of the block the variant selected.
  std::int64_t Found(std::size_t block, std::size_t variant) const {
    return block_found_[block * variants_ + variant];
  }

  // The next block no thread has taken yet, or Blocks() when none is left.
  std::size_t TakeBlock() { return std::min(next_block_.fetch_add(1), blocks_); }
  bool IsDone(std::size_t block) const { return done_[block].load(std::memory_order_acquire); }
  // Every thread gives up taking blocks.
  void Abandon() { next_block_.store(blocks_); }

  // Judges the entries of `block`, calling pause(i) before entry i as often as the caller wants
  // (pause returns false to give up: the block is then not done). False when it gave up.
  template <class Pause>
  bool Judge(std::size_t block, Pause&& pause) {
    const std::size_t from = block * kBlock;
    const std::size_t to = std::min(entries_, from + kBlock);
    std::int64_t* const found = &block_found_[block * variants_];
    const std::size_t mask_place = kSingleNumberVariants.size();
    const std::size_t combination_place = mask_place + (with_mask_ ? 1 : 0);
    // The verdicts of 64 entries, one word per variant, stored whole: cheaper than a bit at a
    // time in bitmaps far apart.
    std::vector<std::uint64_t> words(variants_);
    for (std::size_t i = from; i < to; ++i) {
      if (!pause(i)) return false;
      const std::string_view number = list_.Number(i);
      const std::uint64_t bit = EntryBitmap::BitOf(i);
      VariantBits bits = 0;
      if (!JudgeDigits(number, bits)) bits = JudgeOneByOne(number, i);
      for (; bits != 0; bits &= bits - 1)
        words[static_cast<std::size_t>(std::countr_zero(bits))] |= bit;
      if (with_mask_ && MatchesMask(mask_, number)) words[mask_place] |= bit;
      if (with_combination_ && ContainsCombination(number, combination_))
        words[combination_place] |= bit;
      if ((i + 1) % kPerWord == 0 || i + 1 == to) {
        for (std::size_t k = 0; k < variants_; ++k) {
          bitmaps_[k].StoreWord(i, words[k]);
          found[k] += std::popcount(words[k]);
          words[k] = 0;
        }
      }
    }
    done_[block].store(true, std::memory_order_release);
    return true;
  }

  // The first conversion error in list order of the variant, or an empty text. Call once every
  // thread has finished.
  const std::string& FirstError(std::size_t variant) const {
    return first_errors_[variant].message;
  }

 private:
  struct Error {
    std::size_t entry = kNoEntry;
    std::string message;
  };

  // The verdicts of the variants on a number that only their own tests can judge. Blocks are
  // judged in any order, so of the errors of a variant the one of the earliest entry is kept:
  // the one a run of that variant alone fails with.
  VariantBits JudgeOneByOne(std::string_view number, std::size_t entry) {
    VariantBits bits = 0;
    for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
      try {
        if (std::get<NumberTest>(kSingleNumberVariants[k].row->rule)(number))
          bits |= VariantBits{1} << k;
      } catch (const ConversionError& e) {
        const std::lock_guard lock(errors_mutex_);
        Error& first = first_errors_[k];
        if (entry < first.entry) first = {entry, e.what()};
      }
    }
    return bits;
  }

  const NumberList& list_;
  const std::size_t entries_;
  const std::size_t variants_;
  const CompiledMask mask_;
  const std::string_view combination_;
  const bool with_mask_;
  const bool with_combination_;
  std::vector<EntryBitmap> bitmaps_;
  const std::size_t blocks_;
  std::vector<std::int64_t> block_found_;
  std::vector<std::atomic<bool>> done_;
  std::atomic<std::size_t> next_block_{0};
  std::mutex errors_mutex_;
  std::vector<Error> first_errors_;
};

// A second thread that judges blocks beside the run's own, where the system gives one; it stops
// taking blocks and is waited for on every way out. What it throws is thrown again by Join.
class Helper {
 public:
  explicit Helper(Judging& judging) : judging_(judging) {
    if (judging.Blocks() < 2) return;
    // Where no thread can be had, the run's own thread judges every block.
    thread_ = StartThreadIfAny([this] {
      try {
        for (std::size_t block; (block = judging_.TakeBlock()) < judging_.Blocks();)
          judging_.Judge(block, [](std::size_t) { return true; });
      } catch (...) {
        error_ = std::current_exception();
      }
    });
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
  ~Helper() { Stop(); }

  // Waits for the blocks it took; the run's own thread has taken all the others.
  void Join() {
    if (thread_.joinable()) thread_.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  void Stop() {
    if (!thread_.joinable()) return;
    judging_.Abandon();
    thread_.join();
  }

  Judging& judging_;
  std::thread thread_;
  std::exception_ptr error_;
};

}  // namespace

std::string EveryVariantFileName(Category category, int variant) {
  const CategoryRow& row = CategoryOf(category);
  return VariantFileName(
      row.name, row.takes_typed_text ? "" : row.variants[static_cast<std::size_t>(variant)].name);
}

bool ScanEveryVariant(RunState& state, const RunSettings& settings, ProgressSink& sink,
                      std::vector<VariantTally>& tallies) {
  const auto entries = static_cast<std::size_t>(state.LoadedCount);
  tallies.clear();
  const auto add = [&](Category category, int variant) {
    tallies.push_back(
        {category, variant, state.ResultDir / EveryVariantFileName(category, variant)});
  };
  for (const SingleNumberVariant& variant : kSingleNumberVariants)
    add(variant.category, variant.index);
  if (!settings.mask.empty()) add(Category::Mask, 0);
  if (!settings.combination.empty()) add(Category::Combination, 0);

  Judging judging(state.List, settings, entries, tallies.size());
  std::vector<ResultWriters::Output> outputs;
  for (std::size_t k = 0; k < tallies.size(); ++k)
    outputs.push_back({tallies[k].file, &judging.Bitmap(k)});
  ResultWriters writers(state.List, std::move(outputs));
  Helper helper(judging);

  // Blocks done in list order are counted and given to the writers; the counter shows them.
  std::size_t published = 0;
  const auto publish_done_blocks = [&] {
    while (published < judging.Blocks() && judging.IsDone(published)) {
      for (std::size_t k = 0; k < tallies.size(); ++k) {
        tallies[k].found += judging.Found(published, k);
        state.FoundCount += judging.Found(published, k);
      }
      ++published;
      if (published * kBlock < entries) writers.Publish(published * kBlock);
    }
  };
  const std::int64_t interval = 1000 * state.SpeedFactor;
  std::int64_t until_pause = 0;
  const auto pause = [&](std::size_t i) {
    if (!state.Running) return false;
    if (until_pause-- == 0) {
      until_pause = interval - 1;
      sink.SetBarPosition(static_cast<std::int64_t>(i));
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
    }
    return true;
  };
  for (std::size_t block; (block = judging.TakeBlock()) < judging.Blocks();) {
    if (!judging.Judge(block, pause)) return false;
    publish_done_blocks();
  }
  helper.Join();
  publish_done_blocks();
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    if (judging.FirstError(k).empty()) continue;
    tallies[k].error = judging.FirstError(k);
    writers.KeepPrevious(k);
  }
  return FinishWithPauses(writers, entries, state, sink);
}

}  // namespace orbisk
