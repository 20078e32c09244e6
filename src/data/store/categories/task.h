#pragma once
// The Task category: one container per running task, keyed by the task id
// and holding a target of the class of the task's type; the work benches
// (the two construction slots). Calls that start a task register it before
// they post its record; calls that end a task unregister it.
//
// GetAll(), GetMain and GetUnique share one result list, and GetAll(module
// id) another: a list returned by one call is refilled by the next call that
// uses the same list. Copy a result to keep it.
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"
#include "data/store/manager.h"

namespace Zov::Data::Source::Packet {
struct TaskBase;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class DataTaskBase;
class DataTask;
class WorkBenchData;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Task : public Manager::IDataCategory {
 public:
  using TaskCallback = Callback<Target::DataTask>;
  using Tasks = std::vector<std::shared_ptr<Target::DataTask>>;

  Task() { Init(); }
  // The work benches (two empty slots), then the two task notices.
  void Init() override;
  // Forgets the registered ids and wrapped callbacks (the task targets
  // themselves are not cleared), then Init.
  void Reset() override;

  // Registers the task's container (its type's target class, keyed by task
  // id, fed by the task's own records) and returns it; null for a type
  // without a container. An id already registered is unregistered first and
  // registered again at the end. The record itself is not applied.
  static IManagedDataPtr Register(const std::shared_ptr<Source::Packet::TaskBase>& task);
  // Clears the task target and removes the id from the store and the list;
  // nothing for an id without a task target.
  static void Unregister(const std::string& taskId);
  static void UnresisterAll();

  // Slot MU1 or MU2 when its task id matches, else the registered target.
  static std::shared_ptr<Target::DataTaskBase> Get(const std::string& taskId);
  static std::shared_ptr<Target::DataTaskBase> Get(const std::string& moduleId, ETaskType type);
  // The tasks of a module: its work-bench slot first, then registered tasks.
  static const std::vector<std::shared_ptr<Target::DataTaskBase>>& GetAll(const std::string& moduleId);
  static const Tasks& GetAll();
  static Tasks Gather();
  static Tasks Gather(ETaskType type);
  static Tasks Gather(EModuleType moduleType);
  static Tasks Gather(EModuleType moduleType, ETaskType type);
  static std::shared_ptr<Target::DataTask> GetMain(EModuleType moduleType);
  static std::shared_ptr<Target::DataTask> GetMain(EModuleType moduleType, ETaskType type);
  static std::shared_ptr<Target::DataTask> GetUnique(ETaskType type);
  static std::vector<IManagedDataPtr> GatherManagedTasks(ETaskType type);

  static void AddOnChangeCallback(const std::string& taskId, const TaskCallback& callback);
  static void RemoveOnChangeCallback(const std::string& taskId, const TaskCallback& callback);
  static void AddOnChangeCallbackAll(ETaskType type, const TaskCallback& callback);
  static void RemoveOnChangeCallbackAll(ETaskType type, const TaskCallback& callback);

  // The registration list itself.
  static std::vector<std::string>& ResisteredTaskIds();
  static std::shared_ptr<Target::WorkBenchData> Workbenchs();
  static void SetWorkbenchs(const std::shared_ptr<Target::WorkBenchData>& value);
};

}  // namespace Zov::Data
