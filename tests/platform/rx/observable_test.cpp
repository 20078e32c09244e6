/*
 * Checks the stream operators and factories by writing what a subscriber hears as text: values,
 * then "C" for the end or "E:" with the message. Most tests push values through a Subject, which
 * makes the timing of each step visible; the others use sources that emit during Subscribe.
 * Besides the events, many tests look at HasObservers or count disposals, because an operator that
 * has ended must also release its source.
 */
#include "platform/rx/observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/subject.h"
#include "rx_test_util.h"
#include "support/log_capture.h"

namespace {

using RxTest::Recorder;
using Strings = std::vector<std::string>;

// Feeds 1, 2, 3, 2, 2, 4 and completes, through a subject (so values arrive
// one by one after Subscribe, as most streams in the client do).
Strings RunOperator(const std::function<Rx::Observable<int>(Rx::Observable<int>)>& op) {
  Rx::Subject<int> s;
  Recorder r;
  // Attached before the first value, since a subject does not repeat what it sent earlier.
  r.Attach(op(s));
  for (int v : {1, 2, 3, 2, 2, 4}) s.OnNext(v);
  // Streams that have already ended ignore this, so Take(2) still shows a single "C".
  s.OnCompleted();
  return r.events;
}

TEST(ObservableTest, FilteringAndShapingOperators) {
  struct Case {
    const char* name;
    std::function<Rx::Observable<int>(Rx::Observable<int>)> op;
    Strings expected;
  };
  // The input is 1, 2, 3, 2, 2, 4. Skip(4) drops 1, 2, 3, 2 and leaves 2, 4. TakeWhile ends at 3
  // and does not resume for the later 2s. DistinctUntilChanged compares with the previous value
  // alone, so the 2 after 3 passes and the next 2 does not. First and Last without a match give an
  // error rather than a bare end. Chain skips 1, removes 3 and negates 2, 2, 2, 4.
  const std::vector<Case> cases = {
      {"Select", [](auto o) { return o.Select([](int v) { return v * 10; }); },
       {"10", "20", "30", "20", "20", "40", "C"}},
      {"Where", [](auto o) { return o.Where([](int v) { return v % 2 == 0; }); }, {"2", "2", "2", "4", "C"}},
      {"Take", [](auto o) { return o.Take(2); }, {"1", "2", "C"}},
      {"Take0", [](auto o) { return o.Take(0); }, {"C"}},
      {"Skip", [](auto o) { return o.Skip(4); }, {"2", "4", "C"}},
      {"TakeWhile", [](auto o) { return o.TakeWhile([](int v) { return v < 3; }); }, {"1", "2", "C"}},
      {"First", [](auto o) { return o.First(); }, {"1", "C"}},
      {"FirstMatching", [](auto o) { return o.First([](int v) { return v > 2; }); }, {"3", "C"}},
      {"FirstNone", [](auto o) { return o.First([](int v) { return v > 9; }); }, {"E:Sequence contains no elements"}},
      {"Last", [](auto o) { return o.Last(); }, {"4", "C"}},
      {"LastNone", [](auto o) { return o.Where([](int) { return false; }).Last(); },
       {"E:Sequence contains no elements"}},
      {"DistinctUntilChanged", [](auto o) { return o.DistinctUntilChanged(); }, {"1", "2", "3", "2", "4", "C"}},
      {"Chain", [](auto o) { return o.Skip(1).Where([](int v) { return v != 3; }).Select([](int v) { return -v; }); },
       {"-2", "-2", "-2", "-4", "C"}},
  };
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT, so one failing operator does not hide the rest; the name tells
    // which case it was.
    EXPECT_EQ(RunOperator(c.op), c.expected) << c.name;
  }
}

TEST(ObservableTest, EndingOperatorsLetGoOfTheirSource) {
  Rx::Subject<int> s;
  Recorder r;
  r.Attach(s.Take(1));
  r.Attach(s.First());
  r.Attach(s.TakeWhile([](int v) { return v < 0; }));
  // Proves that the subscriptions were there, so the later false can only mean they were released.
  EXPECT_TRUE(s.HasObservers());
  s.OnNext(5);
  // One value was enough for all three to leave, although the subject itself has not ended.
  EXPECT_FALSE(s.HasObservers());
  // In subscription order: Take(1) gives 5 and ends, First does the same, and TakeWhile rejects 5
  // and just ends.
  EXPECT_EQ(r.events, (Strings{"5", "C", "5", "C", "C"}));
}

TEST(ObservableTest, AThrowingSelectorOrPredicateEndsTheStreamWithItsError) {
  Rx::Subject<int> s;
  Recorder a, b;
  a.Attach(s.Select([](int v) -> int {
    if (v == 2) throw std::runtime_error("bad value");
    return v;
  }));
  b.Attach(s.Where([](int v) -> bool {
    if (v == 3) throw std::runtime_error("bad test");
    return true;
  }));
  // The two streams fail apart from each other: `a` ends at 2, `b` still receives 2 and ends at 3,
  // and 4 finds nobody listening.
  for (int v : {1, 2, 3, 4}) s.OnNext(v);
  EXPECT_EQ(a.events, (Strings{"1", "E:bad value"}));
  EXPECT_EQ(b.events, (Strings{"1", "2", "E:bad test"}));
  EXPECT_FALSE(s.HasObservers());
}

TEST(ObservableTest, SubscribeOverloads) {
  ZovTest::LogCapture log;
  Rx::Subject<int> s;
  std::vector<std::string> calls;
  s.Subscribe([&](int v) { calls.push_back(RxTest::Cat("n", v)); });
  // The handler's signature decides its role: one taking an exception_ptr hears errors, one taking
  // nothing hears completion.
  s.Subscribe([&](int) {}, [&](std::exception_ptr e) { calls.push_back("e:" + Rx::detail::Describe(e)); });
  s.Subscribe([&](int) {}, [&] { calls.push_back("c"); });
  s.Subscribe(
      [&](int) {}, [&](std::exception_ptr) { calls.push_back("e3"); }, [&] { calls.push_back("c3"); });
  s.OnNext(1);
  s.OnError(std::make_exception_ptr(std::logic_error("x")));
  // Only the first subscriber records values, hence the single "n1". An error is not a completion,
  // so neither "c" nor "c3" appears.
  EXPECT_EQ(calls, (Strings{"n1", "e:x", "e3"}));
  // The two subscriptions without an error handler log it.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(log.Has("Unhandled error in a stream: x"));
}

TEST(ObservableTest, ReturnEmptyNeverCreateAndDefer) {
  Recorder r;
  r.Attach(Rx::Return(5));
  r.Attach(Rx::Empty<int>());
  r.Attach(Rx::Never<int>());
  r.Attach(Rx::Observable<int>());  // a default handle never emits either
  // Return gives 5 and its end, Empty just an end, and the last two streams add nothing.
  EXPECT_EQ(r.events, (Strings{"5", "C", "C"}));

  int disposed = 0;
  auto created = Rx::Create<int>([&](const Rx::ObserverPtr<int>& o) {
    o->OnNext(1);
    return Rx::Disposable::Create([&] { ++disposed; });
  });
  Recorder c;
  Rx::Disposable sub = c.Attach(created);
  EXPECT_EQ(c.events, (Strings{"1"}));
  sub.Dispose();
  // A second Dispose on the same handle must not run the cleanup again.
  sub.Dispose();
  EXPECT_EQ(disposed, 1);

  int made = 0;
  // The factory runs once per subscription, not when Defer is called, so two subscribers get two
  // different streams: 1, then 2.
  auto deferred = Rx::Defer([&] { return Rx::Return(++made); });
  Recorder d;
  d.Attach(deferred);
  d.Attach(deferred);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(d.events, (Strings{"1", "C", "2", "C"}));

  // A throw in the factory reaches the subscriber as an error instead of escaping from Subscribe.
  // The return type is spelled out because a body that only throws would deduce void.
  auto broken = Rx::Defer([]() -> Rx::Observable<int> { throw std::runtime_error("no stream"); });
  Recorder e;
  e.Attach(broken);
  EXPECT_EQ(e.events, (Strings{"E:no stream"}));
}

TEST(ObservableTest, ASynchronousEndDisposesWhatTheSourceReturned) {
  int disposed = 0;
  // The stream ends before the source has returned its cleanup handle. The subscription must
  // therefore remember that it is over and dispose the handle on receipt, since no later event
  // would do it.
  auto once = Rx::Create<int>([&](const Rx::ObserverPtr<int>& o) {
    o->OnNext(1);
    o->OnCompleted();
    o->OnNext(2);  // after the end: dropped
    return Rx::Disposable::Create([&] { ++disposed; });
  });
  Recorder r;
  r.Attach(once);
  EXPECT_EQ(r.events, (Strings{"1", "C"}));
  EXPECT_EQ(disposed, 1);
}

TEST(ObservableTest, TakeUntilAndSkipUntil) {
  Rx::Subject<int> values;
  Rx::Subject<Rx::Unit> signal;
  Recorder until, skip;
  until.Attach(values.TakeUntil(signal.AsObservable()));
  skip.Attach(values.SkipUntil(signal.AsObservable()));
  values.OnNext(1);
  // The first signal does opposite things: it completes `until` and opens `skip`, so the 2 that
  // follows reaches `skip` alone.
  signal.OnNext(Rx::Unit{});
  values.OnNext(2);
  // A repeated signal has no effect, as both streams are done with it.
  signal.OnNext(Rx::Unit{});
  values.OnCompleted();
  EXPECT_EQ(until.events, (Strings{"1", "C"}));
  EXPECT_EQ(skip.events, (Strings{"2", "C"}));
  EXPECT_FALSE(signal.HasObservers());  // both let go of the signal after its first value
}

TEST(ObservableTest, MergeEndsWhenEverySourceHasEnded) {
  Rx::Subject<int> a, b;
  Recorder r;
  r.Attach(a.Merge(b));
  a.OnNext(1);
  b.OnNext(2);
  // One finished source does not end the merged stream: 3 still comes through from `b`, and "C"
  // waits for `b` to complete.
  a.OnCompleted();
  b.OnNext(3);
  b.OnCompleted();
  EXPECT_EQ(r.events, (Strings{"1", "2", "3", "C"}));

  Recorder empty;
  // With no sources there is nothing to wait for, so the stream completes at once. The type is
  // named because empty braces give nothing to deduce it from.
  empty.Attach(Rx::Merge<int>({}));
  EXPECT_EQ(empty.events, (Strings{"C"}));
}

TEST(ObservableTest, ShareSubscribesTheSourceOnceWhileAnyoneListens) {
  int subscriptions = 0, disposals = 0;
  Rx::Subject<int> feed;
  // Counts how often the source is really subscribed, since the factory runs once for each
  // subscription.
  auto source = Rx::Defer([&] {
    ++subscriptions;
    return feed.AsObservable();
  });
  auto shared = Rx::Create<int>([&, source](const Rx::ObserverPtr<int>& o) {
                  Rx::Disposable inner = source.Subscribe(o);
                  // `inner` is copied because it is a local of the subscribe function, which has
                  // returned by the time this cleanup runs.
                  return Rx::Disposable::Create([&, inner] {
                    ++disposals;
                    inner.Dispose();
                  });
                }).Share();
  Recorder a, b;
  Rx::Disposable da = a.Attach(shared);
  Rx::Disposable db = b.Attach(shared);
  feed.OnNext(1);
  EXPECT_EQ(subscriptions, 1);
  da.Dispose();
  feed.OnNext(2);
  // `b` still listens, so the shared source subscription has to stay open; disposing `db` is what
  // closes it.
  EXPECT_EQ(disposals, 0);
  db.Dispose();
  EXPECT_EQ(disposals, 1);
  EXPECT_FALSE(feed.HasObservers());
  Recorder c;
  // A newcomer after the last one left starts a fresh source subscription. It hears 3 and no
  // replay of 1 or 2.
  c.Attach(shared);
  EXPECT_EQ(subscriptions, 2);
  feed.OnNext(3);
  EXPECT_EQ(a.events, (Strings{"1"}));
  EXPECT_EQ(b.events, (Strings{"1", "2"}));
  EXPECT_EQ(c.events, (Strings{"3"}));
}

}  // namespace
