/*
 * Builds the store's event containers and hands out the targets they hold. Init fills the static
 * pointers, an accessor reads its pointer through ValueOf, and callers work on the shared target
 * that comes back. The pointers are static, so all instances of the category share one set, and a
 * reset swaps that set for a new one. A target fetched before a reset stays alive for its holder
 * but is no longer the one the accessors return. Some containers are created without being kept
 * here, and the roamer count is read and written as a plain number.
 */
#include "data/store/categories/event.h"

#include "data/records/socket/notice_messages.h"
#include "data/state/progress/event_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::ValueOf;

// These pointers are null before any dynamic initialisation runs and stay so until the first Init,
// which is why Init tests _eventCenter before it reads the old centre.
std::shared_ptr<IManagedData<T::EveneCenter>> Manager::Event::_eventCenter;
std::shared_ptr<IManagedData<T::EventStructureForPersonalData>> Manager::Event::_eventstructureforpersonaldata;
std::shared_ptr<IManagedData<T::EventStructureForSectorData>> Manager::Event::_eventstructureforsectordata;
std::shared_ptr<IManagedData<T::EventStructureForJourneyWarData>> Manager::Event::_eventstructureforjourneywardata;
std::shared_ptr<IManagedData<T::EventStructureForRebelStrikesBackData>> Manager::Event::_eventStructureForRebelsData;
std::shared_ptr<IManagedData<T::EventStructureForUnidentifiedSignalData>>
    Manager::Event::_eventStructureForUnidentifiedSignalData;
std::shared_ptr<IManagedData<T::EventStructureForNocturnFestaStore>> Manager::Event::_eventStructureForNocturnFesta;
std::shared_ptr<IManagedData<T::EventCouncilWarData>> Manager::Event::_eventCouncilWarData;
std::shared_ptr<IManagedData<T::TargetEventCollect>> Manager::Event::_eventCollect;
std::shared_ptr<IManagedData<T::PrisonerEventInfo>> Manager::Event::_prisoner_event_info;
std::shared_ptr<IManagedData<T::JourneyWarRankingData>> Manager::Event::_journey_war_ranking;
std::shared_ptr<IManagedData<T::EventStructureForSNSFavoriteData>> Manager::Event::_eventStructureForSNSFavoriteData;
std::shared_ptr<IManagedData<T::EventStructureForOccupationPlanetWarData>>
    Manager::Event::_eventStructureForOccupationPlanetWarData;
std::shared_ptr<IManagedData<T::EventStructureForDarkZoneData>> Manager::Event::_eventStructureForDarkZoneData;
std::shared_ptr<IManagedData<T::EventStructureForDarkZoneDeepData>> Manager::Event::_eventStructureForDarkZoneDeepData;
std::shared_ptr<IManagedData<T::OnRoamerRewardCount>> Manager::Event::_onRoamerRewardCount;
std::shared_ptr<IManagedData<T::OnRewardCenterMenu>> Manager::Event::_onRewardCenterMenu;
std::shared_ptr<IManagedData<T::OnOccupationPlanetEventInfo>> Manager::Event::_occupationPlanetEventInfo;
std::shared_ptr<IManagedData<T::EventSectorDefense>> Manager::Event::_eventSectorDefense;
std::shared_ptr<IManagedData<T::TargetEventSectorProject>> Manager::Event::_eventSectorProject;

namespace {

// A container fed by the record types its target lists, holding a fresh target.
template <class TTarget>
typename ManagedData<TTarget>::Ptr Fresh() {
  // The target is passed in ready-made, so the container has a value to read before the first
  // record arrives. Only the target type is given, which leaves the record types to the target's
  // own list; containers below that name a record type call ManagedData directly.
  return ManagedData<TTarget>::Create(std::make_shared<TTarget>());
}

}  // namespace

// Runs from the constructor and again on a reset, so it has to work with null pointers as well as
// with containers from an earlier run. The countdowns must be cancelled before _eventCenter is
// overwritten, because afterwards the old centre can no longer be reached from here. The local
// pointer keeps that centre alive during the call.
void Manager::Event::Init() {
  // A reset leaves none of the old centre's countdowns running.
  if (const auto old = _eventCenter ? _eventCenter->Value() : nullptr) old->CancelCountdowns();
  // No target is passed, unlike in the Fresh calls below, so code that reads the centre, such as
  // the countdown step above, tests the value and not only the container.
  _eventCenter = ManagedData<T::EveneCenter>::Create();
  _eventstructureforpersonaldata = Fresh<T::EventStructureForPersonalData>();
  _eventstructureforsectordata = Fresh<T::EventStructureForSectorData>();
  _eventstructureforjourneywardata = Fresh<T::EventStructureForJourneyWarData>();
  _eventStructureForRebelsData = Fresh<T::EventStructureForRebelStrikesBackData>();
  _eventStructureForUnidentifiedSignalData = Fresh<T::EventStructureForUnidentifiedSignalData>();
  _eventStructureForNocturnFesta = Fresh<T::EventStructureForNocturnFestaStore>();
  _eventCouncilWarData = Fresh<T::EventCouncilWarData>();
  _eventCollect = Fresh<T::TargetEventCollect>();
  _prisoner_event_info = Fresh<T::PrisonerEventInfo>();
  // Names its record type outright, where Fresh passes the target type alone. Using Fresh here
  // would drop JourneyWarRanking from the container's type and leave the choice of records to the
  // target class.
  _journey_war_ranking =
      ManagedData<T::JourneyWarRankingData, P::JourneyWarRanking>::Create(std::make_shared<T::JourneyWarRankingData>());
  _eventStructureForSNSFavoriteData = Fresh<T::EventStructureForSNSFavoriteData>();
  _eventStructureForOccupationPlanetWarData = Fresh<T::EventStructureForOccupationPlanetWarData>();
  _eventStructureForDarkZoneData = Fresh<T::EventStructureForDarkZoneData>();
  _eventStructureForDarkZoneDeepData = Fresh<T::EventStructureForDarkZoneDeepData>();
  // Registered for the screens that look them up, not held here.
  ManagedData<T::OnNotifyEventDarkZoneRefreshEnemyData, P::OnNotifyEventDarkZoneRefreshEnemy>::Create(
      std::make_shared<T::OnNotifyEventDarkZoneRefreshEnemyData>());
  ManagedData<T::OnNotifyEventDarkZoneScoutData, P::OnNotifyEventDarkZoneScout>::Create(
      std::make_shared<T::OnNotifyEventDarkZoneScoutData>());
  ManagedData<T::OnNotifyEventDarkZoneDeepScoutData, P::OnNotifyEventDarkZoneDeepScout>::Create(
      std::make_shared<T::OnNotifyEventDarkZoneDeepScoutData>());
  ManagedData<T::OnDarkZoneBattleResultData, P::OnDarkZoneBattleResult>::Create(
      std::make_shared<T::OnDarkZoneBattleResultData>());
  // The returned pointer is discarded, so the category has no accessor for this target; of the two
  // roamer containers it keeps just the count. The call still matters, since it registers the
  // container.
  Fresh<T::OnRoamerReward>();
  _onRoamerRewardCount = Fresh<T::OnRoamerRewardCount>();
  _onRewardCenterMenu = Fresh<T::OnRewardCenterMenu>();
  Fresh<T::OnRewardWelcomeCheck>();
  Fresh<T::OnEventPersonalRewardNotifyData>();
  Fresh<T::OccupationPlanetInfo>();
  _occupationPlanetEventInfo = Fresh<T::OnOccupationPlanetEventInfo>();
  Fresh<T::OccupationPlanetStatusData>();
  // The last two containers, like the event centre, get no starting target, so a caller of
  // EventSectorDefense or EventSectorProject should test the pointer before using it.
  _eventSectorDefense = ManagedData<T::EventSectorDefense>::Create();
  _eventSectorProject = ManagedData<T::TargetEventSectorProject>::Create();
}

// The accessors ask their container on each call, so the result follows resets and replaced
// targets. A pointer kept across a reset stays valid but goes on showing the old data.
std::shared_ptr<T::EveneCenter> Manager::Event::EventCenter() { return ValueOf(_eventCenter); }
std::shared_ptr<T::EventStructureForPersonalData> Manager::Event::Eventstructureforpersonaldata() {
  return ValueOf(_eventstructureforpersonaldata);
}
std::shared_ptr<T::EventStructureForSectorData> Manager::Event::Eventstructureforsectordata() {
  return ValueOf(_eventstructureforsectordata);
}
std::shared_ptr<T::EventStructureForJourneyWarData> Manager::Event::Eventstructureforjourneywardata() {
  return ValueOf(_eventstructureforjourneywardata);
}
std::shared_ptr<T::EventStructureForRebelStrikesBackData> Manager::Event::EventStructureForRebelsData() {
  return ValueOf(_eventStructureForRebelsData);
}
std::shared_ptr<T::EventStructureForUnidentifiedSignalData> Manager::Event::EventStructureForUnidentifiedSignal() {
  return ValueOf(_eventStructureForUnidentifiedSignalData);
}
std::shared_ptr<T::EventStructureForNocturnFestaStore> Manager::Event::EventStructureForNocturnFesta() {
  return ValueOf(_eventStructureForNocturnFesta);
}
// The method has the same name as its target class, so T:: is needed wherever the class is meant,
// here and in the accessors below that share a name in this way.
std::shared_ptr<T::EventStructureForOccupationPlanetWarData> Manager::Event::EventStructureForOccupationPlanetWarData() {
  return ValueOf(_eventStructureForOccupationPlanetWarData);
}
std::shared_ptr<T::EventStructureForDarkZoneData> Manager::Event::EventStructureForDarkZoneData() {
  return ValueOf(_eventStructureForDarkZoneData);
}
std::shared_ptr<T::EventStructureForDarkZoneDeepData> Manager::Event::EventStructureForDarkZoneDeepData() {
  return ValueOf(_eventStructureForDarkZoneDeepData);
}
std::shared_ptr<T::EventStructureForSNSFavoriteData> Manager::Event::EventStructureForSNSFavoriteData() {
  return ValueOf(_eventStructureForSNSFavoriteData);
}
std::shared_ptr<T::EventCouncilWarData> Manager::Event::EventCouncilWar() { return ValueOf(_eventCouncilWarData); }
std::shared_ptr<T::TargetEventCollect> Manager::Event::EventCollect() { return ValueOf(_eventCollect); }
std::shared_ptr<T::PrisonerEventInfo> Manager::Event::PrisonerEventInfodata() { return ValueOf(_prisoner_event_info); }
std::shared_ptr<T::JourneyWarRankingData> Manager::Event::JourneyWarRankingdata() {
  return ValueOf(_journey_war_ranking);
}
std::shared_ptr<T::EventSectorDefense> Manager::Event::EventSectorDefense() { return ValueOf(_eventSectorDefense); }
std::shared_ptr<T::TargetEventSectorProject> Manager::Event::EventSectorProject() {
  return ValueOf(_eventSectorProject);
}
std::shared_ptr<T::OnRewardCenterMenu> Manager::Event::RewardCenterMenu() { return ValueOf(_onRewardCenterMenu); }
std::shared_ptr<T::OnOccupationPlanetEventInfo> Manager::Event::OccupationPlanetEventInfo() {
  return ValueOf(_occupationPlanetEventInfo);
}

// Gives 0 both when no target is held and when the stored count is 0, so the result alone does not
// tell the two apart.
int32_t Manager::Event::RoamerRewardCount() {
  const auto count = ValueOf(_onRoamerRewardCount);
  return count ? count->roamer_touch_count : 0;
}

// A value set while no target is held is dropped without notice. Otherwise it is stored as given,
// with no range check: after a call with 3 the getter returns 3. A reset puts a fresh target in
// place, so the count written here does not survive it.
void Manager::Event::RoamerRewardCount(int32_t value) {
  if (const auto count = ValueOf(_onRoamerRewardCount)) count->roamer_touch_count = value;
}

}  // namespace Zov::Data
