#include "data/records/event_records.h"

#include "data/records/record_text.h"

namespace Zov::Data::Source::Packet {

BaseEventCollect::BaseEventCollect(std::string_view eventType) : event_code(TryParseInt32(eventType).value_or(0)) {}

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
