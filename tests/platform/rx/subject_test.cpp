/*
 * Checks the subject, the hand-fed source beneath many of the other stream tests. OnNext calls the
 * current subscribers one after another in the order they subscribed, and keeps nothing for those
 * who come later. An end or an error is final and is remembered for late subscribers, whereas
 * Dispose silences the subject without telling anyone. Several tests change the subscriber list or
 * throw in the middle of a delivery, where such a loop is easiest to break.
 */
#include "platform/rx/subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx_test_util.h"
#include "support/log_capture.h"

namespace {

using RxTest::Recorder;
using Strings = std::vector<std::string>;

TEST(SubjectTest, DeliversToSubscribersInTheOrderTheyCame) {
  Rx::Subject<int> subject;
  std::vector<std::string> calls;
  subject.Subscribe([&](int v) { calls.push_back(RxTest::Cat("a", v)); });
  subject.Subscribe([&](int v) { calls.push_back(RxTest::Cat("b", v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  // Each value goes round to both subscribers before the next one is sent.
  EXPECT_EQ(calls, (Strings{"a1", "b1", "a2", "b2"}));
}

TEST(SubjectTest, IsHotAndACopyIsTheSameSubject) {
  Rx::Subject<int> subject;
  subject.OnNext(1);  // nobody listens yet
  Recorder r;
  Rx::Subject<int> copy = subject;
  // Subscribes through the copy while the values are sent through the original, so the recorder
  // hears 2 only if both share one state.
  r.Attach<int>(copy);
  subject.OnNext(2);
  EXPECT_EQ(r.events, (Strings{"2"}));
  EXPECT_TRUE(copy == subject);
}

TEST(SubjectTest, ADisposedSubjectIsSilent) {
  Rx::Subject<int> subject;
  Recorder early;
  early.Attach<int>(subject);
  subject.OnNext(1);
  subject.Dispose();
  // Calls on a disposed subject are ignored rather than answered with an exception.
  subject.OnNext(2);
  subject.OnCompleted();
  Recorder late;
  late.Attach<int>(subject);
  subject.OnNext(3);
  // No completion either: a disposed subject drops its subscribers silently.
  EXPECT_EQ(early.events, (Strings{"1"}));
  EXPECT_TRUE(late.events.empty());
  EXPECT_TRUE(subject.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, CompletionAndErrorEndSubscribersAndReachLateOnesAtOnce) {
  Rx::Subject<int> done;
  Recorder a;
  a.Attach<int>(done);
  done.OnNext(1);
  done.OnCompleted();
  done.OnNext(2);
  Recorder lateDone;
  // Late subscribers get the end at once but not the 1 that was sent before it.
  lateDone.Attach<int>(done);
  EXPECT_EQ(a.events, (Strings{"1", "C"}));
  EXPECT_EQ(lateDone.events, (Strings{"C"}));
  EXPECT_FALSE(done.HasObservers());

  Rx::Subject<int> failed;
  Recorder b;
  b.Attach<int>(failed);
  failed.OnError(std::make_exception_ptr(std::runtime_error("lost")));
  // The error has already ended the subject, so this completion is dropped, and late subscribers
  // still receive the stored error.
  failed.OnCompleted();
  Recorder lateFailed;
  lateFailed.Attach<int>(failed);
  EXPECT_EQ(b.events, (Strings{"E:lost"}));
  EXPECT_EQ(lateFailed.events, (Strings{"E:lost"}));
}

TEST(SubjectTest, ADisposedSubscriptionHearsNothingEvenMidDelivery) {
  Rx::Subject<int> subject;
  std::vector<std::string> calls;
  // Declared empty ahead of the first subscriber, whose handler captures it by reference, and
  // filled in once the second subscription exists.
  Rx::Disposable second;
  subject.Subscribe([&](int v) {
    calls.push_back(RxTest::Cat("a", v));
    second.Dispose();  // the second subscriber is next in this very delivery
  });
  second = subject.Subscribe([&](int v) { calls.push_back(RxTest::Cat("b", v)); });
  Rx::Disposable third = subject.Subscribe([&](int v) { calls.push_back(RxTest::Cat("c", v)); });
  // "a" disposes "b" during this delivery, so "b" must be skipped although its turn was still to
  // come, and "c" must not be missed: a1, c1.
  subject.OnNext(1);
  third.Dispose();
  // With "b" and "c" gone only a2 follows. The handler disposes `second` again here, which has no
  // effect.
  subject.OnNext(2);
  EXPECT_EQ(calls, (Strings{"a1", "c1", "a2"}));
}

TEST(SubjectTest, ASubscriberAddedDuringADeliveryStartsWithTheNextValue) {
  Rx::Subject<int> subject;
  std::vector<int> late;
  bool added = false;
  subject.Subscribe([&](int) {
    // Lets the handler add one subscriber in total, not a new one for each value.
    if (added) return;
    added = true;
    subject.Subscribe([&](int v) { late.push_back(v); });
  });
  subject.OnNext(1);
  subject.OnNext(2);
  // The newcomer joined while 1 was going round, so 1 passes it by and 2 is its first value.
  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, AThrowingSubscriberDoesNotStopTheOthers) {
  ZovTest::LogCapture log;
  Rx::Subject<int> subject;
  std::vector<int> before, after;
  int thrower = 0;
  subject.Subscribe([&](int v) { before.push_back(v); });
  subject.Subscribe([&](int) {
    ++thrower;
    throw std::runtime_error("subscriber broke");
  });
  subject.Subscribe([&](int v) { after.push_back(v); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(before, (std::vector<int>{1, 2}));
  EXPECT_EQ(after, (std::vector<int>{1, 2}));
  EXPECT_EQ(thrower, 2);  // it stays subscribed and still gets later values
  // One entry per throw: two values were sent and the handler threw on both.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(log.Has("Unhandled exception in a subscriber: subscriber broke"));

  // A throw from an end handler is contained the same way.
  subject.Subscribe([](int) {}, [] { throw std::runtime_error("end broke"); });
  subject.OnCompleted();
  EXPECT_TRUE(log.Has("Unhandled exception in a subscriber: end broke"));
}

TEST(SubjectTest, AnErrorWithoutHandlerIsLogged) {
  ZovTest::LogCapture log;
  Rx::Subject<int> subject;
  subject.Subscribe([](int) {});
  subject.OnError(std::make_exception_ptr(std::runtime_error("nobody handles this")));
  EXPECT_TRUE(log.Has("Unhandled error in a stream: nobody handles this"));
}

TEST(SubjectTest, SubscriptionsLetGoOfTheirCapturesWhenTheSubjectDies) {
  // Lives outside the block so that it can be asked after the subject and the local token are
  // gone. From then on, only a handler that is still alive could keep the token from expiring.
  std::weak_ptr<RxTest::Token> watch;
  {
    Rx::Subject<int> subject;
    auto token = std::make_shared<RxTest::Token>();
    watch = token;
    // Dropped handles, an operator chain and a second subscription through it:
    // nothing may hold itself alive once the subject is gone.
    subject.Select([token](int v) { return v + 1; }).Where([](int v) { return v > 0; }).Subscribe([token](int) {});
    // Take(5) has seen a single value when the block ends, so this chain is still running. It has
    // to be released by the subject's destruction, not by its own completion.
    subject.Take(5).Skip(1).Subscribe([token](int) {});
    subject.OnNext(1);
  }
  EXPECT_TRUE(watch.expired());
}

TEST(SubjectTest, AsObserverFeedsTheSubjectFromAnotherStream) {
  Rx::Subject<int> source, relay;
  Recorder r;
  r.Attach<int>(relay);
  // Hands the relay over as a plain observer, so the end of `source` travels along with the values
  // and completes `relay` too.
  source.Subscribe(relay.AsObserver());
  source.OnNext(7);
  source.OnCompleted();
  EXPECT_EQ(r.events, (Strings{"7", "C"}));
}

}  // namespace
