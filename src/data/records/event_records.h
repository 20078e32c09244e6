#pragma once
// The timed events: the lobby, the per-event states, the dark zone with its
// targets, scouting and battle results, the council war, the collect event, the
// community reward timer and the personal event's reward notice.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/mission_records.h"
#include "data/records/person.h"
#include "data/records/source_data.h"
#include "data/records/term.h"

namespace Zov::Data::Target {

// Which dark zone a battle result belongs to.
enum class EventDarkZoneType : int32_t { Normal = 0, Deep = 1 };

}  // namespace Zov::Data::Target

namespace Zov::Data::Source::Packet {

// The common head of every event's state, and one entry of the event lobby.
struct BaseEventStructure : Zov::Data::SourceData {
  ZOV_RECORD(BaseEventStructure, Zov::Data::SourceData, "Zov.Data.Source.Packet.BaseEventStructure")
  int32_t event_code = 0;
  int32_t sub_type = 0;
  std::string event_id;
  int64_t start_time = 0;
  int64_t end_time = 0;
  int32_t can_participate = 0;
  std::map<std::string, std::string> parameter;
  std::vector<std::string> mission_string;

  static void DescribeFields(Zov::X::Fields<BaseEventStructure>& f) {
    f("event_code", &BaseEventStructure::event_code)("sub_type", &BaseEventStructure::sub_type)
     ("event_id", &BaseEventStructure::event_id)("start_time", &BaseEventStructure::start_time)
     ("end_time", &BaseEventStructure::end_time)("can_participate", &BaseEventStructure::can_participate)
     ("parameter", &BaseEventStructure::parameter)("mission_string", &BaseEventStructure::mission_string);
  }
};

struct EventStructureForPersonal : BaseEventStructure {
  ZOV_RECORD(EventStructureForPersonal, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForPersonal")
  int32_t kind = 0;
  int64_t point = 0;
  std::vector<int32_t> reward_index;
  int32_t mission_key = 0;
  int32_t my_rank = 0;

  static void DescribeFields(Zov::X::Fields<EventStructureForPersonal>& f) {
    f("kind", &EventStructureForPersonal::kind)("point", &EventStructureForPersonal::point)
     ("reward_index", &EventStructureForPersonal::reward_index)
     ("mission_key", &EventStructureForPersonal::mission_key)("my_rank", &EventStructureForPersonal::my_rank);
  }
};

struct EventStructureForSector : BaseEventStructure {
  ZOV_RECORD(EventStructureForSector, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForSector")
  int32_t mission_group_key = 0;
  int32_t point = 0;
  int64_t sector_point = 0;
  std::vector<int32_t> reward_index;
  int32_t rotate = 0;
  int32_t my_rank = 0;

  static void DescribeFields(Zov::X::Fields<EventStructureForSector>& f) {
    f("mission_group_key", &EventStructureForSector::mission_group_key)
     ("point", &EventStructureForSector::point)("sector_point", &EventStructureForSector::sector_point)
     ("reward_index", &EventStructureForSector::reward_index)("rotate", &EventStructureForSector::rotate)
     ("my_rank", &EventStructureForSector::my_rank);
  }
};

struct EventStructureForJourneyWar : BaseEventStructure {
  ZOV_RECORD(EventStructureForJourneyWar, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForJourneyWar")
  int32_t mission_group_key = 0;
  int32_t point = 0;
  int32_t total_point = 0;
  int32_t my_grade_rank = 0;
  int32_t my_total_rank = 0;
  std::vector<int32_t> reward_index;
  int32_t rotate = 0;
  std::map<std::string, int32_t> my_rank_list;

  static void DescribeFields(Zov::X::Fields<EventStructureForJourneyWar>& f) {
    f("mission_group_key", &EventStructureForJourneyWar::mission_group_key)
     ("point", &EventStructureForJourneyWar::point)("total_point", &EventStructureForJourneyWar::total_point)
     ("my_grade_rank", &EventStructureForJourneyWar::my_grade_rank)
     ("my_total_rank", &EventStructureForJourneyWar::my_total_rank)
     ("reward_index", &EventStructureForJourneyWar::reward_index)
     ("rotate", &EventStructureForJourneyWar::rotate)
     ("my_rank_list", &EventStructureForJourneyWar::my_rank_list);
  }
};

struct RebelEventData : Zov::X::XObject {
  ZOV_RECORD(RebelEventData, Zov::X::XObject, "Zov.Data.Source.Packet.RebelEventData")
  int64_t next_time = 0;
  std::vector<int32_t> rebels_location;
  int32_t rebels_count = 0;
  int32_t now_round = 0;
  int32_t last_round = 0;
  int32_t lose_count = 0;

  static void DescribeFields(Zov::X::Fields<RebelEventData>& f) {
    f("next_time", &RebelEventData::next_time)("rebels_location", &RebelEventData::rebels_location)
     ("rebels_count", &RebelEventData::rebels_count)("now_round", &RebelEventData::now_round)
     ("last_round", &RebelEventData::last_round)("lose_count", &RebelEventData::lose_count);
  }
};

struct EventStructureForRebelStrikesBack : BaseEventStructure {
  ZOV_RECORD(EventStructureForRebelStrikesBack, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForRebelStrikesBack")
  std::shared_ptr<RebelEventData> rebels_event;
  int32_t point = 0;
  int32_t guild_point = 0;
  std::vector<int32_t> reward_index;
  int32_t rotate = 0;
  int32_t my_rank = 0;
  int32_t guild_rank = 0;
  int32_t rebels_event_state = 0;

  static void DescribeFields(Zov::X::Fields<EventStructureForRebelStrikesBack>& f) {
    f("rebels_event", &EventStructureForRebelStrikesBack::rebels_event)
     ("point", &EventStructureForRebelStrikesBack::point)
     ("guild_point", &EventStructureForRebelStrikesBack::guild_point)
     ("reward_index", &EventStructureForRebelStrikesBack::reward_index)
     ("rotate", &EventStructureForRebelStrikesBack::rotate)
     ("my_rank", &EventStructureForRebelStrikesBack::my_rank)
     ("guild_rank", &EventStructureForRebelStrikesBack::guild_rank)
     ("rebels_event_state", &EventStructureForRebelStrikesBack::rebels_event_state);
  }
};

struct PrisonerEventInfo : BaseEventStructure {
  ZOV_RECORD(PrisonerEventInfo, BaseEventStructure, "Zov.Data.Source.Packet.PrisonerEventInfo")
  int32_t point = 0;
  std::vector<int32_t> reward_index;
  int64_t last_update_time = 0;
  int64_t next_refresh_time = 0;

  static void DescribeFields(Zov::X::Fields<PrisonerEventInfo>& f) {
    f("point", &PrisonerEventInfo::point)("reward_index", &PrisonerEventInfo::reward_index)
     ("last_update_time", &PrisonerEventInfo::last_update_time)
     ("next_refresh_time", &PrisonerEventInfo::next_refresh_time);
  }
};

struct EventStructureForUnidentifiedSignal : BaseEventStructure {
  ZOV_RECORD(EventStructureForUnidentifiedSignal, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForUnidentifiedSignal")
  int32_t point = 0;
  std::vector<int32_t> reward_index;
  int32_t now_price = 0;
  int64_t next_refresh_time = 0;
  std::string submit_item_id;

  static void DescribeFields(Zov::X::Fields<EventStructureForUnidentifiedSignal>& f) {
    f("point", &EventStructureForUnidentifiedSignal::point)
     ("reward_index", &EventStructureForUnidentifiedSignal::reward_index)
     ("now_price", &EventStructureForUnidentifiedSignal::now_price)
     ("next_refresh_time", &EventStructureForUnidentifiedSignal::next_refresh_time)
     ("submit_item_id", &EventStructureForUnidentifiedSignal::submit_item_id);
  }
};

struct EventStructureNocturnFestaStore : BaseEventStructure {
  ZOV_RECORD(EventStructureNocturnFestaStore, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureNocturnFestaStore")
  std::map<std::string, int32_t> buy_record;

  static void DescribeFields(Zov::X::Fields<EventStructureNocturnFestaStore>& f) {
    f("buy_record", &EventStructureNocturnFestaStore::buy_record);
  }
};

struct EventStructureForOccupationPlanetWar : BaseEventStructure {
  ZOV_RECORD(EventStructureForOccupationPlanetWar, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForOccupationPlanetWar")
  int64_t occupy_point = 0;
  int64_t occupy_store_point = 0;
  std::vector<OccupationPlanetWarStoreHistoryItem> occupy_store_history;
  float occupy_planet_event_pps = 0;
  int64_t occupy_planet_event_pps_start_time = 0;
  std::shared_ptr<RankingOccupationPlanetWar> my_ranking_info;
  bool store_alarm = false;

  static void DescribeFields(Zov::X::Fields<EventStructureForOccupationPlanetWar>& f) {
    f("occupy_point", &EventStructureForOccupationPlanetWar::occupy_point)
     ("occupy_store_point", &EventStructureForOccupationPlanetWar::occupy_store_point)
     ("occupy_store_history", &EventStructureForOccupationPlanetWar::occupy_store_history)
     ("occupy_planet_event_pps", &EventStructureForOccupationPlanetWar::occupy_planet_event_pps)
     ("occupy_planet_event_pps_start_time", &EventStructureForOccupationPlanetWar::occupy_planet_event_pps_start_time)
     ("my_ranking_info", &EventStructureForOccupationPlanetWar::my_ranking_info)
     ("store_alarm", &EventStructureForOccupationPlanetWar::store_alarm);
  }
};

// A dark-zone opponent; `name` may hold text tags for a computer opponent.
struct BaseDarkZoneTarget : Zov::X::XObject {
  ZOV_RECORD(BaseDarkZoneTarget, Zov::X::XObject, "Zov.Data.Source.Packet.BaseDarkZoneTarget")
  std::string account_id;
  std::string guild_short_name;
  std::string name;
  std::string profile_image;
  int32_t point = 0;
  int32_t force = 0;

  static void DescribeFields(Zov::X::Fields<BaseDarkZoneTarget>& f) {
    f("account_id", &BaseDarkZoneTarget::account_id)("guild_short_name", &BaseDarkZoneTarget::guild_short_name)
     ("name", &BaseDarkZoneTarget::name)("profile_image", &BaseDarkZoneTarget::profile_image)
     ("point", &BaseDarkZoneTarget::point)("force", &BaseDarkZoneTarget::force);
  }

  virtual ~BaseDarkZoneTarget() = default;

  // `name` with its text tags expanded.
  std::string UserOrNPCName() const;
  // The name after the bracketed guild short name and a blank, when there is one.
  // (FullName in the record's own terms; the record's type name already holds that name.)
  std::string FullName_() const;
  virtual std::string FullNameWithServerId() const { return FullName_(); }
};

struct DarkZoneTarget : BaseDarkZoneTarget {
  ZOV_RECORD(DarkZoneTarget, BaseDarkZoneTarget, "Zov.Data.Source.Packet.DarkZoneTarget")
};

struct DarkZoneDeepTarget : BaseDarkZoneTarget {
  ZOV_RECORD(DarkZoneDeepTarget, BaseDarkZoneTarget, "Zov.Data.Source.Packet.DarkZoneDeepTarget")
  int32_t server_id = 0;

  static void DescribeFields(Zov::X::Fields<DarkZoneDeepTarget>& f) {
    f("server_id", &DarkZoneDeepTarget::server_id);
  }

  // "{0} #{1}" with the full name and the target's sector.
  std::string FullNameWithServerId() const override;
};

struct BaseDarkZoneScout : Zov::X::XObject {
  ZOV_RECORD(BaseDarkZoneScout, Zov::X::XObject, "Zov.Data.Source.Packet.BaseDarkZoneScout")
  std::string account_id;
  std::map<std::string, EquipItem> equip;
  std::map<std::string, ScoutOtherHero> captains;
  std::map<std::string, int32_t> ships;
  int32_t convergence = 0;
  int32_t battery = 0;

  static void DescribeFields(Zov::X::Fields<BaseDarkZoneScout>& f) {
    f("account_id", &BaseDarkZoneScout::account_id)("equip", &BaseDarkZoneScout::equip)
     ("captains", &BaseDarkZoneScout::captains)("ships", &BaseDarkZoneScout::ships)
     ("convergence", &BaseDarkZoneScout::convergence)("battery", &BaseDarkZoneScout::battery);
  }
};

struct DarkZoneScout : BaseDarkZoneScout {
  ZOV_RECORD(DarkZoneScout, BaseDarkZoneScout, "Zov.Data.Source.Packet.DarkZoneScout")
};

struct DarkZoneDeepScout : BaseDarkZoneScout {
  ZOV_RECORD(DarkZoneDeepScout, BaseDarkZoneScout, "Zov.Data.Source.Packet.DarkZoneDeepScout")
  int32_t server_id = 0;

  static void DescribeFields(Zov::X::Fields<DarkZoneDeepScout>& f) {
    f("server_id", &DarkZoneDeepScout::server_id);
  }
};

// The dark-zone event's common state; its normal and deep forms add their targets and
// scouting results.
struct BaseEventStructureForDarkZone : BaseEventStructure {
  ZOV_RECORD(BaseEventStructureForDarkZone, BaseEventStructure, "Zov.Data.Source.Packet.BaseEventStructureForDarkZone")
  int32_t rotate = 0;
  int32_t battle_ticket = 0;
  int32_t battle_ticket_buy_count = 0;
  int32_t scout_count = 0;
  int64_t last_update_time = 0;
  int64_t enemy_refresh_time = 0;
  int32_t force_value = 0;
  std::map<std::string, int32_t> ships;
  std::vector<std::string> captains;

  static void DescribeFields(Zov::X::Fields<BaseEventStructureForDarkZone>& f) {
    f("rotate", &BaseEventStructureForDarkZone::rotate)
     ("battle_ticket", &BaseEventStructureForDarkZone::battle_ticket)
     ("battle_ticket_buy_count", &BaseEventStructureForDarkZone::battle_ticket_buy_count)
     ("scout_count", &BaseEventStructureForDarkZone::scout_count)
     ("last_update_time", &BaseEventStructureForDarkZone::last_update_time)
     ("enemy_refresh_time", &BaseEventStructureForDarkZone::enemy_refresh_time)
     ("force_value", &BaseEventStructureForDarkZone::force_value)
     ("ships", &BaseEventStructureForDarkZone::ships)("captains", &BaseEventStructureForDarkZone::captains);
  }
};

struct EventStructureForDarkZone : BaseEventStructureForDarkZone {
  ZOV_RECORD(EventStructureForDarkZone, BaseEventStructureForDarkZone,
             "Zov.Data.Source.Packet.EventStructureForDarkZone")
  std::vector<DarkZoneTarget> target_list;
  std::vector<DarkZoneScout> scout_list;

  static void DescribeFields(Zov::X::Fields<EventStructureForDarkZone>& f) {
    f("target_list", &EventStructureForDarkZone::target_list)
     ("scout_list", &EventStructureForDarkZone::scout_list);
  }
};

struct EventStructureForDarkZoneDeep : BaseEventStructureForDarkZone {
  ZOV_RECORD(EventStructureForDarkZoneDeep, BaseEventStructureForDarkZone,
             "Zov.Data.Source.Packet.EventStructureForDarkZoneDeep")
  std::vector<DarkZoneDeepTarget> target_list;
  std::vector<DarkZoneDeepScout> scout_list;

  static void DescribeFields(Zov::X::Fields<EventStructureForDarkZoneDeep>& f) {
    f("target_list", &EventStructureForDarkZoneDeep::target_list)
     ("scout_list", &EventStructureForDarkZoneDeep::scout_list);
  }
};

struct OnNotifyEventDarkZoneRefreshEnemy : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyEventDarkZoneRefreshEnemy, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyEventDarkZoneRefreshEnemy")
};

struct OnNotifyEventDarkZoneScout : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyEventDarkZoneScout, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyEventDarkZoneScout")
  std::string target_account_id;

  OnNotifyEventDarkZoneScout() = default;
  explicit OnNotifyEventDarkZoneScout(std::string target) : target_account_id(std::move(target)) {}

  static void DescribeFields(Zov::X::Fields<OnNotifyEventDarkZoneScout>& f) {
    f("target_account_id", &OnNotifyEventDarkZoneScout::target_account_id);
  }
};

struct OnNotifyEventDarkZoneDeepScout : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyEventDarkZoneDeepScout, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyEventDarkZoneDeepScout")
  std::string target_account_id;

  OnNotifyEventDarkZoneDeepScout() = default;
  explicit OnNotifyEventDarkZoneDeepScout(std::string target) : target_account_id(std::move(target)) {}

  static void DescribeFields(Zov::X::Fields<OnNotifyEventDarkZoneDeepScout>& f) {
    f("target_account_id", &OnNotifyEventDarkZoneDeepScout::target_account_id);
  }
};

// Built by the client after a dark-zone battle.
struct OnDarkZoneBattleResult : Zov::Data::SourceData {
  ZOV_RECORD(OnDarkZoneBattleResult, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnDarkZoneBattleResult")
  Zov::Data::Target::EventDarkZoneType dark_zone_type = Zov::Data::Target::EventDarkZoneType::Normal;
  bool is_win = false;
  std::string report_id;
  std::string guild_short_name;
  std::string nickname;
  std::string profile_image;
  int32_t enemy_original_point = 0;
  int32_t enemy_update_point = 0;
  int32_t my_original_point = 0;
  int32_t my_update_point = 0;
  std::map<std::string, Item> get_reward;

  static void DescribeFields(Zov::X::Fields<OnDarkZoneBattleResult>& f) {
    f("dark_zone_type", &OnDarkZoneBattleResult::dark_zone_type)("is_win", &OnDarkZoneBattleResult::is_win)
     ("report_id", &OnDarkZoneBattleResult::report_id)
     ("guild_short_name", &OnDarkZoneBattleResult::guild_short_name)
     ("nickname", &OnDarkZoneBattleResult::nickname)("profile_image", &OnDarkZoneBattleResult::profile_image)
     ("enemy_original_point", &OnDarkZoneBattleResult::enemy_original_point)
     ("enemy_update_point", &OnDarkZoneBattleResult::enemy_update_point)
     ("my_original_point", &OnDarkZoneBattleResult::my_original_point)
     ("my_update_point", &OnDarkZoneBattleResult::my_update_point)
     ("get_reward", &OnDarkZoneBattleResult::get_reward, Zov::X::kNullCollection);
  }
};

struct EventCouncilWar : Zov::Data::SourceData {
  ZOV_RECORD(EventCouncilWar, Zov::Data::SourceData, "Zov.Data.Source.Packet.EventCouncilWar")
  std::shared_ptr<Person> occupant;
  std::shared_ptr<Term> conquer_term;

  EventCouncilWar() = default;
  EventCouncilWar(std::shared_ptr<Person> occupantPerson, std::shared_ptr<Term> term)
      : occupant(std::move(occupantPerson)), conquer_term(std::move(term)) {}

  static void DescribeFields(Zov::X::Fields<EventCouncilWar>& f) {
    f("occupant", &EventCouncilWar::occupant)("conquer_term", &EventCouncilWar::conquer_term);
  }
};

struct EventStructureForSNSFavorite : Zov::Data::SourceData {
  ZOV_RECORD(EventStructureForSNSFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.EventStructureForSNSFavorite")
  int64_t next_reward_time = 0;

  EventStructureForSNSFavorite() = default;
  explicit EventStructureForSNSFavorite(int64_t next) : next_reward_time(next) {}

  static void DescribeFields(Zov::X::Fields<EventStructureForSNSFavorite>& f) {
    f("next_reward_time", &EventStructureForSNSFavorite::next_reward_time);
  }
};

// Note the key 'missionKey', not snake case.
struct PersonalEventRewardData : Zov::X::XObject {
  ZOV_RECORD(PersonalEventRewardData, Zov::X::XObject, "Zov.Data.Source.Packet.PersonalEventRewardData")
  int32_t point = 0;
  std::vector<int32_t> reward;
  int32_t missionKey = 0;

  static void DescribeFields(Zov::X::Fields<PersonalEventRewardData>& f) {
    f("point", &PersonalEventRewardData::point)("reward", &PersonalEventRewardData::reward)
     ("missionKey", &PersonalEventRewardData::missionKey);
  }
};

struct SocketRefreshPersonalEventNotify : Zov::Data::SourceData {
  ZOV_RECORD(SocketRefreshPersonalEventNotify, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SocketRefreshPersonalEventNotify")
  std::shared_ptr<PersonalEventRewardData> update_missions;

  SocketRefreshPersonalEventNotify() = default;
  explicit SocketRefreshPersonalEventNotify(std::shared_ptr<PersonalEventRewardData> data)
      : update_missions(std::move(data)) {}

  static void DescribeFields(Zov::X::Fields<SocketRefreshPersonalEventNotify>& f) {
    f("update_missions", &SocketRefreshPersonalEventNotify::update_missions);
  }
};

struct CollectLegacyDailyMission : Mission {
  ZOV_RECORD(CollectLegacyDailyMission, Mission, "Zov.Data.Source.Packet.CollectLegacyDailyMission")
  int32_t goal = 0;
  int32_t init_value = 0;

  static void DescribeFields(Zov::X::Fields<CollectLegacyDailyMission>& f) {
    f("goal", &CollectLegacyDailyMission::goal)("init_value", &CollectLegacyDailyMission::init_value);
  }
};

// The collect event's records are built by the client; each takes the event type text
// first and reads it as a decimal number (0 when it is none).
struct BaseEventCollect : Zov::Data::SourceData {
  ZOV_RECORD(BaseEventCollect, Zov::Data::SourceData, "Zov.Data.Source.Packet.BaseEventCollect")
  int32_t event_code = 0;

  BaseEventCollect() = default;
  explicit BaseEventCollect(std::string_view eventType);

  static void DescribeFields(Zov::X::Fields<BaseEventCollect>& f) {
    f("event_code", &BaseEventCollect::event_code);
  }
};

struct EventCollectLegacy : BaseEventCollect {
  ZOV_RECORD(EventCollectLegacy, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectLegacy")
  int32_t event_key = 0;
  int32_t event_exp = 0;

  EventCollectLegacy() = default;
  EventCollectLegacy(std::string_view eventType, int32_t eventKey, int32_t eventExp)
      : BaseEventCollect(eventType), event_key(eventKey), event_exp(eventExp) {}

  static void DescribeFields(Zov::X::Fields<EventCollectLegacy>& f) {
    f("event_key", &EventCollectLegacy::event_key)("event_exp", &EventCollectLegacy::event_exp);
  }
};

struct EventCollectItem : BaseEventCollect {
  ZOV_RECORD(EventCollectItem, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectItem")
  int32_t event_item = 0;

  EventCollectItem() = default;
  EventCollectItem(std::string_view eventType, int32_t eventItem)
      : BaseEventCollect(eventType), event_item(eventItem) {}

  static void DescribeFields(Zov::X::Fields<EventCollectItem>& f) {
    f("event_item", &EventCollectItem::event_item);
  }
};

struct EventCollectLegacyRewardIndexList : BaseEventCollect {
  ZOV_RECORD(EventCollectLegacyRewardIndexList, BaseEventCollect,
             "Zov.Data.Source.Packet.EventCollectLegacyRewardIndexList")
  std::vector<int32_t> reward_index_list;

  EventCollectLegacyRewardIndexList() = default;
  EventCollectLegacyRewardIndexList(std::string_view eventType, std::vector<int32_t> rewardIndexList)
      : BaseEventCollect(eventType), reward_index_list(std::move(rewardIndexList)) {}

  static void DescribeFields(Zov::X::Fields<EventCollectLegacyRewardIndexList>& f) {
    f("reward_index_list", &EventCollectLegacyRewardIndexList::reward_index_list, Zov::X::kNullCollection);
  }
};

struct EventCollectLegacyMission : BaseEventCollect {
  ZOV_RECORD(EventCollectLegacyMission, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectLegacyMission")
  std::vector<CollectLegacyDailyMission> mission;

  EventCollectLegacyMission() = default;
  EventCollectLegacyMission(std::string_view eventType, std::vector<CollectLegacyDailyMission> missions)
      : BaseEventCollect(eventType), mission(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<EventCollectLegacyMission>& f) {
    f("mission", &EventCollectLegacyMission::mission, Zov::X::kNullCollection);
  }
};

// The event lobby: the running and coming events, as a list that is itself a
// record for the data store, keyed by its type's full name.
class EveneLobby : public std::vector<BaseEventStructure>, public Zov::Data::ISourceData {
 public:
  static constexpr const char* FullName = "Zov.Data.Source.Packet.EveneLobby";

  EveneLobby() = default;
  explicit EveneLobby(const std::vector<BaseEventStructure>& events) : std::vector<BaseEventStructure>(events) {}

  std::vector<std::string> DataKeys() const override { return {FullName}; }
};

void RegisterEventRecords();

}  // namespace Zov::Data::Source::Packet
