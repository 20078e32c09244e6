/*
 * Builds the display names of dark-zone targets, turns an event type given as text into a numeric
 * code, and registers the event records. The names are layered: the name with the server id is
 * built on the full name, which is built on the parsed player or NPC name, so a change in the
 * lowest step shows in all three. The registration function and the ZOV_RECORD_DEFINE list at the
 * end name the same 33 types in the same order, and a type added to one belongs in the other too.
 */
#include "data/records/event_records.h"

#include "core/util/text/string_format.h"
#include "data/records/record_text.h"
#include "data/tables/table_services.h"

namespace Zov::Data::Source::Packet {

// Text that does not parse as a 32-bit integer gives code 0 instead of an error, so afterwards it
// looks the same as the text "0".
BaseEventCollect::BaseEventCollect(std::string_view eventType) : event_code(TryParseInt32(eventType).value_or(0)) {}

// The parsing runs on every call and leaves the stored name as it arrived, so the result can
// differ from the raw field; use this one for display.
std::string BaseDarkZoneTarget::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

std::string BaseDarkZoneTarget::FullName_() const {
  // Without a guild the brackets are left out altogether, so no "[] " stands before the name.
  if (guild_short_name.empty()) return UserOrNPCName();
  // The guild short name goes in as stored; only the name is parsed. Guild "ABC" and a name that
  // parses to "Rex" give "[ABC] Rex".
  return "[" + guild_short_name + "] " + UserOrNPCName();
}

std::string DarkZoneDeepTarget::FullNameWithServerId() const {
  // Slot {0} takes the full name, guild prefix included, and {1} the server id: "[ABC] Rex" on
  // server 12 reads "[ABC] Rex #12", and without a guild "Rex #12".
  return Zov::Text::Format("{0} #{1}", FullName_(), server_id);
}

void RegisterEventRecords() {
  using namespace Zov::X;
  RegisterRecord<BaseEventStructure>();
  RegisterRecord<EventStructureForPersonal>();
  RegisterRecord<EventStructureForSector>();
  RegisterRecord<EventStructureForJourneyWar>();
  RegisterRecord<RebelEventData>();
  RegisterRecord<EventStructureForRebelStrikesBack>();
  RegisterRecord<PrisonerEventInfo>();
  RegisterRecord<EventStructureForUnidentifiedSignal>();
  RegisterRecord<EventStructureNocturnFestaStore>();
  RegisterRecord<EventStructureForOccupationPlanetWar>();
  // Each dark-zone family is listed with its Base type first, then the plain and the Deep variant.
  RegisterRecord<BaseDarkZoneTarget>();
  RegisterRecord<DarkZoneTarget>();
  RegisterRecord<DarkZoneDeepTarget>();
  RegisterRecord<BaseDarkZoneScout>();
  RegisterRecord<DarkZoneScout>();
  RegisterRecord<DarkZoneDeepScout>();
  RegisterRecord<BaseEventStructureForDarkZone>();
  RegisterRecord<EventStructureForDarkZone>();
  RegisterRecord<EventStructureForDarkZoneDeep>();
  RegisterRecord<OnNotifyEventDarkZoneRefreshEnemy>();
  RegisterRecord<OnNotifyEventDarkZoneScout>();
  RegisterRecord<OnNotifyEventDarkZoneDeepScout>();
  RegisterRecord<OnDarkZoneBattleResult>();
  RegisterRecord<EventCouncilWar>();
  RegisterRecord<EventStructureForSNSFavorite>();
  RegisterRecord<PersonalEventRewardData>();
  RegisterRecord<SocketRefreshPersonalEventNotify>();
  RegisterRecord<CollectLegacyDailyMission>();
  RegisterRecord<BaseEventCollect>();
  RegisterRecord<EventCollectLegacy>();
  RegisterRecord<EventCollectItem>();
  RegisterRecord<EventCollectLegacyRewardIndexList>();
  RegisterRecord<EventCollectLegacyMission>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of event_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseEventStructure)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForPersonal)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForSector)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForJourneyWar)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RebelEventData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForRebelStrikesBack)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PrisonerEventInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForUnidentifiedSignal)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureNocturnFestaStore)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForOccupationPlanetWar)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseDarkZoneTarget)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DarkZoneTarget)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DarkZoneDeepTarget)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseDarkZoneScout)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DarkZoneScout)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DarkZoneDeepScout)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseEventStructureForDarkZone)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForDarkZone)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForDarkZoneDeep)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyEventDarkZoneRefreshEnemy)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyEventDarkZoneScout)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyEventDarkZoneDeepScout)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnDarkZoneBattleResult)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventCouncilWar)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventStructureForSNSFavorite)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PersonalEventRewardData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SocketRefreshPersonalEventNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CollectLegacyDailyMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BaseEventCollect)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventCollectLegacy)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventCollectItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventCollectLegacyRewardIndexList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::EventCollectLegacyMission)
