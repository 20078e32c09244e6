#include "core/time/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/number/number.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/frame_sources.h"

namespace Vantel::Utility {
namespace {

constexpr int64_t kTicksPerMillisecond = Engine::TimeSpan::TicksPerMillisecond;
constexpr int64_t kTicksPerSecond = Engine::TimeSpan::TicksPerSecond;
// Loop times are sums of float steps; the one-second pace tolerates that much.
constexpr double kPaceEpsilon = 1e-6;

struct ClockState {
  int64_t serverTicks = 0;  // _serverTicks
  float syncTime = 0.0f;    // _syncTime
  Rx::Subject<int64_t> subjectDeltaTick;  // _subjectDeltaTick
  Rx::Observable<int64_t> observableDeltaTick = subjectDeltaTick.AsObservable();
  Rx::Disposable disposableUpdateTick;  // _disposableUpdateTick
  bool subscribed = false;
  int64_t previousTick = 0;
  // How far syncs moved the clock since the last step, and within the step
  // being published.
  int64_t jumpSinceStep = 0;
  int64_t jumpOfStep = 0;
  std::vector<std::weak_ptr<Timer::TimerBase>> timerRefernece;  // _timerRefernece
  std::shared_ptr<NullTimer> _nullTimer = std::make_shared<NullTimer>();
};

void ResetClockState();

ClockState& S() {
  static Engine::ResettableStatic<ClockState, Engine::StaticLifetime::NeverEnds> state("Vantel.Utility.Timer",
                                                                                       ResetClockState);
  return *state;
}

void ResetClockState() {
  Timer::Release();
  ClockState& s = S();
  s.disposableUpdateTick.Dispose();
  // Runs still subscribed to the old stream are dropped with it.
  s.subjectDeltaTick.Dispose();
  s = ClockState();
}

float RealtimeSinceStartup() {
  return static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup);
}

// Seconds to ticks in whole milliseconds, a half millisecond away from zero.
// Epoch seconds come from the server: a count past what ticks can hold is
// held at the ends of the 64-bit range, so a timer over it is merely long
// (or long over) instead of failing the screen that starts it.
int64_t MillisecondTicks(double seconds) {
  return Zov::Number::Multiply(Zov::Number::RoundToInt64(seconds * 1000.0), kTicksPerMillisecond);
}

// The 32-bit float real time since the last sync.
float Elapsed() { return RealtimeSinceStartup() - S().syncTime; }

}  // namespace

const Engine::DateTime Timer::Epoch(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc);

// ---- Clock ----

void Timer::Sync(int64_t serverTimeTicks) {
  ClockState& s = S();
  s.jumpSinceStep = Zov::Number::Add(s.jumpSinceStep, Zov::Number::Subtract(serverTimeTicks, SynchronizedTick()));
  s.syncTime = RealtimeSinceStartup();
  s.serverTicks = serverTimeTicks;
}

int64_t Timer::SynchronizedTick() {
  const double elapsed = static_cast<double>(Elapsed());
  return Zov::Number::Add(S().serverTicks, MillisecondTicks(elapsed));
}

double Timer::SynchronizedSecond() {
  return static_cast<double>(S().serverTicks) * 0.0000001 + static_cast<double>(Elapsed());
}

Engine::DateTime Timer::Now() { return ToEpochFromTicks(SynchronizedTick()); }

Engine::DateTime Timer::SynchronizedDateTime() { return Now(); }

void Timer::Init() { Sync(Engine::WallClock::UtcTicks() - Engine::DateTime::UnixEpochTicks); }

int64_t Timer::SecondsToTick(int64_t seconds) { return MillisecondTicks(static_cast<double>(seconds)); }

Engine::DateTime Timer::ToEpochFromTicks(int64_t ticks) { return Epoch.AddTicks(ticks); }

Engine::DateTime Timer::ToEpochFromSeconds(int64_t seconds) {
  if (seconds > std::numeric_limits<int64_t>::max() / kTicksPerSecond ||
      seconds < std::numeric_limits<int64_t>::min() / kTicksPerSecond) {
    throw std::out_of_range("seconds out of the date range");
  }
  return Epoch.AddTicks(seconds * kTicksPerSecond);
}

Engine::DateTime Timer::ToEpochFromSeconds(double seconds) { return Epoch.AddSeconds(seconds); }

Engine::DateTime Timer::ToEpochFromSecondsHeld(int64_t seconds) {
  const int64_t firstTicks = Engine::DateTime::MinTicks - Epoch.Ticks();
  const int64_t lastTicks = Engine::DateTime::MaxTicks - Epoch.Ticks();
  if (seconds > lastTicks / kTicksPerSecond) return Epoch.AddTicks(lastTicks);
  if (seconds < firstTicks / kTicksPerSecond) return Epoch.AddTicks(firstTicks);
  return ToEpochFromSeconds(seconds);
}

Engine::DateTime Timer::ToEpochFromMiliseconds(int64_t milisecond) {
  if (milisecond > std::numeric_limits<int64_t>::max() / kTicksPerMillisecond ||
      milisecond < std::numeric_limits<int64_t>::min() / kTicksPerMillisecond) {
    throw std::out_of_range("milliseconds out of the date range");
  }
  return Epoch.AddTicks(milisecond * kTicksPerMillisecond);
}

const Rx::Observable<int64_t>& Timer::ObservableGlobalDeletaTicks() {
  ClockState& s = S();
  if (!s.subscribed) {
    s.subscribed = true;
    s.previousTick = SynchronizedTick();
    s.disposableUpdateTick = Rx::EveryFixedUpdate().Subscribe([](const int64_t&) {
      ClockState& state = S();
      state.jumpOfStep = std::exchange(state.jumpSinceStep, 0);
      state.subjectDeltaTick.OnNext(SynchronizedTick() - state.previousTick);
      state.previousTick = SynchronizedTick();
      state.jumpOfStep = 0;
    });
  }
  return s.observableDeltaTick;
}

// ---- Timer objects ----

ITimerPtr Timer::Create(int64_t durationTicks, int64_t delayOnStartTicks, bool isLoop) {
  if (durationTicks <= 0) return S()._nullTimer;
  auto timer = std::make_shared<TimerBase>(durationTicks, delayOnStartTicks, isLoop);
  AddReference(timer);
  return timer;
}

ITimerPtr Timer::Create(int64_t start, int64_t end, int64_t delay) {
  if (end <= start) return S()._nullTimer;
  auto timer = std::make_shared<TimerBase>(start, end, delay);
  AddReference(timer);
  return timer;
}

ITimerPtr Timer::CreateFromSeconds(int64_t start, int64_t end, int64_t delay) {
  return Create(SecondsToTick(start), SecondsToTick(end), delay);
}

ITimerPtr Timer::CreateFromSeconds(int64_t durationSecond, int64_t delayOnStartDuration, bool isLoop) {
  return Create(SecondsToTick(durationSecond), SecondsToTick(delayOnStartDuration), isLoop);
}

void Timer::SetFromSeconds(const ITimerPtr& timer, int64_t start, int64_t end) {
  if (!timer) return;
  timer->Set(SecondsToTick(start), SecondsToTick(end));
  timer->Start();
}

bool Timer::SetOrCreate(ITimerPtr& kept, int64_t startTick, int64_t endTick) {
  if (kept && !kept->IsDisposed() && endTick > startTick) {
    kept->Set(startTick, endTick);
    kept->Start();
    return false;
  }
  ITimerPtr fresh = Create(startTick, endTick, int64_t{0});
  if (fresh) fresh->Start();
  if (fresh == kept) return false;
  if (kept) kept->Dispose();
  kept = std::move(fresh);
  return true;
}

bool Timer::SetOrCreateFromSeconds(ITimerPtr& kept, int64_t start, int64_t end) {
  return SetOrCreate(kept, SecondsToTick(start), SecondsToTick(end));
}

void Timer::Release() {
  // Disposal edits the list, so walk a copy.
  std::vector<std::weak_ptr<TimerBase>> refs = S().timerRefernece;
  for (const auto& weak : refs) {
    if (auto timer = weak.lock()) timer->Dispose();
  }
  S().timerRefernece.clear();
}

int64_t Timer::StepSyncJump() { return S().jumpOfStep; }

const std::shared_ptr<NullTimer>& Timer::NullTimerInstance() { return S()._nullTimer; }

size_t Timer::LiveTimerCount() {
  auto& refs = S().timerRefernece;
  return static_cast<size_t>(std::count_if(refs.begin(), refs.end(), [](const auto& w) { return !w.expired(); }));
}

void Timer::AddReference(const std::shared_ptr<TimerBase>& timer) {
  auto& refs = S().timerRefernece;
  std::erase_if(refs, [](const auto& w) { return w.expired(); });
  refs.push_back(timer);
}

bool Timer::HasReference(const TimerBase* timer) {
  for (const auto& weak : S().timerRefernece) {
    if (auto t = weak.lock(); t.get() == timer) return true;
  }
  return false;
}

void Timer::RemoveReferences(const TimerBase* timer) {
  std::erase_if(S().timerRefernece, [timer](const auto& w) {
    auto t = w.lock();
    return !t || t.get() == timer;
  });
}

// ---- NullTimer ----

Rx::Observable<ITimerPtr> NullTimer::Once() {
  std::weak_ptr<NullTimer> weak = weak_from_this();
  return Rx::Observable<ITimerPtr>([weak](const Rx::ObserverPtr<ITimerPtr>& down) {
    ITimerPtr self = weak.lock();
    down->OnNext(self);
    down->OnCompleted();
    return Rx::Disposable();
  });
}

// ---- TimerBase ----

// One subscription of the step stream: the begin phase, then the values.
struct Timer::TimerBase::Run {
  int64_t beginCounter = 0;
  bool begun = false;
  std::optional<double> lastEverySecond;
  bool active = true;
};

Timer::TimerBase::TimerBase() : started_tick_(Timer::SynchronizedTick()) {}

Timer::TimerBase::TimerBase(int64_t duration, int64_t delay, bool isLoop) : TimerBase() {
  duration_ticks_ = duration;
  delay_on_start_ticks_ = delay;
  is_loop_ = isLoop;
}

Timer::TimerBase::TimerBase(int64_t duration, int64_t delay) : TimerBase(duration, delay, false) {}

Timer::TimerBase::TimerBase(int64_t duration) : TimerBase(duration, int64_t{0}, false) {}

Timer::TimerBase::TimerBase(int64_t start, int64_t end, int64_t delay) : TimerBase() {
  started_tick_ = start;
  duration_ticks_ = Zov::Number::Subtract(end, start);
  delay_on_start_ticks_ = delay;
}

Timer::TimerBase::~TimerBase() = default;

int64_t Timer::TimerBase::RemainTicks() const { return Zov::Number::Subtract(duration_ticks_, passed_ticks_); }

Engine::DateTime Timer::TimerBase::StartedDateTime() const { return Timer::ToEpochFromTicks(started_tick_); }

void Timer::TimerBase::Start() {
  if (is_disposed_) return;
  passed_ticks_ = Zov::Number::Subtract(Timer::SynchronizedTick(), started_tick_);
  EndRun();

  std::shared_ptr<TimerBase> self = shared_from_this();
  if (!Timer::HasReference(this)) Timer::AddReference(self);
  if (duration_ticks_ <= 0) {
    Dispose();
    return;
  }
  auto run = std::make_shared<Run>();
  run_ = run;
  // The step stream holds the timer while the run is active.
  _cancelable = Timer::ObservableGlobalDeletaTicks().Subscribe(
      [self, run](const int64_t& delta) { self->OnStep(run, delta); });
}

void Timer::TimerBase::OnStep(const std::shared_ptr<Run>& run, int64_t delta) {
  if (!run->active || run_ != run) return;
  // Subscribers may drop the last other reference while we publish.
  std::shared_ptr<TimerBase> self = shared_from_this();

  if (!run->begun) {
    if (!_isPaused) run->beginCounter += delta;
    if (run->beginCounter < delay_on_start_ticks_) return;
    run->begun = true;
    _timerStartedTick = 0;
    _subjectOnBegin.OnNext(self);
    return;
  }

  // The passed time is the clock's, plus this step's own length (the delta
  // without what a sync jumped, which the clock reading already holds).
  // A frame longer than the loop's longest step (the client resumed after a
  // pause, a long hitch) counts for no more than that step: its whole length
  // is in the clock reading already, and counting it twice would end a
  // countdown that much too early.
  const int64_t longestStep = Zov::Number::RoundToInt64(Engine::FrameLoop::Main().Time().maximumDeltaTime * static_cast<double>(kTicksPerSecond));
  const int64_t stepLength = std::min(delta - Timer::StepSyncJump(), std::max<int64_t>(longestStep, 0));
  passed_ticks_ = Zov::Number::Add(Zov::Number::Subtract(Timer::SynchronizedTick(), started_tick_),
                                   _isPaused ? 0 : stepLength);
  if (passed_ticks_ >= duration_ticks_) {
    if (is_loop_ && duration_ticks_ > 0) {
      // Each period counts from its own start and begins (after the delay) anew.
      started_tick_ = Zov::Number::Add(started_tick_, duration_ticks_);
      run->begun = false;
      run->beginCounter = 0;
      run->lastEverySecond.reset();
      return;
    }
    _subjectOnEnd.OnNext(self);
    // An end subscriber may have started a new run or disposed the timer.
    if (run_ == run) {
      EndRun();
      Timer::RemoveReferences(this);
    }
    return;
  }

  _subjectOnUpdate.OnNext(self);
  if (!run->active) return;
  const double now = Engine::FrameLoop::Main().Time().realtimeSinceStartup;
  if (run->lastEverySecond.has_value() && now - *run->lastEverySecond < 1.0 - kPaceEpsilon) return;
  run->lastEverySecond = now;
  _subjectOnEverySecond.OnNext(self);
}

void Timer::TimerBase::EndRun() {
  if (run_) {
    run_->active = false;
    run_.reset();
  }
  Rx::Disposable cancelable = std::exchange(_cancelable, Rx::Disposable());
  cancelable.Dispose();
}

void Timer::TimerBase::Cancel() { EndRun(); }

void Timer::TimerBase::Stop() {
  if (is_disposed_) return;
  std::shared_ptr<TimerBase> self = shared_from_this();
  _subjectOnCanceled.OnNext(self);
  Dispose();
}

void Timer::TimerBase::End() {
  if (is_disposed_) return;
  std::shared_ptr<TimerBase> self = shared_from_this();
  _subjectOnEnd.OnNext(self);
  Dispose();
}

void Timer::TimerBase::Pause(bool isPause) {
  if (is_disposed_) return;
  _isPaused = isPause;
  _subjectOnPaused.OnNext(shared_from_this());
}

void Timer::TimerBase::Restart(int64_t duration, int64_t delay, bool isLoop) {
  if (is_disposed_) return;
  EndRun();
  started_tick_ = Timer::SynchronizedTick();
  duration_ticks_ = duration;
  delay_on_start_ticks_ = delay;
  is_loop_ = isLoop;
  Start();
}

void Timer::TimerBase::Set(int64_t start, int64_t end) {
  if (is_disposed_) return;
  started_tick_ = start;
  duration_ticks_ = Zov::Number::Subtract(end, start);
  passed_ticks_ = Zov::Number::Subtract(Timer::SynchronizedTick(), start);
}

void Timer::TimerBase::Dispose() {
  if (is_disposed_) return;
  Timer::RemoveReferences(this);
  _subjectOnBegin.Dispose();
  _subjectOnUpdate.Dispose();
  _subjectOnEverySecond.Dispose();
  _subjectOnEnd.Dispose();
  _subjectOnPaused.Dispose();
  _subjectOnCanceled.Dispose();
  is_disposed_ = true;
  EndRun();
}

}  // namespace Vantel::Utility
