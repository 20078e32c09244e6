#pragma once
// Fixed mappings between the game's enumerations: a task, module or turret
// type to the key of its countdown in the task-timer registry, a resource
// type to the ability target of its bonus, and the work bench's two timers.
#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"

namespace Zov {

class TaskTypeExtension {
 public:
  static TaskTimer::Key TimerKey(Data::ETaskType taskType, Data::EModuleType moduleType);
};

class ModuleTypeExtension {
 public:
  static TaskTimer::Key TimerKey(Data::EModuleType moduleType);
};

class TurretTypeExtension {
 public:
  static TaskTimer::Key TimerKey(Data::eTurret_Type turretType);
};

namespace Utility::Convert {
class Enum {
 public:
  static Data::Ability::Target ToAbilityTarget(Data::EResourceType resourceType);
};
}  // namespace Utility::Convert

// The work bench's two timers in the task-timer registry; the work-bench data
// itself is not read (it only selects the operation).
class WorkBenchDataExtension {
 public:
  template <class WorkBenchData>
  static Vantel::Utility::ITimerPtr MU1Timer(const WorkBenchData& /*data*/) {
    return TaskTimer::Instance()->Get(TaskTimer::Key::WorkBench_1);
  }
  template <class WorkBenchData>
  static Vantel::Utility::ITimerPtr MU2Timer(const WorkBenchData& /*data*/) {
    return TaskTimer::Instance()->Get(TaskTimer::Key::WorkBench_2);
  }
};

}  // namespace Zov
