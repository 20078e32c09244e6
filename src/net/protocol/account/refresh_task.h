#pragma once
// Brings the Task category in line with the complete list of running tasks
// that the server sends (account snapshot, account refresh).
#include <memory>
#include <vector>

#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

class RefreshTask {
 public:
  // Registers the listed tasks that have no target yet and appends a create
  // notice for each; unregisters the registered tasks that the list no longer
  // names and appends a destroy notice (Completed) for each; then appends
  // every task record of the list. An empty list changes nothing. Posts
  // nothing itself.
  static void AddSourceDatas(SourceDatas& sourceDatas, const std::vector<std::shared_ptr<Packet::TaskBase>>& tasks);
};

}  // namespace Zov::Net::Web::Protocol
