// Judging a chunk by one test, and taking it into the run.
#include "engine/test_chunks.h"

#include "engine/list_chunks.h"

namespace orbisk {

namespace {

// An entry and its CR LF take at most a byte more than its line and LF; a last line without one
// takes two more.
std::size_t MostBytes(std::size_t chunk_bytes) {
  return chunk_bytes + MostEntries(chunk_bytes) + 2;
}

}  // namespace

void TestChunks::MakeSlots(std::size_t slots, std::size_t chunk_bytes) {
  judged_.resize(slots);
  for (Judged& judged : judged_) {
    judged.good.Clear(MostBytes(chunk_bytes));
    if (writers_ != nullptr) judged.bad.Clear(MostBytes(chunk_bytes));
    judged.good_starts.reserve(MostEntries(chunk_bytes));
    judged.bits.reserve(MostEntries(chunk_bytes) / 64 + 1);
    judged.scratch.reserve(ListChunks::kCarriedLine);
  }
}

void TestChunks::Judge(std::size_t slot, const ChunkText& chunk, std::vector<std::uint64_t>& ends) {
  Judged& judged = judged_[slot];
  judged.good.Clear(MostBytes(chunk.size));
  if (writers_ != nullptr) judged.bad.Clear(MostBytes(chunk.size));
  judged.good_starts.clear();
  judged.bits.clear();
  judged.failure = nullptr;
  ends.reserve(MostEntries(chunk.size));
  std::size_t entries = 0;
  std::uint64_t word = 0;
  ForEachEntry(chunk, judged.scratch, [&](std::string_view entry, std::uint64_t end) {
    ends.push_back(end);
    bool found = false;
    if (!judged.failure) {
      try {
        found = verdicts_.Test(NumberPart(entry));
      } catch (...) {
        judged.failure = std::current_exception();
        judged.failed_at = entries;
      }
    }
    if (found) {
      word |= std::uint64_t{1} << (entries % 64);
      judged.good_starts.push_back(judged.good.size());
      judged.good.AddLine(entry);
    } else if (writers_ != nullptr) {
      judged.bad.AddLine(entry);
    }
    if (++entries % 64 == 0) {
      judged.bits.push_back(word);
      word = 0;
    }
  });
  if (entries % 64 != 0) judged.bits.push_back(word);
  judged.entries = entries;
}

void TestChunks::Take(std::size_t slot, std::size_t first) {
  Judged& judged = judged_[slot];
  // Past the entry a test failed at, nothing is judged any more.
  if (!verdicts_.TakeChunk(first, judged.bits, judged.entries, judged.failure, judged.failed_at))
    return;
  state_.List.AppendLines(judged.good.View(), judged.good_starts);
  if (writers_ != nullptr) writers_->WriteChunk(judged.good.View(), judged.bad.View());
}

}  // namespace orbisk
