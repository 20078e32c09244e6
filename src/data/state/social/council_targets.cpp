#include "data/state/social/council_targets.h"

#include "data/records/record_context.h"

namespace Zov::Data::Target {

std::shared_ptr<CouncilDetail::P::CouncilInfo> CouncilInfo::Get(int64_t serverId) const {
  if (serverId == -1) serverId = CouncilDetail::P::RecordContext::MyServerId();
  auto found = Infos.find(serverId);
  return found == Infos.end() ? nullptr : found->second;
}

}  // namespace Zov::Data::Target
