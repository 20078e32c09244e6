/*
 * Handles the two signals that lead to a server request: a refresh time, which may start a timer,
 * and the answer to a socket login. Both requests go out through the slots of Calls().
 */
#include "data/store/signal_targets.h"

#include <stdexcept>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/store_calls.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

// The timer belongs to the task timer and can outlive this target; its end must not call through a
// subscription left behind.
OnRefreshTime::~OnRefreshTime() { _disposableRefreshTime.Dispose(); }

bool OnRefreshTime::UpdateBy(const std::shared_ptr<Data::Source::Packet::RefreshTime>& source) {
  using Vantel::Utility::Timer;
  // Dropped before the new time is read, so a time that is no date also ends the earlier
  // subscription.
  _disposableRefreshTime.Dispose();
  _disposableRefreshTime = Rx::Disposable();

  int64_t refreshTicks = 0;
  try {
    RefreshTime = Timer::ToEpochFromSeconds(source->next_refresh_time);
    refreshTicks = Timer::SecondsToTick(source->next_refresh_time);
  } catch (const std::out_of_range&) {
    // A time outside the range of dates schedules nothing.
    Debug::LogErrorFormat("OnRefreshTime: next_refresh_time {0} is not a date", source->next_refresh_time);
    return false;
  }

  const int64_t nowTicks = Timer::SynchronizedTick();
  auto timers = TaskTimer::Instance();
  // An equal time counts as come. At tick 1000, a refresh at 1000 cancels the timer and answers
  // true; one at 1600 sets it for 600 ticks.
  if (nowTicks >= refreshTicks) {
    timers->Cancel(TaskTimer::Key::RefreshTime);
    return true;
  }
  Vantel::Utility::ITimerPtr timer = timers->AddOrSet(TaskTimer::Key::RefreshTime, refreshTicks - nowTicks);
  if (timer) {
    _disposableRefreshTime = timer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) {
      ZOV_CALL_SEAM(Calls().RefreshGetTime);
    });
  }
  return false;
}

bool OnSocketLogIn::UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::RESPONSE_LOGIN>& source) {
  // A null record counts as a failed login.
  Result = source && source->result;
  const auto station = Manager::Common::Station();
  const bool unplaced = !station || station->location == std::vector<int32_t>{0, 0};
  if (Result && unplaced) ZOV_CALL_SEAM(Calls().GetStationLocation);
  // Failures are announced too, so listeners must read Result.
  return true;
}

}  // namespace Zov::Data::Target
