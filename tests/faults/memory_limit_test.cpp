// A single-number run over a list several times larger than the memory it may map sorts it whole.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <cstdio>
#include <fstream>

#include "engine/run_search.h"
#include "tests/faults/mapped_bytes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::MappedBytes;
using testing::RecordingSink;
using testing::TempDir;

// What a run may map beyond what the process maps before it starts. AddressSanitizer's allocator
// maps memory in regions of its own, some of them megabytes at once.
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kLimit = rlim_t{96} << 20;
#else
constexpr rlim_t kLimit = rlim_t{48} << 20;
#endif
// orbisk-cli maps its program, its libraries and its threads' stacks as well.
constexpr rlim_t kProgramLimit = rlim_t{96} << 20;
constexpr std::size_t kListBytes = std::size_t{320} << 20;

// A list of kListBytes or a little more, written a block at a time: LF and CR LF line ends, a
// stray CR, lines too short to load, and one mirror in ten thousand lines (the rows found are kept,
// and they are not what this is about).
std::filesystem::path WriteLargeList(const TempDir& dir) {
  std::string block;
  for (int i = 0; i < 100'000; ++i) {
    if (i % 10'000 == 7) {
      block += "1234" + std::to_string(i % 10) + "4321;found\r\n";
    } else if (i % 1000 == 11) {
      block += "12;short\n";
    } else if (i % 1000 == 13) {
      block += std::to_string(500'000'000 + i) + ";stray\rcr\n";
    } else {
      block += std::to_string(100'000'000 + i * 7) + (i % 2 == 0 ? ";pass\n" : ";pass\r\n");
    }
  }
  const auto path = dir / "list.txt";
  std::ofstream out(path, std::ios::binary);
  for (std::size_t written = 0; written < kListBytes; written += block.size())
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  return path;
}

// Whether two files hold the same bytes, read a piece at a time.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  std::string piece_a(1 << 20, '\0');
  std::string piece_b(1 << 20, '\0');
  while (first && second) {
    first.read(piece_a.data(), static_cast<std::streamsize>(piece_a.size()));
    second.read(piece_b.data(), static_cast<std::streamsize>(piece_b.size()));
    if (first.gcount() != second.gcount() ||
        piece_a.compare(0, static_cast<std::size_t>(first.gcount()), piece_b, 0,
                        static_cast<std::size_t>(second.gcount())) != 0)
      return false;
  }
  return first.eof() && second.eof();
}

class MemoryLimitTest : public ::testing::Test {
 protected:
  MemoryLimitTest() : list_(WriteLargeList(dir_)) {
    settings_.category = Category::Mirrors;
    settings_.list_file = list_;
  }

  // A run of `category` into `folder`, mapping at most kLimit more than the process does now.
  RunOutcome Run(Category category, const std::filesystem::path& folder, bool limited) {
    RunState state;
    InitRunState(state, dir_ / "orbisk");
    state.ResultDir = folder;
    settings_.category = category;
    RecordingSink sink;
    rlimit old{};
    getrlimit(RLIMIT_AS, &old);
    rlimit narrow = old;
    narrow.rlim_cur = MappedBytes() + kLimit;
    if (limited) setrlimit(RLIMIT_AS, &narrow);
    RunOutcome outcome = RunSearch(state, settings_, sink);
    setrlimit(RLIMIT_AS, &old);
    rows_ = sink.rows.size();
    return outcome;
  }

  void ExpectSameFiles(const std::filesystem::path& folder) const {
    for (const char* name : {"good.txt", "bad.txt"})
      EXPECT_TRUE(SameBytes(dir_ / "unlimited" / name, folder / name)) << name;
  }

  TempDir dir_;
  const std::filesystem::path list_;
  RunSettings settings_;
  std::size_t rows_ = 0;
};

TEST_F(MemoryLimitTest, AStreamedRunSortsAListSeveralTimesLargerThanItsMemory) {
  ASSERT_GE(std::filesystem::file_size(list_), 3 * kLimit);
  ASSERT_EQ(Run(Category::Mirrors, dir_ / "unlimited", false).end, RunEnd::Completed);
  const std::size_t unlimited_rows = rows_;
  ASSERT_GT(unlimited_rows, 0u);
  const RunOutcome limited = Run(Category::Mirrors, dir_ / "limited", true);
  ASSERT_EQ(limited.end, RunEnd::Completed) << limited.message;
  EXPECT_EQ(rows_, unlimited_rows);
  ExpectSameFiles(dir_ / "limited");
  // The limit bites: a pair search, which holds the whole list, does not fit under it.
  EXPECT_EQ(Run(Category::Pairs, dir_ / "pairs", true).error, RunError::Memory);
}

#if !defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves terabytes of address space at start: under `ulimit -v` the program
// cannot even begin. The engine's run above covers this in that build.
TEST_F(MemoryLimitTest, OrbiskCliSortsAListSeveralTimesLargerThanItsMemory) {
  ASSERT_GE(std::filesystem::file_size(list_), 3 * kProgramLimit);
  ASSERT_EQ(Run(Category::Mirrors, dir_ / "unlimited", false).end, RunEnd::Completed);
  const auto folder = dir_ / "cli";
  const auto run = testing::RunProgram(
      ORBISK_CLI, {"--quiet", "--category", "mirrors", "--out", folder.string(), list_.string()},
      dir_ / "stderr.txt", "ulimit -v " + std::to_string(kProgramLimit / 1024));
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectSameFiles(folder);
}
#endif

}  // namespace
}  // namespace orbisk
