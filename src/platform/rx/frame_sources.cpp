/*
 * Builds streams on the main frame loop. Each subscription makes its own LoopLink, starts it with
 * a callback for one phase and returns it as the Disposable that ends the subscription. Due frames
 * and times are computed when an observer subscribes, not when the stream is built, so two
 * subscriptions to one stream count separately.
 */
#include "platform/rx/frame_sources.h"

#include <memory>

namespace Rx {
namespace {

using detail::LoopLink;

// The loop runs a copy of each callback, so what a callback counts lives in
// a shared struct, not in the callback itself.
struct Counter {
  int64_t next = 0;   // the next due frame or value index
  int64_t index = 0;  // values sent so far
};

Observable<int64_t> EveryRun(Engine::Phase phase) {
  return Observable<int64_t>([phase](const ObserverPtr<int64_t>& down) {
    auto link = std::make_shared<LoopLink>();
    auto counter = std::make_shared<Counter>();
    // The count advances before the observer runs, so the first value is 0 and an observer that
    // throws does not get the same number again.
    link->Start(phase, [down, counter] { down->OnNext(counter->index++); });
    return Disposable(link);
  });
}

}  // namespace

Observable<int64_t> EveryUpdate() { return EveryRun(Engine::Phase::Update); }
Observable<int64_t> EveryFixedUpdate() { return EveryRun(Engine::Phase::FixedUpdate); }
Observable<int64_t> EveryLateUpdate() { return EveryRun(Engine::Phase::LateUpdate); }
Observable<int64_t> EveryEndOfFrame() { return EveryRun(Engine::Phase::EndOfFrame); }

Observable<Unit> NextFrame(FrameCountType type) { return TimerFrame(1, type).AsUnitObservable(); }

Observable<int64_t> TimerFrame(int dueFrames, FrameCountType type) {
  const Engine::Phase phase = detail::PhaseOf(type);
  return Observable<int64_t>([dueFrames, phase](const ObserverPtr<int64_t>& down) {
    auto link = std::make_shared<LoopLink>();
    // Subscribed in frame 10 with `dueFrames` 3, this gives 13. A negative count acts as 0 and
    // fires at the next run of the phase.
    const int64_t due = detail::FrameCount() + (dueFrames < 0 ? 0 : dueFrames);
    // The callback holds its own link to stop itself; the link holds only
    // the loop handle, so nothing keeps itself alive.
    link->Start(phase, [down, due, link] {
      if (detail::FrameCount() < due) return;
      // Stopping comes before delivery, so the timer cannot fire again even when the observer
      // throws.
      link->Stop();
      down->OnNext(0);
      down->OnCompleted();
    });
    return Disposable(link);
  });
}

Observable<int64_t> IntervalFrame(int periodFrames, FrameCountType type) {
  const Engine::Phase phase = detail::PhaseOf(type);
  const int64_t period = periodFrames < 1 ? 1 : periodFrames;
  return Observable<int64_t>([period, phase](const ObserverPtr<int64_t>& down) {
    auto link = std::make_shared<LoopLink>();
    auto counter = std::make_shared<Counter>();
    counter->next = detail::FrameCount() + period;
    link->Start(phase, [down, period, counter] {
      const int64_t now = detail::FrameCount();
      if (now < counter->next) return;
      counter->next += period;
      // With period 3 and `next` at 13, a run in frame 13 sets 16. If the first run comes only in
      // frame 20, 16 is already past, so the count restarts from now and gives 23; missed values
      // are not made up.
      if (counter->next <= now) counter->next = now + period;
      down->OnNext(counter->index++);
    });
    return Disposable(link);
  });
}

Observable<int64_t> Timer(double dueSeconds, Scheduler scheduler) {
  return Observable<int64_t>([dueSeconds, scheduler](const ObserverPtr<int64_t>& down) {
    auto link = std::make_shared<LoopLink>();
    const double due = detail::Now(scheduler) + (dueSeconds < 0 ? 0 : dueSeconds);
    link->Start(detail::PhaseOf(scheduler), [down, due, scheduler, link] {
      // The tolerance lets a clock that falls short of the due time only by rounding count as due,
      // instead of costing another frame.
      if (detail::Now(scheduler) < due - detail::kTimeEpsilon) return;
      link->Stop();
      down->OnNext(0);
      down->OnCompleted();
    });
    return Disposable(link);
  });
}

Observable<int64_t> Timer(double dueSeconds, double periodSeconds, Scheduler scheduler) {
  return Observable<int64_t>([dueSeconds, periodSeconds, scheduler](const ObserverPtr<int64_t>& down) {
    struct Schedule {
      double next = 0;
      int64_t index = 0;
    };
    auto link = std::make_shared<LoopLink>();
    auto schedule = std::make_shared<Schedule>();
    schedule->next = detail::Now(scheduler) + (dueSeconds < 0 ? 0 : dueSeconds);
    link->Start(detail::PhaseOf(scheduler), [down, scheduler, period = periodSeconds, schedule] {
      const double now = detail::Now(scheduler);
      if (now < schedule->next - detail::kTimeEpsilon) return;
      if (period <= 0) {
        // This case needs its own branch: adding a period of 0 or less would never carry the loop
        // below past `now`. With `next` at `now`, the following run is due again.
        schedule->next = now;
      } else {
        // Keep the schedule's phase; drop periods a long frame skipped.
        do {
          // With `next` at 1.0, period 0.5 and a run at 2.2, this steps through 1.5 and 2.0 to
          // 2.5. One value is sent for the run, and later ones stay on the half-second grid.
          schedule->next += period;
        } while (schedule->next <= now + detail::kTimeEpsilon);
      }
      down->OnNext(schedule->index++);
    });
    return Disposable(link);
  });
}

Observable<int64_t> Interval(double periodSeconds, Scheduler scheduler) {
  return Timer(periodSeconds, periodSeconds, scheduler);
}

}  // namespace Rx
