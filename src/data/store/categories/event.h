/*
 * Declares a category whose data lives in static members, so its accessors can be called without
 * an instance, while an instance is what runs Init, from its constructor and from Reset. Init has
 * to run before the accessors have a container to read. A read goes from the accessor to the
 * matching private container and on to its current target. The View flags and their or operator do
 * not depend on the containers.
 */
#pragma once
// The Event category: the event centre, one structure per kind of timed
// event, the collection and prisoner events, the journey-war ranking, the
// roaming-ship reward, the reward-centre menu, the occupation-planet event and
// the sector defence and sector project events.
#include <cstdint>
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
// Forward declarations are enough because the class only holds and returns shared pointers, which
// may name incomplete types. Code that looks inside a target has to include the header that
// defines it.
class EveneCenter;
class EventStructureForPersonalData;
class EventStructureForSectorData;
class EventStructureForJourneyWarData;
class EventStructureForRebelStrikesBackData;
class EventStructureForUnidentifiedSignalData;
class EventStructureForNocturnFestaStore;
class EventCouncilWarData;
class TargetEventCollect;
class PrisonerEventInfo;
class JourneyWarRankingData;
class EventStructureForSNSFavoriteData;
class EventStructureForOccupationPlanetWarData;
class EventStructureForDarkZoneData;
class EventStructureForDarkZoneDeepData;
class OnRoamerRewardCount;
class OnRewardCenterMenu;
class OnOccupationPlanetEventInfo;
class EventSectorDefense;
class TargetEventSectorProject;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Event : public Manager::IDataCategory {
 public:
  // The views of the event centre an event shows in; values combine by
  // bitwise or.
  enum class View : int32_t {
    // Each view after None has a bit of its own, so a further view would take the next free power
    // of two, 512. PeriodEvent with Calendar is 64 + 256 = 320, which no other set of views gives.
    // None is the empty set, and combining it with a view changes nothing.
    None = 0,
    // The scoped enum keeps this name apart from the EventCenter() method of the same class; in a
    // plain enum the two would collide.
    EventCenter = 1,
    RewardCenter = 2,
    FinancialBureau = 4,
    ExplorationGate = 8,
    AttendanceReward = 16,
    AlwaysEvent = 32,
    PeriodEvent = 64,
    MainBanner = 128,
    Calendar = 256,
  };

  // Init is virtual, but a call from the constructor runs this class's own version, even for an
  // object of a derived type. As the containers are static, making a second instance replaces
  // those the first one set up.
  Event() { Init(); }
  // Makes the 29 containers in their fixed order and keeps 19 of them.
  void Init() override;
  // Rebuilds instead of clearing, so the kept pointers get new containers. Code that holds a
  // target from before goes on seeing the old one and should fetch it again after a reset.
  void Reset() override { Init(); }

  // The current target of each kept container.
  static std::shared_ptr<Target::EveneCenter> EventCenter();
  static std::shared_ptr<Target::EventStructureForPersonalData> Eventstructureforpersonaldata();
  static std::shared_ptr<Target::EventStructureForSectorData> Eventstructureforsectordata();
  static std::shared_ptr<Target::EventStructureForJourneyWarData> Eventstructureforjourneywardata();
  static std::shared_ptr<Target::EventStructureForRebelStrikesBackData> EventStructureForRebelsData();
  static std::shared_ptr<Target::EventStructureForUnidentifiedSignalData> EventStructureForUnidentifiedSignal();
  static std::shared_ptr<Target::EventStructureForNocturnFestaStore> EventStructureForNocturnFesta();
  static std::shared_ptr<Target::EventStructureForOccupationPlanetWarData> EventStructureForOccupationPlanetWarData();
  static std::shared_ptr<Target::EventStructureForDarkZoneData> EventStructureForDarkZoneData();
  static std::shared_ptr<Target::EventStructureForDarkZoneDeepData> EventStructureForDarkZoneDeepData();
  static std::shared_ptr<Target::EventStructureForSNSFavoriteData> EventStructureForSNSFavoriteData();
  static std::shared_ptr<Target::EventCouncilWarData> EventCouncilWar();
  static std::shared_ptr<Target::TargetEventCollect> EventCollect();
  static std::shared_ptr<Target::PrisonerEventInfo> PrisonerEventInfodata();
  static std::shared_ptr<Target::JourneyWarRankingData> JourneyWarRankingdata();
  static std::shared_ptr<Target::EventSectorDefense> EventSectorDefense();
  static std::shared_ptr<Target::TargetEventSectorProject> EventSectorProject();
  static std::shared_ptr<Target::OnRewardCenterMenu> RewardCenterMenu();
  static std::shared_ptr<Target::OnOccupationPlanetEventInfo> OccupationPlanetEventInfo();

  // The `roamer_touch_count` of the roaming-ship count target (0 without
  // one). The setter writes that field in place: no change callback runs.
  static int32_t RoamerRewardCount();
  // Since listeners hear nothing of this write, a view that shows the count has to read it again
  // by itself.
  static void RoamerRewardCount(int32_t value);

 private:
  // The members use the interface type, so Init can assign containers with different record lists
  // to pointers that name the target alone. A new member needs a definition in the source file and
  // a line in Init as well.
  static std::shared_ptr<IManagedData<Target::EveneCenter>> _eventCenter;
  static std::shared_ptr<IManagedData<Target::EventStructureForPersonalData>> _eventstructureforpersonaldata;
  static std::shared_ptr<IManagedData<Target::EventStructureForSectorData>> _eventstructureforsectordata;
  static std::shared_ptr<IManagedData<Target::EventStructureForJourneyWarData>> _eventstructureforjourneywardata;
  static std::shared_ptr<IManagedData<Target::EventStructureForRebelStrikesBackData>> _eventStructureForRebelsData;
  static std::shared_ptr<IManagedData<Target::EventStructureForUnidentifiedSignalData>>
      _eventStructureForUnidentifiedSignalData;
  static std::shared_ptr<IManagedData<Target::EventStructureForNocturnFestaStore>> _eventStructureForNocturnFesta;
  static std::shared_ptr<IManagedData<Target::EventCouncilWarData>> _eventCouncilWarData;
  static std::shared_ptr<IManagedData<Target::TargetEventCollect>> _eventCollect;
  static std::shared_ptr<IManagedData<Target::PrisonerEventInfo>> _prisoner_event_info;
  static std::shared_ptr<IManagedData<Target::JourneyWarRankingData>> _journey_war_ranking;
  static std::shared_ptr<IManagedData<Target::EventStructureForSNSFavoriteData>> _eventStructureForSNSFavoriteData;
  static std::shared_ptr<IManagedData<Target::EventStructureForOccupationPlanetWarData>>
      _eventStructureForOccupationPlanetWarData;
  static std::shared_ptr<IManagedData<Target::EventStructureForDarkZoneData>> _eventStructureForDarkZoneData;
  static std::shared_ptr<IManagedData<Target::EventStructureForDarkZoneDeepData>> _eventStructureForDarkZoneDeepData;
  // No accessor returns this target; the category exposes just its count, through the
  // RoamerRewardCount pair.
  static std::shared_ptr<IManagedData<Target::OnRoamerRewardCount>> _onRoamerRewardCount;
  static std::shared_ptr<IManagedData<Target::OnRewardCenterMenu>> _onRewardCenterMenu;
  static std::shared_ptr<IManagedData<Target::OnOccupationPlanetEventInfo>> _occupationPlanetEventInfo;
  static std::shared_ptr<IManagedData<Target::EventSectorDefense>> _eventSectorDefense;
  static std::shared_ptr<IManagedData<Target::TargetEventSectorProject>> _eventSectorProject;
};

// Bitwise or of two view flags.
constexpr Manager::Event::View operator|(Manager::Event::View a, Manager::Event::View b) {
  // Both sides are cast to int32_t because a scoped enum has no built-in bit operators, and the
  // result is cast back. RewardCenter | MainBanner gives 2 | 128 = 130, a valid View without a
  // name of its own, so a switch over the names would miss it. Repeated flags do not add up:
  // Calendar | Calendar stays 256.
  return static_cast<Manager::Event::View>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Zov::Data
