#pragma once
// The task targets: a running task bound to its module, with its times and
// its countdown in the task-timer registry; one class per task type with a
// container; the two work-bench slots; and the notices of created and ended
// tasks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/util/game/game_enums.h"
#include "data/records/task_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"

namespace Zov {
enum class TaskTimerKey : int32_t;
}  // namespace Zov

namespace Zov::Data::Target {

class ModuleData;

// A running task.
class DataTaskBase : public virtual ITargetData<> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataTaskBase";
  DataTaskBase();
  virtual ~DataTaskBase();

  // Start, current end (moved to now by an early completion) and the end
  // before any speed-up, as dates and as ticks.
  Engine::DateTime time_start;
  Engine::DateTime time_end;
  Engine::DateTime time_origin_end;
  int64_t StartTicks = 0;
  int64_t EndTicks = 0;
  int64_t OriginEndTicks = 0;
  // The guild help request made for the task; 0 for none.
  int64_t support_id = 0;

  // The record last applied; binding it finds the task's module and key.
  const std::shared_ptr<Source::Packet::TaskBase>& TaskBase() const { return _taskBase; }
  virtual void SetTaskBase(const std::shared_ptr<Source::Packet::TaskBase>& record);
  const std::shared_ptr<Source::Packet::TaskBase>& Record() const { return _taskBase; }
  // The registered countdown under the task's key, or null.
  virtual Vantel::Utility::ITimerPtr TaskTimer();

  std::string TaskId() const { return _taskBase ? _taskBase->task_id : std::string(); }
  ETaskType TaskType() const { return _taskType; }
  const std::shared_ptr<ModuleData>& BindModuleData() const { return _bindModuleData; }
  // The bound module's id and type (empty text and none without a module).
  std::string BindModuleId() const;
  EModuleType BindModuleType() const;
  TaskTimerKey TimerKey() const { return _timerKey; }

  // The start lies after 1970-01-01 00:00:00 UTC.
  bool IsStarted() const;
  // Started, and the game clock is past the task's end.
  bool IsCompleted() const;
  // Marks the task done now: its end becomes now and its countdown ends. The
  // completion stands until the next record of the task.
  void SetIsCompleted(bool completed);
  bool HasSupportId() const { return support_id > 0; }
  // The kinds guild members can help with: upgrade, repair, crafting, research.
  bool IsGuildSupportType() const;
  // The progress of a display from StartTicks to OriginEndTicks: the time
  // removed by speed-ups counts as done. Clamped to that span.
  int64_t ProgressTicks();
  // Ends the task's client state: notification cancelled, record dropped,
  // owned subscription disposed.
  virtual void Clear();
  // Forgets the completion calls on their way (the store is reset: their
  // answers may never come, and must not hold back the next session's).
  static void ForgetCompletionsInFlight();

 protected:
  // Dates and ticks from the record's epoch seconds.
  void SetTimesFromRecord();
  // Sends a completion call unless one for this task is still on its way.
  // `done` is run on the call's answer; dropped unrun (the call was never
  // queued or was thrown away), it frees the task for another call as well.
  using CompletionSend = std::function<void(std::function<void()> done)>;
  void SendCompletionOnce(const CompletionSend& send);

  std::shared_ptr<Source::Packet::TaskBase> _taskBase;
  Rx::Disposable _cancelableTask;
  ETaskType _taskType = ETaskType::none;
  std::shared_ptr<ModuleData> _bindModuleData;
  TaskTimerKey _timerKey{};
  bool _completedEarly = false;
};

class DataTask : public DataTaskBase {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataTask";
  // The registered countdown; made from the record when there is none, unless
  // the task was completed early.
  Vantel::Utility::ITimerPtr TaskTimer() override;
  // Sets the times from the record and adds or re-sets the countdown; null
  // without a record or a key.
  Vantel::Utility::ITimerPtr CreateTaskTimer();
  // The same; false when the registry already held a countdown under the key.
  bool CreateTaskTimer(Vantel::Utility::ITimerPtr& timer);
  virtual bool IsAutoComplete() const { return true; }
  // Applies a record; the live countdown, or null (none, or an auto-completing
  // task whose end has passed, whose countdown is ended).
  Vantel::Utility::ITimerPtr Update(const std::shared_ptr<Source::Packet::TaskBase>& record);
  // Also cancels the countdown.
  void Clear() override;

 protected:
  // The end-of-task notification of the key, with the kind's texts.
  void RegisterNotification(int32_t title, int32_t message, const std::string& tag, const std::string& name,
                            int shortcutId);
};

class build_shipTask : public DataTask, public ITargetData<Source::Packet::build_shipTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.build_shipTask";
  ~build_shipTask() override;
  int32_t unit_key = 0;
  int32_t unit_count = 0;
  int64_t mid_start_time = 0;
  int64_t mid_end_time = 0;
  bool IsAutoComplete() const override { return false; }
  bool IsMiddleComplete() const;
  bool UpdateBy(const std::shared_ptr<Source::Packet::build_shipTaskNet>& source) override;

 private:
  Vantel::Utility::ITimerPtr _midTimer;
  Rx::CompositeDisposable _midSubscriptions;
};

class upgrade_shipTask : public DataTask, public ITargetData<Source::Packet::upgrade_shipTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.upgrade_shipTask";
  int32_t unit_key = 0;
  int32_t unit_count = 0;
  int32_t upgrade_unit_key = 0;
  bool IsAutoComplete() const override { return false; }
  bool UpdateBy(const std::shared_ptr<Source::Packet::upgrade_shipTaskNet>& source) override;
};

class repair_shipTask : public DataTask, public ITargetData<Source::Packet::repair_shipTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.repair_shipTask";
  Zov::X::Dict<int32_t> repair_ship;
  bool UpdateBy(const std::shared_ptr<Source::Packet::repair_shipTaskNet>& source) override;
};

class manufactureTask : public DataTask, public ITargetData<Source::Packet::manufactureTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.manufactureTask";
  int32_t item_key = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::manufactureTaskNet>& source) override;
};

class craftingTask : public DataTask, public ITargetData<Source::Packet::craftingTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.craftingTask";
  int32_t item_key = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::craftingTaskNet>& source) override;
};

class tech_researchTask : public DataTask, public ITargetData<Source::Packet::tech_researchTaskNet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.tech_researchTask";
  int32_t research_key = 0;
  // The countdown the last record gave.
  Vantel::Utility::ITimerPtr timer;
  bool UpdateBy(const std::shared_ptr<Source::Packet::tech_researchTaskNet>& source) override;
};

// One work-bench slot (module construction, upgrade or removal): MU1 the
// free slot, MU2 the slot paid for until its paid end time.
class WorkBenchSlotTask : public DataTaskBase, public ITargetData<Source::Packet::workslotTasknet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.WorkBenchSlotTask";
  enum class Pay : int32_t { None = 0, Free = 1, Pay = 2 };
  ~WorkBenchSlotTask() override;
  int32_t SlotIndex = -1;
  Pay PayType = Pay::None;
  // The end of the paid period.
  Engine::DateTime ActivateEndTime;

  void SetTaskBase(const std::shared_ptr<Source::Packet::TaskBase>& record) override;
  void Clear() override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) override;
  // A module is bound.
  bool IsWorking() const { return !BindModuleId().empty(); }
  bool IsAvailable() const;
  bool IsEmpty() const { return !IsWorking() && IsAvailable(); }
  bool IsNeedPaid() const { return PayType == Pay::Pay; }
  // Whole seconds to the paid end (halves to even); negative once it passed.
  int64_t PaidRemainSeconds() const;
  // An upgrade whose remaining time is within the free construction time.
  bool IsFreeTime() const;

 private:
  Rx::Disposable _cancelable;
  // The slot's own countdown and the paid period's, as this slot last set them.
  std::weak_ptr<Vantel::Utility::ITimer> _setTimer;
  std::weak_ptr<Vantel::Utility::ITimer> _paidTimer;
};

// The two work-bench slots, read as MU1 and MU2.
class WorkBenchData : public ITargetData<Source::Packet::workbenchnet, Source::Packet::workslotTasknet> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.WorkBenchData";
  std::shared_ptr<WorkBenchSlotTask> MU1 = std::make_shared<WorkBenchSlotTask>();
  std::shared_ptr<WorkBenchSlotTask> MU2 = std::make_shared<WorkBenchSlotTask>();
  std::vector<std::shared_ptr<WorkBenchSlotTask>> WorkBenchSlotDatas() const { return {MU1, MU2}; }

  // Both slots.
  bool UpdateBy(const std::shared_ptr<Source::Packet::workbenchnet>& source) override;
  // workbench_type 0 updates MU1, 1 MU2, anything else nothing.
  bool UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) override;
  int32_t AvailableSlotCount() const;
  int32_t EmptySlotCount() const;
  // The first slot bound to the module (and running a task of the type), or null.
  std::shared_ptr<WorkBenchSlotTask> GetSlot(const std::string& moduleId) const;
  std::shared_ptr<WorkBenchSlotTask> GetSlot(const std::string& moduleId, ETaskType type) const;
};

class TaskCreateNotify : public RecordKeeper<Source::Packet::OnTaskCreateNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TaskCreateNotify";
  // Refreshes the guild help list while the player can ask for help.
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnTaskCreateNotify>& source) override;
  // The task of the last notice (null before one).
  std::shared_ptr<Source::Packet::TaskBase> taskData() const;
};

class TaskDestroyNotify : public RecordKeeper<Source::Packet::OnTaskDestroyNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TaskDestroyNotify";
  // A notice without a task changes nothing.
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnTaskDestroyNotify>& source) override {
    if (!source || !source->taskData) return false;
    return KeepsLast<Source::Packet::OnTaskDestroyNotify>::UpdateBy(source);
  }
  // The task and why it ended, of the last notice (null and Completed before one).
  std::shared_ptr<Source::Packet::TaskBase> taskData() const;
  Source::Packet::OnTaskDestroyNotify::Reason reason() const;
};

}  // namespace Zov::Data::Target
