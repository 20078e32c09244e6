// The Common category's counters and notices: force value and record, event
// alarms, radar warnings, visits, captain skills, refresh time, ads, the
// broadcast centre, guide counts, the daily briefing, promotions, the planet
// trades and the pirate fleets.
#include "data/store/categories/common.h"

#include "data/state/base/common_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/store/signal_targets.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// These handles are static, so the whole process shares one set of them. A default-built
// shared_ptr is constant-initialized, so each handle is null before any dynamic initialization
// runs and stays null until InitNotices fills it.
std::shared_ptr<IManagedData<T::ForceValue>> Manager::Common::_forceValue;
std::shared_ptr<IManagedData<T::EventAlarm>> Manager::Common::_eventAlarm;
std::shared_ptr<IManagedData<T::RadarApproachList>> Manager::Common::_approach_info;
std::shared_ptr<IManagedData<T::RecordMaxForce>> Manager::Common::_recordMaxForce;
std::shared_ptr<IManagedData<T::UsedShipProduceMaxIncreaseItem>> Manager::Common::_usedShipProduceMaxIncreaseItem;
std::shared_ptr<IManagedData<T::VisitCountData>> Manager::Common::_visitCount;
std::shared_ptr<IManagedData<T::DataHero::HeroNewUpgradableSkillData>> Manager::Common::_heroNewUpgradableSkill;
std::shared_ptr<IManagedData<T::OnRefreshTime>> Manager::Common::_onRefreshTime;
std::shared_ptr<IManagedData<T::AdInfo>> Manager::Common::_adData;
std::shared_ptr<IManagedData<T::BroadcastCenterInfo>> Manager::Common::_broadcastCenterInfo;
std::shared_ptr<IManagedData<T::TargetDepartPowerUpGuideOpenCount>> Manager::Common::_departPowerUpGuideOpenCount;
std::shared_ptr<IManagedData<T::TargetDailyBriefing>> Manager::Common::_dailyBriefing;
std::shared_ptr<IManagedData<T::TargetPromotion>> Manager::Common::_promotion;
// The two trade handles differ from the other fourteen: they get a getter below but no setter, so
// in this code their targets are replaced only when InitNotices runs again.
std::shared_ptr<IManagedData<T::OccupationPlanetTradeInfoList>> Manager::Common::_occupationPlanetTradeInfoList;
std::shared_ptr<IManagedData<T::OccupationPlanetTradingHistory>> Manager::Common::_myTradingHistory;
std::shared_ptr<IManagedData<T::TargetPirateResourcePlanetFleetInfo>> Manager::Common::_pirateResourcePlanetFleetInfo;

// Fills all 16 handles, each with a container around a newly built target. Running it again swaps
// every handle, so values set earlier are no longer reached through the getters, while a caller
// that kept an old shared_ptr goes on holding the old target. A new notice needs its handle
// defined above, a Create here and its accessors below; without the Create its handle stays null.
void Manager::Common::InitNotices() {
  _forceValue = ManagedData<T::ForceValue>::Create(std::make_shared<T::ForceValue>());
  // Net::Web::Extra is also the source type that OnShipCoastNotify names in InitSignals, so a
  // change to that type concerns both targets.
  _eventAlarm = ManagedData<T::EventAlarm, Net::Web::Extra>::Create(std::make_shared<T::EventAlarm>());
  // A reset replaces the radar list; the old list's countdowns are not
  // stopped (its subscriptions end with it).
  _approach_info = ManagedData<T::RadarApproachList, P::AddRadarNotify, P::DeleteRadarNotify>::Create(std::make_shared<T::RadarApproachList>());
  // The target type is written twice in each of these statements, once as the container's argument
  // and once as the object built. The two have to be changed together.
  _recordMaxForce = ManagedData<T::RecordMaxForce>::Create(std::make_shared<T::RecordMaxForce>());
  _usedShipProduceMaxIncreaseItem = ManagedData<T::UsedShipProduceMaxIncreaseItem>::Create(std::make_shared<T::UsedShipProduceMaxIncreaseItem>());
  _visitCount = ManagedData<T::VisitCountData>::Create(std::make_shared<T::VisitCountData>());
  _heroNewUpgradableSkill = ManagedData<T::DataHero::HeroNewUpgradableSkillData>::Create(std::make_shared<T::DataHero::HeroNewUpgradableSkillData>());
  _onRefreshTime = ManagedData<T::OnRefreshTime>::Create(std::make_shared<T::OnRefreshTime>());
  _adData = ManagedData<T::AdInfo>::Create(std::make_shared<T::AdInfo>());
  _broadcastCenterInfo = ManagedData<T::BroadcastCenterInfo>::Create(std::make_shared<T::BroadcastCenterInfo>());
  _departPowerUpGuideOpenCount = ManagedData<T::TargetDepartPowerUpGuideOpenCount>::Create(std::make_shared<T::TargetDepartPowerUpGuideOpenCount>());
  _dailyBriefing = ManagedData<T::TargetDailyBriefing>::Create(std::make_shared<T::TargetDailyBriefing>());
  _promotion = ManagedData<T::TargetPromotion>::Create(std::make_shared<T::TargetPromotion>());
  _occupationPlanetTradeInfoList = ManagedData<T::OccupationPlanetTradeInfoList>::Create(std::make_shared<T::OccupationPlanetTradeInfoList>());
  _myTradingHistory = ManagedData<T::OccupationPlanetTradingHistory>::Create(std::make_shared<T::OccupationPlanetTradingHistory>());
  _pirateResourcePlanetFleetInfo = ManagedData<T::TargetPirateResourcePlanetFleetInfo>::Create(std::make_shared<T::TargetPirateResourcePlanetFleetInfo>());
}

// The container is read on each call and nothing is cached here, so call a getter again after a
// reset instead of keeping its result. Council::Init calls ValueOf on handles that are still null
// the first time and tests what comes back, so callers that may run before InitNotices should test
// for null too.
std::shared_ptr<T::OccupationPlanetTradeInfoList> Manager::Common::OccupationPlanetTradeInfoList() {
  return ValueOf(_occupationPlanetTradeInfoList);
}
std::shared_ptr<T::OccupationPlanetTradingHistory> Manager::Common::MyTradingHistory() { return ValueOf(_myTradingHistory); }
// Inside Common the bare name ForceValue finds this method before the type, so the target type has
// to be written as T::ForceValue. The same holds for the other accessors named like their type,
// such as EventAlarm and RecordMaxForce.
std::shared_ptr<T::ForceValue> Manager::Common::ForceValue() { return ValueOf(_forceValue); }
// The setter makes no null check and no copy of its own: the pointer goes to SetValueOf as given.
// There is a container for the value to go into once InitNotices has run.
void Manager::Common::SetForceValue(const std::shared_ptr<T::ForceValue>& value) { SetValueOf(_forceValue, value); }
std::shared_ptr<T::EventAlarm> Manager::Common::EventAlarm() { return ValueOf(_eventAlarm); }
void Manager::Common::SetEventAlarm(const std::shared_ptr<T::EventAlarm>& value) { SetValueOf(_eventAlarm, value); }
std::shared_ptr<T::RadarApproachList> Manager::Common::ApproachInfo() { return ValueOf(_approach_info); }
// Takes a complete list, whereas the container was created with separate packet types for adding
// and deleting radar entries.
void Manager::Common::SetApproachInfo(const std::shared_ptr<T::RadarApproachList>& value) { SetValueOf(_approach_info, value); }
std::shared_ptr<T::RecordMaxForce> Manager::Common::RecordMaxForce() { return ValueOf(_recordMaxForce); }
void Manager::Common::SetRecordMaxForce(const std::shared_ptr<T::RecordMaxForce>& value) { SetValueOf(_recordMaxForce, value); }
std::shared_ptr<T::UsedShipProduceMaxIncreaseItem> Manager::Common::UsedShipProduceMaxIncreaseItem() { return ValueOf(_usedShipProduceMaxIncreaseItem); }
void Manager::Common::SetUsedShipProduceMaxIncreaseItem(const std::shared_ptr<T::UsedShipProduceMaxIncreaseItem>& value) { SetValueOf(_usedShipProduceMaxIncreaseItem, value); }
std::shared_ptr<T::VisitCountData> Manager::Common::VisitCount() { return ValueOf(_visitCount); }
// Takes a whole VisitCountData, not a single count. Editing the object that VisitCount returns
// changes it for its other holders as well, and does so without passing through SetValueOf.
void Manager::Common::SetVisitCount(const std::shared_ptr<T::VisitCountData>& value) { SetValueOf(_visitCount, value); }
std::shared_ptr<T::DataHero::HeroNewUpgradableSkillData> Manager::Common::HeroNewUpgradableSkill() { return ValueOf(_heroNewUpgradableSkill); }
void Manager::Common::SetHeroNewUpgradableSkill(const std::shared_ptr<T::DataHero::HeroNewUpgradableSkillData>& value) { SetValueOf(_heroNewUpgradableSkill, value); }
// The accessor drops the prefix that the handle and the target type carry, so search for
// OnRefreshTime to find the container and the code that names the type.
std::shared_ptr<T::OnRefreshTime> Manager::Common::RefreshTime() { return ValueOf(_onRefreshTime); }
void Manager::Common::SetRefreshTime(const std::shared_ptr<T::OnRefreshTime>& value) { SetValueOf(_onRefreshTime, value); }
std::shared_ptr<T::AdInfo> Manager::Common::AdData() { return ValueOf(_adData); }
void Manager::Common::SetAdData(const std::shared_ptr<T::AdInfo>& value) { SetValueOf(_adData, value); }
std::shared_ptr<T::BroadcastCenterInfo> Manager::Common::BroadcastCenter() { return ValueOf(_broadcastCenterInfo); }
void Manager::Common::SetBroadcastCenter(const std::shared_ptr<T::BroadcastCenterInfo>& value) { SetValueOf(_broadcastCenterInfo, value); }
std::shared_ptr<T::TargetDepartPowerUpGuideOpenCount> Manager::Common::DepartPowerUpGuideOpenCount() { return ValueOf(_departPowerUpGuideOpenCount); }
void Manager::Common::SetDepartPowerUpGuideOpenCount(const std::shared_ptr<T::TargetDepartPowerUpGuideOpenCount>& value) { SetValueOf(_departPowerUpGuideOpenCount, value); }
std::shared_ptr<T::TargetDailyBriefing> Manager::Common::DailyBriefing() { return ValueOf(_dailyBriefing); }
void Manager::Common::SetDailyBriefing(const std::shared_ptr<T::TargetDailyBriefing>& value) { SetValueOf(_dailyBriefing, value); }
std::shared_ptr<T::TargetPromotion> Manager::Common::Promotion() { return ValueOf(_promotion); }
void Manager::Common::SetPromotion(const std::shared_ptr<T::TargetPromotion>& value) { SetValueOf(_promotion, value); }
std::shared_ptr<T::TargetPirateResourcePlanetFleetInfo> Manager::Common::PirateResourcePlanetFleetInfo() { return ValueOf(_pirateResourcePlanetFleetInfo); }
void Manager::Common::SetPirateResourcePlanetFleetInfo(const std::shared_ptr<T::TargetPirateResourcePlanetFleetInfo>& value) { SetValueOf(_pirateResourcePlanetFleetInfo, value); }

}  // namespace Zov::Data
