#include "data/store/categories/common.h"

#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/state/social/chat_state.h"
#include "data/store/account_state.h"
#include "data/store/gateway_targets.h"
#include "data/store/managed_data.h"
#include "data/store/push_shortcut.h"
#include "data/store/settings/option.h"
#include "data/store/signal_targets.h"
#include "net/socket/notice_messages.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;

std::shared_ptr<IManagedData<T::Account>> Manager::Common::_account;
std::shared_ptr<IManagedData<T::OnAccountExtraInfo>> Manager::Common::_accountExtraInfo;
std::shared_ptr<IManagedData<T::ServerStatus>> Manager::Common::_serverStatus;
std::shared_ptr<IManagedData<T::BannerInfo>> Manager::Common::_bannerInfo;
std::shared_ptr<IManagedData<T::GatewayAuthenticate>> Manager::Common::_gatewayAuthenticate;
std::shared_ptr<IManagedData<T::AccountProfile>> Manager::Common::_accountProfile;
std::shared_ptr<IManagedData<T::Resources>> Manager::Common::_resources;
std::shared_ptr<IManagedData<T::Inventory>> Manager::Common::_inventory;
std::shared_ptr<IManagedData<T::StationData>> Manager::Common::_station;
std::shared_ptr<IManagedData<T::StationBuffData>> Manager::Common::_stationBuff;
std::shared_ptr<IManagedData<T::ShipData>> Manager::Common::_ships;
std::shared_ptr<IManagedData<T::ShelterShipData>> Manager::Common::_shelterShips;
std::shared_ptr<IManagedData<T::DataHero::HeroList>> Manager::Common::_heroList;
std::shared_ptr<IManagedData<T::CashData>> Manager::Common::_cashData;
std::shared_ptr<IManagedData<T::HeroInventory>> Manager::Common::_heroInventory;
std::shared_ptr<IManagedData<T::TechnologyData>> Manager::Common::_technologies;
std::shared_ptr<IManagedData<T::HelpUrl>> Manager::Common::_helpUrl;
std::shared_ptr<IManagedData<T::Option>> Manager::Common::_option;
std::shared_ptr<IManagedData<T::DataChat::MessageNotify>> Manager::Common::_chatMessages;
std::shared_ptr<IManagedData<T::OnItemReward>> Manager::Common::_onItemReward;
std::shared_ptr<IManagedData<T::OnItemExchangeInfo>> Manager::Common::_onItemExchangeInfo;
std::shared_ptr<IManagedData<T::FleetPresetList>> Manager::Common::_fleetPresets;
std::shared_ptr<IManagedData<T::FieldOperationSlot>> Manager::Common::_fleetInfoList;
std::shared_ptr<IManagedData<T::FieldStruct>> Manager::Common::_fieldStructInfo;
std::shared_ptr<IManagedData<T::Gacha>> Manager::Common::_gacha;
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
std::shared_ptr<IManagedData<T::TargetPirateResourcePlanetFleetInfo>> Manager::Common::_pirateResourcePlanetFleetInfo;

namespace {

template <class TTarget>
std::shared_ptr<TTarget> ValueOf(const std::shared_ptr<IManagedData<TTarget>>& data) {
  Manager::EnsureCreated();
  return data ? data->Value() : nullptr;
}

template <class TTarget>
void SetValueOf(const std::shared_ptr<IManagedData<TTarget>>& data, const std::shared_ptr<TTarget>& value) {
  Manager::EnsureCreated();
  if (data) data->SetValue(value);
}

}  // namespace

void Manager::Common::Init() {
  // A full teardown (tests) forgets the kept server status too.
  static const Engine::ResetRegistration reset("Zov.Data.Manager.Common", [] { _serverStatus.reset(); });
  static const bool hooked = [] {
    // A station buff that runs out announces the change through its property.
    T::StationBuffData::SetOnExpired([](T::StationBuffData& buffs) {
      if (_stationBuff && _stationBuff->Value().get() == &buffs) _stationBuff->SetValue(_stationBuff->Value());
    });
    return true;
  }();
  (void)hooked;

  // Stored containers, in creation order.
  _account = ManagedData<T::Account, P::Account>::Create(std::make_shared<T::Account>());
  _accountExtraInfo = ManagedData<T::OnAccountExtraInfo, P::AccountExtraInfo>::Create(std::make_shared<T::OnAccountExtraInfo>());
  {
    // The server status that the gateway steps fetched survives every reset.
    std::shared_ptr<T::ServerStatus> kept = _serverStatus ? _serverStatus->Value() : nullptr;
    _serverStatus = ManagedData<T::ServerStatus, P::ServerStatus>::Create(kept ? kept : std::make_shared<T::ServerStatus>());
  }
  _bannerInfo = ManagedData<T::BannerInfo, P::BannerInfo>::Create(std::make_shared<T::BannerInfo>());
  _gatewayAuthenticate = ManagedData<T::GatewayAuthenticate, P::GatewayAuthenticate>::Create(std::make_shared<T::GatewayAuthenticate>());
  _accountProfile = ManagedData<T::AccountProfile>::Create(std::make_shared<T::AccountProfile>());
  _resources = ManagedData<T::Resources, P::Resource>::Create(std::make_shared<T::Resources>());
  _inventory = ManagedData<T::Inventory>::Create(std::make_shared<T::Inventory>());
  _station = ManagedData<T::StationData, P::Station>::Create(std::make_shared<T::StationData>());
  _stationBuff = ManagedData<T::StationBuffData, P::StationBuffs, P::StationBuff>::Create(std::make_shared<T::StationBuffData>());
  _ships = ManagedData<T::ShipData, P::Ships, P::Ship>::Create(std::make_shared<T::ShipData>());
  _shelterShips = ManagedData<T::ShelterShipData, P::ShelterShips>::Create(std::make_shared<T::ShelterShipData>());
  _heroList = ManagedData<T::DataHero::HeroList>::Create(std::make_shared<T::DataHero::HeroList>());
  _cashData = ManagedData<T::CashData, P::Cash, P::Account>::Create(std::make_shared<T::CashData>());
  _heroInventory = ManagedData<T::HeroInventory>::Create(std::make_shared<T::HeroInventory>());
  _technologies = ManagedData<T::TechnologyData>::Create(std::make_shared<T::TechnologyData>());
  _helpUrl = ManagedData<T::HelpUrl, Source::HelpUrl>::Create(std::make_shared<T::HelpUrl>());
  _option = ManagedData<T::Option>::Create(std::make_shared<T::Option>());
  _chatMessages = ManagedData<T::DataChat::MessageNotify>::Create(std::make_shared<T::DataChat::MessageNotify>());
  _onItemReward = ManagedData<T::OnItemReward, Source::ItemReward>::Create(std::make_shared<T::OnItemReward>());
  _onItemExchangeInfo = ManagedData<T::OnItemExchangeInfo>::Create(std::make_shared<T::OnItemExchangeInfo>());
  _fleetPresets = ManagedData<T::FleetPresetList, P::FleetPresetList>::Create(std::make_shared<T::FleetPresetList>());
  _fleetInfoList = ManagedData<T::FieldOperationSlot, P::FleetInfo, P::FieldOperationSlotInfo>::Create(std::make_shared<T::FieldOperationSlot>());
  _fieldStructInfo = ManagedData<T::FieldStruct, P::FieldStructureInfo>::Create(std::make_shared<T::FieldStruct>());
  _gacha = ManagedData<T::Gacha>::Create(std::make_shared<T::Gacha>());
  _forceValue = ManagedData<T::ForceValue>::Create(std::make_shared<T::ForceValue>());
  _eventAlarm = ManagedData<T::EventAlarm, Net::Web::Extra>::Create(std::make_shared<T::EventAlarm>());
  _approach_info = ManagedData<T::RadarApproachList, P::AddRadarNotify, P::DeleteRadarNotify>::Create(std::make_shared<T::RadarApproachList>());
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
  _pirateResourcePlanetFleetInfo = ManagedData<T::TargetPirateResourcePlanetFleetInfo>::Create(std::make_shared<T::TargetPirateResourcePlanetFleetInfo>());

  // Signal containers, kept only by the store's registries.
  ManagedData<T::RefreshFlag>::Create(std::make_shared<T::RefreshFlag>());
  ManagedData<T::OnShowMainUi>::Create(std::make_shared<T::OnShowMainUi>());
  ManagedData<T::OnHideMainUi>::Create(std::make_shared<T::OnHideMainUi>());
  ManagedData<T::OnStartMode, Source::StartMode>::Create(std::make_shared<T::OnStartMode>());
  ManagedData<T::OnEndMode, Source::EndMode>::Create(std::make_shared<T::OnEndMode>());
  ManagedData<T::OnGoToIntroScene, Source::GoToIntroScene>::Create(std::make_shared<T::OnGoToIntroScene>());
  ManagedData<T::OnGoToPatchScene, Source::GoToPatchScene>::Create(std::make_shared<T::OnGoToPatchScene>());
  ManagedData<T::OnLoadStart, Source::LoadStart>::Create(std::make_shared<T::OnLoadStart>());
  ManagedData<T::OnLoadEnd, Source::LoadEnd>::Create(std::make_shared<T::OnLoadEnd>());
  ManagedData<T::OnApplicationResumed, Source::ApplicationResumed>::Create(std::make_shared<T::OnApplicationResumed>());
  ManagedData<T::ProfileImageData, P::Account>::Create(std::make_shared<T::ProfileImageData>());
  ManagedData<T::OnResponseModuleUpgradeRequest, Source::ResponseModuleUpgradeRequest>::Create(std::make_shared<T::OnResponseModuleUpgradeRequest>());
  ManagedData<T::OnResponseModuleUpgradeComplete, Source::ResponseModuleUpgradeComplete>::Create(std::make_shared<T::OnResponseModuleUpgradeComplete>());
  ManagedData<T::OnResponseModuleDestroyRequest, Source::ResponseModuleDestroyRequest>::Create(std::make_shared<T::OnResponseModuleDestroyRequest>());
  ManagedData<T::OnResponseModuleDestroyComplete, Source::ResponseModuleDestroyComplete>::Create(std::make_shared<T::OnResponseModuleDestroyComplete>());
  ManagedData<T::SituationDataList, P::SituationList>::Create(std::make_shared<T::SituationDataList>());
  ManagedData<T::OnResourcesGatherNotify>::Create(std::make_shared<T::OnResourcesGatherNotify>());
  ManagedData<T::OnCreditGatherNotify>::Create(std::make_shared<T::OnCreditGatherNotify>());
  ManagedData<T::OnShipCoastNotify, Net::Web::Extra>::Create(std::make_shared<T::OnShipCoastNotify>());
  ManagedData<T::DataHero::OnHeroGachaResultNotify, P::HeroGachaResult>::Create(std::make_shared<T::DataHero::OnHeroGachaResultNotify>());
  ManagedData<T::DataHero::OnNotifyHeroStarUpResult, P::NotifyHeroStarUp>::Create(std::make_shared<T::DataHero::OnNotifyHeroStarUpResult>());
  ManagedData<T::DataHero::OnNotifyHeroUpgradeSkill, P::NotifyHeroUpgradeSkill>::Create(std::make_shared<T::DataHero::OnNotifyHeroUpgradeSkill>());
  ManagedData<T::DataHero::OnNotifyHeroAddExp, P::NotifyHeroAddExp>::Create(std::make_shared<T::DataHero::OnNotifyHeroAddExp>());
  ManagedData<T::OnNotifyReceiveItems>::Create(std::make_shared<T::OnNotifyReceiveItems>());
  ManagedData<T::OnPushShortcut>::Create(std::make_shared<T::OnPushShortcut>());
  ManagedData<T::OnTutorialCinematicEnd, Source::TutorialCinematicEnd>::Create(std::make_shared<T::OnTutorialCinematicEnd>());
  ManagedData<T::OnPaidWorkbenchActivated>::Create(std::make_shared<T::OnPaidWorkbenchActivated>());
  ManagedData<T::OnAddBattleInEntities>::Create(std::make_shared<T::OnAddBattleInEntities>());
  ManagedData<T::OnRemoveBattleInEntities>::Create(std::make_shared<T::OnRemoveBattleInEntities>());
  ManagedData<T::OnLobbyModuleCommandClosed>::Create(std::make_shared<T::OnLobbyModuleCommandClosed>());
  ManagedData<T::OnAllPopupClosed>::Create(std::make_shared<T::OnAllPopupClosed>());
  ManagedData<T::NofityPurchaseDataChanged>::Create(std::make_shared<T::NofityPurchaseDataChanged>());
  ManagedData<T::Lobby::OnCloseLobbyModuleCommand>::Create(std::make_shared<T::Lobby::OnCloseLobbyModuleCommand>());
}

std::shared_ptr<T::Account> Manager::Common::Account() { return ValueOf(_account); }
void Manager::Common::SetAccount(const std::shared_ptr<T::Account>& value) { SetValueOf(_account, value); }
std::shared_ptr<T::OnAccountExtraInfo> Manager::Common::AccountExtraInfo() { return ValueOf(_accountExtraInfo); }
void Manager::Common::SetAccountExtraInfo(const std::shared_ptr<T::OnAccountExtraInfo>& value) { SetValueOf(_accountExtraInfo, value); }
std::shared_ptr<T::ServerStatus> Manager::Common::ServerStatus() { return ValueOf(_serverStatus); }
void Manager::Common::SetServerStatus(const std::shared_ptr<T::ServerStatus>& value) { SetValueOf(_serverStatus, value); }
std::shared_ptr<T::BannerInfo> Manager::Common::BannerInfo() { return ValueOf(_bannerInfo); }
void Manager::Common::SetBannerInfo(const std::shared_ptr<T::BannerInfo>& value) { SetValueOf(_bannerInfo, value); }
std::shared_ptr<T::GatewayAuthenticate> Manager::Common::GatewayAuthenticate() { return ValueOf(_gatewayAuthenticate); }
void Manager::Common::SetGatewayAuthenticate(const std::shared_ptr<T::GatewayAuthenticate>& value) { SetValueOf(_gatewayAuthenticate, value); }
std::shared_ptr<T::AccountProfile> Manager::Common::AccountProfile() { return ValueOf(_accountProfile); }
void Manager::Common::SetAccountProfile(const std::shared_ptr<T::AccountProfile>& value) { SetValueOf(_accountProfile, value); }
std::shared_ptr<T::Resources> Manager::Common::Resources() { return ValueOf(_resources); }
void Manager::Common::SetResources(const std::shared_ptr<T::Resources>& value) { SetValueOf(_resources, value); }
std::shared_ptr<T::Inventory> Manager::Common::Inventory() { return ValueOf(_inventory); }
void Manager::Common::SetInventory(const std::shared_ptr<T::Inventory>& value) { SetValueOf(_inventory, value); }
std::shared_ptr<T::StationData> Manager::Common::Station() { return ValueOf(_station); }
void Manager::Common::SetStation(const std::shared_ptr<T::StationData>& value) { SetValueOf(_station, value); }
std::shared_ptr<T::StationBuffData> Manager::Common::StationBuff() { return ValueOf(_stationBuff); }
void Manager::Common::SetStationBuff(const std::shared_ptr<T::StationBuffData>& value) { SetValueOf(_stationBuff, value); }
std::shared_ptr<T::ShipData> Manager::Common::Ships() { return ValueOf(_ships); }
void Manager::Common::SetShips(const std::shared_ptr<T::ShipData>& value) { SetValueOf(_ships, value); }
std::shared_ptr<T::ShelterShipData> Manager::Common::ShelterShips() { return ValueOf(_shelterShips); }
void Manager::Common::SetShelterShips(const std::shared_ptr<T::ShelterShipData>& value) { SetValueOf(_shelterShips, value); }
std::shared_ptr<T::DataHero::HeroList> Manager::Common::HeroList() { return ValueOf(_heroList); }
void Manager::Common::SetHeroList(const std::shared_ptr<T::DataHero::HeroList>& value) { SetValueOf(_heroList, value); }
std::shared_ptr<T::CashData> Manager::Common::Cash() { return ValueOf(_cashData); }
void Manager::Common::SetCash(const std::shared_ptr<T::CashData>& value) { SetValueOf(_cashData, value); }
std::shared_ptr<T::HeroInventory> Manager::Common::HeroInventory() { return ValueOf(_heroInventory); }
void Manager::Common::SetHeroInventory(const std::shared_ptr<T::HeroInventory>& value) { SetValueOf(_heroInventory, value); }
std::shared_ptr<T::TechnologyData> Manager::Common::Technology() { return ValueOf(_technologies); }
void Manager::Common::SetTechnology(const std::shared_ptr<T::TechnologyData>& value) { SetValueOf(_technologies, value); }
std::shared_ptr<T::Option> Manager::Common::Option() { return ValueOf(_option); }
void Manager::Common::SetOption(const std::shared_ptr<T::Option>& value) { SetValueOf(_option, value); }
std::shared_ptr<T::DataChat::MessageNotify> Manager::Common::ChatMessages() { return ValueOf(_chatMessages); }
void Manager::Common::SetChatMessages(const std::shared_ptr<T::DataChat::MessageNotify>& value) {
  SetValueOf(_chatMessages, value);
}
std::shared_ptr<T::OnItemReward> Manager::Common::ItemReward() { return ValueOf(_onItemReward); }
void Manager::Common::SetItemReward(const std::shared_ptr<T::OnItemReward>& value) { SetValueOf(_onItemReward, value); }
std::shared_ptr<T::OnItemExchangeInfo> Manager::Common::ItemExchangeInfo() { return ValueOf(_onItemExchangeInfo); }
void Manager::Common::SetItemExchangeInfo(const std::shared_ptr<T::OnItemExchangeInfo>& value) { SetValueOf(_onItemExchangeInfo, value); }
std::shared_ptr<T::FleetPresetList> Manager::Common::FleetPresets() { return ValueOf(_fleetPresets); }
void Manager::Common::SetFleetPresets(const std::shared_ptr<T::FleetPresetList>& value) { SetValueOf(_fleetPresets, value); }
std::shared_ptr<T::FieldOperationSlot> Manager::Common::FleetInfoList() { return ValueOf(_fleetInfoList); }
void Manager::Common::SetFleetInfoList(const std::shared_ptr<T::FieldOperationSlot>& value) { SetValueOf(_fleetInfoList, value); }
std::shared_ptr<T::FieldStruct> Manager::Common::FieldStructInfo() { return ValueOf(_fieldStructInfo); }
void Manager::Common::SetFieldStructInfo(const std::shared_ptr<T::FieldStruct>& value) { SetValueOf(_fieldStructInfo, value); }
std::shared_ptr<T::Gacha> Manager::Common::Gacha() { return ValueOf(_gacha); }
void Manager::Common::SetGacha(const std::shared_ptr<T::Gacha>& value) { SetValueOf(_gacha, value); }
std::shared_ptr<T::ForceValue> Manager::Common::ForceValue() { return ValueOf(_forceValue); }
void Manager::Common::SetForceValue(const std::shared_ptr<T::ForceValue>& value) { SetValueOf(_forceValue, value); }
std::shared_ptr<T::EventAlarm> Manager::Common::EventAlarm() { return ValueOf(_eventAlarm); }
void Manager::Common::SetEventAlarm(const std::shared_ptr<T::EventAlarm>& value) { SetValueOf(_eventAlarm, value); }
std::shared_ptr<T::RadarApproachList> Manager::Common::ApproachInfo() { return ValueOf(_approach_info); }
void Manager::Common::SetApproachInfo(const std::shared_ptr<T::RadarApproachList>& value) { SetValueOf(_approach_info, value); }
std::shared_ptr<T::RecordMaxForce> Manager::Common::RecordMaxForce() { return ValueOf(_recordMaxForce); }
void Manager::Common::SetRecordMaxForce(const std::shared_ptr<T::RecordMaxForce>& value) { SetValueOf(_recordMaxForce, value); }
std::shared_ptr<T::UsedShipProduceMaxIncreaseItem> Manager::Common::UsedShipProduceMaxIncreaseItem() { return ValueOf(_usedShipProduceMaxIncreaseItem); }
void Manager::Common::SetUsedShipProduceMaxIncreaseItem(const std::shared_ptr<T::UsedShipProduceMaxIncreaseItem>& value) { SetValueOf(_usedShipProduceMaxIncreaseItem, value); }
std::shared_ptr<T::VisitCountData> Manager::Common::VisitCount() { return ValueOf(_visitCount); }
void Manager::Common::SetVisitCount(const std::shared_ptr<T::VisitCountData>& value) { SetValueOf(_visitCount, value); }
std::shared_ptr<T::DataHero::HeroNewUpgradableSkillData> Manager::Common::HeroNewUpgradableSkill() { return ValueOf(_heroNewUpgradableSkill); }
void Manager::Common::SetHeroNewUpgradableSkill(const std::shared_ptr<T::DataHero::HeroNewUpgradableSkillData>& value) { SetValueOf(_heroNewUpgradableSkill, value); }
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

std::string Manager::Common::HelpUrl() {
  const std::shared_ptr<T::HelpUrl> target = ValueOf(_helpUrl);
  return target && target->Data ? target->Data->help_url : std::string();
}

void Manager::Common::SetHelpUrl(const std::string& url) {
  auto target = std::make_shared<T::HelpUrl>();
  target->Data = std::make_shared<Source::HelpUrl>(url);
  SetValueOf(_helpUrl, target);
}

std::shared_ptr<T::Item> Manager::Common::GetItemFromInventory(int64_t id) {
  const std::shared_ptr<T::Inventory> inventory = Inventory();
  if (!inventory) return nullptr;
  auto found = inventory->Items.find(id);
  return found == inventory->Items.end() ? nullptr : found->second;
}

int32_t Manager::Common::GetItemCountInInventory(int64_t id) {
  const std::shared_ptr<T::Item> item = GetItemFromInventory(id);
  return item ? item->Count : 0;
}

}  // namespace Zov::Data
