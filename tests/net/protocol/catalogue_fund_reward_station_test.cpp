// The fund centre, reward, galaxy and station calls, each built with default arguments: its name, path, kind and
// the keys of its request JSON, in order, as the server expects them (the
// base fields first, then the call's own in declaration order).
#include <gtest/gtest.h>

#include "net/protocol/catalogue_rows.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/station/station_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::CatalogueRow;
using ZovTest::Make;

constexpr auto N = Zov::Net::Web::ProtocolType::Normal;
#define BASE "access_token,user_id"

class FundRewardCatalogueTest : public ZovTest::CatalogueFixture {};

}  // namespace

std::vector<ZovTest::CatalogueRow> ZovTest::FundRewardCatalogueRows() {
  return {
      // Fund centre menus and lists
      {"FundCenterMenuAndReward", Make<FundCenterMenuAndReward>(), "/api/user/account/fund/menu_reward", N, BASE},
      {"FundCenterReward", Make<FundCenterReward>(), "/api/user/account/fund/reward", N, BASE},
      // Fund centre purchases, receipts, bank and voyage log
      {"FundCenterBuy", Make<FundCenterBuy>(decltype(FundCenterBuy::Request::fund_key){}, decltype(FundCenterBuy::Request::gold){}), "/api/user/account/fund/bank/buy", N, BASE ",fund_key,gold"},
      {"FundCenterBankWithdraw", Make<FundCenterBankWithdraw>(decltype(FundCenterBankWithdraw::Request::fund_key){}), "/api/user/account/fund/bank/withdraw", N, BASE ",fund_key"},
      {"FundCenterBmBuy", Make<FundCenterBmBuy>(Str{}, int32_t{}, int32_t{}, Str{}), "/api/user/account/fund/bm/buy", N, BASE ",ostype,event_id,item_key,receipt"},
      {"FundcenterAttendanceBookReceive", Make<FundcenterAttendanceBookReceive>(decltype(FundcenterAttendanceBookReceive::Request::fund_key){}, decltype(FundcenterAttendanceBookReceive::Request::day){}), "/api/user/account/fund/attendance/receive", N, BASE ",fund_key,day"},
      {"FundcenterAuthReceive", Make<FundcenterAuthReceive>(decltype(FundcenterAuthReceive::Request::fund_key){}), "/api/user/account/fund/auth/receive", N, BASE ",fund_key"},
      {"FundcenterBeginnerReceive", Make<FundcenterBeginnerReceive>(decltype(FundcenterBeginnerReceive::Request::fund_key){}), "/api/user/account/fund/beginner/receive", N, BASE ",fund_key"},
      {"FundcenterBuiildingReceive", Make<FundcenterBuiildingReceive>(decltype(FundcenterBuiildingReceive::Request::fund_key){}, decltype(FundcenterBuiildingReceive::Request::mission_id){}), "/api/user/account/fund/building/receive", N, BASE ",fund_key,mission_id"},
      {"FundcenterdatebonusReceive", Make<FundcenterdatebonusReceive>(decltype(FundcenterdatebonusReceive::Request::fund_key){}), "/api/user/account/fund/datebonus/receive", N, BASE ",fund_key"},
      {"FundcenterVoyageLogMissionReceive", Make<FundcenterVoyageLogMissionReceive>(decltype(FundcenterVoyageLogMissionReceive::Request::mission_id){}), "/api/user/account/fund/voyagelog/mission/receive", N, BASE ",mission_id"},
      {"FundcenterContinuePayReceive", Make<FundcenterContinuePayReceive>(decltype(FundcenterContinuePayReceive::Request::day){}), "/api/user/account/fund/continue_pay/receive", N, BASE ",day"},
      {"FundcenterContinuePayComplete", Make<FundcenterContinuePayComplete>(), "/api/user/account/fund/continue_pay/receive/complete", N, BASE},
      {"FundcenterRecordPayReceive", Make<FundcenterRecordPayReceive>(decltype(FundcenterRecordPayReceive::Request::show_id){}, decltype(FundcenterRecordPayReceive::Request::product_id){}), "/api/user/account/fund/record_pay/receive", N, BASE ",show_id,product_id"},
      {"FundcenterVoyageLogLevelBuy", Make<FundcenterVoyageLogLevelBuy>(decltype(FundcenterVoyageLogLevelBuy::Request::level_up){}), "/api/user/account/fund/voyagelog/level/buy", N, BASE ",level_up"},
      {"FundcenterVoyageLogRewardReceive", Make<FundcenterVoyageLogRewardReceive>(decltype(FundcenterVoyageLogRewardReceive::Request::reward_key){}, decltype(FundcenterVoyageLogRewardReceive::Request::premium){}), "/api/user/account/fund/voyagelog/reward/receive", N, BASE ",reward_key,premium"},
      {"FundcenterVoyageLogRewardReceiveAll", Make<FundcenterVoyageLogRewardReceiveAll>(), "/api/user/account/fund/voyagelog/reward/receive/all", N, BASE},
      {"FundcenterVoyageLogRewardReceiveMax", Make<FundcenterVoyageLogRewardReceiveMax>(), "/api/user/account/fund/voyagelog/reward/receive/max", N, BASE},
      // Reward centre, chapters and sector achievements
      {"OnlineRewardCaptainCheck", Make<OnlineRewardCaptainCheck>(), "/api/user/reward/keeping/check", N, BASE},
      {"OnlineRewardCaptainReward", Make<OnlineRewardCaptainReward>(decltype(OnlineRewardCaptainReward::Request::event_kind){}, decltype(OnlineRewardCaptainReward::Request::reward_step){}), "/api/user/reward/keeping/reward", N, BASE ",event_kind,reward_step"},
      {"GetSevenMissionReward", Make<GetSevenMissionReward>(int32_t{}), "/api/user/reward/seven_mission/reward", N, BASE ",mission_id"},
      {"GetSevenMissionPointReward", Make<GetSevenMissionPointReward>(int32_t{}), "/api/user/reward/seven_mission/point", N, BASE ",reward_id"},
      {"GetReturnSevenMissionReward", Make<GetReturnSevenMissionReward>(int32_t{}), "/api/user/reward/return_seven_mission/reward", N, BASE ",mission_id"},
      {"GetReturnSevenMissionPointReward", Make<GetReturnSevenMissionPointReward>(int32_t{}), "/api/user/reward/return_seven_mission/point", N, BASE ",reward_id"},
      {"welcomecheck", Make<welcomecheck>(), "/api/user/reward/welcome/check", N, BASE},
      {"welcomereward", Make<welcomereward>(int32_t{}), "/api/user/reward/welcome/reward", N, BASE ",reward_day"},
      {"GetChapterInfo", Make<GetChapterInfo>(), "/api/user/chapter/get/info", N, BASE},
      {"GetChapterMissionReward", Make<GetChapterMissionReward>(decltype(GetChapterMissionReward::Request::mission_keys){}), "/api/user/chapter/get/mission_reward", N, BASE ",mission_keys"},
      {"GetChapterReward", Make<GetChapterReward>(), "/api/user/chapter/get/chapter_reward", N, BASE},
      {"OpenNewChapter", Make<OpenNewChapter>(), "/api/user/chapter/open_new_chapter", N, BASE},
      {"GetSectorAchievementAlarm", Make<GetSectorAchievementAlarm>(), "/api/user/achievement/check", N, BASE},
      {"GetSectorAchievementClearAreaMissionList", Make<GetSectorAchievementClearAreaMissionList>(decltype(GetSectorAchievementClearAreaMissionList::Request::server_id){}), "/api/user/achievement/complete/roy_cloud/list", N, BASE ",server_id"},
      {"GetSectorAchievementLogList", Make<GetSectorAchievementLogList>(), "/api/user/achievement/log/list", N, BASE},
      {"GetSectorAchievementMissionList", Make<GetSectorAchievementMissionList>(), "/api/user/achievement/mission/list", N, BASE},
      {"GetSectorAchievementMissionReward", Make<GetSectorAchievementMissionReward>(decltype(GetSectorAchievementMissionReward::Request::mission_id){}), "/api/user/achievement/mission/reward", N, BASE ",mission_id"},
      {"GetSectorAchievementPopupList", Make<GetSectorAchievementPopupList>(), "/api/user/achievement/popup_list/get", N, BASE},
      // Galaxy server list and game guide
      {"GalaxyInfoList", Make<GalaxyInfoList>(), "/api/portal_server/galaxy_info_list", N, BASE},
      {"GamaGuideComplete", Make<GamaGuideComplete>(decltype(GamaGuideComplete::Request::game_guide_index){}), "/api/user/event/game_guide/complete", N, BASE ",game_guide_index"},
      {"GamaGuideReward", Make<GamaGuideReward>(decltype(GamaGuideReward::Request::game_guide_index){}), "/api/user/event/game_guide/reward", N, BASE ",game_guide_index"},
      // Station
      {"GetStationLocation", Make<GetStationLocation>(), "/api/user/station/location/get", N, BASE},
      {"StationMove", Make<StationMove>(Engine::Vector2Int{}, Str{}, bool{}), "/api/user/station/module/move", N, BASE ",move_location,item_id,is_random,is_gold"},
      {"StationMoveToGuildArea", Make<StationMoveToGuildArea>(Engine::Vector2Int{}), "/api/user/station/module/move_to_planet", N, BASE ",move_location"},
      {"ExchangeResource", Make<ExchangeResource>(decltype(ExchangeResource::Request::module_id){}, decltype(ExchangeResource::Request::resource_type){}), "/api/user/station/exchange/resource", N, BASE ",module_id,resource_type"},
      {"SupplyShipReceive", Make<SupplyShipReceive>(), "/api/user/station/supplyship/receive", N, BASE},
      {"TurretUse", Make<TurretUse>(Str{}, Zov::Data::eTurret_Type{}), "/api/user/station/turret/use", N, BASE ",module_id,turret_type"},
      {"Fundcenter_join", Make<Fundcenter_join>(Str{}, int32_t{}, int32_t{}), "/api/user/station/fundcenter/join", N, BASE ",fund_key,module_id,gold"},
      {"Fundcenter_withdraw", Make<Fundcenter_withdraw>(Str{}, int32_t{}), "/api/user/station/fundcenter/withdraw", N, BASE ",fund_key,module_id"},
      {"ShipDisuse", Make<ShipDisuse>(bool{}, int32_t{}, int32_t{}), "/api/user/station/ship/disuse", N, BASE ",state,ship_id,disuse_count"},
      {"ShipRepairProduce", Make<ShipRepairProduce>(Str{}, std::map<int32_t, int32_t>{}, bool{}), "/api/user/station/ship/repair/request", N, BASE ",module_id,is_use_gold,ship_data"},
      {"ShipRepairComplete", Make<ShipRepairComplete>(decltype(ShipRepairComplete::Request::task_id){}, decltype(ShipRepairComplete::Request::is_use_gold){}), "/api/user/station/ship/repair/complete", N, BASE ",task_id,is_use_gold"},
      {"ShipUpgrade", Make<ShipUpgrade>(int32_t{}, int32_t{}, Str{}, int32_t{}, bool{}), "/api/user/station/ship/upgrade", N, BASE ",ship_id,upgrade_ship_id,ship_count,module_id,is_use_gold"},
      {"ShipUpgradeComplete", Make<ShipUpgradeComplete>(Str{}, bool{}), "/api/user/station/ship/upgrade/complete", N, BASE ",is_use_gold,task_id"},
      {"ShipUpgradeMidComplete", Make<ShipUpgradeMidComplete>(decltype(ShipUpgradeMidComplete::Request::task_id){}), "/api/user/station/ship/complete/mid", N, BASE ",task_id"},
      // Fund centre menus and lists
      {"FundCenterAdvancedAuthList", Make<FundCenterAdvancedAuthList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterAttendanceBookList", Make<FundCenterAttendanceBookList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterBankList", Make<FundCenterBankList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterBeginnerPayList", Make<FundCenterBeginnerPayList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterBuildingList", Make<FundCenterBuildingList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterContinuePayList", Make<FundCenterContinuePayList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterDateBonusList", Make<FundCenterDateBonusList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterRecordPayList", Make<FundCenterRecordPayList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
      {"FundCenterVoyageLogList", Make<FundCenterVoyageLogList>(int32_t{}), "/api/user/account/fund/list", N, BASE ",event_id"},
  };
}

namespace {

TEST_F(FundRewardCatalogueTest, FundRewardGalaxyAndStationCallsHaveTheirPathKindAndRequestKeys) {
  ZovTest::CheckCatalogueRows(ZovTest::FundRewardCatalogueRows());
}

}  // namespace
