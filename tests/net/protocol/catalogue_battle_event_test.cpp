// The battle, event, dark zone and period event calls, each built with default arguments: its name, path, kind and
// the keys of its request JSON, in order, as the server expects them (the
// base fields first, then the call's own in declaration order).
#include <gtest/gtest.h>

#include "net/protocol/catalogue_rows.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/protocol/event/period_event_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using ZovTest::CatalogueRow;
using ZovTest::Make;

constexpr auto N = Zov::Net::Web::ProtocolType::Normal;
#define BASE "access_token,user_id"

class BattleEventCatalogueTest : public ZovTest::CatalogueFixture {};

}  // namespace

std::vector<ZovTest::CatalogueRow> ZovTest::BattleEventCatalogueRows() {
  return {
      // Battles and assemblies
      {"GetAssembleMemberList", Make<GetAssembleMemberList>(decltype(GetAssembleMemberList::Request::event_id){}), "/api/user/account/battle/get_assemble_member_list", N, BASE ",event_id"},
      {"GetAssembleWaitList", Make<GetAssembleWaitList>(decltype(GetAssembleWaitList::Request::target_entity_id){}, decltype(GetAssembleWaitList::Request::guild_id){}), "/api/user/account/battle/get_assemble_wait_list", N, BASE ",target_entity_id,guild_id"},
      {"GetObjectAssembleInfo", Make<GetObjectAssembleInfo>(decltype(GetObjectAssembleInfo::Request::object_id){}), "/api/user/account/battle/get_object_assemble_info", N, BASE ",object_id"},
      {"GetDefenceSupporters", Make<GetDefenceSupporters>(), "/api/user/account/battle/get_defence_supporters", N, BASE},
      {"GetDefenseSupportersOther", Make<GetDefenseSupportersOther>(decltype(GetDefenseSupportersOther::Request::target_entity_id){}), "/api/user/account/battle/get_defence_supporters_v2", N, BASE ",target_entity_id"},
      {"GetDetailFleetInfo", Make<GetDetailFleetInfo>(decltype(GetDetailFleetInfo::Request::path_object_id){}), "/api/user/account/battle/get_detail_fleet_info", N, BASE ",path_object_id"},
      {"GetGuildBuildingFleetInfo", Make<GetGuildBuildingFleetInfo>(decltype(GetGuildBuildingFleetInfo::Request::target_entity_id){}), "/api/user/account/battle/get_guild_building_fleets", N, BASE ",target_entity_id"},
      {"GetPirateResourcePlanetInfo", Make<GetPirateResourcePlanetInfo>(decltype(GetPirateResourcePlanetInfo::Request::target_entity_id){}), "/api/user/account/battle/pirate_resource_planet_info", N, BASE ",target_entity_id"},
      {"HarvestFleetReturn", Make<HarvestFleetReturn>(decltype(HarvestFleetReturn::Request::target_entity_id){}), "/api/user/account/battle/harvest_fleet_return", N, BASE ",target_entity_id"},
      {"GetBattleCount", Make<GetBattleCount>(), "/api/user/account/battle/battle_count", N, BASE},
      {"UpdateDepartPowerUpPopupCount", Make<UpdateDepartPowerUpPopupCount>(decltype(UpdateDepartPowerUpPopupCount::Request::count){}), "/api/user/account/battle/update_depart_powerup_popup_count", N, BASE ",count"},
      // Event lobby and timed events
      {"EventLobbyGet", Make<EventLobbyGet>(), "/api/user/event/lobby/get", N, BASE},
      {"EventPersonalGet", Make<EventPersonalGet>(), "/api/user/event/personal/get", N, BASE},
      {"EventPersonalRank", Make<EventPersonalRank>(), "/api/user/event/personal/rank", N, BASE},
      {"EventSectorGet", Make<EventSectorGet>(), "/api/user/event/sector/get", N, BASE},
      {"EventSectorRank", Make<EventSectorRank>(), "/api/user/event/sector/rank", N, BASE},
      {"EventSectorReward", Make<EventSectorReward>(int32_t{}), "/api/user/event/sector/reward", N, BASE ",point_reward_key"},
      {"EventRebelsinfo", Make<EventRebelsinfo>(), "/api/user/event/rebels/get", N, BASE},
      {"EventRebelsStart", Make<EventRebelsStart>(), "/api/user/event/rebels/start", N, BASE},
      {"EventJourneyWarGet", Make<EventJourneyWarGet>(), "/api/user/event/war_road/get", N, BASE},
      {"EventJourneyWarRank", Make<EventJourneyWarRank>(), "/api/user/event/war_road/rank", N, BASE},
      {"EventCommunityInfo", Make<EventCommunityInfo>(), "/api/user/event/community/info", N, BASE},
      {"EventCommunityReward", Make<EventCommunityReward>(), "/api/user/event/community/reward", N, BASE},
      // Dark zone
      {"EventDarkZoneInfo", Make<EventDarkZoneInfo>(Str{}), "/api/user/period_event/dark_zone/info", N, BASE ",event_type"},
      {"EventDarkZoneDeepInfo", Make<EventDarkZoneDeepInfo>(Str{}), "/api/user/period_event/dark_zone_deep/info", N, BASE ",event_type"},
      {"EventDarkZoneBattle", Make<EventDarkZoneBattle>(Str{}, List<std::string>{}, Dict<int32_t>{}), "/api/user/period_event/dark_zone/battle", N, BASE ",target_account_id,captains,ships"},
      {"EventDarkZoneDeepBattle", Make<EventDarkZoneDeepBattle>(Str{}, List<std::string>{}, Dict<int32_t>{}), "/api/user/period_event/dark_zone_deep/battle", N, BASE ",target_account_id,captains,ships"},
      {"EventDarkZoneBattleTicketBuy", Make<EventDarkZoneBattleTicketBuy>(), "/api/user/period_event/dark_zone/battle_ticket/buy", N, BASE},
      {"EventDarkZoneDeepBattleTicketBuy", Make<EventDarkZoneDeepBattleTicketBuy>(), "/api/user/period_event/dark_zone_deep/battle_ticket/buy", N, BASE},
      {"EventDarkZoneDefenceFleetSet", Make<EventDarkZoneDefenceFleetSet>(List<std::string>{}, Dict<int32_t>{}), "/api/user/period_event/dark_zone/defence_fleet/set", N, BASE ",captains,ships"},
      {"EventDarkZoneDeepDefenceFleetSet", Make<EventDarkZoneDeepDefenceFleetSet>(List<std::string>{}, Dict<int32_t>{}), "/api/user/period_event/dark_zone_deep/defence_fleet/set", N, BASE ",captains,ships"},
      {"EventDarkZoneScout", Make<EventDarkZoneScout>(Str{}), "/api/user/period_event/dark_zone/scout", N, BASE ",target_account_id"},
      {"EventDarkZoneDeepScout", Make<EventDarkZoneDeepScout>(Str{}), "/api/user/period_event/dark_zone_deep/scout", N, BASE ",target_account_id"},
      {"EventDarkZoneRefreshEnemy", Make<EventDarkZoneRefreshEnemy>(), "/api/user/period_event/dark_zone/refresh_enemy", N, BASE},
      {"EventDarkZoneDeepRefreshEnemy", Make<EventDarkZoneDeepRefreshEnemy>(), "/api/user/period_event/dark_zone_deep/refresh_enemy", N, BASE},
      {"EventDarkZoneReportGet", Make<EventDarkZoneReportGet>(Str{}), "/api/user/period_event/dark_zone/report/get", N, BASE ",report_id"},
      {"EventDarkZoneDeepReportGet", Make<EventDarkZoneDeepReportGet>(Str{}), "/api/user/period_event/dark_zone_deep/report/get", N, BASE ",report_id"},
      // Dark zone rankings and hall of fame
      {"EventDarkZoneRanking", Make<EventDarkZoneRanking>(), "/api/user/period_event/dark_zone/ranking", N, BASE},
      {"EventDarkZoneDeepRanking", Make<EventDarkZoneDeepRanking>(), "/api/user/period_event/dark_zone_deep/ranking", N, BASE},
      {"EventDarkZoneHallOfFame", Make<EventDarkZoneHallOfFame>(), "/api/user/period_event/dark_zone/hall_of_fame", N, BASE},
      {"EventDarkZoneDeepHallOfFame", Make<EventDarkZoneDeepHallOfFame>(), "/api/user/period_event/dark_zone_deep/hall_of_fame", N, BASE},
      {"EventDarkZoneHallOfFameLike", Make<EventDarkZoneHallOfFameLike>(Str{}), "/api/user/period_event/dark_zone/hall_of_fame/like", N, BASE ",target_account_id"},
      {"EventDarkZoneDeepHallOfFameLike", Make<EventDarkZoneDeepHallOfFameLike>(Str{}), "/api/user/period_event/dark_zone_deep/hall_of_fame/like", N, BASE ",target_account_id"},
      // Occupation planet war, nocturn festa and unidentified signals
      {"EventOccupationPlanetWarStatus", Make<EventOccupationPlanetWarStatus>(), "/api/user/period_event/planet_war/status", N, BASE},
      {"EventOccupationPlanetWarRanking", Make<EventOccupationPlanetWarRanking>(), "/api/user/period_event/planet_war/rank", N, BASE},
      {"EventOccupationPlanetWarStoreBuy", Make<EventOccupationPlanetWarStoreBuy>(int32_t{}, int32_t{}), "/api/user/period_event/planet_war/buy", N, BASE ",store_key,quantity"},
      {"EventOccupationPlanetWarToggleStoreAlarm", Make<EventOccupationPlanetWarToggleStoreAlarm>(), "/api/user/period_event/planet_war/toggle_store_alarm", N, BASE},
      {"EventNocturnFestaStoreInfo", Make<EventNocturnFestaStoreInfo>(), "/api/user/period_event/nocturn_festa/info", N, BASE},
      {"EventNocturnFestaExchangeEventItem", Make<EventNocturnFestaExchangeEventItem>(decltype(EventNocturnFestaExchangeEventItem::Request::meta_key){}), "/api/user/period_event/nocturn_festa/exchange", N, BASE ",meta_key"},
      {"EventUnidentifiedSignalInfo", Make<EventUnidentifiedSignalInfo>(), "/api/user/period_event/unidentified_signal/info", N, BASE},
      {"EventUnidentifiedSignalSubmit", Make<EventUnidentifiedSignalSubmit>(decltype(EventUnidentifiedSignalSubmit::Request::item_id){}, decltype(EventUnidentifiedSignalSubmit::Request::item_count){}, decltype(EventUnidentifiedSignalSubmit::Request::submit_price){}), "/api/user/period_event/unidentified_signal/submit", N, BASE ",item_id,item_count,submit_price"},
      {"EventUnidentifiedSignalReward", Make<EventUnidentifiedSignalReward>(decltype(EventUnidentifiedSignalReward::Request::reward_key){}), "/api/user/period_event/unidentified_signal/reward", N, BASE ",reward_key"},
      {"EventUnidentifiedSignalRankingGuild", Make<EventUnidentifiedSignalRankingGuild>(), "/api/user/period_event/unidentified_signal/ranking", N, BASE},
      {"EventUnidentifiedSignalRankingGuildMemberPoint", Make<EventUnidentifiedSignalRankingGuildMemberPoint>(), "/api/user/period_event/unidentified_signal/member_point", N, BASE},
  };
}

namespace {

TEST_F(BattleEventCatalogueTest, BattleAndEventCallsHaveTheirPathKindAndRequestKeys) {
  ZovTest::CheckCatalogueRows(ZovTest::BattleEventCatalogueRows());
}

}  // namespace
