#pragma once
// The task targets: a running task with its bound module and countdown; one
// class per task type with a container; the two work-bench slots; and the
// notices of created and ended tasks.
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/util/game/game_enums.h"
#include "data/records/task_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

// A running task.
class DataTaskBase : public virtual ITargetData<> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataTaskBase";
  virtual ~DataTaskBase();

  const std::shared_ptr<Source::Packet::TaskBase>& Record() const { return _record; }
  // The record's task id; the empty text without a record.
  std::string TaskId() const { return _record ? _record->task_id : std::string(); }
  ETaskType TaskType() const { return _record ? _record->TaskType() : ETaskType::none; }
  // The module the task runs in (empty text when none) and its type.
  virtual std::string BindModuleId() const { return _record ? _record->owner_module_id : std::string(); }
  EModuleType BindModuleType() const;
  // The countdown to the task's end (null without a record).
  const Vantel::Utility::ITimerPtr& TaskTimer() const { return _taskTimer; }
  // Started: the record's start lies after 1970-01-01 00:00:00 UTC.
  bool IsStarted() const { return _record && _record->time_start > 0; }
  // Started, and the game clock is past the task's end.
  bool IsCompleted() const;
  // Marks the task done now: its end becomes now and the countdown ends.
  void SetIsCompleted(bool completed);
  // Drops the record and ends the countdown's subscription.
  virtual void Clear();

 protected:
  // Keeps the record and restarts the countdown from its times.
  void Apply(const std::shared_ptr<Source::Packet::TaskBase>& record);
  virtual void OnCountdownEnded() {}

  std::shared_ptr<Source::Packet::TaskBase> _record;
  Vantel::Utility::ITimerPtr _taskTimer;
};

class DataTask : public DataTaskBase {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataTask";
  // Also cancels the countdown.
  void Clear() override;
};

#define ZOV_TASK_TARGET(Name, RecordType)                                                    \
  class Name : public DataTask, public ITargetData<Source::Packet::RecordType> {              \
   public:                                                                                  \
    static constexpr const char* FullName = "Zov.Data.Target." #Name;                       \
    bool UpdateBy(const std::shared_ptr<Source::Packet::RecordType>& source) override {     \
      Apply(source);                                                                        \
      return true;                                                                          \
    }                                                                                       \
  };

ZOV_TASK_TARGET(build_shipTask, build_shipTaskNet)
ZOV_TASK_TARGET(repair_shipTask, repair_shipTaskNet)
ZOV_TASK_TARGET(manufactureTask, manufactureTaskNet)
ZOV_TASK_TARGET(craftingTask, craftingTaskNet)
ZOV_TASK_TARGET(tech_researchTask, tech_researchTaskNet)
ZOV_TASK_TARGET(upgrade_shipTask, upgrade_shipTaskNet)

#undef ZOV_TASK_TARGET

// One work-bench slot (module construction, upgrade or removal). When its
// countdown ends it re-announces the work benches.
class WorkBenchSlotTask : public DataTaskBase {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.WorkBenchSlotTask";
  std::string BindModuleId() const override;
  void Set(const Source::Packet::workslotTasknet& slot);

 protected:
  void OnCountdownEnded() override;
};

// The two work-bench slots, read as MU1 and MU2.
class WorkBenchData : public ITargetData<Source::Packet::workbenchnet, Source::Packet::workslotTasknet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.WorkBenchData";
  std::shared_ptr<WorkBenchSlotTask> MU1 = std::make_shared<WorkBenchSlotTask>();
  std::shared_ptr<WorkBenchSlotTask> MU2 = std::make_shared<WorkBenchSlotTask>();

  // Both slots.
  bool UpdateBy(const std::shared_ptr<Source::Packet::workbenchnet>& source) override;
  // The slot of the same task id, else the first free slot.
  bool UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) override;
  // The first slot bound to the module, or null.
  std::shared_ptr<WorkBenchSlotTask> GetSlot(const std::string& moduleId) const;
};

class TaskCreateNotify : public RecordKeeper<Source::Packet::OnTaskCreateNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TaskCreateNotify";
};

class TaskDestroyNotify : public RecordKeeper<Source::Packet::OnTaskDestroyNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TaskDestroyNotify";
  // A notice without a task changes nothing.
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnTaskDestroyNotify>& source) override {
    if (!source->taskData) return false;
    return KeepsLast<Source::Packet::OnTaskDestroyNotify>::UpdateBy(source);
  }
};

}  // namespace Zov::Data::Target
