/*
 * Checks an event that calls its listeners in order while those listeners change it. The listeners
 * write to a CallLog, and the tests compare the full sequence, so a missing, repeated or misplaced
 * call shows up. Removals take effect at once, even in a call under way, while additions wait for
 * the next call. The later tests cover a listener that removes itself, nested calls, an event
 * destroyed from inside a call, and copies and moves.
 */
#include "platform/engine/engine_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::EngineEvent;
using EventOfInt = EngineEvent<int>;

// Names of the listeners in the order they ran, with the value they were given.
struct CallLog {
  std::vector<std::string> calls;
  // The listener holds a pointer to this log and its own copy of the name. The log must therefore
  // stay in place and outlive each call of the event, whereas the name passed in may be a
  // temporary.
  EventOfInt::Listener Named(const std::string& name) {
    return [this, name](int v) { calls.push_back(name + ":" + std::to_string(v)); };
  }
};

TEST(EngineEventTest, ListenersRunInTheOrderTheyWereAddedAndRemovalTakesOnlyTheOneNamed) {
  CallLog log;
  EventOfInt event;
  const auto a = event.AddListener(log.Named("a"));
  event.AddListener(log.Named("b"));
  const auto c = event.AddListener(log.Named("c"));
  event.Invoke(1);
  event.RemoveListener(a);
  // Handles stay tied to their listener: a used one matches nothing, and does not hit "b", which
  // has moved to the front.
  event.RemoveListener(a);  // twice: nothing more goes
  event.Invoke(2);
  event.RemoveListener(c);
  event.Invoke(3);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a:1", "b:1", "c:1", "b:2", "c:2", "b:3"}));
  EXPECT_EQ(event.GetListenerCount(), 1u);
}

// Changes made by a listener during a call: what runs in that call and in the next.
TEST(EngineEventTest, ChangesDuringACallTakeEffectAsDocumented) {
  struct Case {
    const char* name;
    // What the second listener ("b") does during the first call.
    void (*during)(EventOfInt& event, CallLog& log, EventOfInt::Handle a, EventOfInt::Handle c);
    std::vector<std::string> expected;
    // Count taken right after the first call, before the second can change anything.
    size_t count_after;
  };
  // Each expected list covers both calls. A listener added by "b" is counted straight away, giving
  // 4, yet first appears as "d:2".
  const Case cases[] = {
      {"removes a listener not yet reached",
       [](EventOfInt& e, CallLog&, EventOfInt::Handle, EventOfInt::Handle c) { e.RemoveListener(c); },
       {"a:1", "b:1", "a:2", "b:2"},
       2},
      {"removes a listener already run",
       [](EventOfInt& e, CallLog&, EventOfInt::Handle a, EventOfInt::Handle) { e.RemoveListener(a); },
       {"a:1", "b:1", "c:1", "b:2", "c:2"},
       2},
      {"adds a listener: it runs from the next call",
       [](EventOfInt& e, CallLog& log, EventOfInt::Handle, EventOfInt::Handle) { e.AddListener(log.Named("d")); },
       {"a:1", "b:1", "c:1", "a:2", "b:2", "c:2", "d:2"},
       4},
      {"removes every listener: none of the rest runs",
       [](EventOfInt& e, CallLog&, EventOfInt::Handle, EventOfInt::Handle) { e.RemoveAllListeners(); },
       {"a:1", "b:1"},
       0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    CallLog log;
    EventOfInt event;
    // Declared before the listener that captures it by reference; it gets its real value when "c"
    // is added, which must happen before the first Invoke.
    EventOfInt::Handle c = 0;
    bool first = true;
    const auto a = event.AddListener(log.Named("a"));
    event.AddListener([&](int v) {
      log.calls.push_back("b:" + std::to_string(v));
      // Limits the change to the first call; otherwise "d" would be added again in the second and
      // the removals would be repeated.
      if (first) {
        first = false;
        tc.during(event, log, a, c);
      }
    });
    c = event.AddListener(log.Named("c"));
    event.Invoke(1);
    EXPECT_EQ(event.GetListenerCount(), tc.count_after);
    event.Invoke(2);
    EXPECT_EQ(log.calls, tc.expected);
  }
}

TEST(EngineEventTest, AListenerRemovedDuringItsOwnCallKeepsItsCapturesUntilItReturns) {
  EventOfInt event;
  std::vector<std::string> seen;
  // Captured by reference because the handle is not known until AddListener has returned, after
  // the lambda was made.
  EventOfInt::Handle self = 0;
  // The capture is a long text, so it lives on the heap and a freed one would be caught.
  const std::string text(64, 'x');
  self = event.AddListener([&event, &seen, &self, text](int v) {
    event.RemoveListener(self);
    // Grow the list well past its room while this listener still runs.
    for (int i = 0; i < 40; ++i) event.AddListener([](int) {});
    // Reads the captured text after the listener was removed and the list has grown, so both the
    // function object and its captures must still be alive here.
    seen.push_back(text + std::to_string(v));
  });
  CallLog log;
  event.AddListener(log.Named("after"));
  event.Invoke(7);
  event.Invoke(8);
  // One entry, from the first call: the removed listener does not run for 8.
  EXPECT_EQ(seen, std::vector<std::string>{text + "7"});
  EXPECT_EQ(log.calls, (std::vector<std::string>{"after:7", "after:8"}));
  // The 40 empty listeners plus "after"; the listener that removed itself is gone.
  EXPECT_EQ(event.GetListenerCount(), 41u);
}

TEST(EngineEventTest, ANestedCallRunsTheListenersAndTheOuterCallGoesOn) {
  CallLog log;
  EventOfInt event;
  EventOfInt::Handle c = 0;
  event.AddListener(log.Named("a"));
  event.AddListener([&](int v) {
    log.calls.push_back("b:" + std::to_string(v));
    // The guard stops the recursion, since the nested call reaches this listener again with 2.
    if (v == 1) {
      event.RemoveListener(c);
      event.Invoke(2);
    }
  });
  c = event.AddListener(log.Named("c"));
  event.AddListener(log.Named("d"));
  event.Invoke(1);
  // The outer call pauses at "b" while the nested one runs a, b and d; then it resumes with "d:1".
  // "c" is removed before either call reaches it, so it appears in neither.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2", "d:2", "d:1"}));
  EXPECT_EQ(event.GetListenerCount(), 3u);
}

TEST(EngineEventTest, AnEventDestroyedByItsListenerStillRunsTheListenersNotYetReached) {
  CallLog log;
  auto event = std::make_unique<EventOfInt>();
  event->AddListener(log.Named("a"));
  event->AddListener([&](int v) {
    log.calls.push_back("b:" + std::to_string(v));
    // The event dies two calls deep, so both the nested and the outer walk must go on without
    // touching the event object. The nested one finishes with "c:2" and the outer one with "c:1".
    if (v == 1) event->Invoke(2);  // the nested call destroys it
    else event.reset();
  });
  event->AddListener(log.Named("c"));
  event->Invoke(1);
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2", "c:2", "c:1"}));
}

TEST(EngineEventTest, ACopyKeepsTheListenersAndAMoveTakesThem) {
  CallLog log;
  EventOfInt event;
  const auto a = event.AddListener(log.Named("a"));
  event.AddListener(log.Named("b"));
  // Removed before the copy is made, so the copy must not bring "a" back.
  event.RemoveListener(a);
  EventOfInt copy(event);
  // Goes to the copy alone: the original logs "b:1" with no "c:1", and its count stays at 1.
  copy.AddListener(log.Named("c"));
  event.Invoke(1);
  copy.Invoke(2);
  EventOfInt moved(std::move(copy));
  moved.Invoke(3);
  EventOfInt assigned;
  assigned.AddListener(log.Named("gone"));
  // Assignment replaces the listeners already there, so "gone" never runs, and the count is 2 and
  // not 3.
  assigned = moved;
  assigned.Invoke(4);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"b:1", "b:2", "c:2", "b:3", "c:3", "b:4", "c:4"}));
  EXPECT_EQ(assigned.GetListenerCount(), 2u);
  EXPECT_EQ(event.GetListenerCount(), 1u);
}

}  // namespace
