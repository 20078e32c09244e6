/*
 * Checks when disposables run their actions: a single handle, a group, a slot that holds one at a
 * time, and an owner that triggers disposal when it goes. The actions count or record their runs,
 * so a test can tell a missing run from a doubled one. The shared rule is that an action runs at
 * most once, and that something added to a disposed holder is disposed at once instead of being
 * kept.
 */
#include "platform/rx/disposable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "support/log_capture.h"

namespace {

using Rx::CompositeDisposable;
using Rx::Disposable;
using Rx::SerialDisposable;

TEST(DisposableTest, CreateRunsItsActionOnceAcrossCopies) {
  int runs = 0;
  Disposable d = Disposable::Create([&] { ++runs; });
  Disposable copy = d;
  d.Dispose();
  copy.Dispose();
  d.Dispose();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(copy == d);
  // True means that there is something behind the handle, not that it is still waiting: d has been
  // disposed by now.
  EXPECT_TRUE(static_cast<bool>(d));
  EXPECT_FALSE(static_cast<bool>(Disposable::Empty()));
  Disposable::Empty().Dispose();  // nothing to do, no crash
}

TEST(DisposableTest, CompositeDisposesInOrderAndAddAfterDisposeDisposesAtOnce) {
  std::vector<int> order;
  CompositeDisposable group;
  Disposable::Create([&] { order.push_back(1); }).AddTo(group);
  Disposable::Create([&] { order.push_back(2); }).AddTo(group);
  EXPECT_EQ(group.Count(), 2u);
  group.Dispose();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(group.IsDisposed());
  EXPECT_EQ(group.Count(), 0u);

  group.Add(Disposable::Create([&] { order.push_back(3); }));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(group.Count(), 0u);
}

TEST(DisposableTest, CompositeClearKeepsItUsableAndRemoveDisposesTheItem) {
  int a = 0, b = 0, c = 0;
  CompositeDisposable group;
  Disposable da = Disposable::Create([&] { ++a; });
  group.Add(da);
  group.Add(Disposable::Create([&] { ++b; }));
  EXPECT_TRUE(group.Remove(da));
  EXPECT_EQ(a, 1);
  // The first Remove already took it out, so there is nothing left to find.
  EXPECT_FALSE(group.Remove(da));
  group.Clear();
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(group.IsDisposed());
  group.Add(Disposable::Create([&] { ++c; }));
  // Clear left the group open, so a new item waits for the next disposal instead of running at
  // once.
  EXPECT_EQ(c, 0);
  group.Dispose();
  EXPECT_EQ(c, 1);
}

TEST(DisposableTest, OneThrowingItemDoesNotKeepTheOthersAlive) {
  int after = 0;
  CompositeDisposable group;
  group.Add(Disposable::Create([] { throw std::runtime_error("broken"); }));
  group.Add(Disposable::Create([&] { ++after; }));
  // The exception reaches the caller only after the remaining items have been disposed.
  EXPECT_THROW(group.Dispose(), std::runtime_error);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(group.IsDisposed());
}

TEST(DisposableTest, DestroyingAGroupDisposesWhatItHolds) {
  int runs = 0;
  {
    CompositeDisposable group;
    group.Add(Disposable::Create([&] { ++runs; }));
    auto nested = std::make_shared<CompositeDisposable>();
    nested->Add(Disposable::Create([&] { ++runs; }));
    group.Add(nested);
  }
  EXPECT_EQ(runs, 2);

  ZovTest::LogCapture log;
  {
    CompositeDisposable group;
    // A destructor cannot pass an exception on as Dispose does, so the message ends up in the log.
    group.Add(Disposable::Create([] { throw std::runtime_error("late"); }));
  }
  EXPECT_TRUE(log.Has("Unhandled exception while disposing a group: late"));
}

TEST(DisposableTest, SerialDisposesThePreviousOnSetAndTheNextAfterDispose) {
  std::vector<int> disposed;
  SerialDisposable serial;
  serial.Set(Disposable::Create([&] { disposed.push_back(1); }));
  serial.Set(Disposable::Create([&] { disposed.push_back(2); }));
  EXPECT_EQ(disposed, (std::vector<int>{1}));
  serial.Dispose();
  EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
  serial.Set(Disposable::Create([&] { disposed.push_back(3); }));
  EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3}));
}

TEST(DisposableTest, AddToAnOwnerHookDisposesWhenTheOwnerGoes) {
  std::vector<std::function<void()>> onGone;  // what an owner would keep
  Rx::OwnerGoneHook hook = [&](std::function<void()> action) { onGone.push_back(std::move(action)); };
  int runs = 0;
  Disposable d = Disposable::Create([&] { ++runs; }).AddTo(hook);
  EXPECT_EQ(runs, 0);
  ASSERT_EQ(onGone.size(), 1u);
  for (auto& f : onGone) f();
  EXPECT_EQ(runs, 1);
  // AddTo hands the handle back, so it can be disposed by hand as well; after the owner's call
  // that does nothing more.
  d.Dispose();
  EXPECT_EQ(runs, 1);
}

}  // namespace
