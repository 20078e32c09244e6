/*
 * Applies the answers of guild quest, help and resource support calls to what the client holds. An
 * answer to a quest action carries only part of the quest state, so its handler takes a copy from
 * ClientState, overwrites the answered fields and posts the whole copy; fields left alone keep
 * their held values. GuildActionQuestStatus, posted from the header, is the one that delivers the
 * full state. GuildActionCallSupport instead stores an id on a held task and sends a second call
 * for the support list.
 */
#include "net/protocol/guild/guild_cooperation_calls.h"

#include "core/number/number.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

// The resource is taken as its name or as the enumeration: the default call names none.
template <>
std::shared_ptr<IProtocol> DefaultCall<GuildRequestResourceSupport>() {
  // An explicit specialization must be declared before the first use that would instantiate it, so
  // keep it above the call list.
  return std::make_shared<GuildRequestResourceSupport>(Str{});
}

ZOV_WEB_CALLS(RegisterGuildCooperationCalls,
              GuildActionResearchStatus,
              GuildActionResearchInfo,
              GuildActionResearchDonate,
              GuildActionResearchInstantDonate,
              GuildActionResearchRecommend,
              GuildActionResearchUpgrade,
              GuildActionResearchUpgradeComplete,
              GuildActionResearchRemoveCooltime,
              GuildActionDonateInfo,
              GuildActionQuestStatus,
              GuildActionQuestAccept,
              GuildActionQuestRefresh,
              GuildActionQuestFinish,
              GuildActionQuestRequestHelp,
              GuildActionQuestHelp,
              GuildActionQuestFinishHelp,
              GuildActionCallSupport,
              GuildRequestResourceSupport,
              GuildActionKickbackInfo,
              GuildActionKickbackReceive)

void GuildActionQuestAccept::OnSuccess() {
  const Response& r = *Receive;
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_list = r.quest_list;
  quests->quest_left_count = r.quest_left_count;
  quests->quest_my_list = r.quest_my_list;
  Post({quests, GoldRecord(r.gold)});
}

// Replaces the offered quests and refresh data only, so quests already accepted survive a refresh.
void GuildActionQuestRefresh::OnSuccess() {
  const Response& r = *Receive;
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_list = r.quest_list;
  quests->refresh_count = r.refresh_count;
  quests->next_refresh_time = r.next_refresh_time;
  Post({quests, GoldRecord(r.gold)});
}

// The items posted come from item_list; the answer's reward_list is not used here.
void GuildActionQuestFinish::OnSuccess() {
  const Response& r = *Receive;
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_my_list = r.quest_my_list;
  Post({quests, New<Packet::Items>(r.item_list), r.resources});
}

void GuildActionQuestRequestHelp::OnSuccess() {
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_my_list = Receive->quest_my_list;
  Post({quests});
}

void GuildActionQuestHelp::OnSuccess() {
  const Response& r = *Receive;
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_help_list = r.quest_help_list;
  quests->help_left_count = r.help_left_count;
  Post({quests});
}

// The answer has no help_left_count, so the held count stays as GuildActionQuestHelp last set it.
void GuildActionQuestFinishHelp::OnSuccess() {
  const Response& r = *Receive;
  auto quests = ClientState::GuildMissionCopy();
  quests->quest_help_list = r.quest_help_list;
  Post({quests, New<Packet::Items>(r.item_list), GoldRecord(r.gold), r.resources});
}

void GuildActionCallSupport::OnSuccess() {
  const Response& r = *Receive;
  // A refused request ends here: no task is changed and no list is asked for.
  if (!r.result) return;
  // A task the client no longer holds (it may have ended meanwhile) gets no
  // support id; the guild's support list is refreshed all the same.
  if (!ClientState::SetTaskSupportId(Send.task_id.value_or(""), r.support_id)) {
    Zov::Utility::Log::Logs::LogErrorFormat("GuildActionCallSupport.OnSuccess: no task {0} is held",
                                            Send.task_id.value_or(""));
  }
  // The answer brings only an id, not the support list itself, so a further call fetches the list.
  Manager::Send(std::make_shared<GuildActionSupportList>());
}

// Stores the enumeration's name as text, since the request field is a string.
GuildRequestResourceSupport::GuildRequestResourceSupport(::Zov::Data::EResourceType resource_type) {
  Send.resource_type = std::string(::Zov::Data::ResourceTypeName(resource_type));
}

void GuildRequestResourceSupport::OnSuccess() {
  // An account whose extra information the client does not hold has nothing to count in.
  if (auto extra = ClientState::AccountExtraInfoCopy()) {
    // Counts up from the held value, not from the answer's pr_count: 2 becomes 3. The clamp keeps
    // the result within int32_t.
    extra->resource_help_request_count =
        Zov::Number::ClampTo<int32_t>(Zov::Number::Add(extra->resource_help_request_count, 1));
    Post({extra});
  }
}

}  // namespace Zov::Net::Web::Protocol
