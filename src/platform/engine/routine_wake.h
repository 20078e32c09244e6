#pragma once
// Waking a routine before its wait is over, from a callback that knows the
// routine has something to do now (a transfer that has just ended, say):
//
//   Engine::RoutineHandle self = co_await Engine::ThisRoutine{};
//   transfer->OnDone([self] { Engine::WakeRoutine(self); });
//   while (!transfer->done()) co_await Engine::WaitForNextFrame{};
//
// The woken routine runs at once, on the caller's stack, up to its next wait;
// the frame loop does not resume it again for the wait it left.
#include <coroutine>

#include "platform/engine/routine.h"

namespace Engine {

// Gives the running routine's handle without suspending it (empty for a
// routine the scheduler does not run).
struct ThisRoutine {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept;
  RoutineHandle await_resume() const noexcept { return handle; }
  RoutineHandle handle;
};

// Resumes the routine now when it is waiting (for any kind of wait). Does
// nothing for a routine that has ended, is running (a routine cannot wake
// itself), or whose owner is gone or inactive: the loop stops that one at
// its next walk, as it would have.
void WakeRoutine(RoutineHandle handle);

}  // namespace Engine
