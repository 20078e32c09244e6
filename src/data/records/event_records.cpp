#include "data/records/event_records.h"

#include "core/util/string_format.h"
#include "data/records/record_text.h"
#include "data/tables/table_services.h"

namespace Zov::Data::Source::Packet {

BaseEventCollect::BaseEventCollect(std::string_view eventType) : event_code(TryParseInt32(eventType).value_or(0)) {}

std::string BaseDarkZoneTarget::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

std::string BaseDarkZoneTarget::FullName_() const {
  if (guild_short_name.empty()) return UserOrNPCName();
  return "[" + guild_short_name + "] " + UserOrNPCName();
}

std::string DarkZoneDeepTarget::FullNameWithServerId() const {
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
