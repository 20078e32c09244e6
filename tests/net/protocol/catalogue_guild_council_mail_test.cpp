// The guild, council, occupation planet and mail calls, each built with default arguments: its name, path, kind and
// the keys of its request JSON, in order, as the server expects them (the
// base fields first, then the call's own in declaration order).
#include <gtest/gtest.h>

#include "net/protocol/catalogue_rows.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/protocol/mail/mail_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::CatalogueRow;
using ZovTest::Make;

constexpr auto N = Zov::Net::Web::ProtocolType::Normal;
#define BASE "access_token,user_id"

class GuildCouncilCatalogueTest : public ZovTest::CatalogueFixture {};

}  // namespace

std::vector<ZovTest::CatalogueRow> ZovTest::GuildCouncilCatalogueRows() {
  return {
      // Guild membership and joining
      {"GuildSearch", Make<GuildSearch>(decltype(GuildSearch::Request::search_word){}, decltype(GuildSearch::Request::page){}), "/api/guild/search", N, BASE ",search_word,page"},
      {"GuildRecommend", Make<GuildRecommend>(), "/api/guild/recommend_guild", N, BASE},
      {"GuildRecommendUser", Make<GuildRecommendUser>(decltype(GuildRecommendUser::Request::level){}, decltype(GuildRecommendUser::Request::page){}), "/api/guild/recommend_user", N, BASE ",level,page"},
      {"GuildRequestGuildList", Make<GuildRequestGuildList>(), "/api/guild/request/guild_list", N, BASE},
      {"GuildRequestCancelJoin", Make<GuildRequestCancelJoin>(decltype(GuildRequestCancelJoin::Request::target_guild_id){}), "/api/guild/request/cancel_join", N, BASE ",target_guild_id"},
      {"GuildAcceptInvite", Make<GuildAcceptInvite>(decltype(GuildAcceptInvite::Request::target_guild_id){}), "/api/guild/accept/invite", N, BASE ",target_guild_id"},
      {"GuildRejectInvite", Make<GuildRejectInvite>(decltype(GuildRejectInvite::Request::target_guild_id){}), "/api/guild/reject/invite", N, BASE ",target_guild_id"},
      {"GuildAcceptJoin", Make<GuildAcceptJoin>(decltype(GuildAcceptJoin::Request::target_account_id){}), "/api/guild/accept/join", N, BASE ",target_account_id"},
      {"GuildRejectJoin", Make<GuildRejectJoin>(decltype(GuildRejectJoin::Request::target_account_id){}), "/api/guild/reject/join", N, BASE ",target_account_id"},
      {"GuildRemove", Make<GuildRemove>(), "/api/guild/remove", N, BASE},
      {"GuildMy", Make<GuildMy>(), "/api/guild/my", N, BASE},
      // Guild positions, remarks, votes, commands and recruiting
      {"GuildPositionApplicantList", Make<GuildPositionApplicantList>(), "/api/guild/position/applicant_list", N, BASE},
      {"GuildPositionApply", Make<GuildPositionApply>(decltype(GuildPositionApply::Request::position){}), "/api/guild/position/apply", N, BASE ",position"},
      {"GuildPositionAppointment", Make<GuildPositionAppointment>(decltype(GuildPositionAppointment::Request::target_account_id){}, decltype(GuildPositionAppointment::Request::guild_position){}, decltype(GuildPositionAppointment::Request::is_appointment){}), "/api/guild/position/appointment", N, BASE ",target_account_id,guild_position,is_appointment"},
      {"GuildRemarkWrite", Make<GuildRemarkWrite>(decltype(GuildRemarkWrite::Request::remark){}, decltype(GuildRemarkWrite::Request::target_account_id){}), "/api/guild/remark/write", N, BASE ",remark,target_account_id"},
      {"GuildVoteCreate", Make<GuildVoteCreate>(std::string{}, std::string{}, int32_t{}, int32_t{}, int32_t{}, std::vector<std::string>{}, std::vector<std::string>{}), "/api/guild/vote/create", N, BASE ",title,description,item_1,item_2,item_3,item_4,item_5,item_6,vote_type,show_option,time_type,members,filter_title"},
      {"GuildVoteDelete", Make<GuildVoteDelete>(decltype(GuildVoteDelete::Request::vote_id_list){}), "/api/guild/vote/delete", N, BASE ",vote_id_list"},
      {"GuildVoteList", Make<GuildVoteList>(), "/api/guild/vote/list", N, BASE},
      {"GuildVoting", Make<GuildVoting>(decltype(GuildVoting::Request::vote_id){}, decltype(GuildVoting::Request::vote_result){}), "/api/guild/vote/voting", N, BASE ",vote_id,vote_result"},
      {"GuildActionCommandSend", Make<GuildActionCommandSend>(decltype(GuildActionCommandSend::Request::command_type){}, decltype(GuildActionCommandSend::Request::target_account_id){}), "/api/guild/action/guild_command/send", N, BASE ",command_type,target_account_id"},
      {"GuildActionSendMessage", Make<GuildActionSendMessage>(decltype(GuildActionSendMessage::Request::guild_id){}, decltype(GuildActionSendMessage::Request::contents){}, decltype(GuildActionSendMessage::Request::param){}), "/api/guild/action/send_message", N, BASE ",guild_id,contents,param"},
      {"GuildPRCount", Make<GuildPRCount>(), "/api/guild/action/pr/count", N, BASE},
      {"GuildPRSend", Make<GuildPRSend>(decltype(GuildPRSend::Request::price){}, decltype(GuildPRSend::Request::pr_msg){}), "/api/guild/action/pr/send", N, BASE ",price,pr_msg"},
      // Guild research, donations, quests, help and kickbacks
      {"GuildActionResearchStatus", Make<GuildActionResearchStatus>(), "/api/guild/action/research/status", N, BASE},
      {"GuildActionResearchInfo", Make<GuildActionResearchInfo>(decltype(GuildActionResearchInfo::Request::research_key){}), "/api/guild/action/research/info", N, BASE ",research_key"},
      {"GuildActionResearchDonate", Make<GuildActionResearchDonate>(decltype(GuildActionResearchDonate::Request::research_key){}, decltype(GuildActionResearchDonate::Request::button_num){}, decltype(GuildActionResearchDonate::Request::resource_type){}, decltype(GuildActionResearchDonate::Request::resource_num){}), "/api/guild/action/research/donate", N, BASE ",research_key,button_num,resource_type,resource_num"},
      {"GuildActionResearchInstantDonate", Make<GuildActionResearchInstantDonate>(decltype(GuildActionResearchInstantDonate::Request::research_key){}, decltype(GuildActionResearchInstantDonate::Request::is_high_efficiency){}), "/api/guild/action/research/instant_donate", N, BASE ",research_key,is_high_efficiency"},
      {"GuildActionResearchRecommend", Make<GuildActionResearchRecommend>(decltype(GuildActionResearchRecommend::Request::research_key){}, decltype(GuildActionResearchRecommend::Request::recommend){}), "/api/guild/action/research/recommend", N, BASE ",research_key,recommend"},
      {"GuildActionResearchUpgrade", Make<GuildActionResearchUpgrade>(decltype(GuildActionResearchUpgrade::Request::research_key){}), "/api/guild/action/research/upgrade", N, BASE ",research_key"},
      {"GuildActionResearchUpgradeComplete", Make<GuildActionResearchUpgradeComplete>(decltype(GuildActionResearchUpgradeComplete::Request::research_key){}), "/api/guild/action/research/upgrade_complete", N, BASE ",research_key"},
      {"GuildActionResearchRemoveCooltime", Make<GuildActionResearchRemoveCooltime>(decltype(GuildActionResearchRemoveCooltime::Request::gold){}), "/api/guild/action/research/remove_cooltime", N, BASE ",gold"},
      {"GuildActionDonateInfo", Make<GuildActionDonateInfo>(), "/api/guild/action/donate/info", N, BASE},
      {"GuildActionQuestStatus", Make<GuildActionQuestStatus>(), "/api/guild/action/quest/status", N, BASE},
      {"GuildActionQuestAccept", Make<GuildActionQuestAccept>(decltype(GuildActionQuestAccept::Request::quest_key){}, decltype(GuildActionQuestAccept::Request::gold){}), "/api/guild/action/quest/accept", N, BASE ",quest_key,gold"},
      {"GuildActionQuestRefresh", Make<GuildActionQuestRefresh>(decltype(GuildActionQuestRefresh::Request::gold){}), "/api/guild/action/quest/refresh_list", N, BASE ",gold"},
      {"GuildActionQuestFinish", Make<GuildActionQuestFinish>(decltype(GuildActionQuestFinish::Request::quest_id){}), "/api/guild/action/quest/finish", N, BASE ",quest_id"},
      {"GuildActionQuestRequestHelp", Make<GuildActionQuestRequestHelp>(decltype(GuildActionQuestRequestHelp::Request::quest_id){}), "/api/guild/action/quest/request_help", N, BASE ",quest_id"},
      {"GuildActionQuestHelp", Make<GuildActionQuestHelp>(decltype(GuildActionQuestHelp::Request::quest_id){}), "/api/guild/action/quest/help", N, BASE ",quest_id"},
      {"GuildActionQuestFinishHelp", Make<GuildActionQuestFinishHelp>(decltype(GuildActionQuestFinishHelp::Request::quest_id){}, decltype(GuildActionQuestFinishHelp::Request::gold){}), "/api/guild/action/quest/finish_help", N, BASE ",quest_id,gold"},
      {"GuildActionCallSupport", Make<GuildActionCallSupport>(decltype(GuildActionCallSupport::Request::task_id){}), "/api/guild/action/call_support", N, BASE ",task_id"},
      {"GuildRequestResourceSupport", Make<GuildRequestResourceSupport>(decltype(GuildRequestResourceSupport::Request::resource_type){}), "/api/guild/action/resource_support", N, BASE ",resource_type"},
      {"GuildActionKickbackInfo", Make<GuildActionKickbackInfo>(), "/api/guild/action/kickback/info", N, BASE},
      {"GuildActionKickbackReceive", Make<GuildActionKickbackReceive>(), "/api/guild/action/kickback/receive", N, BASE ",item_id,is_all"},
      // Guild buildings, occupied planets and war status
      {"GetGuildMaintenanceStatus", Make<GetGuildMaintenanceStatus>(decltype(GetGuildMaintenanceStatus::Request::target_entity_id){}), "/api/guild/building/guild_maintenance_status", N, BASE ",target_entity_id"},
      {"GetGuildMaintenancePersonalStatus", Make<GetGuildMaintenancePersonalStatus>(decltype(GetGuildMaintenancePersonalStatus::Request::target_entity_id){}), "/api/guild/building/guild_maintenance_personal_status", N, BASE ",target_entity_id"},
      {"GetGuildResourceMiningStatus", Make<GetGuildResourceMiningStatus>(decltype(GetGuildResourceMiningStatus::Request::target_entity_id){}), "/api/guild/building/mining_info", N, BASE ",target_entity_id"},
      {"GetGuildStorageStatus", Make<GetGuildStorageStatus>(decltype(GetGuildStorageStatus::Request::target_entity_id){}), "/api/guild/building/guild_storage_status", N, BASE ",target_entity_id"},
      {"GetGuildStoragePersonalStatus", Make<GetGuildStoragePersonalStatus>(decltype(GetGuildStoragePersonalStatus::Request::target_entity_id){}, decltype(GetGuildStoragePersonalStatus::Request::is_save){}), "/api/guild/building/guild_storage_personal_status", N, BASE ",target_entity_id,is_save"},
      {"GuildOccupationPlanetList", Make<GuildOccupationPlanetList>(), "/api/guild/action/planet_list", N, BASE},
      {"GuildOccupationPlanetResourceGather", Make<GuildOccupationPlanetResourceGather>(), "/api/guild/action/planet/resource/gather", N, BASE},
      {"GuildWarStatus", Make<GuildWarStatus>(), "/api/guild/war/status", N, BASE},
      // Council information, positions, settings and logs
      {"CouncilInformation", Make<CouncilInformation>(int64_t{}), "/api/council/information/get", N, BASE ",server_id"},
      {"CouncilOccupyInfo", Make<CouncilOccupyInfo>(), "/api/council/occupy_info", N, BASE},
      {"EventCouncilWar", Make<EventCouncilWar>(), "/api/council/event_info", N, BASE},
      {"CouncilApppointment", Make<CouncilApppointment>(int64_t{}, Str{}, int32_t{}), "/api/council/position/appointment", N, BASE ",account_id,server_id,council_position"},
      {"CouncilApppointmentConsul", Make<CouncilApppointmentConsul>(int64_t{}, Str{}), "/api/council/appointment/consul", N, BASE ",account_id,server_id,council_position"},
      {"CouncilPositionDismiss", Make<CouncilPositionDismiss>(int64_t{}, int32_t{}), "/api/council/position/dismiss", N, BASE ",server_id,council_position"},
      {"CouncilChangeServerName", Make<CouncilChangeServerName>(int64_t{}, Str{}), "/api/council/change/server_name", N, BASE ",server_id,server_name"},
      {"CouncilChangeServerFlag", Make<CouncilChangeServerFlag>(int64_t{}, Str{}), "/api/council/change/server_flag", N, BASE ",server_id,server_flag"},
      {"CouncilNoticeSet", Make<CouncilNoticeSet>(decltype(CouncilNoticeSet::Request::notice){}), "/api/council/notice/set", N, BASE ",notice"},
      {"CouncilConsulHistory", Make<CouncilConsulHistory>(int64_t{}), "/api/council/consul/history", N, BASE ",server_id"},
      {"CouncilActivityLog", Make<CouncilActivityLog>(int32_t{}, int64_t{}), "/api/council/activity_log", N, BASE ",server_id,start_id"},
      {"GetCouncilBattleLog", Make<GetCouncilBattleLog>(int64_t{}, Str{}, int32_t{}, int32_t{}), "/api/council/detail_log", N, BASE ",server_id,object_type,location"},
      {"CouncilTop100Get", Make<CouncilTop100Get>(), "/api/council/top100/get", N, BASE},
      // Council abilities, hacking, contributions, packages and store
      {"CouncilAbilityGet", Make<CouncilAbilityGet>(int64_t{}), "/api/council/ability/get", N, BASE ",server_id"},
      {"CouncilAbilityUse", Make<CouncilAbilityUse>(int64_t{}, Str{}, Str{}), "/api/council/ability/use", N, BASE ",ability_key,server_id,target_account_id,location"},
      {"CouncilHackingInfo", Make<CouncilHackingInfo>(int64_t{}), "/api/council/hacking/info", N, BASE ",server_id"},
      {"CouncilHackingVirus", Make<CouncilHackingVirus>(int64_t{}, int32_t{}), "/api/council/hacking/virus", N, BASE ",server_id,use_noble_coin"},
      {"CouncilHackingPanopticon", Make<CouncilHackingPanopticon>(int64_t{}, int32_t{}), "/api/council/hacking/panopticon", N, BASE ",server_id,use_noble_coin"},
      {"CouncilHackingShutdown", Make<CouncilHackingShutdown>(int64_t{}, int32_t{}), "/api/council/hacking/shutdown", N, BASE ",server_id,use_noble_coin"},
      {"CouncilHackingSteal", Make<CouncilHackingSteal>(int64_t{}, int32_t{}), "/api/council/hacking/steal", N, BASE ",server_id,use_noble_coin"},
      {"CouncilContribute", Make<CouncilContribute>(int64_t{}, int32_t{}), "/api/council/contribute", N, BASE ",server_id,contribute_coin"},
      {"CouncilContributeRanking", Make<CouncilContributeRanking>(), "/api/council/contribute/ranking", N, BASE},
      {"CouncilPackagePresent", Make<CouncilPackagePresent>(Str{}, int32_t{}, int64_t{}), "/api/council/package/present", N, BASE ",server_id,target_account_id,council_package_code"},
      {"CouncilPackageHistory", Make<CouncilPackageHistory>(), "/api/council/package/history", N, BASE},
      {"CouncilResourceBuffEnable", Make<CouncilResourceBuffEnable>(Str{}, int64_t{}), "/api/council/resource_buff/enable", N, BASE ",server_id,resource_buff_type"},
      {"CouncilStoreBuy", Make<CouncilStoreBuy>(decltype(CouncilStoreBuy::Request::store_key){}, decltype(CouncilStoreBuy::Request::item_key){}, decltype(CouncilStoreBuy::Request::count){}), "/api/council/store/buy", N, BASE ",store_key,item_key,count"},
      // Occupation planets
      {"GetOccupationPlanetList", Make<GetOccupationPlanetList>(), "/api/planet/list", N, BASE},
      {"GetOccupationPlanetInfo", Make<GetOccupationPlanetInfo>(decltype(GetOccupationPlanetInfo::Request::target_entity_id){}, decltype(GetOccupationPlanetInfo::Request::server_id){}), "/api/planet/info", N, BASE ",target_entity_id,server_id"},
      {"GetOccupationPlanetAchievement", Make<GetOccupationPlanetAchievement>(), "/api/planet/achievement", N, BASE},
      {"GetOccupationPlanetAreaInfo", Make<GetOccupationPlanetAreaInfo>(decltype(GetOccupationPlanetAreaInfo::Request::server_id){}), "/api/planet/area_info", N, BASE ",server_id"},
      {"GetOccupationPlanetBuildingFleets", Make<GetOccupationPlanetBuildingFleets>(decltype(GetOccupationPlanetBuildingFleets::Request::target_entity_id){}), "/api/planet/building/fleets", N, BASE ",target_entity_id"},
      {"GetOccupationPlanetEventSchedule", Make<GetOccupationPlanetEventSchedule>(decltype(GetOccupationPlanetEventSchedule::Request::server_id){}), "/api/planet/schedule", N, BASE ",server_id"},
      {"GetOccupationPlanetScore", Make<GetOccupationPlanetScore>(decltype(GetOccupationPlanetScore::Request::target_entity_id){}), "/api/planet/score", N, BASE ",target_entity_id"},
      {"GetOccupationPlanetTradeList", Make<GetOccupationPlanetTradeList>(decltype(GetOccupationPlanetTradeList::Request::planet_key){}), "/api/planet/trade_list", N, BASE ",planet_key"},
      {"GetLastMoveTimeToArea", Make<GetLastMoveTimeToArea>(), "/api/planet/get_last_move_time", N, BASE},
      // Mail
      {"MailAlarm", Make<MailAlarm>(), "/api/user/account/message/get_notify", N, BASE},
      {"MailGetCategorys", Make<MailGetCategorys>(), "/api/user/account/message/get_badges", N, BASE},
      {"MailGetList", Make<MailGetList>(Str{}, int32_t{}), "/api/user/account/message/get_messages", N, BASE ",category_name,page"},
      {"MailGetListReport", Make<MailGetListReport>(Str{}, int32_t{}), "/api/user/account/message/get_reports", N, BASE ",category_name,page"},
      {"MailRead", Make<MailRead>(Str{}, Str{}, bool{}), "/api/user/account/message/read_message", N, BASE ",category_name,message_id,is_read"},
      {"MailLock", Make<MailLock>(Str{}, Str{}, bool{}), "/api/user/account/message/lock_message", N, BASE ",category_name,message_id,is_lock"},
      {"MailReceiveItem", Make<MailReceiveItem>(Str{}, std::string{}), "/api/user/account/message/receive_attachments", N, BASE ",category_name,message_ids"},
      {"MailReadAllAndReceiveItem", Make<MailReadAllAndReceiveItem>(decltype(MailReadAllAndReceiveItem::Request::category_name){}), "/api/user/account/message/recv_all_messages", N, BASE ",category_name"},
      {"MailRemove", Make<MailRemove>(Str{}), "/api/user/account/message/delete_messages", N, BASE ",category_name,all_delete,message_ids"},
      {"MailRemoveAll", Make<MailRemoveAll>(decltype(MailRemoveAll::Request::category_name){}), "/api/user/account/message/delete_all_messages", N, BASE ",category_name"},
      {"MailGetBattleDetails", Make<MailGetBattleDetails>(decltype(MailGetBattleDetails::Request::category_name){}, decltype(MailGetBattleDetails::Request::message_id){}), "/api/user/account/message/get_details", N, BASE ",category_name,message_id"},
      {"MailGetLatestScoutMessageID", Make<MailGetLatestScoutMessageID>(decltype(MailGetLatestScoutMessageID::Request::pos_x){}, decltype(MailGetLatestScoutMessageID::Request::pos_y){}), "/api/user/account/message/get_latest_scout", N, BASE ",pos_x,pos_y"},
  };
}

namespace {

TEST_F(GuildCouncilCatalogueTest, GuildCouncilPlanetAndMailCallsHaveTheirPathKindAndRequestKeys) {
  ZovTest::CheckCatalogueRows(ZovTest::GuildCouncilCatalogueRows());
}

}  // namespace
