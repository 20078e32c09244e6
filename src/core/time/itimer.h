#pragma once
// A countdown over a span of the game clock, and the one inert timer that
// stands for an empty or reversed span.
//
// Times are ticks of 100 ns counted from the clock's epoch (1970-01-01 UTC);
// every ...Seconds value is the matching tick value x 0.0000001. The six
// notification streams deliver the timer itself.
#include <cstdint>
#include <memory>

#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"

namespace Vantel::Utility {

class ITimer;
using ITimerPtr = std::shared_ptr<ITimer>;

class ITimer : public Rx::IDisposable {
 public:
  ~ITimer() override = default;

  virtual int64_t DurationTicks() const = 0;
  virtual double DurationSeconds() const = 0;
  virtual int64_t DelayOnStartTicks() const = 0;
  virtual double DelayOnStartSeconds() const = 0;
  virtual bool IsLoop() const = 0;
  virtual int64_t StartedTick() const = 0;
  virtual double StartedSecond() const = 0;
  virtual Engine::DateTime StartedDateTime() const = 0;
  // As of the last computation (start, set or a step of the run).
  virtual int64_t PassedTicks() const = 0;
  virtual double PassedSeconds() const = 0;
  // DurationTicks - PassedTicks, not clamped: 0 or negative once over.
  virtual int64_t RemainTicks() const = 0;
  virtual double RemainSeconds() const = 0;
  virtual bool IsDisposed() const = 0;
  virtual bool IsWorking() const = 0;
  virtual bool IsDelaying() const = 0;
  virtual bool IsPaused() const = 0;

  // Each access gives a new light handle over the same notification.
  virtual Rx::Observable<ITimerPtr> ObservableOnBegin() = 0;
  virtual Rx::Observable<ITimerPtr> ObservableOnUpdate() = 0;
  virtual Rx::Observable<ITimerPtr> ObservableOnEverySecond() = 0;
  virtual Rx::Observable<ITimerPtr> ObservableOnEnd() = 0;
  virtual Rx::Observable<ITimerPtr> ObservableOnPaused() = 0;
  virtual Rx::Observable<ITimerPtr> ObservableOnCanceled() = 0;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void End() = 0;
  virtual void Pause(bool isPause) = 0;
  virtual void Restart(int64_t duration, int64_t delay, bool isLoop) = 0;
  virtual void Set(int64_t start, int64_t end) = 0;
};

// The shared inert timer: every number 0, started at the zero date (year 1),
// disposed and not working; each notification stream delivers the null timer
// once, at once during the subscription, and completes; every operation does
// nothing. There is one per process (`Timer::NullTimerInstance()`).
class NullTimer final : public ITimer, public std::enable_shared_from_this<NullTimer> {
 public:
  int64_t DurationTicks() const override { return 0; }
  double DurationSeconds() const override { return 0.0; }
  int64_t DelayOnStartTicks() const override { return 0; }
  double DelayOnStartSeconds() const override { return 0.0; }
  bool IsLoop() const override { return false; }
  int64_t StartedTick() const override { return 0; }
  double StartedSecond() const override { return 0.0; }
  Engine::DateTime StartedDateTime() const override { return Engine::DateTime(); }
  int64_t PassedTicks() const override { return 0; }
  double PassedSeconds() const override { return 0.0; }
  int64_t RemainTicks() const override { return 0; }
  double RemainSeconds() const override { return 0.0; }
  bool IsDisposed() const override { return true; }
  bool IsWorking() const override { return false; }
  bool IsDelaying() const override { return false; }
  bool IsPaused() const override { return false; }

  Rx::Observable<ITimerPtr> ObservableOnBegin() override { return Once(); }
  Rx::Observable<ITimerPtr> ObservableOnUpdate() override { return Once(); }
  Rx::Observable<ITimerPtr> ObservableOnEverySecond() override { return Once(); }
  Rx::Observable<ITimerPtr> ObservableOnEnd() override { return Once(); }
  Rx::Observable<ITimerPtr> ObservableOnPaused() override { return Once(); }
  Rx::Observable<ITimerPtr> ObservableOnCanceled() override { return Once(); }

  void Start() override {}
  void Stop() override {}
  void End() override {}
  void Pause(bool) override {}
  void Restart(int64_t, int64_t, bool) override {}
  void Set(int64_t, int64_t) override {}
  void Dispose() override {}

 private:
  Rx::Observable<ITimerPtr> Once();
};

}  // namespace Vantel::Utility
