#include "data/store/signal_targets.h"

#include <stdexcept>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "data/store/store_calls.h"

namespace Zov::Data::Target {

OnRefreshTime::~OnRefreshTime() { _disposableRefreshTime.Dispose(); }

bool OnRefreshTime::UpdateBy(const std::shared_ptr<Data::Source::Packet::RefreshTime>& source) {
  using Vantel::Utility::Timer;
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
  if (nowTicks >= refreshTicks) {
    timers->Cancel(TaskTimer::Key::RefreshTime);
    return true;
  }
  Vantel::Utility::ITimerPtr timer = timers->AddOrSet(TaskTimer::Key::RefreshTime, refreshTicks - nowTicks);
  if (timer) {
    _disposableRefreshTime = timer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) {
      if (const auto& send = Calls().RefreshGetTime) send();
    });
  }
  return false;
}

}  // namespace Zov::Data::Target
