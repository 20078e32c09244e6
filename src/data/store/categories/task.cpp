/*
 * Tracks the player's tasks, one managed container per task id, next to a single workbench
 * container with two slots. The id list sets the order of the scans, while the containers are
 * found through Manager by id, so registering and unregistering must keep the two in step. Queries
 * turn ids into targets and pass over those that yield none. Subscribers are held as wrappers,
 * remembered by callback and by task id, so that a task registered again keeps its listeners.
 */
#include "data/store/categories/task.h"

#include <algorithm>
#include <unordered_map>

#include "data/state/base/task_data.h"
#include "data/store/categories/attached_callbacks.h"
#include "data/store/managed_data.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

namespace {

struct TaskState {
  std::vector<std::string> _resisteredTaskIds;
  // Keyed by the callback object's address, so removing needs the same pointer that was added. The
  // wrapper holds a copy of that pointer, which keeps the object alive and its address from being
  // reused while the wrapper exists.
  std::unordered_map<const void*, Callback<ITargetData<>>> _taskDataCallbacks;
  // The wrappers added to each task id's container, in order: a task
  // registered again hands them to its new container, so its subscribers
  // follow the new target once the old container is disposed.
  AttachedCallbacks _taskAttached;
  std::shared_ptr<IManagedData<T::WorkBenchData>> _workbenchs;
  // Backs the reference GetAll() returns and is overwritten by GetMain and GetUnique as well.
  Manager::Task::Tasks _tempDataTaskBuffer;
  // The same arrangement for GetAll(moduleId), and for the Get that searches by module and type.
  std::vector<std::shared_ptr<T::DataTaskBase>> _tempDataTaskBaseBuffer;
};

TaskState& TaskStore() {
  static Engine::ResettableStatic<TaskState> state("Zov.Data.Manager.Task");
  return *state;
}

template <class TTarget, class TRecord>
IManagedDataPtr MakeContainer(const std::shared_ptr<P::TaskBase>& task) {
  // Reads the task without a check; Register has already turned null away.
  return ManagedData<TTarget, TRecord>::Create(task->task_id, *task, std::make_shared<TTarget>());
}

// Keep these cases equal to the list in Register. A type accepted there but absent here would
// leave an id in the list with no container behind it.
IManagedDataPtr CreateFor(const std::shared_ptr<P::TaskBase>& task) {
  switch (task->TaskType()) {
    case ETaskType::build_ship: return MakeContainer<T::build_shipTask, P::build_shipTaskNet>(task);
    case ETaskType::repair_ship: return MakeContainer<T::repair_shipTask, P::repair_shipTaskNet>(task);
    case ETaskType::manufacture: return MakeContainer<T::manufactureTask, P::manufactureTaskNet>(task);
    case ETaskType::crafting: return MakeContainer<T::craftingTask, P::craftingTaskNet>(task);
    case ETaskType::tech_research: return MakeContainer<T::tech_researchTask, P::tech_researchTaskNet>(task);
    case ETaskType::upgrade_ship: return MakeContainer<T::upgrade_shipTask, P::upgrade_shipTaskNet>(task);
    default: return nullptr;
  }
}

std::shared_ptr<T::DataTask> TaskOf(const IManagedDataPtr& data) {
  // The cast gives null for a target of another kind, so callers test one result for both that and
  // a missing container.
  return data ? std::dynamic_pointer_cast<T::DataTask>(data->Data()) : nullptr;
}

void TaskAttach(const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  AttachCallback(TaskStore()._taskAttached, data, wrapper);
}

void TaskDetach(const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  DetachCallback(TaskStore()._taskAttached, data, wrapper);
}

Callback<ITargetData<>> WrapperOf(const Manager::Task::TaskCallback& callback) {
  auto& wrappers = TaskStore()._taskDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found != wrappers.end()) return found->second;
  auto wrapper = MakeCallback<ITargetData<>>(
      [callback](const ITargetDataPtr& target) { (*callback)(std::dynamic_pointer_cast<T::DataTask>(target)); });
  wrappers.emplace(callback.get(), wrapper);
  return wrapper;
}

template <class Keep>
Manager::Task::Tasks Filter(Keep keep) {
  Manager::Task::Tasks found;
  // Works on a list of its own from Gather, so the shared buffers stay untouched.
  for (const auto& task : Manager::Task::Gather()) {
    if (keep(*task)) found.push_back(task);
  }
  return found;
}

// The tasks `keep` takes, in registration order, into the shared result list
// (the next query refills it), reusing its room: the home base's modules ask
// for their main task every frame, and a fresh list each time allocated.
template <class Keep>
std::shared_ptr<T::DataTask> FirstRegisteredTask(Keep keep) {
  Manager::EnsureCreated();
  auto& buffer = TaskStore()._tempDataTaskBuffer;
  buffer.clear();
  for (const std::string& id : TaskStore()._resisteredTaskIds) {
    if (auto task = TaskOf(Manager::GetManagedData(id)); task && keep(*task)) buffer.push_back(std::move(task));
  }
  // With three matches the buffer holds all three and the first registered is returned. The result
  // is a shared pointer of its own, so it outlives the next refill.
  return buffer.empty() ? nullptr : buffer.front();
}

const Manager::Task::Tasks& Fill(Manager::Task::Tasks tasks) {
  auto& buffer = TaskStore()._tempDataTaskBuffer;
  buffer = std::move(tasks);
  return buffer;
}

}  // namespace

void Manager::Task::Init() {
  // The workbench handle is kept for Workbenchs; the two notify containers below are created
  // without keeping theirs.
  TaskStore()._workbenchs = ManagedData<T::WorkBenchData, P::workbenchnet, P::workslotTasknet>::Create(
      std::make_shared<T::WorkBenchData>());
  ManagedData<T::TaskCreateNotify, P::OnTaskCreateNotify>::Create(std::make_shared<T::TaskCreateNotify>());
  ManagedData<T::TaskDestroyNotify, P::OnTaskDestroyNotify>::Create(std::make_shared<T::TaskDestroyNotify>());
}

void Manager::Task::Reset() {
  T::DataTaskBase::ForgetCompletionsInFlight();
  TaskStore()._resisteredTaskIds.clear();
  // Subscriptions end with a reset: a callback added before it has no wrapper any more, so it must
  // be added again to hear of changes.
  TaskStore()._taskDataCallbacks.clear();
  TaskStore()._taskAttached.clear();
  Init();
}

IManagedDataPtr Manager::Task::Register(const std::shared_ptr<P::TaskBase>& task) {
  Manager::EnsureCreated();
  if (!task) return nullptr;
  // Refuses unsupported types before anything is changed, so a task already held under the same id
  // stays registered.
  switch (task->TaskType()) {
    case ETaskType::build_ship:
    case ETaskType::repair_ship:
    case ETaskType::manufacture:
    case ETaskType::crafting:
    case ETaskType::tech_research:
    case ETaskType::upgrade_ship: break;
    default: return nullptr;
  }
  auto& ids = TaskStore()._resisteredTaskIds;
  // The old task's subscribers follow the new one (its container is
  // disposed by the unregistering).
  IManagedDataPtr old;
  if (auto at = std::find(ids.begin(), ids.end(), task->task_id); at != ids.end()) {
    // As Unregister, with the disposal after the hand-over below.
    old = Manager::GetManagedData(task->task_id);
    // The target is looked up by id, so this has to come before the id is released on the next
    // line. `old` keeps the container alive for the hand-over.
    if (auto target = Manager::GetTargetData<T::DataTask>(task->task_id)) target->Clear();
    Manager::UnresisterManagedData(task->task_id);
    ids.erase(at);
  }
  // A task registered again moves to the end: with a, b, c held, registering b gives a, c, b. That
  // can change which task GetMain and GetUnique return.
  ids.push_back(task->task_id);
  IManagedDataPtr container = CreateFor(task);
  if (old) {
    if (container) {
      // Added to the container directly, not through TaskAttach, because the wrappers are already
      // in the id's list that this loop is walking.
      for (const auto& wrapper : TaskStore()._taskAttached[task->task_id]) container->AddCallback(wrapper);
    } else {
      // No new container took over, so the old subscriptions have nothing left to follow.
      TaskStore()._taskAttached.erase(task->task_id);
    }
    old->Dispose();
  }
  return container;
}

void Manager::Task::Unregister(const std::string& taskId) {
  Manager::EnsureCreated();
  auto target = Manager::GetTargetData<T::DataTask>(taskId);
  // Without a task target under the id nothing is touched, not even the id list; UnresisterAll
  // relies on its own final clear for such ids.
  if (!target) return;
  target->Clear();
  // Disposed, not only forgotten: its update event would keep the cleared
  // target alive and fill it again from a later record of the id.
  if (IManagedDataPtr container = Manager::GetManagedData(taskId)) container->Dispose();
  Manager::UnresisterManagedData(taskId);
  // Unlike registering again, this ends the subscriptions, so a later task with the same id starts
  // with no listeners.
  TaskStore()._taskAttached.erase(taskId);
  auto& ids = TaskStore()._resisteredTaskIds;
  if (auto at = std::find(ids.begin(), ids.end(), taskId); at != ids.end()) ids.erase(at);
}

void Manager::Task::UnresisterAll() {
  Manager::EnsureCreated();
  // A copy, because Unregister erases from the stored list and would invalidate the iterators of a
  // loop over it.
  const std::vector<std::string> ids = TaskStore()._resisteredTaskIds;
  for (const std::string& id : ids) Unregister(id);
  // Drops ids whose Unregister returned early for lack of a target.
  TaskStore()._resisteredTaskIds.clear();
}

std::shared_ptr<T::DataTaskBase> Manager::Task::Get(const std::string& taskId) {
  // The call also ensures the store exists, which this method does not do itself. Workbench slots
  // are asked first, so they win over a registered task with the same id.
  const auto benches = Workbenchs();
  if (benches && benches->MU1->TaskId() == taskId) return benches->MU1;
  if (benches && benches->MU2->TaskId() == taskId) return benches->MU2;
  return Manager::GetTargetData<T::DataTaskBase>(taskId);
}

std::shared_ptr<T::DataTaskBase> Manager::Task::Get(const std::string& moduleId, ETaskType type) {
  // Refills the shared base buffer, so a reference kept from an earlier GetAll(moduleId) now shows
  // this module's tasks. The workbench slot comes first and wins when its type fits.
  for (const auto& task : GetAll(moduleId)) {
    if (task->TaskType() == type) return task;
  }
  return nullptr;
}

const std::vector<std::shared_ptr<T::DataTaskBase>>& Manager::Task::GetAll(const std::string& moduleId) {
  Manager::EnsureCreated();
  auto& buffer = TaskStore()._tempDataTaskBaseBuffer;
  buffer.clear();
  if (const auto benches = Workbenchs()) {
    if (auto slot = benches->GetSlot(moduleId)) buffer.push_back(slot);
  }
  for (const std::string& id : TaskStore()._resisteredTaskIds) {
    auto task = Manager::GetTargetData<T::DataTaskBase>(id);
    if (task && task->BindModuleId() == moduleId) buffer.push_back(task);
  }
  return buffer;
}

Manager::Task::Tasks Manager::Task::Gather() {
  Manager::EnsureCreated();
  Tasks found;
  for (const std::string& id : TaskStore()._resisteredTaskIds) {
    if (auto task = TaskOf(Manager::GetManagedData(id))) found.push_back(task);
  }
  return found;
}

// The Gather overloads return lists the caller owns, which makes them the choice when a result
// must survive further queries.
Manager::Task::Tasks Manager::Task::Gather(ETaskType type) {
  return Filter([type](const T::DataTask& t) { return t.TaskType() == type; });
}

Manager::Task::Tasks Manager::Task::Gather(EModuleType moduleType) {
  return Filter([moduleType](const T::DataTask& t) { return t.BindModuleType() == moduleType; });
}

Manager::Task::Tasks Manager::Task::Gather(EModuleType moduleType, ETaskType type) {
  return Filter([=](const T::DataTask& t) { return t.BindModuleType() == moduleType && t.TaskType() == type; });
}

// The reference follows the shared buffer: if it shows five tasks and GetUnique then finds one, it
// shows that one. Copy the list to keep it.
const Manager::Task::Tasks& Manager::Task::GetAll() { return Fill(Gather()); }

std::shared_ptr<T::DataTask> Manager::Task::GetMain(EModuleType moduleType) {
  return FirstRegisteredTask([moduleType](const T::DataTask& t) { return t.BindModuleType() == moduleType; });
}

std::shared_ptr<T::DataTask> Manager::Task::GetMain(EModuleType moduleType, ETaskType type) {
  return FirstRegisteredTask([=](const T::DataTask& t) { return t.BindModuleType() == moduleType && t.TaskType() == type; });
}

std::shared_ptr<T::DataTask> Manager::Task::GetUnique(ETaskType type) {
  return FirstRegisteredTask([type](const T::DataTask& t) { return t.TaskType() == type; });
}

// Returns containers instead of targets, since callbacks are attached to the container.
std::vector<IManagedDataPtr> Manager::Task::GatherManagedTasks(ETaskType type) {
  Manager::EnsureCreated();
  std::vector<IManagedDataPtr> found;
  for (const std::string& id : TaskStore()._resisteredTaskIds) {
    IManagedDataPtr data = Manager::GetManagedData(id);
    if (auto task = TaskOf(data); task && task->TaskType() == type) found.push_back(data);
  }
  return found;
}

void Manager::Task::AddOnChangeCallback(const std::string& taskId, const TaskCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto wrapper = WrapperOf(callback);
  // Attaches only if the id has a container now; a task first registered later under that id is
  // not subscribed by this call.
  if (IManagedDataPtr data = Manager::GetManagedData(taskId)) TaskAttach(data, wrapper);
}

void Manager::Task::RemoveOnChangeCallback(const std::string& taskId, const TaskCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto& wrappers = TaskStore()._taskDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found == wrappers.end()) return;
  if (IManagedDataPtr data = Manager::GetManagedData(taskId)) TaskDetach(data, found->second);
  wrappers.erase(found);
}

void Manager::Task::AddOnChangeCallbackAll(ETaskType type, const TaskCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto wrapper = WrapperOf(callback);
  // Covers the tasks of the type held at this moment. A new id registered later is not included,
  // while a replacement under a covered id inherits the wrapper.
  for (const IManagedDataPtr& data : GatherManagedTasks(type)) TaskAttach(data, wrapper);
}

void Manager::Task::RemoveOnChangeCallbackAll(ETaskType type, const TaskCallback& callback) {
  Manager::EnsureCreated();
  if (!callback) return;
  auto& wrappers = TaskStore()._taskDataCallbacks;
  auto found = wrappers.find(callback.get());
  if (found == wrappers.end()) return;
  for (const IManagedDataPtr& data : GatherManagedTasks(type)) TaskDetach(data, found->second);
  wrappers.erase(found);
}

std::vector<std::string>& Manager::Task::ResisteredTaskIds() {
  Manager::EnsureCreated();
  // This is the live list, not a copy: editing it neither creates nor disposes containers, and
  // changing it during a scan would upset the loop.
  return TaskStore()._resisteredTaskIds;
}

std::shared_ptr<T::WorkBenchData> Manager::Task::Workbenchs() {
  Manager::EnsureCreated();
  // Null when there is no container or it holds no target, which is why callers test the result
  // before reading the slots.
  return TaskStore()._workbenchs ? TaskStore()._workbenchs->Value() : nullptr;
}

void Manager::Task::SetWorkbenchs(const std::shared_ptr<T::WorkBenchData>& value) {
  Manager::EnsureCreated();
  // Without a container the value is dropped silently.
  if (TaskStore()._workbenchs) TaskStore()._workbenchs->SetValue(value);
}

}  // namespace Zov::Data
