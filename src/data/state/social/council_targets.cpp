#include "data/state/social/council_targets.h"

#include "data/records/record_context.h"

namespace Zov::Data::Target {

std::shared_ptr<CouncilDetail::P::CouncilInfo> CouncilInfo::Get(int64_t serverId) const {
  if (serverId == -1) serverId = CouncilDetail::P::RecordContext::MyServerId();
  auto found = Infos.find(serverId);
  return found == Infos.end() ? nullptr : found->second;
}

bool CouncilActivityLogList::UpdateBy(const std::shared_ptr<CouncilDetail::P::CouncilActivityLogList>& source) {
  auto& list = logs_[source->server_id];
  list.insert(list.end(), source->log_list.begin(), source->log_list.end());
  return true;
}

std::vector<CouncilActivityLogList::Log>& CouncilActivityLogList::Get(int64_t serverId) {
  const auto found = logs_.find(serverId);
  if (found != logs_.end()) return found->second;
  unheld_.clear();
  return unheld_;
}

bool CouncilActivityLogList::HasRemainLog(int64_t serverId) const {
  const auto found = logs_.find(serverId);
  return found == logs_.end() || found->second.size() % PageSize == 0;
}

int32_t CouncilActivityLogList::GetLastIndex(int64_t serverId) const {
  const auto found = logs_.find(serverId);
  return found == logs_.end() || found->second.empty() ? 0 : found->second.back().id;
}

}  // namespace Zov::Data::Target
