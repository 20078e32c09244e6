#include "net/protocol/client_state.h"

#include "data/state/base/field_entities.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"

namespace Zov::Net::Web::Protocol::ClientState {

// The categories that hold these are not in the data store yet.
std::optional<HeldHero> FindHero(const std::string&) { return std::nullopt; }
HeldGacha Gacha() { return {}; }
std::optional<int64_t> ChatGroupPrevIndex(int32_t messageType) {
  const auto chat = Zov::Data::Manager::Common::ChatMessages();
  const auto group = chat ? chat->GetMessageGroupsByMessageType(
                                static_cast<Zov::Data::Target::DataChat::MessageType>(messageType))
                          : nullptr;
  if (!group) return std::nullopt;
  return group->PrevIndex();
}
void ClearChatGroup(const std::string& group) {
  if (const auto chat = Zov::Data::Manager::Common::ChatMessages()) chat->ClearMessageGroup(group);
}

std::vector<Zov::Data::Source::Packet::GuildSupportData> EmptyGuildSupportList() { return {}; }
void ClearAllGuildFlags() {
  if (const auto flags = Zov::Data::Manager::Field::GuildFlags()) flags->ClearAllFlags();
}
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

void AppendChapterRewardMissionKeys(const std::vector<int32_t>& keys) {
  if (const auto chapter = Zov::Data::Manager::Chapter::ChapterInfo()) chapter->SetRewardMissionKeyList(keys);
}

std::optional<DarkZoneEnemy> FindDarkZoneEnemy(bool, const std::string&) { return std::nullopt; }

}  // namespace Zov::Net::Web::Protocol::ClientState
