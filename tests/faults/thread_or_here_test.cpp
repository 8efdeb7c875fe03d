// Work given a thread of its own runs beside the caller; without one it is done on the caller's
// thread, at the moment each way in promises, and never twice.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/files/thread_or_here.h"
#include "tests/faults/system_call_seams.h"

namespace orbisk {
namespace {

class ThreadOrHere : public ::testing::Test {
 protected:
  ~ThreadOrHere() override { testing::AllowThreadStarts(-1); }

  // The work of a test: counts its calls and notes the thread of the last one.
  auto Work() {
    return [this] {
      ++calls_;
      on_ = std::this_thread::get_id();
      return 7;
    };
  }

  std::atomic<int> calls_{0};
  std::thread::id on_;
};

TEST_F(ThreadOrHere, EachWayInRunsTheWorkBesideTheCallerWhenAThreadStarts) {
  std::thread started = StartThreadIfAny(Work());
  ASSERT_TRUE(started.joinable());
  started.join();
  EXPECT_NE(on_, std::this_thread::get_id());

  std::thread done = StartOrDoHere(Work());
  ASSERT_TRUE(done.joinable());
  done.join();
  EXPECT_NE(on_, std::this_thread::get_id());

  EXPECT_EQ(StartOrDoWhenAwaited(Work()).get(), 7);
  EXPECT_NE(on_, std::this_thread::get_id());
  EXPECT_EQ(calls_, 3);
}

TEST_F(ThreadOrHere, WithoutAThreadStartThreadIfAnyLeavesTheWorkToTheCaller) {
  testing::AllowThreadStarts(0);
  const std::thread thread = StartThreadIfAny(Work());
  EXPECT_FALSE(thread.joinable());
  EXPECT_EQ(calls_, 0);
}

TEST_F(ThreadOrHere, WithoutAThreadStartOrDoHereHasDoneTheWorkWhenItReturns) {
  testing::AllowThreadStarts(0);
  const std::thread thread = StartOrDoHere(Work());
  EXPECT_FALSE(thread.joinable());
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(on_, std::this_thread::get_id());
}

TEST_F(ThreadOrHere, WithoutAThreadTheFutureDoesTheWorkOnceAwaited) {
  testing::AllowThreadStarts(0);
  auto result = StartOrDoWhenAwaited(Work());
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(result.get(), 7);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(on_, std::this_thread::get_id());

  auto failing = StartOrDoWhenAwaited([]() -> int { throw std::runtime_error("read failed"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

}  // namespace
}  // namespace orbisk
