#include "data/state/base/countdown_setters.h"

#include <map>

#include "core/time/task_timer.h"

namespace Zov::Data::Target {

namespace {

std::map<TaskTimerKey, const void*>& LastCountdownSetters() {
  static std::map<TaskTimerKey, const void*> setters;
  return setters;
}

}  // namespace

void NoteCountdownSetter(TaskTimerKey key, const void* owner) { LastCountdownSetters()[key] = owner; }

void CancelCountdownIfStillOurs(TaskTimerKey key, const void* owner,
                                const std::weak_ptr<Vantel::Utility::ITimer>& ours) {
  auto& setters = LastCountdownSetters();
  const auto setter = setters.find(key);
  if (setter == setters.end() || setter->second != owner) return;
  setters.erase(setter);
  const auto timer = ours.lock();
  if (!timer || TimerInstance::InstanceCount() == 0) return;
  auto registry = TaskTimer::Instance();
  if (registry->Get(key) == timer) registry->Cancel(key);
}

}  // namespace Zov::Data::Target
