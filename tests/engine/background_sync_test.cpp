// Syncs in passing: each one asked for is made, the first failure is kept, and a run given up does
// not wait for the disk.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/files/background_sync.h"

namespace orbisk {
namespace {

using std::chrono::seconds;

// Waits until `count` reaches `at_least`, at most ten seconds; false when it did not.
bool WaitForCount(const std::atomic<int>& count, int at_least) {
  const auto give_up = std::chrono::steady_clock::now() + seconds(10);
  while (count < at_least) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct FailureCase {
  std::vector<std::errc> results;  // what each sync gives in turn; {} for success
  std::error_code reported;
};

class FirstFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FirstFailure, IsWhatFinishReports) {
  const std::vector<std::errc>& results = GetParam().results;
  std::atomic<int> made{0};
  BackgroundSync syncing([&]() -> std::error_code {
    const std::errc result = results[static_cast<std::size_t>(made.load())];
    ++made;
    return result == std::errc{} ? std::error_code() : std::make_error_code(result);
  });
  for (int k = 0; k < static_cast<int>(results.size()); ++k) {
    syncing.Ask();
    ASSERT_TRUE(WaitForCount(made, k + 1));
  }
  EXPECT_EQ(syncing.Finish(), GetParam().reported);
  EXPECT_EQ(made, static_cast<int>(results.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFailure,
    ::testing::Values(FailureCase{{}, {}}, FailureCase{{std::errc{}, std::errc{}}, {}},
                      FailureCase{{std::errc::io_error, std::errc{}},
                                  std::make_error_code(std::errc::io_error)},
                      FailureCase{{std::errc{}, std::errc::no_space_on_device, std::errc::io_error},
                                  std::make_error_code(std::errc::no_space_on_device)}));

// A run given up while the disk is slow: the sync under way is left to finish on its own, with
// everything it uses its own.
TEST(BackgroundSyncTest, DestroyingItDoesNotWaitForTheSyncUnderWay) {
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool timed_out = false;
    std::atomic<int> entered{0};
    std::atomic<int> left{0};
  };
  const auto gate = std::make_shared<Gate>();
  auto syncing = std::make_unique<BackgroundSync>([gate]() -> std::error_code {
    ++gate->entered;
    std::unique_lock lock(gate->mutex);
    gate->timed_out = !gate->opened.wait_for(lock, seconds(10), [&] { return gate->open; });
    ++gate->left;
    return {};
  });
  syncing->Ask();
  ASSERT_TRUE(WaitForCount(gate->entered, 1));
  syncing.reset();
  {
    std::lock_guard lock(gate->mutex);
    gate->open = true;
  }
  gate->opened.notify_all();
  ASSERT_TRUE(WaitForCount(gate->left, 1));
  std::lock_guard lock(gate->mutex);
  EXPECT_FALSE(gate->timed_out) << "the destructor waited for the sync";
}

}  // namespace
}  // namespace orbisk
