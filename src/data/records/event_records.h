/*
 * Declares the plain data records for timed events, with hardly any logic. A common head carries
 * an event's code, id and time span; one derived record per event adds that event's own progress,
 * and the dark zone puts a further shared layer between the head and its two forms. Types derived
 * from SourceData are data units in their own right, while those derived straight from XObject are
 * parts held inside them. Small records with constructors are filled in one step by client code.
 * The lobby at the end is a list of bare heads that also acts as one data unit.
 */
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
  // The derived events inherit these fields, so a change here reaches each of them. The head is
  // also used alone: EveneLobby stores it by value, and a derived event copied into the lobby
  // keeps these fields and loses its own.
  ZOV_RECORD_DECLARE(BaseEventStructure, Zov::Data::SourceData, "Zov.Data.Source.Packet.BaseEventStructure")
  ZOV_FIELDS(
    (int32_t, event_code)
    (int32_t, sub_type)
    (std::string, event_id)
    (int64_t, start_time)
    (int64_t, end_time)
    (int32_t, can_participate)
    (Zov::X::Dict<std::string>, parameter)
    (std::vector<std::string>, mission_string))
};

// point is 64 bits wide here, while the other event states hold point in 32 bits. Code shared
// between them has to carry the wider type, or large personal scores are cut.
struct EventStructureForPersonal : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForPersonal, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForPersonal")
  ZOV_FIELDS(
    (int32_t, kind)
    (int64_t, point)
    (std::vector<int32_t>, reward_index)
    (int32_t, mission_key)
    (int32_t, my_rank))
};

// The two scores differ in width: point is 32 bits and sector_point is 64, so a sum of both must
// be made in 64 bits.
struct EventStructureForSector : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForSector, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForSector")
  ZOV_FIELDS(
    (int32_t, mission_group_key)
    (int32_t, point)
    (int64_t, sector_point)
    (std::vector<int32_t>, reward_index)
    (int32_t, rotate)
    (int32_t, my_rank))
};

// Keeps two separate ranks and two separate scores. There is no my_rank here as in the personal
// and sector states, so code written for those does not carry over unchanged.
struct EventStructureForJourneyWar : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForJourneyWar, BaseEventStructure, "Zov.Data.Source.Packet.EventStructureForJourneyWar")
  ZOV_FIELDS(
    (int32_t, mission_group_key)
    (int32_t, point)
    (int32_t, total_point)
    (int32_t, my_grade_rank)
    (int32_t, my_total_rank)
    (std::vector<int32_t>, reward_index)
    (int32_t, rotate)
    (Zov::X::Dict<int32_t>, my_rank_list))
};

// Derived from XObject and not from BaseEventStructure, so it has no event code or time span of
// its own. It is reached through the rebels_event pointer of the record below, which supplies
// them.
struct RebelEventData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RebelEventData, Zov::X::XObject, "Zov.Data.Source.Packet.RebelEventData")
  ZOV_FIELDS(
    (int64_t, next_time)
    (std::vector<int32_t>, rebels_location)
    (int32_t, rebels_count)
    (int32_t, now_round)
    (int32_t, last_round)
    (int32_t, lose_count))
};

// rebels_event is a shared pointer and is null until it is set, so test it before reading the
// rounds. Copying this record copies the pointer alone: both copies then see the same
// RebelEventData, and a change through one shows in the other.
struct EventStructureForRebelStrikesBack : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForRebelStrikesBack, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForRebelStrikesBack")

  ZOV_FIELDS(
    (std::shared_ptr<RebelEventData>, rebels_event)
    (int32_t, point)
    (int32_t, guild_point)
    (std::vector<int32_t>, reward_index)
    (int32_t, rotate)
    (int32_t, my_rank)
    (int32_t, guild_rank)
    (int32_t, rebels_event_state))
};

// An event state like its neighbours despite the different name: it derives from
// BaseEventStructure and can be handled through that head.
struct PrisonerEventInfo : BaseEventStructure {
  ZOV_RECORD_DECLARE(PrisonerEventInfo, BaseEventStructure, "Zov.Data.Source.Packet.PrisonerEventInfo")
  ZOV_FIELDS(
    (int32_t, point)
    (std::vector<int32_t>, reward_index)
    (int64_t, last_update_time)
    (int64_t, next_refresh_time))
};

// submit_item_id is text while the price and the points are numbers, so it must be compared as
// text.
struct EventStructureForUnidentifiedSignal : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForUnidentifiedSignal, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForUnidentifiedSignal")

  ZOV_FIELDS(
    (int32_t, point)
    (std::vector<int32_t>, reward_index)
    (int32_t, now_price)
    (int64_t, next_refresh_time)
    (std::string, submit_item_id))
};

// Adds a single table to the head. It has no points, ranks or reward indices, so generic scoring
// code has nothing to read here.
struct EventStructureNocturnFestaStore : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureNocturnFestaStore, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureNocturnFestaStore")

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, buy_record))
};

// The points are 64-bit integers but the pps is a float, which holds whole numbers exactly only up
// to 16777216. Arithmetic on large point values should therefore not be done in float: 16777217
// would already come back as 16777216. my_ranking_info may be null and needs a test before use.
struct EventStructureForOccupationPlanetWar : BaseEventStructure {
  ZOV_RECORD_DECLARE(EventStructureForOccupationPlanetWar, BaseEventStructure,
             "Zov.Data.Source.Packet.EventStructureForOccupationPlanetWar")

  ZOV_FIELDS(
    (int64_t, occupy_point)
    (int64_t, occupy_store_point)
    (std::vector<OccupationPlanetWarStoreHistoryItem>, occupy_store_history)
    (float, occupy_planet_event_pps)
    (int64_t, occupy_planet_event_pps_start_time)
    (std::shared_ptr<RankingOccupationPlanetWar>, my_ranking_info)
    (bool, store_alarm))
};

// A dark-zone opponent; `name` may hold text tags for a computer opponent.
struct BaseDarkZoneTarget : Zov::X::XObject {
  // The virtual functions let code that holds a reference or pointer to this base get the right
  // display name for either kind of target. Copying a deep target into a variable of this base
  // type cuts off its server_id and its override, so pass targets by reference.
  ZOV_RECORD_DECLARE(BaseDarkZoneTarget, Zov::X::XObject, "Zov.Data.Source.Packet.BaseDarkZoneTarget")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, guild_short_name)
    (std::string, name)
    (std::string, profile_image)
    (int32_t, point)
    (int32_t, force))

  virtual ~BaseDarkZoneTarget() = default;

  // `name` with its text tags expanded.
  std::string UserOrNPCName() const;
  // The name after the bracketed guild short name and a blank, when there is one.
  // (FullName in the record's own terms; the record's type name already holds that name.)
  std::string FullName_() const;
  // The default leaves the server out and returns the same text as FullName_. Only the deep target
  // overrides it, so callers can use this one method for both kinds.
  virtual std::string FullNameWithServerId() const { return FullName_(); }
};

// Adds no fields, yet it is a separate type with its own record name, which keeps normal targets
// apart from deep ones in the typed lists below.
struct DarkZoneTarget : BaseDarkZoneTarget {
  ZOV_RECORD_DECLARE(DarkZoneTarget, BaseDarkZoneTarget, "Zov.Data.Source.Packet.DarkZoneTarget")
};

// The deep form adds the server_id that its override of FullNameWithServerId needs. For a full
// name "[ABC] Kim" and a sector shown as 12, the pattern gives "[ABC] Kim #12".
struct DarkZoneDeepTarget : BaseDarkZoneTarget {
  ZOV_RECORD_DECLARE(DarkZoneDeepTarget, BaseDarkZoneTarget, "Zov.Data.Source.Packet.DarkZoneDeepTarget")
  ZOV_FIELDS(
    (int32_t, server_id))

  // "{0} #{1}" with the full name and the target's sector.
  std::string FullNameWithServerId() const override;
};

// captains maps to whole ScoutOtherHero values here, while the field of the same name in
// BaseEventStructureForDarkZone is a list of texts. The two cannot be assigned to each other.
struct BaseDarkZoneScout : Zov::X::XObject {
  ZOV_RECORD_DECLARE(BaseDarkZoneScout, Zov::X::XObject, "Zov.Data.Source.Packet.BaseDarkZoneScout")
  ZOV_FIELDS(
    (std::string, account_id)
    (Zov::X::Dict<EquipItem>, equip)
    (Zov::X::Dict<ScoutOtherHero>, captains)
    (Zov::X::Dict<int32_t>, ships)
    (int32_t, convergence)
    (int32_t, battery))
};

// The normal scouting result is the base as it stands; the separate type is what scout_list in the
// normal event state holds.
struct DarkZoneScout : BaseDarkZoneScout {
  ZOV_RECORD_DECLARE(DarkZoneScout, BaseDarkZoneScout, "Zov.Data.Source.Packet.DarkZoneScout")
};

// Carries server_id beside the inherited account_id, as the deep target does, so a result can be
// matched to its target on both values.
struct DarkZoneDeepScout : BaseDarkZoneScout {
  ZOV_RECORD_DECLARE(DarkZoneDeepScout, BaseDarkZoneScout, "Zov.Data.Source.Packet.DarkZoneDeepScout")
  ZOV_FIELDS(
    (int32_t, server_id))
};

// The dark-zone event's common state; its normal and deep forms add their targets and
// scouting results.
struct BaseEventStructureForDarkZone : BaseEventStructure {
  // The target and scout lists are left out on purpose of typing: their element types differ
  // between the two forms. Code that needs only tickets, counts, times or ships can take this base
  // and serve both.
  ZOV_RECORD_DECLARE(BaseEventStructureForDarkZone, BaseEventStructure, "Zov.Data.Source.Packet.BaseEventStructureForDarkZone")
  ZOV_FIELDS(
    (int32_t, rotate)
    (int32_t, battle_ticket)
    (int32_t, battle_ticket_buy_count)
    (int32_t, scout_count)
    (int64_t, last_update_time)
    (int64_t, enemy_refresh_time)
    (int32_t, force_value)
    (Zov::X::Dict<int32_t>, ships)
    (std::vector<std::string>, captains))
};

// target_list and scout_list have the same names in the deep form but other element types, and
// they are not members of the base. Code that walks them must know the concrete form or be a
// template.
struct EventStructureForDarkZone : BaseEventStructureForDarkZone {
  ZOV_RECORD_DECLARE(EventStructureForDarkZone, BaseEventStructureForDarkZone,
             "Zov.Data.Source.Packet.EventStructureForDarkZone")

  ZOV_FIELDS(
    (std::vector<DarkZoneTarget>, target_list)
    (std::vector<DarkZoneScout>, scout_list))
};

// The elements are stored by value as deep types, so their server_id and the name override stay
// intact inside these lists.
struct EventStructureForDarkZoneDeep : BaseEventStructureForDarkZone {
  ZOV_RECORD_DECLARE(EventStructureForDarkZoneDeep, BaseEventStructureForDarkZone,
             "Zov.Data.Source.Packet.EventStructureForDarkZoneDeep")

  ZOV_FIELDS(
    (std::vector<DarkZoneDeepTarget>, target_list)
    (std::vector<DarkZoneDeepScout>, scout_list))
};

// Adds no fields of its own: the type of the notice is the whole message, and a receiver has to
// look up the refreshed enemies elsewhere.
struct OnNotifyEventDarkZoneRefreshEnemy : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyEventDarkZoneRefreshEnemy, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyEventDarkZoneRefreshEnemy")
};

struct OnNotifyEventDarkZoneScout : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyEventDarkZoneScout, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyEventDarkZoneScout")

  OnNotifyEventDarkZoneScout() = default;
  // The initializer may name target_account_id although ZOV_FIELDS declares it further down,
  // because a constructor is compiled as if the whole class were already known. The text is taken
  // by value and moved in, which saves a copy for temporaries.
  explicit OnNotifyEventDarkZoneScout(std::string target) : target_account_id(std::move(target)) {}

  ZOV_FIELDS(
    (std::string, target_account_id))
};

// Has the same content as the normal scout notice. Only the type tells a listener which of the two
// scout lists is concerned, so the two must not be merged or swapped.
struct OnNotifyEventDarkZoneDeepScout : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyEventDarkZoneDeepScout, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OnNotifyEventDarkZoneDeepScout")

  OnNotifyEventDarkZoneDeepScout() = default;
  explicit OnNotifyEventDarkZoneDeepScout(std::string target) : target_account_id(std::move(target)) {}

  ZOV_FIELDS(
    (std::string, target_account_id))
};

// Built by the client after a dark-zone battle.
struct OnDarkZoneBattleResult : Zov::Data::SourceData {
  // dark_zone_type starts as Normal, so code that reports a deep battle must set it to Deep
  // explicitly. The third part of an entry is its start value; get_reward starts as
  // kNullCollection.
  ZOV_RECORD_DECLARE(OnDarkZoneBattleResult, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnDarkZoneBattleResult")
  ZOV_FIELDS(
    (Zov::Data::Target::EventDarkZoneType, dark_zone_type, Zov::Data::Target::EventDarkZoneType::Normal)
    (bool, is_win)
    (std::string, report_id)
    (std::string, guild_short_name)
    (std::string, nickname)
    (std::string, profile_image)
    (int32_t, enemy_original_point)
    (int32_t, enemy_update_point)
    (int32_t, my_original_point)
    (int32_t, my_update_point)
    (Zov::X::Dict<Item>, get_reward, Zov::X::kNullCollection))
};

struct EventCouncilWar : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(EventCouncilWar, Zov::Data::SourceData, "Zov.Data.Source.Packet.EventCouncilWar")

  EventCouncilWar() = default;
  // Takes shared ownership of both objects and does not copy them. Declaring this constructor
  // suppresses the implicit default one, which is why that is written out; a record made that way
  // has both pointers null.
  EventCouncilWar(std::shared_ptr<Person> occupantPerson, std::shared_ptr<Term> term)
      : occupant(std::move(occupantPerson)), conquer_term(std::move(term)) {}

  ZOV_FIELDS(
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, conquer_term))
};

struct EventStructureForSNSFavorite : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(EventStructureForSNSFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.EventStructureForSNSFavorite")

  EventStructureForSNSFavorite() = default;
  // Explicit, so that a bare number is not silently converted into this record where one is
  // expected.
  explicit EventStructureForSNSFavorite(int64_t next) : next_reward_time(next) {}

  ZOV_FIELDS(
    (int64_t, next_reward_time))
};

// Note the key 'missionKey', not snake case.
struct PersonalEventRewardData : Zov::X::XObject {
  // A part without a data identity of its own; it travels inside SocketRefreshPersonalEventNotify.
  ZOV_RECORD_DECLARE(PersonalEventRewardData, Zov::X::XObject, "Zov.Data.Source.Packet.PersonalEventRewardData")
  ZOV_FIELDS(
    (int32_t, point)
    (std::vector<int32_t>, reward)
    (int32_t, missionKey))
};

struct SocketRefreshPersonalEventNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SocketRefreshPersonalEventNotify, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SocketRefreshPersonalEventNotify")

  SocketRefreshPersonalEventNotify() = default;
  // Keeps the caller's object and does not clone it, so later changes to that object show through
  // the notice. update_missions is null after default construction.
  explicit SocketRefreshPersonalEventNotify(std::shared_ptr<PersonalEventRewardData> data)
      : update_missions(std::move(data)) {}

  ZOV_FIELDS(
    (std::shared_ptr<PersonalEventRewardData>, update_missions))
};

// Extends Mission, so the inherited mission fields apply too. EventCollectLegacyMission holds
// these by value, which keeps goal and init_value.
struct CollectLegacyDailyMission : Mission {
  ZOV_RECORD_DECLARE(CollectLegacyDailyMission, Mission, "Zov.Data.Source.Packet.CollectLegacyDailyMission")
  ZOV_FIELDS(
    (int32_t, goal)
    (int32_t, init_value))
};

// The collect event's records are built by the client; each takes the event type text
// first and reads it as a decimal number (0 when it is none).
struct BaseEventCollect : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(BaseEventCollect, Zov::Data::SourceData, "Zov.Data.Source.Packet.BaseEventCollect")

  BaseEventCollect() = default;
  // Explicit, so a plain text cannot turn into a record by accident. The derived constructors hand
  // their first argument here, which keeps the reading of the text in one place.
  explicit BaseEventCollect(std::string_view eventType);

  ZOV_FIELDS(
    (int32_t, event_code))
};

struct EventCollectLegacy : BaseEventCollect {
  ZOV_RECORD_DECLARE(EventCollectLegacy, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectLegacy")

  EventCollectLegacy() = default;
  // The base constructor runs first, so event_code is set from the text before the key and the exp
  // are stored.
  EventCollectLegacy(std::string_view eventType, int32_t eventKey, int32_t eventExp)
      : BaseEventCollect(eventType), event_key(eventKey), event_exp(eventExp) {}

  ZOV_FIELDS(
    (int32_t, event_key)
    (int32_t, event_exp))
};

struct EventCollectItem : BaseEventCollect {
  ZOV_RECORD_DECLARE(EventCollectItem, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectItem")

  EventCollectItem() = default;
  EventCollectItem(std::string_view eventType, int32_t eventItem)
      : BaseEventCollect(eventType), event_item(eventItem) {}

  ZOV_FIELDS(
    (int32_t, event_item))
};

struct EventCollectLegacyRewardIndexList : BaseEventCollect {
  ZOV_RECORD_DECLARE(EventCollectLegacyRewardIndexList, BaseEventCollect,
             "Zov.Data.Source.Packet.EventCollectLegacyRewardIndexList")

  EventCollectLegacyRewardIndexList() = default;
  EventCollectLegacyRewardIndexList(std::string_view eventType, std::vector<int32_t> rewardIndexList)
      : BaseEventCollect(eventType), reward_index_list(std::move(rewardIndexList)) {}

  // The list starts as kNullCollection, unlike the reward_index lists above, which give no start
  // value. Keep the third part when editing this entry.
  ZOV_FIELDS(
    (std::vector<int32_t>, reward_index_list, Zov::X::kNullCollection))
};

struct EventCollectLegacyMission : BaseEventCollect {
  ZOV_RECORD_DECLARE(EventCollectLegacyMission, BaseEventCollect, "Zov.Data.Source.Packet.EventCollectLegacyMission")

  EventCollectLegacyMission() = default;
  // The list is moved into the record, so a caller that passes its vector with std::move must not
  // rely on its content afterwards.
  EventCollectLegacyMission(std::string_view eventType, std::vector<CollectLegacyDailyMission> missions)
      : BaseEventCollect(eventType), mission(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<CollectLegacyDailyMission>, mission, Zov::X::kNullCollection))
};

// The event lobby: the running and coming events, as a list that is itself a
// record for the data store, keyed by its type's full name.
class EveneLobby : public std::vector<BaseEventStructure>, public Zov::Data::ISourceData {
 public:
  // This constant serves as the data key, so changing its text changes the key under which the
  // lobby is found.
  static constexpr const char* FullName = "Zov.Data.Source.Packet.EveneLobby";

  EveneLobby() = default;
  // Copies the events; later changes to the source list do not reach the lobby. Destroy a lobby
  // through its own type, since std::vector has no virtual destructor.
  explicit EveneLobby(const std::vector<BaseEventStructure>& events) : std::vector<BaseEventStructure>(events) {}

  // Passes one constant key whatever the list holds, so an empty lobby and a full one are
  // addressed alike.
  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteOneDataKey(keys, FullName); }
};

void RegisterEventRecords();

}  // namespace Zov::Data::Source::Packet
