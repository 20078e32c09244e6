#pragma once
// The game clock and the timer objects that count spans of it.
//
// Clock: the last server time given to Sync plus the engine's real time since
// start-up that passed since then (read from the main frame loop, so tests
// move it exactly). It never looks at the device's calendar except in Init.
// Times are ticks (100 ns) since `Epoch`, 1970-01-01 00:00:00 UTC; dates the
// clock makes are UTC.
//
// Timers: `TimerBase` counts a span and publishes begin (after an optional
// start delay), update (every engine fixed step), every second, end, pause and
// cancel. All timers run on one shared stream of step deltas, fed by a single
// fixed-step subscription for the whole process. An empty or reversed span
// gives the shared `NullTimer` instead. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/itimer.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"

namespace Vantel::Utility {

class Timer {
 public:
  class TimerBase;

  // ---- Clock ----

  // 1970-01-01 00:00:00, kind UTC: the reference of every epoch conversion;
  // also the value that stands for no date.
  static const Engine::DateTime Epoch;

  // New base: `serverTimeTicks` (ticks since Epoch) is the time now. Replaces
  // the old base outright (the clock may jump either way).
  static void Sync(int64_t serverTimeTicks);
  // Ticks since Epoch, now; advances in whole milliseconds.
  static int64_t SynchronizedTick();
  // Seconds since Epoch, now, with fraction (not rounded to milliseconds).
  static double SynchronizedSecond();
  // Epoch + SynchronizedTick, kind UTC.
  static Engine::DateTime Now();
  static Engine::DateTime SynchronizedDateTime();
  // Syncs to the device's own UTC time.
  static void Init();

  // Whole milliseconds: the seconds rounded to the nearest millisecond.
  static int64_t SecondsToTick(int64_t seconds);
  // Epoch plus the value, kind UTC; std::out_of_range beyond the date range.
  static Engine::DateTime ToEpochFromTicks(int64_t ticks);
  static Engine::DateTime ToEpochFromSeconds(int64_t seconds);
  static Engine::DateTime ToEpochFromSeconds(int32_t seconds) { return ToEpochFromSeconds(int64_t{seconds}); }
  // Rounded to the nearest millisecond.
  static Engine::DateTime ToEpochFromSeconds(double seconds);
  // As ToEpochFromSeconds, but seconds before the calendar's first instant or
  // past its last are held there: for a time out of the server, where one far
  // beyond the calendar must still read as far away rather than as an error.
  static Engine::DateTime ToEpochFromSecondsHeld(int64_t seconds);
  static Engine::DateTime ToEpochFromMiliseconds(int64_t milisecond);

  // The shared step stream: per engine fixed step, how far SynchronizedTick
  // moved since the previous step. Hot, never completes; every access returns
  // the same stream. The first access subscribes to the engine's fixed step,
  // once for the process.
  static const Rx::Observable<int64_t>& ObservableGlobalDeletaTicks();

  // ---- Timer objects ----

  // durationTicks <= 0: the null timer. Otherwise a new timer starting now
  // (not started yet).
  static ITimerPtr Create(int64_t durationTicks, int64_t delayOnStartTicks, bool isLoop);
  // end <= start: the null timer. Otherwise a timer over [start, end] (ticks
  // since Epoch) with the start delay, not looping, not started yet.
  static ITimerPtr Create(int64_t start, int64_t end, int64_t delay);
  static ITimerPtr Create(int64_t start, int64_t end, int delay) { return Create(start, end, int64_t{delay}); }
  // start and end in epoch seconds; the delay stays in ticks.
  static ITimerPtr CreateFromSeconds(int64_t start, int64_t end, int64_t delay);
  static ITimerPtr CreateFromSeconds(int64_t start, int64_t end, int delay) {
    return CreateFromSeconds(start, end, int64_t{delay});
  }
  // Both in seconds.
  static ITimerPtr CreateFromSeconds(int64_t durationSecond, int64_t delayOnStartDuration, bool isLoop);
  // Set with both epoch seconds converted to ticks, then Start. The null
  // timer and a disposed timer ignore both: a keeper that may hold one sets
  // its timer through SetOrCreate instead.
  static void SetFromSeconds(const ITimerPtr& timer, int64_t start, int64_t end);
  // The one way a keeper sets its kept timer to a new span [start, end] and
  // starts it. The kept timer is set again while it can still run; when it
  // is none, the null timer (its last span was empty) or disposed (stopped,
  // ended by End, or set over an empty span), or when the new span is empty,
  // `kept` takes what Create gives instead (the null timer for an empty span)
  // and the old one is disposed. A recycled keeper thus behaves as a fresh
  // one. Returns true when `kept` now holds another timer than before: its
  // streams are new, and a keeper that subscribes only once subscribes again.
  static bool SetOrCreate(ITimerPtr& kept, int64_t startTick, int64_t endTick);
  // Epoch seconds, converted as SetFromSeconds does.
  static bool SetOrCreateFromSeconds(ITimerPtr& kept, int64_t start, int64_t end);
  // Disposes every timer still alive in the live list (no notification) and
  // empties the list.
  static void Release();

  // The one null timer of the process.
  static const std::shared_ptr<NullTimer>& NullTimerInstance();
  // How many live timers the list refers to (tests, diagnostics).
  static size_t LiveTimerCount();

 private:
  friend class TimerBase;
  static void AddReference(const std::shared_ptr<TimerBase>& timer);
  static bool HasReference(const TimerBase* timer);
  static void RemoveReferences(const TimerBase* timer);
  // Within a published step: how much of its delta was a sync's jump.
  static int64_t StepSyncJump();
};

class Timer::TimerBase final : public ITimer, public std::enable_shared_from_this<Timer::TimerBase> {
 public:
  // Zero span, no delay, not looping, starting now. Every constructor first
  // does this. A timer must be owned by a std::shared_ptr before Start.
  TimerBase();
  TimerBase(int64_t duration, int64_t delay, bool isLoop);
  TimerBase(int64_t duration, int64_t delay);
  explicit TimerBase(int64_t duration);
  // Span [start, end] in ticks since Epoch, not looping.
  TimerBase(int64_t start, int64_t end, int64_t delay);
  ~TimerBase() override;

  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;

  int64_t DurationTicks() const override { return duration_ticks_; }
  double DurationSeconds() const override { return duration_ticks_ * 0.0000001; }
  int64_t DelayOnStartTicks() const override { return delay_on_start_ticks_; }
  double DelayOnStartSeconds() const override { return delay_on_start_ticks_ * 0.0000001; }
  bool IsLoop() const override { return is_loop_; }
  int64_t StartedTick() const override { return started_tick_; }
  double StartedSecond() const override { return started_tick_ * 0.0000001; }
  Engine::DateTime StartedDateTime() const override;
  int64_t PassedTicks() const override { return passed_ticks_; }
  double PassedSeconds() const override { return passed_ticks_ * 0.0000001; }
  int64_t RemainTicks() const override;
  double RemainSeconds() const override { return RemainTicks() * 0.0000001; }
  bool IsDisposed() const override { return is_disposed_; }
  bool IsWorking() const override { return static_cast<bool>(_cancelable); }
  // Always equal to IsWorking: the begin marker is 0 both before and after the begin.
  bool IsDelaying() const override { return IsWorking() && _timerStartedTick == 0; }
  bool IsPaused() const override { return IsWorking() && _isPaused; }

  Rx::Observable<ITimerPtr> ObservableOnBegin() override { return _subjectOnBegin; }
  Rx::Observable<ITimerPtr> ObservableOnUpdate() override { return _subjectOnUpdate; }
  Rx::Observable<ITimerPtr> ObservableOnEverySecond() override { return _subjectOnEverySecond; }
  Rx::Observable<ITimerPtr> ObservableOnEnd() override { return _subjectOnEnd; }
  Rx::Observable<ITimerPtr> ObservableOnPaused() override { return _subjectOnPaused; }
  Rx::Observable<ITimerPtr> ObservableOnCanceled() override { return _subjectOnCanceled; }

  // PassedTicks from the clock, then replaces the active run (without
  // notification) by a new one. A run over an empty span disposes the timer.
  void Start() override;
  // OnCanceled, then Dispose.
  void Stop() override;
  // OnEnd, then Dispose; also when no run is active.
  void End() override;
  // Sets the paused flag and publishes OnPaused.
  void Pause(bool isPause) override;
  // Ends the active run, starts a new span of `duration` from now, then Start.
  void Restart(int64_t duration, int64_t delay, bool isLoop) override;
  // New span [start, end]; an active run uses it from its next step.
  void Set(int64_t start, int64_t end) override;
  // Leaves the live list, silences the six streams, ends the run. Terminal.
  void Dispose() override;
  // Ends the active run without notification.
  void Cancel();

 private:
  struct Run;
  void OnStep(const std::shared_ptr<Run>& run, int64_t delta);
  void EndRun();

  Rx::Subject<ITimerPtr> _subjectOnBegin;
  Rx::Subject<ITimerPtr> _subjectOnUpdate;
  Rx::Subject<ITimerPtr> _subjectOnEverySecond;
  Rx::Subject<ITimerPtr> _subjectOnEnd;
  Rx::Subject<ITimerPtr> _subjectOnPaused;
  Rx::Subject<ITimerPtr> _subjectOnCanceled;
  int64_t _timerStartedTick = 0;
  bool _isPaused = false;
  Rx::Disposable _cancelable;
  std::shared_ptr<Run> run_;

  int64_t duration_ticks_ = 0;
  int64_t delay_on_start_ticks_ = 0;
  bool is_loop_ = false;
  int64_t started_tick_ = 0;
  int64_t passed_ticks_ = 0;
  bool is_disposed_ = false;
};

}  // namespace Vantel::Utility
