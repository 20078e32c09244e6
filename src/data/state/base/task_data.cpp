#include "data/state/base/task_data.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/game/type_extensions.h"
#include "data/state/base/countdown_setters.h"
#include "data/state/base/module_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/signal_records.h"
#include "data/state/server_time.h"
#include "data/state/state_seams.h"
#include "data/records/resource_type.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Key = TaskTimerKey;

namespace {

constexpr int64_t kTicksPerSecond = Engine::TimeSpan::TicksPerSecond;

bool IsRealTimer(const ITimerPtr& timer) { return timer && timer != Timer::NullTimerInstance(); }

// The task ids whose completion call has been sent and not yet answered, each
// with the number of its sending. Kept by id, not by target, so a task
// registered again does not send a second one.
std::map<std::string, uint64_t>& CompletionsInFlight() {
  static Engine::ResettableStatic<std::map<std::string, uint64_t>> inFlight(
      "Zov.Data.Target.DataTaskBase.CompletionsInFlight");
  return *inFlight;
}

// Frees a task id for another completion call once its call is answered, or
// when the call is dropped without an answer (never queued, or thrown away
// with the send queue): otherwise the task would never ask again. A sending
// that a store reset forgot frees nothing of a later one.
class CompletionRelease {
 public:
  CompletionRelease(std::string id, uint64_t sending) : _id(std::move(id)), _sending(sending) {}
  CompletionRelease(const CompletionRelease&) = delete;
  CompletionRelease& operator=(const CompletionRelease&) = delete;
  ~CompletionRelease() { Release(); }
  void Release() {
    if (_released) return;
    _released = true;
    auto& inFlight = CompletionsInFlight();
    if (auto found = inFlight.find(_id); found != inFlight.end() && found->second == _sending) inFlight.erase(found);
  }

 private:
  std::string _id;
  uint64_t _sending;
  bool _released = false;
};

// Every tag in the text becomes the hole {0}'s number, then the name fills it.
std::string FillName(std::string text, const std::string& tag, const std::string& name) {
  if (tag.empty()) return text;
  // A named text, not a literal: g++ 12 warns falsely (-Wrestrict) on a
  // literal replacing part of a string in an optimised build.
  static const std::string kHole = "0";
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) text.replace(at, tag.size(), kHole);
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, 3, "{0}") == 0) {
      out += name;
      at += 3;
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string ShipName(int32_t unitKey) {
  const auto* row = Table::Manager::unit_ship.GetItem(unitKey);
  return row ? Extension::ToLocalize(row->NAME_) : std::string();
}

std::string ResearchName(int32_t researchKey) {
  const auto* row = Table::Manager::skill_lab.GetItem(researchKey);
  return row ? ResearchFullName(*row) : std::string();
}

int ShipFactoryShortcut(EModuleType type) {
  if (type >= EModuleType::shipfactory_1 && type <= EModuleType::shipfactory_4) {
    return static_cast<int>(type) + 2000092;
  }
  return -1;
}

// A task record's own times, checked before any of the record is applied.
void CheckTaskTimes(const Source::Packet::TaskBase& record) {
  CheckServerTimes({{"time_start", record.time_start},
                    {"time_end", record.time_end},
                    {"origin_end_time", record.origin_end_time}});
}

}  // namespace

// ---- the base ---------------------------------------------------------------------

DataTaskBase::DataTaskBase() : _timerKey(Key::None) {}

// A task's countdown is not its target's: it runs on in the registry when a
// store reset drops the target (the next login's record re-sets it on the
// same object), and ends only when the registries are released. Only the
// target's own subscriptions end with it.
DataTaskBase::~DataTaskBase() { _cancelableTask.Dispose(); }

void DataTaskBase::SetTaskBase(const std::shared_ptr<Source::Packet::TaskBase>& record) {
  _taskBase = record;
  _completedEarly = false;
  if (record) {
    _taskType = record->TaskType();
    _bindModuleData = ZOV_CALL_SEAM(StateSeamsOf().GetModule, record->owner_module_id);
  } else {
    _taskType = ETaskType::none;
    _bindModuleData = nullptr;
  }
  _timerKey = _bindModuleData ? TaskTypeExtension::TimerKey(_taskType, _bindModuleData->ModuleType()) : Key::None;
}

ITimerPtr DataTaskBase::TaskTimer() {
  if (_timerKey == Key::None) return nullptr;
  return TaskTimer::Instance()->Get(_timerKey);
}

std::string DataTaskBase::BindModuleId() const { return _bindModuleData ? _bindModuleData->ModuleId() : std::string(); }

EModuleType DataTaskBase::BindModuleType() const {
  return _bindModuleData ? _bindModuleData->ModuleType() : EModuleType::none;
}

bool DataTaskBase::IsStarted() const { return time_start > Timer::Epoch; }

// An early completion holds at once, before the clock has moved past the end
// it set.
bool DataTaskBase::IsCompleted() const { return _completedEarly || (IsStarted() && Timer::Now() > time_end); }

void DataTaskBase::SetIsCompleted(bool completed) {
  if (!completed) return;
  time_end = Timer::Now();
  // The completion stands: the countdown is not made again from the record,
  // which still carries the old end.
  _completedEarly = true;
  if (ITimerPtr timer = TaskTimer()) timer->End();
}

bool DataTaskBase::IsGuildSupportType() const {
  switch (_taskType) {
    case ETaskType::upgrade:
    case ETaskType::repair_ship:
    case ETaskType::crafting:
    case ETaskType::tech_research: return true;
    default: return false;
  }
}

int64_t DataTaskBase::ProgressTicks() {
  const ITimerPtr timer = TaskTimer();
  const int64_t passed = timer ? timer->PassedTicks() : 0;
  const int64_t value = StartTicks + (OriginEndTicks - EndTicks) + passed;
  return std::clamp(value, StartTicks, std::max(StartTicks, OriginEndTicks));
}

void DataTaskBase::SetTimesFromRecord() {
  if (!_taskBase) return;
  time_start = ServerDate("time_start", _taskBase->time_start);
  time_end = ServerDate("time_end", _taskBase->time_end);
  time_origin_end = ServerDate("origin_end_time", _taskBase->origin_end_time);
  StartTicks = _taskBase->time_start * kTicksPerSecond;
  EndTicks = _taskBase->time_end * kTicksPerSecond;
  OriginEndTicks = _taskBase->origin_end_time * kTicksPerSecond;
}

void DataTaskBase::SendCompletionOnce(const CompletionSend& send) {
  const std::string id = TaskId();
  if (id.empty() || CompletionsInFlight().contains(id)) return;
  static uint64_t sendings = 0;
  const uint64_t sending = ++sendings;
  CompletionsInFlight()[id] = sending;
  auto release = std::make_shared<CompletionRelease>(id, sending);
  send([release] { release->Release(); });
}

void DataTaskBase::ForgetCompletionsInFlight() { CompletionsInFlight().clear(); }

void DataTaskBase::Clear() {
  if (_timerKey != Key::None) TaskTimer::Instance()->CancelNotification(_timerKey);
  SetTaskBase(nullptr);
  _cancelableTask.Dispose();
  _cancelableTask = Rx::Disposable();
}

// ---- tasks with a container ---------------------------------------------------------

ITimerPtr DataTask::TaskTimer() {
  if (_timerKey == Key::None) return nullptr;
  if (ITimerPtr present = TaskTimer::Instance()->Get(_timerKey)) return present;
  if (_completedEarly) return nullptr;
  return CreateTaskTimer();
}

ITimerPtr DataTask::CreateTaskTimer() {
  ITimerPtr timer;
  CreateTaskTimer(timer);
  return timer;
}

bool DataTask::CreateTaskTimer(ITimerPtr& timer) {
  timer = nullptr;
  if (!_taskBase || _timerKey == Key::None) return false;
  SetTimesFromRecord();
  auto registry = TaskTimer::Instance();
  const bool added = registry->Get(_timerKey) == nullptr;
  timer = registry->AddOrSet(_timerKey, StartTicks, EndTicks);
  return added;
}

ITimerPtr DataTask::Update(const std::shared_ptr<Source::Packet::TaskBase>& record) {
  if (!record) {
    Clear();
    return nullptr;
  }
  SetTaskBase(record);
  ITimerPtr timer = CreateTaskTimer();
  if (_bindModuleData) {
    support_id = record->support_id;
    if (!(IsCompleted() && IsAutoComplete())) return timer;
  }
  if (timer) timer->End();
  return nullptr;
}

void DataTask::Clear() {
  if (_timerKey != Key::None) TaskTimer::Instance()->Cancel(_timerKey);
  DataTaskBase::Clear();
}

void DataTask::RegisterNotification(int32_t title, int32_t message, const std::string& tag, const std::string& name,
                                    int shortcutId) {
  if (_timerKey == Key::None) return;
  TaskTimer::Instance()->RegisterNotification(_timerKey, Extension::ToLocalize(title),
                                              FillName(Extension::ToLocalize(message), tag, name), shortcutId);
}

build_shipTask::~build_shipTask() {
  _midSubscriptions.Dispose();
  if (_midTimer) _midTimer->Dispose();
}

bool build_shipTask::IsMiddleComplete() const {
  return IsStarted() && Timer::Now() > Timer::ToEpochFromSeconds(mid_end_time);
}

bool build_shipTask::UpdateBy(const std::shared_ptr<Source::Packet::build_shipTaskNet>& source) {
  CheckTaskTimes(*source);
  CheckServerTimes({{"mid_start_time", source->mid_start_time}, {"mid_end_time", source->mid_end_time}});
  const bool hadWatch = static_cast<bool>(_cancelableTask);
  _cancelableTask.Dispose();
  _cancelableTask = Rx::Disposable();
  unit_key = source->unit_key;
  unit_count = source->unit_count;
  if (Update(source) && !hadWatch) {
    RegisterNotification(300358, 300372, "@param/ship_name", ShipName(unit_key), ShipFactoryShortcut(BindModuleType()));
  }
  if (_midTimer) _midTimer->Dispose();
  mid_start_time = source->mid_start_time;
  mid_end_time = source->mid_end_time;
  _midTimer = Timer::CreateFromSeconds(mid_start_time, mid_end_time, int64_t{0});
  _midTimer->Start();
  _midSubscriptions.Clear();
  if (IsRealTimer(_midTimer)) {
    _midTimer->ObservableOnEnd()
        .Delay(0.1)
        .Subscribe([this](const ITimerPtr&) {
          if (_bindModuleData) ZOV_CALL_SEAM(StateSeamsOf().RefreshLobbyModule, _bindModuleData);
        })
        .AddTo(_midSubscriptions);
  }
  return true;
}

bool upgrade_shipTask::UpdateBy(const std::shared_ptr<Source::Packet::upgrade_shipTaskNet>& source) {
  CheckTaskTimes(*source);
  unit_key = source->unit_key;
  unit_count = source->unit_count;
  upgrade_unit_key = source->upgrade_unit_key;
  if (Update(source) && !_cancelableTask) {
    RegisterNotification(300358, 300372, "@param/ship_name", ShipName(unit_key), ShipFactoryShortcut(BindModuleType()));
  }
  return true;
}

bool repair_shipTask::UpdateBy(const std::shared_ptr<Source::Packet::repair_shipTaskNet>& source) {
  CheckTaskTimes(*source);
  const bool hadWatch = static_cast<bool>(_cancelableTask);
  _cancelableTask.Dispose();
  _cancelableTask = Rx::Disposable();
  repair_ship = source->repair_ship;
  const ITimerPtr timer = Update(source);
  const std::string taskId = source->task_id;
  auto complete = [this, taskId](bool delayedLock) {
    SendCompletionOnce([taskId, delayedLock](std::function<void()> done) {
      ZOV_CALL_SEAM(StateSeamsOf().ShipRepairComplete, taskId, delayedLock, std::move(done));
    });
  };
  if (IsCompleted()) {
    complete(true);
  } else if (IsRealTimer(timer)) {
    // The null timer's end fires at once: it is no end of this repair.
    if (!hadWatch) RegisterNotification(300364, 300378, "", "", 2000105);
    _cancelableTask = timer->ObservableOnEnd().Delay(1.0).Subscribe(
        [complete](const ITimerPtr&) { complete(false); });
  }
  return true;
}

bool manufactureTask::UpdateBy(const std::shared_ptr<Source::Packet::manufactureTaskNet>& source) {
  CheckTaskTimes(*source);
  item_key = source->item_key;
  if (Update(source) && !_cancelableTask) RegisterNotification(300361, 300375, "", "", 2000110);
  return true;
}

bool craftingTask::UpdateBy(const std::shared_ptr<Source::Packet::craftingTaskNet>& source) {
  CheckTaskTimes(*source);
  item_key = source->item_key;
  if (Update(source)) RegisterNotification(300360, 300374, "", "", 2000106);
  return true;
}

bool tech_researchTask::UpdateBy(const std::shared_ptr<Source::Packet::tech_researchTaskNet>& source) {
  CheckTaskTimes(*source);
  const bool hadWatch = static_cast<bool>(_cancelableTask);
  _cancelableTask.Dispose();
  _cancelableTask = Rx::Disposable();
  research_key = source->research_key;
  timer = Update(source);
  const std::string taskId = source->task_id;
  const std::string taskType = source->task_type;
  auto complete = [this, taskId, taskType](bool delayedLock) {
    SendCompletionOnce([taskId, taskType, delayedLock](std::function<void()> done) {
      ZOV_CALL_SEAM(StateSeamsOf().LaboratoryCompleteResearch, taskId, taskType, delayedLock, std::move(done));
    });
  };
  if (IsCompleted()) {
    complete(true);
    return true;
  }
  if (!timer) return true;
  // A span that ends before it starts gets the shared null timer: nothing to
  // notify, and its end fires at once, so it is no end of this research. The
  // research is still the one running for the tree.
  if (IsRealTimer(timer)) {
    if (!hadWatch) RegisterNotification(300359, 300373, "@param/reserch_name", ResearchName(research_key), 2000109);
    _cancelableTask = timer->ObservableOnEnd().Delay(1.0).Subscribe([complete](const ITimerPtr&) { complete(false); });
  }
  auto researching = std::make_shared<Source::Packet::UpdateResearch>();
  const auto technology = ZOV_CALL_SEAM(StateSeamsOf().Technology);
  researching->state = technology && technology->Researchings.contains(research_key)
                           ? Source::Packet::UpdateResearch::State::Update
                           : Source::Packet::UpdateResearch::State::Start;
  researching->techId = research_key;
  PostToStore({researching});
  return true;
}

// ---- work-bench slots ----------------------------------------------------------------

namespace {

// The one slot whose watch announces the end of the paid period. Both slots'
// records may carry the period's end, and they share one countdown: a watch
// in each would announce that end twice.
WorkBenchSlotTask*& PaidPeriodWatcher() {
  static WorkBenchSlotTask* watcher = nullptr;
  return watcher;
}

}  // namespace

WorkBenchSlotTask::~WorkBenchSlotTask() {
  _cancelable.Dispose();
  if (PaidPeriodWatcher() == this) PaidPeriodWatcher() = nullptr;
  // The slot's countdowns go with the work bench (a store reset makes a new
  // one), unless a later slot has set the key since.
  if (_timerKey != Key::None) CancelCountdownIfStillOurs(_timerKey, this, _setTimer);
  CancelCountdownIfStillOurs(Key::PaidWorkBenchSlotRemain, this, _paidTimer);
}

void WorkBenchSlotTask::SetTaskBase(const std::shared_ptr<Source::Packet::TaskBase>& record) {
  _taskBase = record;
  _completedEarly = false;
  const auto slot = std::dynamic_pointer_cast<Source::Packet::workslotTasknet>(record);
  if (!slot) {
    _taskType = ETaskType::none;
    _bindModuleData = nullptr;
    _timerKey = Key::None;
    return;
  }
  _taskType = slot->TaskType();
  _bindModuleData = ZOV_CALL_SEAM(StateSeamsOf().GetModule, slot->related_module_id);
  if (slot->workbench_type == 0) {
    SlotIndex = 0;
    PayType = Pay::Free;
    _timerKey = Key::WorkBench_1;
  } else if (slot->workbench_type == 1) {
    SlotIndex = 1;
    PayType = Pay::Pay;
    _timerKey = Key::WorkBench_2;
  }
}

void WorkBenchSlotTask::Clear() {
  DataTaskBase::Clear();
  SlotIndex = -1;
  PayType = Pay::None;
  _cancelable.Dispose();
  _cancelable = Rx::Disposable();
  if (PaidPeriodWatcher() == this) PaidPeriodWatcher() = nullptr;
}

bool WorkBenchSlotTask::IsAvailable() const {
  return PayType == Pay::Free || ActivateEndTime > Timer::Now();
}

int64_t WorkBenchSlotTask::PaidRemainSeconds() const {
  return Zov::Number::RoundEvenToInt64((ActivateEndTime - Timer::Now()).TotalSeconds());
}

bool WorkBenchSlotTask::IsFreeTime() const {
  if (_taskType != ETaskType::upgrade) return false;
  const auto& freeTime = StateSeamsOf().CalcConstructFreeTime;
  const double free = freeTime ? freeTime() : 0.0;
  return (time_end - Timer::Now()).TotalSeconds() <= free;
}

bool WorkBenchSlotTask::UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) {
  if (!source) return false;
  CheckTaskTimes(*source);
  CheckServerTimes({{"paid_workbench_end_time", source->paid_workbench_end_time}});
  Clear();
  SetTaskBase(source);
  ActivateEndTime = ServerDate("paid_workbench_end_time", source->paid_workbench_end_time);
  auto registry = TaskTimer::Instance();
  const int64_t paidRemain = PaidRemainSeconds();
  if (paidRemain >= 1) {
    const ITimerPtr present = registry->Get(Key::PaidWorkBenchSlotRemain);
    const double remain = present ? present->RemainSeconds() : 0.0;
    if (!present || remain + 10.0 < static_cast<double>(paidRemain)) {
      auto activated = std::make_shared<Source::PaidWorkbenchActivated>();
      activated->AddedSeconds = paidRemain - Zov::Number::TruncToInt64(remain);
      PostToStore({activated});
    }
    const int64_t now = Timer::SynchronizedTick();
    const auto paidEnd = Zov::Number::RoundToInt64((Timer::SynchronizedSecond() + static_cast<double>(paidRemain)) * kTicksPerSecond);
    const ITimerPtr paid = registry->AddOrSet(Key::PaidWorkBenchSlotRemain, now, paidEnd);
    // Watched on every record (the clear above dropped the last watch), so the
    // end of the paid period is announced whatever came in between; the other
    // slot's watch on the same period is dropped, so it is announced once.
    if (IsRealTimer(paid)) {
      _paidTimer = paid;
      NoteCountdownSetter(Key::PaidWorkBenchSlotRemain, this);
      if (WorkBenchSlotTask* other = PaidPeriodWatcher(); other && other != this) {
        other->_cancelable.Dispose();
        other->_cancelable = Rx::Disposable();
      }
      PaidPeriodWatcher() = this;
      _cancelable = paid->ObservableOnEnd().Subscribe([](const ITimerPtr&) {
        ZOV_CALL_SEAM(StateSeamsOf().AnnounceWorkbenchs);
      });
    }
  }
  support_id = source->support_id;
  SetTimesFromRecord();
  const std::string taskId = source->task_id;
  auto complete = [this, taskId] {
    SendCompletionOnce([taskId](std::function<void()> done) {
      ZOV_CALL_SEAM(StateSeamsOf().ModuleComplete, taskId, std::move(done));
    });
  };
  if (!_bindModuleData) {
    if (_timerKey != Key::None) registry->Complete(_timerKey);
  } else if (IsCompleted()) {
    complete();
  } else {
    const auto mine = std::dynamic_pointer_cast<MineData>(_bindModuleData);
    const std::string name =
        EnumExtension::ToText(_bindModuleData->ModuleType(), mine ? mine->ResourceType : EResourceType::none);
    const ITimerPtr timer = registry->AddOrSet(_timerKey, StartTicks, EndTicks, Extension::ToLocalize(300357),
                                               FillName(Extension::ToLocalize(300371), "@param/builing_name", name),
                                               1000101);
    if (IsRealTimer(timer)) {
      _setTimer = timer;
      NoteCountdownSetter(_timerKey, this);
      if (!_cancelableTask) {
        _cancelableTask = timer->ObservableOnEnd().Delay(1.0).Subscribe([complete](const ITimerPtr&) { complete(); });
      }
    }
  }
  return true;
}

bool WorkBenchData::UpdateBy(const std::shared_ptr<Source::Packet::workbenchnet>& source) {
  if (!source) return false;
  // Both slots checked first: a bad one leaves the bench as it was.
  for (const auto* slot : {&source->MU1, &source->MU2}) {
    CheckTaskTimes(*slot);
    CheckServerTimes({{"paid_workbench_end_time", slot->paid_workbench_end_time}});
  }
  // In the whole bench the place names the queue: a second slot that leaves
  // out its type (read as 0) must not take the free queue's countdown.
  auto first = std::make_shared<Source::Packet::workslotTasknet>(source->MU1);
  auto second = std::make_shared<Source::Packet::workslotTasknet>(source->MU2);
  first->workbench_type = 0;
  second->workbench_type = 1;
  MU1->UpdateBy(first);
  MU2->UpdateBy(second);
  return true;
}

bool WorkBenchData::UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) {
  if (!source) return false;
  if (source->workbench_type == 0) {
    MU1->UpdateBy(source);
  } else if (source->workbench_type == 1) {
    MU2->UpdateBy(source);
  }
  return true;
}

int32_t WorkBenchData::AvailableSlotCount() const {
  return static_cast<int32_t>(MU1->IsAvailable()) + static_cast<int32_t>(MU2->IsAvailable());
}

int32_t WorkBenchData::EmptySlotCount() const {
  return static_cast<int32_t>(MU1->IsEmpty()) + static_cast<int32_t>(MU2->IsEmpty());
}

std::shared_ptr<WorkBenchSlotTask> WorkBenchData::GetSlot(const std::string& moduleId) const {
  if (MU1->BindModuleId() == moduleId) return MU1;
  if (MU2->BindModuleId() == moduleId) return MU2;
  return nullptr;
}

std::shared_ptr<WorkBenchSlotTask> WorkBenchData::GetSlot(const std::string& moduleId, ETaskType type) const {
  if (MU1->BindModuleId() == moduleId && MU1->TaskType() == type) return MU1;
  if (MU2->BindModuleId() == moduleId && MU2->TaskType() == type) return MU2;
  return nullptr;
}

// ---- notices ------------------------------------------------------------------------

std::shared_ptr<Source::Packet::TaskBase> TaskCreateNotify::taskData() const {
  const auto& last = Last<Source::Packet::OnTaskCreateNotify>();
  return last ? last->taskData : nullptr;
}

std::shared_ptr<Source::Packet::TaskBase> TaskDestroyNotify::taskData() const {
  const auto& last = Last<Source::Packet::OnTaskDestroyNotify>();
  return last ? last->taskData : nullptr;
}

Source::Packet::OnTaskDestroyNotify::Reason TaskDestroyNotify::reason() const {
  const auto& last = Last<Source::Packet::OnTaskDestroyNotify>();
  return last ? last->reason : Source::Packet::OnTaskDestroyNotify::Reason::Completed;
}

bool TaskCreateNotify::UpdateBy(const std::shared_ptr<Source::Packet::OnTaskCreateNotify>& source) {
  KeepsLast<Source::Packet::OnTaskCreateNotify>::UpdateBy(source);
  if (ZOV_CALL_SEAM(StateSeamsOf().IsGuildSupportAvailable)) ZOV_CALL_SEAM(StateSeamsOf().GuildActionSupportList);
  return true;
}

}  // namespace Zov::Data::Target
