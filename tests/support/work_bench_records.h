#pragma once
// A work bench record with one task running on its first slot, as the station
// posts it while a module upgrades (or is torn down): tests add the second
// slot's fields or other records before they post it. And a task of a module
// outside the work benches, registered and posted.
#include <cstdint>
#include <memory>
#include <string>

#include "data/records/task_records.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"

namespace ZovTest {

struct RunningBenchTask {
  std::string task_id = "";
  std::string task_type = "";
  std::string owner_module_id = "";
  std::string related_module_id = "";
  int32_t workbench_type = 0;
  int64_t time_start = 0;
  int64_t time_end = 0;  // also the task's original end: no speed-up yet
};

inline std::shared_ptr<Zov::Data::Source::Packet::workbenchnet> BenchWithRunningTask(const RunningBenchTask& task) {
  auto benches = std::make_shared<Zov::Data::Source::Packet::workbenchnet>();
  auto& slot = benches->MU1;
  slot.task_id = task.task_id;
  slot.task_type = task.task_type;
  slot.owner_module_id = task.owner_module_id;
  slot.related_module_id = task.related_module_id;
  slot.workbench_type = task.workbench_type;
  slot.time_start = task.time_start;
  slot.time_end = task.time_end;
  slot.origin_end_time = task.time_end;
  return benches;
}

// A task of a module with no work bench (a ship build, a repair, research),
// registered and posted as the station sends it; its original end is `end`.
template <class R>
std::shared_ptr<R> RegisterRunningTask(const std::string& id, const std::string& type, const std::string& module,
                                       int64_t start, int64_t end) {
  auto task = std::make_shared<R>();
  task->task_id = id;
  task->task_type = type;
  task->owner_module_id = module;
  task->time_start = start;
  task->time_end = end;
  task->origin_end_time = end;
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  return task;
}

}  // namespace ZovTest
