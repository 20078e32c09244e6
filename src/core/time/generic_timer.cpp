#include "core/time/generic_timer.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"

namespace Zov {

std::vector<std::shared_ptr<TimerInstance>>& TimerInstance::TimerInstances() {
  // Timers and hooks have their own resets; here the registries are only forgotten.
  static Engine::ResettableStatic<std::vector<std::shared_ptr<TimerInstance>>, Engine::StaticLifetime::NeverEnds>
      instances("Zov.TimerInstance");
  return *instances;
}

void TimerInstance::Forget(const TimerInstance* instance) {
  std::erase_if(TimerInstances(), [instance](const auto& entry) { return entry.get() == instance; });
}

void TimerInstance::ReleaseAll() {
  // Each release takes its registry out of the list, so walk a copy.
  std::vector<std::shared_ptr<TimerInstance>> instances = TimerInstances();
  for (const auto& instance : instances) instance->Release();
  TimerInstances().clear();
}

size_t TimerInstance::InstanceCount() { return TimerInstances().size(); }

}  // namespace Zov
