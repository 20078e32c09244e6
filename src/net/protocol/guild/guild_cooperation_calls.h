#pragma once
// The guild's cooperative play: research and donations, the donation ranking,
// quests, calls for help and resource support, and kickback rewards.
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/resource_type.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/handler_support.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// A new Cash record holding `gold`.
inline Ptr<Packet::Cash> GoldRecord(int64_t gold) { return AnsweredGold(gold); }

// ---- guild research -------------------------------------------------------
ZOV_WEB_CALL(GuildActionResearchStatus, Normal, "/api/guild/action/research/status",
             (RequestBase),
             (ResponseBase, (List<GuildResearch>, research_list, StartsEmpty), (Ptr<GuildResearchState>, research_state)),
             (),
             ZOV_POST(New<Packet::GuildResearchList>(r.research_list), r.research_state))

ZOV_WEB_CALL(GuildActionResearchInfo, Normal, "/api/guild/action/research/info",
             (RequestBase, (int32_t, research_key)),
             (ResponseBase, (Dict<ResearchButtonData>, button_info, StartsEmpty)),
             (research_key),
             ZOV_POST(New<Packet::GuildResearchButtonState>(r.button_info)))

#define ZOV_GUILD_DONATE_RESPONSE                                                                \
  (ResponseBase, (Ptr<GuildResearch>, research), (Ptr<GuildResearchState>, research_state),      \
   (Dict<ResearchButtonData>, button_info, StartsEmpty), (Ptr<Resource>, resources), (int64_t, gold))
#define ZOV_GUILD_DONATE_POST                                                                           \
  ZOV_POST(r.research, r.research_state, New<Packet::GuildResearchButtonState>(r.button_info), r.resources, \
           GoldRecord(r.gold))

ZOV_WEB_CALL(GuildActionResearchDonate, Normal, "/api/guild/action/research/donate",
             (RequestBase, (int32_t, research_key), (int32_t, button_num), (Str, resource_type),
              (int32_t, resource_num)),
             ZOV_GUILD_DONATE_RESPONSE,
             (research_key, button_num, resource_type, resource_num),
             ZOV_GUILD_DONATE_POST)

ZOV_WEB_CALL(GuildActionResearchInstantDonate, Normal, "/api/guild/action/research/instant_donate",
             (RequestBase, (int32_t, research_key), (bool, is_high_efficiency)),
             ZOV_GUILD_DONATE_RESPONSE,
             (research_key, is_high_efficiency),
             ZOV_GUILD_DONATE_POST)

#undef ZOV_GUILD_DONATE_RESPONSE
#undef ZOV_GUILD_DONATE_POST

ZOV_WEB_CALL(GuildActionResearchRecommend, Normal, "/api/guild/action/research/recommend",
             (RequestBase, (int32_t, research_key), (bool, recommend)),
             (ResponseBase, (Ptr<GuildResearch>, research)),
             (research_key, recommend),
             ZOV_POST(r.research))

ZOV_WEB_CALL(GuildActionResearchUpgrade, Normal, "/api/guild/action/research/upgrade",
             (RequestBase, (int32_t, research_key)),
             (ResponseBase, (Ptr<GuildResearch>, research)),
             (research_key),
             ZOV_POST(r.research))

ZOV_WEB_CALL(GuildActionResearchUpgradeComplete, Normal, "/api/guild/action/research/upgrade_complete",
             (RequestBase, (int32_t, research_key)),
             (ResponseBase, (Ptr<GuildResearch>, research)),
             (research_key),
             ZOV_POST(r.research))

ZOV_WEB_CALL(GuildActionResearchRemoveCooltime, Normal, "/api/guild/action/research/remove_cooltime",
             (RequestBase, (int64_t, gold)),
             (ResponseBase, (Ptr<GuildResearchState>, research_state), (int64_t, gold)),
             (gold),
             ZOV_POST(r.research_state, GoldRecord(r.gold)))

// ---- donation ranking -----------------------------------------------------
ZOV_WEB_CALL(GuildActionDonateInfo, Normal, "/api/guild/action/donate/info",
             (RequestBase),
             (ResponseBase, (List<GuildDonateInfoData>, donate_list, StartsEmpty), (int64_t, next_daily_check_time),
              (int64_t, next_weekly_check_time)),
             (),
             ZOV_POST(New<Packet::GuildDonateInfo>(r.donate_list, r.next_daily_check_time, r.next_weekly_check_time)))

// ---- guild quests: each answer patches the quest state the client holds ----
ZOV_WEB_CALL(GuildActionQuestStatus, Normal, "/api/guild/action/quest/status",
             (RequestBase),
             (ResponseBase, (List<int32_t>, quest_list, StartsEmpty), (int32_t, next_refresh_time),
              (int32_t, refresh_count), (int32_t, quest_left_count), (int32_t, help_left_count),
              (List<GuildMission>, quest_my_list, StartsEmpty), (List<GuildMission>, quest_help_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildMissionInfo>(r.quest_list, r.next_refresh_time, r.refresh_count,
                                                    r.quest_left_count, r.help_left_count, r.quest_my_list,
                                                    r.quest_help_list)))

ZOV_WEB_CALL_OPEN(GuildActionQuestAccept, Normal, "/api/guild/action/quest/accept",
                  (RequestBase, (int32_t, quest_key), (int64_t, gold)),
                  (ResponseBase, (List<int32_t>, quest_list, StartsEmpty), (int32_t, quest_left_count),
                   (List<GuildMission>, quest_my_list, StartsEmpty), (int64_t, gold)),
                  (quest_key, gold))
  ZOV_CUSTOM
};

ZOV_WEB_CALL(GuildActionQuestRefresh, Normal, "/api/guild/action/quest/refresh_list",
             (RequestBase, (int64_t, gold)),
             (ResponseBase, (List<int32_t>, quest_list, StartsEmpty), (int64_t, gold), (int32_t, refresh_count),
              (int64_t, next_refresh_time)),
             (gold),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildActionQuestFinish, Normal, "/api/guild/action/quest/finish",
             (RequestBase, (int32_t, quest_id)),
             (ResponseBase, (List<GuildMission>, quest_my_list, StartsEmpty), (Dict<int32_t>, reward_list, StartsEmpty),
              (Dict<int32_t>, item_list, StartsEmpty), (Ptr<Resource>, resources)),
             (quest_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildActionQuestRequestHelp, Normal, "/api/guild/action/quest/request_help",
             (RequestBase, (int32_t, quest_id)),
             (ResponseBase, (List<GuildMission>, quest_my_list, StartsEmpty)),
             (quest_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildActionQuestHelp, Normal, "/api/guild/action/quest/help",
             (RequestBase, (int32_t, quest_id)),
             (ResponseBase, (List<GuildMission>, quest_help_list, StartsEmpty), (int32_t, help_left_count)),
             (quest_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildActionQuestFinishHelp, Normal, "/api/guild/action/quest/finish_help",
             (RequestBase, (int32_t, quest_id), (int64_t, gold)),
             (ResponseBase, (List<GuildMission>, quest_help_list, StartsEmpty),
              (Dict<int32_t>, reward_list, StartsEmpty), (Dict<int32_t>, item_list, StartsEmpty),
              (Ptr<Resource>, resources), (int64_t, gold)),
             (quest_id, gold),
             ZOV_CUSTOM)

// ---- help requests and resource support -----------------------------------
ZOV_WEB_CALL(GuildActionCallSupport, Normal, "/api/guild/action/call_support",
             (RequestBase, (Str, task_id)),
             (ResponseBase, (bool, result), (int64_t, support_id)),
             (task_id),
             ZOV_CUSTOM)

// The resource store screen reads `pr_count`. A success counts the request
// in the account's extra information, whatever screen is open: the server
// holds it, so the client must not offer the request again.
ZOV_WEB_CALL_OPEN(GuildRequestResourceSupport, Normal, "/api/guild/action/resource_support",
                  (RequestBase, (Str, resource_type)),
                  (ResponseBase, (int32_t, pr_count)),
                  (resource_type))
  // The resource's name as the enumeration spells it ("mineral", "gold" ...).
  explicit GuildRequestResourceSupport(::Zov::Data::EResourceType resource_type);
  ZOV_CUSTOM
};

// ---- kickback ---------------------------------------------------------------
ZOV_WEB_CALL(GuildActionKickbackInfo, Normal, "/api/guild/action/kickback/info",
             (RequestBase),
             (ResponseBase, (List<GuildKickbackStatusData>, kickback_status, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildKickbackStatus>(r.kickback_status)))

ZOV_WEB_CALL_OPEN(GuildActionKickbackReceive, Normal, "/api/guild/action/kickback/receive",
                  (RequestBase, (Str, item_id), (bool, is_all)),
                  (ResponseBase, (List<GuildKickbackStatusData>, kickback_status, StartsEmpty),
                   (Dict<int32_t>, reward_list, StartsEmpty), (List<Item>, item_list, StartsEmpty)),
                  ())
  // Every reward.
  GuildActionKickbackReceive() {
    Send.item_id = "";
    Send.is_all = true;
  }
  // One reward.
  explicit GuildActionKickbackReceive(Str item_id) {
    Send.item_id = std::move(item_id);
    Send.is_all = false;
  }
  ZOV_POST(New<Packet::GuildKickbackStatus>(r.kickback_status), New<Packet::Items>(r.item_list))
};

}  // namespace Zov::Net::Web::Protocol
