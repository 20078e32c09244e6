#include "data/state/base/countdown_setters.h"

#include <map>

#include "core/time/task_timer.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Data::Target {

namespace {

// Never destroyed: targets held by other statics cancel their countdowns from
// their destructors while the program ends, after a plain static map would be
// gone. Fresh at every static reset, so no setter of an earlier test lingers.
std::map<TaskTimerKey, const void*>& LastCountdownSetters() {
  static Engine::ResettableStatic<std::map<TaskTimerKey, const void*>, Engine::StaticLifetime::NeverEnds> setters(
      "Zov.Data.Target.CountdownSetters");
  return *setters;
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
