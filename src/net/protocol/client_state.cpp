#include "net/protocol/client_state.h"

#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"

namespace Zov::Net::Web::Protocol::ClientState {

// The categories that hold these are not in the data store yet.
std::optional<HeldHero> FindHero(const std::string&) { return std::nullopt; }
HeldGacha Gacha() { return {}; }
std::optional<int64_t> ChatGroupPrevIndex(int32_t) { return std::nullopt; }
void ClearChatGroup(const std::string&) {}

std::vector<Zov::Data::Source::Packet::GuildSupportData> EmptyGuildSupportList() { return {}; }
void ClearAllGuildFlags() {}
std::shared_ptr<Zov::Data::Source::Packet::GuildMissionInfo> GuildMissionCopy() {
  return std::make_shared<Zov::Data::Source::Packet::GuildMissionInfo>();
}

bool SetTaskSupportId(const std::string&, int64_t) { return false; }
void RegisterTask(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) {
  if (task) Zov::Data::Manager::Task::Register(task);
}
void UnregisterTask(const std::string& taskId) { Zov::Data::Manager::Task::Unregister(taskId); }
void CompleteTask(const std::string& taskId) {
  if (auto task = Zov::Data::Manager::Task::Get(taskId)) task->SetIsCompleted(true);
}

namespace {
struct NoCouncil : Zov::Data::Source::Packet::CouncilInfo::IClientState {
  std::shared_ptr<const Zov::Data::Source::Packet::CouncilInfo> Get(int64_t) const override { return nullptr; }
};
}  // namespace

std::shared_ptr<Zov::Data::Source::Packet::CouncilInfo> CouncilCopy(int64_t serverId) {
  return Zov::Data::Source::Packet::CouncilInfo::FromClientState(NoCouncil{}, serverId);
}
void ClearCouncilLog(int64_t) {}

void AppendChapterRewardMissionKeys(const std::vector<int32_t>&) {}

std::optional<DarkZoneEnemy> FindDarkZoneEnemy(bool, const std::string&) { return std::nullopt; }

}  // namespace Zov::Net::Web::Protocol::ClientState
