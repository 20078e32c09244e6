#pragma once
// Streams driven by the main frame loop (`Engine::FrameLoop::Main()`): every
// run of a phase, frame counts and timers. Each subscription holds one loop
// callback while it lives and gives it back when disposed or ended.
#include <cstdint>

#include "platform/rx/observable.h"
#include "platform/rx/scheduler.h"
#include "platform/rx/unit.h"

namespace Rx {

// 0, 1, 2, ... on every run of the phase, from its next run after Subscribe
// (a subscription made during that phase starts in the next frame). Every
// fixed step counts as a run of the fixed phase.
Observable<int64_t> EveryUpdate();
Observable<int64_t> EveryFixedUpdate();
Observable<int64_t> EveryLateUpdate();
Observable<int64_t> EveryEndOfFrame();

// One value, in the given phase of the frame after the one subscribed in,
// then the end.
Observable<Unit> NextFrame(FrameCountType type = FrameCountType::Update);

// 0 in the given phase of frame f + `dueFrames` (f: the frame subscribed in;
// a phase already past in f waits for the next frame), then the end.
Observable<int64_t> TimerFrame(int dueFrames, FrameCountType type = FrameCountType::Update);
// 0, 1, 2, ... every `periodFrames` frames (at least 1), the first in frame
// f + `periodFrames`.
Observable<int64_t> IntervalFrame(int periodFrames, FrameCountType type = FrameCountType::Update);

// 0 at the first run of the scheduler's phase at which `dueSeconds` have
// passed on its clock since Subscribe (never during Subscribe), then the end.
Observable<int64_t> Timer(double dueSeconds, Scheduler scheduler = Scheduler::MainThread);
// 0 after `dueSeconds`, then 1, 2, ... every `periodSeconds`. At most one
// value per run of the phase: periods missed by a long frame are dropped and
// the schedule keeps its phase. A period of 0 or less fires on every run.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds, Scheduler scheduler = Scheduler::MainThread);
// Timer(periodSeconds, periodSeconds, scheduler).
Observable<int64_t> Interval(double periodSeconds, Scheduler scheduler = Scheduler::MainThread);

}  // namespace Rx
