/*
 * Runs posted closures and handed-over stream values through a stepped main loop and checks where,
 * when and in what order they arrive. Posting puts a closure in a queue; Initialize hooks a drain
 * into the Update phase, and StepFrame gives that drain a turn. Posts made before the hook exists
 * wait for it, while a static reset drops both the queue and the hook. The last two tests reach
 * the same loop through ObserveOnMainThread, with a worker thread as the source.
 */
#include "platform/rx/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/rx/observable.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Rx::MainThreadDispatcher;

class MainThreadDispatcherTest : public ZovTest::LoopFixture {
 protected:
  // Steps frames until `done` holds; the bound only keeps a broken build
  // from spinning for ever (the threads finish in microseconds).
  template <class Done>
  void StepUntil(Done done) {
    // Running out of steps does not fail the test by itself, so callers must assert the outcome
    // afterwards. `done` is asked before each frame, so a condition that already holds steps none.
    for (int i = 0; i < 200000 && !done(); ++i) {
      StepFrame();
      std::this_thread::yield();
    }
  }
};

TEST_F(MainThreadDispatcherTest, DeliversPostsFromFourThreadsInPerThreadOrder) {
  MainThreadDispatcher::Initialize();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Needs no lock: the drained actions and the checks below share the main thread, and
  // `offMainThread` records a breach of that.
  std::vector<std::pair<int, int>> received;  // main thread only
  bool offMainThread = false;
  // Holds the workers back until all four exist, so that their posts really overlap.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        // `t` and `i` are copied because the action runs long after the loop has moved on.
        MainThreadDispatcher::Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) offMainThread = true;
          received.emplace_back(t, i);
        });
      }
    });
  }
  go = true;
  // The main loop runs while the threads post.
  StepUntil([&] { return received.size() == static_cast<size_t>(kThreads * kPerThread); });
  // Joined after the stepping, so the queue is drained while the workers are still posting. The
  // extra frame that follows would let a duplicate delivery show up as a size above 8000.
  for (auto& th : threads) th.join();
  StepFrame();

  ASSERT_EQ(received.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_FALSE(offMainThread);
  // Holds the number expected next from each thread. Threads may interleave freely: (0,0), (1,0),
  // (0,1) passes, but (0,1) arriving before (0,0) fails because 0 was expected.
  std::vector<int> next(kThreads, 0);
  for (const auto& [t, i] : received) {
    ASSERT_EQ(i, next[t]) << "thread " << t;
    ++next[t];
  }
}

TEST_F(MainThreadDispatcherTest, RunsInTheUpdatePhaseBeforeOtherCallbacksAndHonoursTheCap) {
  Loop().Subscribe(Engine::Phase::Update, [] {});  // subscribed before the drain, still runs after it
  std::vector<std::string> calls;
  Loop().Subscribe(Engine::Phase::Update, [&] { calls.push_back("update"); });
  MainThreadDispatcher::Initialize();
  // A second hook would drain twice in a frame, and the first frame would then show 0 to 3 before
  // "update".
  MainThreadDispatcher::Initialize();  // once only
  // Five posts under a cap of 2 take three frames: 0 and 1, then 2 and 3, then 4 alone.
  MainThreadDispatcher::SetMaxPerFrame(2);
  for (int i = 0; i < 5; ++i) MainThreadDispatcher::Post([&calls, i] { calls.push_back(std::to_string(i)); });
  EXPECT_TRUE(calls.empty());  // posting never runs anything
  StepFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "update"}));
  StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "update", "2", "3", "update", "4", "update"}));
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, AThrowingActionIsLoggedAndTheRestRun) {
  ZovTest::LogCapture log;
  MainThreadDispatcher::Initialize();
  int ran = 0;
  MainThreadDispatcher::Post([] { throw std::runtime_error("action broke"); });
  MainThreadDispatcher::Post([&] {
    ++ran;
    MainThreadDispatcher::Post([&] { ++ran; });  // posted while draining: next frame
  });
  StepFrame();
  // One, not two: the throw before it did not stop the drain, and the nested post did not join the
  // frame that was already draining.
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Has("Unhandled exception in a main-thread action: action broke"));
  StepFrame();
  EXPECT_EQ(ran, 2);
}

TEST_F(MainThreadDispatcherTest, ResetDropsWhatWaitsAndUnhooksTheDrain) {
  // Measured rather than assumed to be zero, so the test holds whatever the fixture itself has
  // subscribed.
  const size_t before = Loop().CallbackCount(Engine::Phase::Update);
  MainThreadDispatcher::Initialize();
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), before + 1);
  int ran = 0;
  MainThreadDispatcher::Post([&] { ++ran; });
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), before);
  // Accepted without a drain: it stays queued until Initialize hooks one again. The final count of
  // 1 shows that this post ran and the one from before the reset did not.
  MainThreadDispatcher::Post([&] { ++ran; });
  StepFrame();
  EXPECT_EQ(ran, 0);  // not hooked again yet
  MainThreadDispatcher::Initialize();
  StepFrame();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, ALoopResetKeepsTheDrain) {
  MainThreadDispatcher::Initialize();
  Loop().SetClock(clock_);  // resets the loop, as installing a clock does
  int ran = 0;
  // Initialize is not called again, so this action can run only if the drain outlived the loop
  // reset.
  MainThreadDispatcher::Post([&] { ++ran; });
  StepFrame();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, ObserveOnMainThreadBringsAWorkersValuesToTheMainThreadInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // Kept outside the source because the test has to join it; destroying a std::thread that is
  // still joinable terminates the program.
  std::thread worker;
  auto fromWorker = Rx::Create<int>([&](const Rx::ObserverPtr<int>& o) {
    // The observer is captured by value, since the thread goes on after the subscribe function and
    // its reference parameter are gone.
    worker = std::thread([o] {
      for (int i = 0; i < 500; ++i) o->OnNext(i);
      o->OnCompleted();
    });
    // There is nothing to cancel: the worker ends by itself after 500 values.
    return Rx::Disposable();
  });
  std::vector<int> values;
  bool completed = false, offMainThread = false;
  fromWorker.ObserveOnMainThread().Subscribe(
      [&](int v) {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        values.push_back(v);
      },
      [&] { completed = true; });
  // Completion is handed over behind the values, so once it has arrived all 500 must be there, as
  // the size check confirms.
  StepUntil([&] { return completed; });
  worker.join();
  ASSERT_TRUE(completed);
  EXPECT_FALSE(offMainThread);
  ASSERT_EQ(values.size(), 500u);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(values[i], i);
}

TEST_F(MainThreadDispatcherTest, ADisposedHandOverDeliversNothingMore) {
  std::atomic<bool> stop{false};
  std::atomic<int> sent{0};
  std::thread worker;
  auto endless = Rx::Create<int>([&](const Rx::ObserverPtr<int>& o) {
    worker = std::thread([o, &stop, &sent] {
      while (!stop.load()) {
        o->OnNext(sent.fetch_add(1));
        std::this_thread::yield();
      }
    });
    // Only raises the flag and does not wait for the thread, which leaves the join to the test.
    return Rx::Disposable::Create([&stop] { stop = true; });
  });
  int received = 0;
  Rx::Disposable sub = endless.ObserveOnMainThread().Subscribe([&](int) { ++received; });
  StepUntil([&] { return received > 10; });
  // Must come before the join: the worker leaves its loop only when disposal sets `stop`.
  sub.Dispose();
  worker.join();
  // No frame has run since the disposal, so this is the count at that moment, while values sent by
  // the worker may still be queued.
  const int atDispose = received;
  StepFrames(3);  // posts still queued are dropped at delivery
  EXPECT_EQ(received, atDispose);
  EXPECT_GT(sent.load(), 10);
}

}  // namespace
