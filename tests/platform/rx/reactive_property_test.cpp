/*
 * Checks the value cell, which hands its current value to a new subscriber during Subscribe and
 * then passes on changes. Setting an equal value is silent unless a notice is forced. Copies of a
 * cell refer to the same state, so a change made through one holder reaches the subscribers of
 * another. Operators built on a cell see the replayed value first, which shapes what Share and
 * First deliver.
 */
#include "platform/rx/reactive_property.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx_test_util.h"
#include "support/log_capture.h"

namespace {

using RxTest::Recorder;
using Strings = std::vector<std::string>;

TEST(ReactivePropertyTest, ReplaysTheCurrentValueAndSkipsEqualSets) {
  Rx::ReactiveProperty<int> value(3);
  Recorder r;
  r.Attach<int>(value);
  EXPECT_EQ(r.events, (Strings{"3"}));  // at once, during Subscribe
  value.SetValue(3);
  value.SetValue(4);
  value.SetValue(4);
  value.SetValueAndForceNotify(4);
  value.SetValue(5);
  // From 3, the set to 3 is dropped, 4 goes out, the second 4 is dropped, the forced 4 goes out
  // again, and 5 follows.
  EXPECT_EQ(r.events, (Strings{"3", "4", "4", "5"}));
  EXPECT_EQ(value.Value(), 5);

  Recorder late;
  // A late subscriber gets the latest value alone, not the history.
  late.Attach<int>(value);
  EXPECT_EQ(late.events, (Strings{"5"}));

  Rx::ReactiveProperty<std::string> empty;
  Recorder e;
  e.Attach<std::string>(empty);
  EXPECT_EQ(e.events, (Strings{""}));  // a default-made cell replays its default
}

TEST(ReactivePropertyTest, ACellSharedThroughATableIsFollowedByItsHolders) {
  // The pool table pattern: cells in a map, holders following a cell.
  std::map<std::string, Rx::ReactiveProperty<int>> cells;
  cells.emplace("frames", Rx::ReactiveProperty<int>(1));
  Rx::ReactiveProperty<int> held = cells.at("frames");
  std::vector<int> seen;
  held.Subscribe([&](int v) { seen.push_back(v); });
  cells.at("frames").SetValue(2);
  // Destroys one handle only; `held` keeps the cell and its subscriber going.
  cells.erase("frames");
  held.SetValue(3);  // the holder's copy is still the same cell
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(ReactivePropertyTest, SubscribersSettingTheValueStillLetEveryoneSeeEachValue) {
  Rx::ReactiveProperty<int> value(0);
  std::vector<std::string> calls;
  value.Subscribe([&](int v) {
    calls.push_back(RxTest::Cat("a", v));
    // The nested set delivers 2 to both subscribers before the outer delivery of 1 gets to "b". So
    // "b" hears 2 and then 1, while Value() is 2: the last value heard need not be the current
    // one.
    if (v == 1) value.SetValue(2);
  });
  value.Subscribe([&](int v) { calls.push_back(RxTest::Cat("b", v)); });
  value.SetValue(1);
  EXPECT_EQ(calls, (Strings{"a0", "b0", "a1", "a2", "b2", "b1"}));
  EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, AThrowingSubscriberIsLoggedOnReplayAndOnChange) {
  ZovTest::LogCapture log;
  Rx::ReactiveProperty<int> value(1);
  // Throws once on the replay inside Subscribe and once on the change to 2, which makes the two
  // logged exceptions. The first throw neither escapes Subscribe nor ends the subscription.
  value.Subscribe([](int) { throw std::runtime_error("cell subscriber broke"); });
  std::vector<int> other;
  value.Subscribe([&](int v) { other.push_back(v); });
  value.SetValue(2);
  EXPECT_EQ(other, (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2u);
}

TEST(ReactivePropertyTest, DisposeEndsSubscribersAndLeavesTheValueReadable) {
  Rx::ReactiveProperty<int> value(1);
  Recorder r;
  r.Attach<int>(value);
  value.Dispose();
  // Still stored after Dispose, though nobody is told; a late subscriber gets the end without a
  // replay.
  value.SetValue(2);
  Recorder late;
  late.Attach<int>(value);
  EXPECT_EQ(r.events, (Strings{"1", "C"}));
  EXPECT_EQ(late.events, (Strings{"C"}));
  EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, SharedTopStreamGivesTheFirstSubscriberTheCurrentValueThenChanges) {
  // A shared stream over a cell, read anew for each caller.
  Rx::ReactiveProperty<int> top(7);
  auto shared = top.Select([](int v) { return v * 10; }).Share();
  Recorder first, second;
  Rx::Disposable a = first.Attach(shared);
  // Joins the connection that `first` opened. The cell replayed 70 when that connection was made,
  // so `second` starts with the next change, 80.
  Rx::Disposable b = second.Attach(shared);
  top.SetValue(8);
  top.SetValue(8);
  EXPECT_EQ(first.events, (Strings{"70", "80"}));
  EXPECT_EQ(second.events, (Strings{"80"}));
  a.Dispose();
  b.Dispose();
  EXPECT_FALSE(top.HasObservers());
}

TEST(ReactivePropertyTest, DistinctUntilChangedAndFirstOnACell) {
  Rx::ReactiveProperty<int> state(0);
  Recorder r;
  // The replayed 0 and the later 1 fail the test, 2 passes and ends the stream, and 3 finds the
  // cell without observers.
  r.Attach(state.Where([](int v) { return v > 1; }).First());
  state.SetValue(1);
  state.SetValue(2);
  state.SetValue(3);
  EXPECT_EQ(r.events, (Strings{"2", "C"}));
  EXPECT_FALSE(state.HasObservers());
}

}  // namespace
