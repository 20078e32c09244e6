/*
 * Reconciles the registered tasks with a server list in two passes: it first registers the listed
 * tasks that are missing, then finds and unregisters those the list does not name. The notices are
 * built along the way but appended only at the end, so whoever posts sourceDatas does so when the
 * category already matches the list.
 */
#include "net/protocol/account/refresh_task.h"

#include <algorithm>
#include <string>

#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"

namespace Zov::Net::Web::Protocol {

void RefreshTask::AddSourceDatas(SourceDatas& sourceDatas, const std::vector<std::shared_ptr<Packet::TaskBase>>& tasks) {
  using TaskCategory = Zov::Data::Manager::Task;
  if (tasks.empty()) return;

  std::vector<std::shared_ptr<Packet::OnTaskCreateNotify>> created;
  for (const auto& task : tasks) {
    if (task && !TaskCategory::Get(task->task_id)) created.push_back(New<Packet::OnTaskCreateNotify>(task));
  }
  for (const auto& notice : created) TaskCategory::Register(notice->taskData);

  // The candidates are collected before anything is unregistered, because
  // unregistering changes the id list and clears the target's record.
  std::vector<std::string> vanishedIds;
  std::vector<std::shared_ptr<Packet::OnTaskDestroyNotify>> destroyed;
  // The tasks registered above are part of this scan, but the list names them, so they stay. With
  // a and b registered and b and c listed, c is created, a is destroyed, and the records of b and
  // c follow.
  for (const std::string& id : TaskCategory::ResisteredTaskIds()) {
    const bool listed =
        std::any_of(tasks.begin(), tasks.end(), [&id](const auto& task) { return task && task->task_id == id; });
    if (listed) continue;
    auto target = TaskCategory::Get(id);
    vanishedIds.push_back(id);
    destroyed.push_back(New<Packet::OnTaskDestroyNotify>(Packet::OnTaskDestroyNotify::Reason::Completed,
                                                         target ? target->Record() : nullptr));
  }
  for (const std::string& id : vanishedIds) TaskCategory::Unregister(id);

  for (const auto& notice : created) sourceDatas.push_back(notice);
  for (const auto& notice : destroyed) sourceDatas.push_back(notice);
  for (const auto& task : tasks) sourceDatas.push_back(task);
}

}  // namespace Zov::Net::Web::Protocol
