// The commander, guild, messaging, reward, event, ranking and progression
// calls of the catalogue: name, path, kind and request keys.
#include "net/protocol/catalogue2_support.h"
#include "net/protocol/commander/commander_calls2.h"
#include "net/protocol/event/event_calls2.h"
#include "net/protocol/guild/guild_action_calls2.h"
#include "net/protocol/guild/guild_edit_calls2.h"
#include "net/protocol/guild/guild_membership_calls2.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/protocol/reward/reward_calls2.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::Call;
using ZovTest::Catalogue2Test;
// The same object serves for all text arguments, up to the four of GuildCreate. The rows are about
// which keys a request has and in what order, so they do not depend on which argument fills which
// key. Being a namespace-scope object, it is only sure to exist for other files once main has
// started, so the row functions below should be called from test bodies and not from static
// initialisers.
const std::string s;
// Shared by three rows in two tables: the rank names of GuildEditRankNames, the account ids of
// MessengerLeaveRoom and the popup list of SetSectorAchievementPopupList. It needs a name because
// a bare {} gives the template no type to deduce.
const std::vector<std::string> noTexts;
// MessengerSendMessageGuild takes its rank_list as 32-bit integers, so this cannot be replaced by
// noTexts or noMasks: vectors of different element types do not convert into each other, even when
// they are empty.
const std::vector<int32_t> noInts;
// GuildEditPermissions takes 64-bit elements. Should the width of that parameter change, the
// element type here has to change with it, or the row stops compiling.
const std::vector<int64_t> noMasks;
// Keyed by text, unlike the constant of the same name in the production file, which is keyed by an
// integer. Both are confined to their own file by the unnamed namespace, so the two types never
// meet; a row moved between the files would have to bring the matching map along.
const std::map<std::string, int32_t> noShips;

}  // namespace

// Paths in this table start with commander, common, guild or user after /api/, so a path does not
// show which group a call is in: GuildBuildingDestructReturn and GuildBattleDefenceSupportHistory
// are guild calls under user/account/battle. AccountChangeProfileImage, QuizReward and QuizStatus
// build their path on each read from the current user id. With user-1 the quiz path is
// /api/user/user-1/account/quiz/reward; any other id would make all three rows differ.
std::vector<ZovTest::CallRow> ZovTest::CommanderGuildCallRows() {
  // Two pairs of rows share a path: QuizReward with QuizStatus, and GuildDailyQuestRewardGain with
  // GuildDailyQuestRewardGainAll. The second pair has the same four keys as well, so only the name
  // tells its rows apart; the server goes by the value of is_all, which a row does not hold. The
  // registry test lists both pairs among its shared paths, so a path changed here must be changed
  // there too, and a new call on a path already taken must be added to that list.
  return {
      Call<CommanderActionPointUseItem>("CommanderActionPointUseItem", "/api/commander/action_point/use_item", "item_id,item_count", s, 1),
      Call<CommanderBeginnerMoveSector>("CommanderBeginnerMoveSector", "/api/commander/beginner_move_sector", "account_id,server_id", s, s),
      Call<SetFavoriteCoordinate>("SetFavoriteCoordinate", "/api/commander/favorite_coordinate/set", "favorite_coordinate_string", s),
      Call<SetGuildFlag>("SetGuildFlag", "/api/commander/guild_flag/set", "x_pos,y_pos,flag_key,flag_desc", 1, 2, 3, s),
      Call<RemoveGuildFlag>("RemoveGuildFlag", "/api/commander/guild_flag/remove", "x_pos,y_pos", 1, 2),
      Call<AchievementClear>("AchievementClear", "/api/commander/achievement/clear", "achievement_key", s),
      Call<AchievementInfo>("AchievementInfo", "/api/commander/achievement/info", ""),
      Call<RecordMaxForceGet>("RecordMaxForceGet", "/api/common/record/get", "record_key"),
      Call<RoamerReward>("RoamerReward", "/api/common/roamer/reward", "roamer_key", s),
      Call<TimeBoxGet>("TimeBoxGet", "/api/user/account/store/time_box/status", ""),
      Call<TimeBoxReward>("TimeBoxReward", "/api/user/account/store/time_box/reward", "slot,is_use_gold", 1, false),
      Call<AccountChangeProfileImage>("AccountChangeProfileImage", "/api/user/user-1/account/change_profile_image", "profile_image,type", s),
      Call<AccountManageWithdraw>("AccountManageWithdraw", "/api/user/account/manage/withdraw", ""),
      Call<AccountManageWithdrawCheck>("AccountManageWithdrawCheck", "/api/user/account/manage/withdraw/check", ""),
      Call<QuizReward>("QuizReward", "/api/user/user-1/account/quiz/reward", "quiz_key,answer", s, 1),
      Call<QuizStatus>("QuizStatus", "/api/user/user-1/account/quiz/reward", ""),
      Call<GuildCreate>("GuildCreate", "/api/guild/create", "name,short_name,ad,emblem", s, s, s, s),
      Call<GuildCheckName>("GuildCheckName", "/api/guild/check/name", "name", s),
      Call<GuildCheckShortName>("GuildCheckShortName", "/api/guild/check/short_name", "short_name", s),
      Call<GuildJoin>("GuildJoin", "/api/guild/join", "target_guild_id", 1),
      Call<GuildLeave>("GuildLeave", "/api/guild/leave", ""),
      Call<GuildList>("GuildList", "/api/guild/list", "page", 1),
      Call<GuildInfo>("GuildInfo", "/api/guild/info", "server_id,target_guild_id", 1),
      Call<GuildInvite>("GuildInvite", "/api/guild/invite", "target_account_id", s),
      Call<GuildInviteExist>("GuildInviteExist", "/api/guild/invite/exist", "guild_id", int64_t{1}),
      Call<GuildJoinUserList>("GuildJoinUserList", "/api/guild/request/list", ""),
      Call<GuildDeport>("GuildDeport", "/api/guild/deport", "target_account_id,reason", s, 1),
      Call<GuildMember>("GuildMember", "/api/guild/members", "server_id,target_guild_id", 1),
      Call<GuildMemberWithExchangeList>("GuildMemberWithExchangeList", "/api/guild/member_exchange_list", "server_id,target_guild_id", 1),
      Call<GuildMemberWithLocation>("GuildMemberWithLocation", "/api/guild/member_locations", "server_id,target_guild_id", 1),
      Call<GuildEditAdNotice>("GuildEditAdNotice", "/api/guild/edit/ad_notice", "type,text", 1, s),
      Call<GuildEditAreaColor>("GuildEditAreaColor", "/api/guild/edit/area_color", "color", 1),
      Call<GuildEditChangeMaster>("GuildEditChangeMaster", "/api/guild/edit/change_master", "target_account_id", s),
      Call<GuildEditEmblem>("GuildEditEmblem", "/api/guild/edit/emblem", "emblem", s),
      Call<GuildEditJoinCondition>("GuildEditJoinCondition", "/api/guild/edit/join_condition", "join_type,join_level,join_force", 1, 2, int64_t{3}),
      Call<GuildEditLocale>("GuildEditLocale", "/api/guild/edit/locale", "locale", s),
      Call<GuildEditMemberDemote>("GuildEditMemberDemote", "/api/guild/edit/demote", "target_account_id,guild_rank", s, 1),
      Call<GuildEditMemberPromote>("GuildEditMemberPromote", "/api/guild/edit/promote", "target_account_id,guild_rank", s, 1),
      Call<GuildEditMemberTransferMaster>("GuildEditMemberTransferMaster", "/api/guild/edit/transfer_master", "target_account_id", s),
      Call<GuildEditName>("GuildEditName", "/api/guild/edit/name", "name", s),
      Call<GuildEditNation>("GuildEditNation", "/api/guild/edit/nation", "nation", s),
      Call<GuildEditPermissions>("GuildEditPermissions", "/api/guild/edit/permissions", "permissions", noMasks),
      Call<GuildEditRankNames>("GuildEditRankNames", "/api/guild/edit/rank_names", "rank_names", noTexts),
      Call<GuildEditShortName>("GuildEditShortName", "/api/guild/edit/short_name", "short_name", s),
      Call<GuildActionStoreAsk>("GuildActionStoreAsk", "/api/guild/action/store/ask", "item_key", 1),
      Call<GuildActionStoreBuy>("GuildActionStoreBuy", "/api/guild/action/store/buy", "item_key,quantity", 1, 1),
      Call<GuildActionStoreFill>("GuildActionStoreFill", "/api/guild/action/store/fill", "item_key,quantity", 1, 1),
      Call<GuildActionStoreHistory>("GuildActionStoreHistory", "/api/guild/action/store/history", ""),
      Call<GuildActionStoreInfo>("GuildActionStoreInfo", "/api/guild/action/store/info", ""),
      Call<GuildActionSupport>("GuildActionSupport", "/api/guild/action/support", "is_all,support_id", false, 1),
      Call<GuildDailyQuest>("GuildDailyQuest", "/api/guild/action/coop_mission/status", ""),
      Call<GuildDailyQuestRewardGain>("GuildDailyQuestRewardGain", "/api/guild/action/coop_mission/get_reward", "is_all,mission_type,mission_key,mission_point", s, 1),
      Call<GuildDailyQuestRewardGainAll>("GuildDailyQuestRewardGainAll", "/api/guild/action/coop_mission/get_reward", "is_all,mission_type,mission_key,mission_point", 1),
      Call<GuildLogList>("GuildLogList", "/api/guild/action/log_list", ""),
      Call<GuildChangePRText>("GuildChangePRText", "/api/guild/action/pr/text", "text", s),
      Call<GuildBuildingArrange>("GuildBuildingArrange", "/api/guild/building/arrange", "building_key,pos_x,pos_y", s, 1, 2),
      Call<GuildBuildingInfoGetAll>("GuildBuildingInfoGetAll", "/api/guild/building/get_all", ""),
      Call<GuildBuildingRetrieve>("GuildBuildingRetrieve", "/api/guild/building/retrieve", "ui_gid,building_key", s),
      Call<GuildBuildingDestructReturn>("GuildBuildingDestructReturn", "/api/user/account/battle/guild_building_destruct_return", "ui_gid,target_entity_id,target_account_id", s, s),
      Call<GuildMaintenanceDisuseShip>("GuildMaintenanceDisuseShip", "/api/guild/building/disuse_ship", "target_entity_id,ship_id,disuse_count", s, s, 1),
      Call<GuildMaintenanceRepairShip>("GuildMaintenanceRepairShip", "/api/guild/building/repair_ship/request", "target_entity_id,ship_data,is_use_gold", s, noShips, false),
      Call<GuildMaintenanceRepairComplete>("GuildMaintenanceRepairComplete", "/api/guild/building/repair_ship/complete", "target_entity_id,is_use_gold", s, false),
      Call<GuildBattleHistory>("GuildBattleHistory", "/api/guild/war/battle_result_history", "page", 1),
      Call<GuildBattleDefenceSupportHistory>("GuildBattleDefenceSupportHistory", "/api/user/account/battle/defence_support_history", "page", 1),
      Call<GuildMasterLocation>("GuildMasterLocation", "/api/guild/war/master_location", ""),
  };
}

namespace {

// Covers the first of this file's two tables. The second has a test of its own, so a mismatch in a
// messaging or ranking row is reported under a different test name from one in a guild row.
// GoogleTest makes a new fixture object for each test, so fixture members changed while one table
// is checked do not carry over to the other.
TEST_F(Catalogue2Test, CommanderAndGuildCallsHaveTheirPathsAndRequestKeys) {
  // The rows are made here, in the test body, after the fixture has been set up, and the temporary
  // vector lives until the check returns. That order matters for the three rows whose path names
  // the user: their expected text is fixed in the table, while the real path follows whatever id
  // is held when it is read.
  ZovTest::CheckRows(ZovTest::CommanderGuildCallRows());
}

}  // namespace

// Being a member of ZovTest, this function has to stand outside the unnamed namespace, which is
// why that namespace is closed before it and opened again for the test. Class names and paths do
// not always agree in spelling: SectorDefenseReward is sent to sector_defence/reward, and
// RescuePrisonerInfo to saving_prisoner_variation/info. Neither can be worked out from the other,
// so both are written out in full and must be copied exactly, down to attendancecheck and
// RankingeRebelStrikesBack.
std::vector<ZovTest::CallRow> ZovTest::MessagingCallRows() {
  // An argument's type is deduced from how it is written: a plain 1 is an int, while int64_t{1}
  // stays 64-bit, as the six ranking rows with a server_id have it. Argument and key counts are
  // independent: attendancereward is made with two integers but has the one key reward_day, and
  // MessengerSendMessage is made with two texts but has three keys. When a request gains a field,
  // its key goes where the field is declared, with base fields before its own, and not simply at
  // the end of the list.
  return {
      Call<MessengerGetRooms>("MessengerGetRooms", "/api/user/account/private_message/get_recent", ""),
      Call<MessengerGetMessages>("MessengerGetMessages", "/api/user/account/private_message/get_list", "target_account_id,time_before", s, int64_t{1}),
      Call<MessengerSendMessage>("MessengerSendMessage", "/api/user/account/private_message/send", "target_account_id,contents,param", s, s),
      Call<MessengerSendMessageGuild>("MessengerSendMessageGuild", "/api/user/account/private_message/guild_member", "rank_list,contents,param", noInts, s),
      Call<MessengerCancelMessage>("MessengerCancelMessage", "/api/user/account/private_message/cancel", "target_account_id,message_id", s, s),
      Call<MessengerLeaveRoom>("MessengerLeaveRoom", "/api/user/account/private_message/leave", "target_account_ids", noTexts),
      Call<MessengerLockRoom>("MessengerLockRoom", "/api/user/account/private_message/lock", "target_account_id,lock", s, true),
      Call<MessengerReadRoom>("MessengerReadRoom", "/api/user/account/private_message/check", "target_account_id", s),
      Call<MessengerReadRoomAll>("MessengerReadRoomAll", "/api/user/account/private_message/read_all", ""),
      Call<BuyMegaphone>("BuyMegaphone", "/api/user/chat/buy_speaker", "item_id", 1),
      Call<CancelChattingMessage>("CancelChattingMessage", "/api/user/chat/delete_one", "chat_type,chat_id", 1, s),
      Call<ChatUserAccuse>("ChatUserAccuse", "/api/user/chat/accuse", "accuse_account_id,accuse_target_id,message_id,timestamp", s, s, s, int64_t{1}),
      Call<ShareCaptain>("ShareCaptain", "/api/user/share/captain", "captain_id,guild", s, 1),
      Call<ShareEquipment>("ShareEquipment", "/api/user/share/equip", "equip_id,guild", s, 1),
      Call<ShareGuildVoteResult>("ShareGuildVoteResult", "/api/user/share/vote", "vote_id,filter_title", 1, s),
      Call<ShareReport>("ShareReport", "/api/user/share/report", "report_id,category,guild", s, s, 1),
      Call<attendancecheck>("attendancecheck", "/api/user/reward/attendance/check", ""),
      Call<attendancereward>("attendancereward", "/api/user/reward/attendance/reward", "reward_day", 1, 1),
      Call<RewardCustomAttendanceCheck>("RewardCustomAttendanceCheck", "/api/user/reward/custom_attendance/check", "event_id", s),
      Call<RewardCustomAttendanceReward>("RewardCustomAttendanceReward", "/api/user/reward/custom_attendance/reward", "event_id,reward_type,reward_day", s, 1, 1),
      Call<LobbyCheck>("LobbyCheck", "/api/user/reward/lobby/check", ""),
      Call<RewardInvitationCheck>("RewardInvitationCheck", "/api/user/reward/invitation/check", ""),
      Call<RewardInvitationGetOwner>("RewardInvitationGetOwner", "/api/user/reward/invitation/get_owner", "invitation_code", s),
      Call<RewardInvitationGetReward>("RewardInvitationGetReward", "/api/user/reward/invitation/invite_reward", "invite_count", 1),
      Call<RewardInvitationMission>("RewardInvitationMission", "/api/user/reward/invitation/mission", "target_id", s),
      Call<RewardInvitationRegister>("RewardInvitationRegister", "/api/user/reward/invitation/register", "invitation_code", s),
      Call<RewardInvitationReward>("RewardInvitationReward", "/api/user/reward/invitation/reward", "target_id,mission_id", s, 1),
      Call<DailymissionSocial>("DailymissionSocial", "/api/user/reward/dailymission/facebook", ""),
      Call<DailymissionPointReward>("DailymissionPointReward", "/api/user/reward/dailymission/reward", "daily_mission_reward_id", 1),
      Call<DailymissionReward>("DailymissionReward", "/api/user/reward/dailymission/get_reward", "mission_id", 1),
      Call<CollectLegacyGet>("CollectLegacyGet", "/api/user/period_event/collect_legacy/get_event", "event_type", 1),
      Call<CollectLegacyGetDailyMission>("CollectLegacyGetDailyMission", "/api/user/period_event/collect_legacy/get_daily_mission", "event_type", 1),
      Call<CollectLegacyGetDailyMissionReward>("CollectLegacyGetDailyMissionReward", "/api/user/period_event/collect_legacy/get_daily_mission_reward", "event_type,mission_id", 1, 1),
      Call<CollectLegacyGetLevelUpReward>("CollectLegacyGetLevelUpReward", "/api/user/period_event/collect_legacy/get_level_up_reward", "event_type,level_up_reward_key", 1, 1),
      Call<CollectLegacySendEventItem>("CollectLegacySendEventItem", "/api/user/period_event/collect_legacy/send_event_item", "event_type,item_count", 1, 1),
      Call<SectorDefenseInformation>("SectorDefenseInformation", "/api/user/period_event/sector_defence/info", ""),
      Call<SectorDefenseReward>("SectorDefenseReward", "/api/user/period_event/sector_defence/reward", "reward_key", 1),
      Call<RescuePrisonerInfo>("RescuePrisonerInfo", "/api/user/period_event/saving_prisoner_variation/info", "event_type", 1),
      Call<RescuePrisonerReward>("RescuePrisonerReward", "/api/user/period_event/saving_prisoner_variation/reward", "event_type,reward_key", 1, s),
      Call<SectorProjectMission>("SectorProjectMission", "/api/user/event/sector_project/get_mission", ""),
      Call<SectorProjectRank>("SectorProjectRank", "/api/user/event/sector_project/rank", ""),
      Call<SectorProjectReward>("SectorProjectReward", "/api/user/event/sector_project/get_mission_reward", "mission_id", 1),
      Call<GameGuideState>("GameGuideState", "/api/user/event/game_guide/info", ""),
      Call<RankingGuildForce>("RankingGuildForce", "/api/ranking/guild/force", "server_id", int64_t{1}),
      Call<RankingGuildKillCount>("RankingGuildKillCount", "/api/ranking/guild/kill_count", "server_id", int64_t{1}),
      Call<RankingUserForce>("RankingUserForce", "/api/ranking/user/force", "server_id", int64_t{1}),
      Call<RankingUserKillCount>("RankingUserKillCount", "/api/ranking/user/kill_count", "server_id", int64_t{1}),
      Call<RankingUserCommandCenterLevel>("RankingUserCommandCenterLevel", "/api/ranking/user/command_center_level", "server_id", int64_t{1}),
      Call<RankingUserCommanderLevel>("RankingUserCommanderLevel", "/api/ranking/user/commander_level", "server_id", int64_t{1}),
      Call<RankingeRebelStrikesBack>("RankingeRebelStrikesBack", "/api/user/event/rebels/rank/user", ""),
      Call<RankingeRebelStrikesBackGuild>("RankingeRebelStrikesBackGuild", "/api/user/event/rebels/rank/guild", ""),
      Call<MissionList>("MissionList", "/api/user/account/mission/mission_list", ""),
      Call<MissionGetReward>("MissionGetReward", "/api/user/account/mission/get_reward", "mission_id", 1),
      Call<MissionGetExtraReward>("MissionGetExtraReward", "/api/user/account/mission/get_extra_reward", ""),
      Call<SetSectorAchievementLogIndex>("SetSectorAchievementLogIndex", "/api/user/achievement/log/set", "log_index", 1),
      Call<SetSectorAchievementPopupList>("SetSectorAchievementPopupList", "/api/user/achievement/popup_list/set", "popup_list", noTexts),
      Call<SetChapterCutsceneWatched>("SetChapterCutsceneWatched", "/api/user/chapter/set_cutscene_seen", ""),
  };
}

namespace {

// A call moved from one table to the other is still checked once, by the other test, as long as
// its row is moved and not copied. The name is registered under the suite that all catalogue2
// files share, so it must differ from the test names in those files too.
TEST_F(Catalogue2Test, MessagingRewardEventRankingAndMissionCallsHaveTheirPathsAndRequestKeys) {
  // Each run builds the table afresh, so nothing done to these rows reaches a later caller of
  // MessagingCallRows.
  ZovTest::CheckRows(ZovTest::MessagingCallRows());
}

}  // namespace
