/*
 * Builds the battle requests and turns the replies of seven calls per variant into packets for
 * Post, through one macro expanded twice so that the normal and deep handlers stay alike. A battle
 * takes two steps: the constructor looks the enemy up in ClientState and saves name, guild and
 * image, and OnSuccess joins them to the reply, which has no fields for them. An enemy that isn't
 * found leaves the three strings empty, and the battle is still reported. Only a battle_result of
 * 1 counts as a win, so 0 or 2 gives is_win false. Ranking replies go through PostRanking, keyed
 * by the record's name as text.
 */
#include "net/protocol/event/dark_zone_calls.h"

#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/event/event_calls.h"

namespace Zov::Net::Web::Protocol {

namespace {

using Zov::Data::Target::EventDarkZoneType;

// Wraps a single battle report in the list form that SourceMailSetAndAdd takes, so one report
// becomes a vector of one element. The vector's element type is the base mail pointer, so the body
// is converted on the way in and the list holds its own shared reference to it, beside the one in
// the reply. The category picks the variant: "dark_zone_battle" for the normal reports and
// "dark_zone_deep_battle" for the deep ones. Nothing here tests for null; ReportGetCall::OnSuccess
// calls Need on the report first and returns without posting when that fails, and a new caller has
// to do the same.
Ptr<Packet::SourceMailSetAndAdd> Report(const char* category, const Ptr<Packet::PacketMailBody>& report) {
  return New<Packet::SourceMailSetAndAdd>(category, std::vector<std::shared_ptr<Packet::PacketBaseMail>>{report});
}

}  // namespace

// Names the ten normal calls and then the ten deep ones, as the header's two macro expansions
// declare them. The list is kept by hand: a call added to the header's macro yields two classes,
// one per variant, and neither appears here by itself. Whether it also needs a handler in the
// macro below depends on its declaration. Those marked ZOV_CUSTOM, such as EventDarkZoneScout, get
// their OnSuccess there, while those with ZOV_POST, such as EventDarkZoneRefreshEnemy, state their
// packets in the header and need only their entry here.
ZOV_WEB_CALLS(RegisterDarkZoneCalls,
              EventDarkZoneInfo,
              EventDarkZoneBattle,
              EventDarkZoneBattleTicketBuy,
              EventDarkZoneDefenceFleetSet,
              EventDarkZoneScout,
              EventDarkZoneRefreshEnemy,
              EventDarkZoneReportGet,
              EventDarkZoneRanking,
              EventDarkZoneHallOfFame,
              EventDarkZoneHallOfFameLike,
              EventDarkZoneDeepInfo,
              EventDarkZoneDeepBattle,
              EventDarkZoneDeepBattleTicketBuy,
              EventDarkZoneDeepDefenceFleetSet,
              EventDarkZoneDeepScout,
              EventDarkZoneDeepRefreshEnemy,
              EventDarkZoneDeepReportGet,
              EventDarkZoneDeepRanking,
              EventDarkZoneDeepHallOfFame,
              EventDarkZoneDeepHallOfFameLike)

// The handlers of one variant; see the header for the arguments. `IsDeep` tells
// the variant, `MyInfo`, `RankInfo` and `HallInfo` are the records posted,
// `ScoutNotice` the scout notice and `Mail` the report's mail category.
#define ZOV_DARK_ZONE_DEFINE(InfoCall, BattleCall, ScoutCall, ReportGetCall, RankingCall, HallOfFameCall,           \
                             HallOfFameLikeCall, IsDeep, Rank, MyInfo, RankInfo, HallInfo, ScoutNotice, Mail)       \
  void InfoCall::OnSuccess() { Post({Receive->event_info, New<Packet::MyInfo>(Receive->my_ranking)}); }             \
                                                                                                                    \
  BattleCall::BattleCall(Str target_account_id, List<std::string> captains, Dict<int32_t> ships) {                  \
    Send.target_account_id = std::move(target_account_id);                                                          \
    Send.captains = std::move(captains);                                                                            \
    Send.ships = std::move(ships);                                                                                  \
    if (auto enemy = ClientState::FindDarkZoneEnemy(IsDeep, Send.target_account_id.value_or(""))) {                 \
      _guildShortName = enemy->guildShortName;                                                                      \
      _nickname = enemy->nickname;                                                                                  \
      _profileImage = enemy->profileImage;                                                                          \
    }                                                                                                               \
  }                                                                                                                 \
                                                                                                                    \
  void BattleCall::OnSuccess() {                                                                                    \
    const Response& r = *Receive;                                                                                   \
    auto result = New<Packet::OnDarkZoneBattleResult>();                                                            \
    result->dark_zone_type = IsDeep ? EventDarkZoneType::Deep : EventDarkZoneType::Normal;                          \
    result->is_win = r.battle_result == 1;                                                                          \
    result->report_id = r.report_id;                                                                                \
    result->guild_short_name = _guildShortName;                                                                     \
    result->nickname = _nickname;                                                                                   \
    result->profile_image = _profileImage;                                                                          \
    result->enemy_original_point = r.enemy_original_point;                                                          \
    result->enemy_update_point = r.enemy_update_point;                                                              \
    result->my_original_point = r.my_original_point;                                                                \
    result->my_update_point = r.my_update_point;                                                                    \
    result->get_reward = r.get_reward;                                                                              \
    Post({r.event_info, New<Packet::MyInfo>(r.my_ranking), New<Packet::Items>(r.reward), result});                  \
  }                                                                                                                 \
                                                                                                                    \
  void ScoutCall::OnSuccess() {                                                                                     \
    Post({Receive->event_info, Receive->resources,                                                                  \
          New<Packet::ScoutNotice>(Send.target_account_id.value_or(""))});                                          \
  }                                                                                                                 \
                                                                                                                    \
  void ReportGetCall::OnSuccess() {                                                                                 \
    if (!Need(Receive->report, "report")) return;                                                                   \
    Post({Report(Mail, Receive->report)});                                                                          \
  }                                                                                                                 \
                                                                                                                    \
  void RankingCall::OnSuccess() {                                                                                   \
    const Response& r = *Receive;                                                                                   \
    PostRanking(#Rank, r.skin_data, New<Packet::RankInfo>(r.ranking_data, r.my_ranking));                           \
  }                                                                                                                 \
                                                                                                                    \
  void HallOfFameCall::OnSuccess() { Post({New<Packet::HallInfo>(Receive->data, Receive->now_count)}); }            \
                                                                                                                    \
  void HallOfFameLikeCall::OnSuccess() {                                                                            \
    const Response& r = *Receive;                                                                                   \
    Post({New<Packet::HallInfo>(r.data, r.now_count), New<Packet::Items>(r.item_info),                              \
          New<Packet::NotifyReceiveItems>(&r.reward)});                                                             \
  }

ZOV_DARK_ZONE_DEFINE(EventDarkZoneInfo, EventDarkZoneBattle, EventDarkZoneScout, EventDarkZoneReportGet,
                     EventDarkZoneRanking, EventDarkZoneHallOfFame, EventDarkZoneHallOfFameLike, false,
                     RankingDarkZone, RankingDarkZoneMyInfo, RankingDarkZoneInfo, RankingDarkZoneHallOfHonorInfo,
                     OnNotifyEventDarkZoneScout, "dark_zone_battle")
ZOV_DARK_ZONE_DEFINE(EventDarkZoneDeepInfo, EventDarkZoneDeepBattle, EventDarkZoneDeepScout,
                     EventDarkZoneDeepReportGet, EventDarkZoneDeepRanking, EventDarkZoneDeepHallOfFame,
                     EventDarkZoneDeepHallOfFameLike, true, RankingDarkZoneDeep, RankingDarkZoneDeepMyInfo,
                     RankingDarkZoneDeepInfo, RankingDarkZoneDeepHallOfHonorInfo, OnNotifyEventDarkZoneDeepScout,
                     "dark_zone_deep_battle")

#undef ZOV_DARK_ZONE_DEFINE

}  // namespace Zov::Net::Web::Protocol
