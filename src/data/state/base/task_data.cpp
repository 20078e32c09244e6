#include "data/state/base/task_data.h"

#include "core/time/timer.h"
#include "data/state/state_seams.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

using Vantel::Utility::Timer;

DataTaskBase::~DataTaskBase() {
  if (_taskTimer) _taskTimer->Dispose();
}

EModuleType DataTaskBase::BindModuleType() const {
  const std::string id = BindModuleId();
  if (id.empty()) return EModuleType::none;
  const auto& lookUp = StateSeamsOf().ModuleTypeOf;
  return lookUp ? lookUp(id) : EModuleType::none;
}

void DataTaskBase::Apply(const std::shared_ptr<Source::Packet::TaskBase>& record) {
  _record = record;
  if (_taskTimer) _taskTimer->Dispose();
  _taskTimer = nullptr;
  if (!record || record->time_end <= 0) return;
  _taskTimer = Timer::CreateFromSeconds(record->time_start, record->time_end, int64_t{0});
  if (!_taskTimer || _taskTimer == Timer::NullTimerInstance()) return;
  DataTaskBase* self = this;
  _taskTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) { self->OnCountdownEnded(); });
  _taskTimer->Start();
}

bool DataTaskBase::IsCompleted() const {
  return IsStarted() && Timer::SynchronizedSecond() > static_cast<double>(_record->time_end);
}

void DataTaskBase::SetIsCompleted(bool completed) {
  if (!completed || !_record) return;
  _record->time_end = static_cast<int64_t>(Timer::SynchronizedSecond());
  if (_taskTimer) _taskTimer->End();
}

void DataTaskBase::Clear() {
  _record.reset();
}

void DataTask::Clear() {
  if (_taskTimer) _taskTimer->Stop();
  DataTaskBase::Clear();
}

std::string WorkBenchSlotTask::BindModuleId() const {
  const auto slot = std::dynamic_pointer_cast<Source::Packet::workslotTasknet>(_record);
  if (slot && !slot->related_module_id.empty()) return slot->related_module_id;
  return DataTaskBase::BindModuleId();
}

void WorkBenchSlotTask::Set(const Source::Packet::workslotTasknet& slot) {
  if (slot.task_id.empty()) {
    if (_taskTimer) _taskTimer->Dispose();
    _taskTimer = nullptr;
    _record.reset();
    return;
  }
  Apply(std::make_shared<Source::Packet::workslotTasknet>(slot));
}

void WorkBenchSlotTask::OnCountdownEnded() {
  ZOV_CALL_SEAM(StateSeamsOf().AnnounceWorkbenchs);
}

bool WorkBenchData::UpdateBy(const std::shared_ptr<Source::Packet::workbenchnet>& source) {
  MU1->Set(source->MU1);
  MU2->Set(source->MU2);
  return true;
}

bool WorkBenchData::UpdateBy(const std::shared_ptr<Source::Packet::workslotTasknet>& source) {
  if (MU1->TaskId() == source->task_id || (MU2->TaskId() != source->task_id && MU1->TaskId().empty())) {
    MU1->Set(*source);
  } else {
    MU2->Set(*source);
  }
  return true;
}

std::shared_ptr<WorkBenchSlotTask> WorkBenchData::GetSlot(const std::string& moduleId) const {
  if (MU1->BindModuleId() == moduleId) return MU1;
  if (MU2->BindModuleId() == moduleId) return MU2;
  return nullptr;
}

}  // namespace Zov::Data::Target
