/*
 * Gives the client one shared set of state containers behind static accessors, so a caller needs
 * no Common object to read or write. Constructing a Common runs Init, which calls seven private
 * parts in a fixed order; each part assigns new containers holding blank targets. From then on a
 * getter takes the current target out of its container, and a setter puts another in and lets the
 * listeners know. The item look-ups build on the inventory getter in the same way. Since the
 * containers are static, Init must have run before the accessors are used, and running it again
 * replaces the state for every user at once.
 */
#pragma once
// The Common category: the account-wide client state most screens read
// (account, gateway answers, resources, cash, inventory, captains, station,
// ships, research, options, fleets, radar, daily briefing and promotions) and
// the containers of the app-wide signals, which listeners reach through the
// store by target name.
#include <cstdint>
#include <memory>
#include <string>

#include "data/store/manager.h"

namespace Zov::Data::Target {
// Names alone are enough here, because a shared_ptr to an incomplete type can be declared and
// passed around. Code that looks inside a target has to include the header that defines it.
class Account;
class AccountProfile;
class AdInfo;
class BannerInfo;
class BroadcastCenterInfo;
class CashData;
class EventAlarm;
class FieldOperationSlot;
class FieldStruct;
class FleetPresetList;
class ForceValue;
class Gacha;
class GatewayAuthenticate;
class HelpUrl;
class HeroInventory;
class Inventory;
// The keyword has to match the one at the definition: the Microsoft ABI puts struct or class into
// mangled names, so a mismatch can end in a link failure.
struct Item;
class OnAccountExtraInfo;
class OnItemExchangeInfo;
class OnItemReward;
class OccupationPlanetTradeInfoList;
class OccupationPlanetTradingHistory;
class OnRefreshTime;
class Option;
class RadarApproachList;
class RecordMaxForce;
class Resources;
class ServerStatus;
class ShelterShipData;
class ShipData;
class StationBuffData;
class StationData;
class TargetDailyBriefing;
class TargetDepartPowerUpGuideOpenCount;
class TargetPirateResourcePlanetFleetInfo;
class TargetPromotion;
class TechnologyData;
class UsedShipProduceMaxIncreaseItem;
class VisitCountData;
namespace DataChat {
class MessageNotify;
}  // namespace DataChat
namespace DataHero {
class HeroList;
class HeroNewUpgradableSkillData;
}  // namespace DataHero
}  // namespace Zov::Data::Target

namespace Zov::Data {

// Being nested in Manager, it can use IDataCategory and IManagedData without further
// qualification. It has no per-object fields: two Common objects would work on the same
// containers.
class Manager::Common : public Manager::IDataCategory {
 public:
  // A virtual call in a constructor runs this class's own Init. Because the state is static,
  // constructing another Common has the effect of a reset: what the earlier containers held is
  // dropped, except the server status.
  Common() { Init(); }
  // Fresh targets in fresh containers, except the server status: the target
  // the gateway steps filled survives every reset.
  void Init() override;
  // Replaces the containers themselves and not just their contents. A target pointer taken before
  // a reset stays valid for its holder but, the server status aside, is no longer the one the
  // getters give.
  void Reset() override { Init(); }

  // Stored targets: reading gives the target held now (never null after
  // Init); writing replaces it and runs the container's change callbacks at
  // once, also for the object already held.
  static std::shared_ptr<Target::Account> Account();
  // The pointer from the getter is shared with the container, so an edit through it is seen by
  // other readers without being announced. Passing that same pointer back here announces it, as in
  // SetAccount(Account()).
  static void SetAccount(const std::shared_ptr<Target::Account>& value);
  static std::shared_ptr<Target::OnAccountExtraInfo> AccountExtraInfo();
  static void SetAccountExtraInfo(const std::shared_ptr<Target::OnAccountExtraInfo>& value);
  // Many getters carry the name of their target type, so the type keeps its Target:: qualifier
  // throughout this class; the bare name would mean the method.
  static std::shared_ptr<Target::ServerStatus> ServerStatus();
  static void SetServerStatus(const std::shared_ptr<Target::ServerStatus>& value);
  static std::shared_ptr<Target::BannerInfo> BannerInfo();
  static void SetBannerInfo(const std::shared_ptr<Target::BannerInfo>& value);
  static std::shared_ptr<Target::GatewayAuthenticate> GatewayAuthenticate();
  static void SetGatewayAuthenticate(const std::shared_ptr<Target::GatewayAuthenticate>& value);
  static std::shared_ptr<Target::AccountProfile> AccountProfile();
  static void SetAccountProfile(const std::shared_ptr<Target::AccountProfile>& value);
  static std::shared_ptr<Target::Resources> Resources();
  static void SetResources(const std::shared_ptr<Target::Resources>& value);
  static std::shared_ptr<Target::Inventory> Inventory();
  static void SetInventory(const std::shared_ptr<Target::Inventory>& value);
  static std::shared_ptr<Target::StationData> Station();
  static void SetStation(const std::shared_ptr<Target::StationData>& value);
  static std::shared_ptr<Target::StationBuffData> StationBuff();
  static void SetStationBuff(const std::shared_ptr<Target::StationBuffData>& value);
  static std::shared_ptr<Target::ShipData> Ships();
  static void SetShips(const std::shared_ptr<Target::ShipData>& value);
  static std::shared_ptr<Target::ShelterShipData> ShelterShips();
  static void SetShelterShips(const std::shared_ptr<Target::ShelterShipData>& value);
  static std::shared_ptr<Target::DataHero::HeroList> HeroList();
  static void SetHeroList(const std::shared_ptr<Target::DataHero::HeroList>& value);
  // Its container lists two record types, P::Cash and P::Account, so the cash target can change
  // when an account record arrives and not just on a cash record.
  static std::shared_ptr<Target::CashData> Cash();
  static void SetCash(const std::shared_ptr<Target::CashData>& value);
  static std::shared_ptr<Target::HeroInventory> HeroInventory();
  static void SetHeroInventory(const std::shared_ptr<Target::HeroInventory>& value);
  static std::shared_ptr<Target::TechnologyData> Technology();
  static void SetTechnology(const std::shared_ptr<Target::TechnologyData>& value);
  static std::shared_ptr<Target::Option> Option();
  static std::shared_ptr<Target::DataChat::MessageNotify> ChatMessages();
  static void SetChatMessages(const std::shared_ptr<Target::DataChat::MessageNotify>& value);
  static void SetOption(const std::shared_ptr<Target::Option>& value);
  static std::shared_ptr<Target::OnItemReward> ItemReward();
  static void SetItemReward(const std::shared_ptr<Target::OnItemReward>& value);
  static std::shared_ptr<Target::OnItemExchangeInfo> ItemExchangeInfo();
  static void SetItemExchangeInfo(const std::shared_ptr<Target::OnItemExchangeInfo>& value);
  static std::shared_ptr<Target::FleetPresetList> FleetPresets();
  static void SetFleetPresets(const std::shared_ptr<Target::FleetPresetList>& value);
  // Gives the FieldOperationSlot target in spite of the method's name; search for both names when
  // tracing its users.
  static std::shared_ptr<Target::FieldOperationSlot> FleetInfoList();
  static void SetFleetInfoList(const std::shared_ptr<Target::FieldOperationSlot>& value);
  static std::shared_ptr<Target::FieldStruct> FieldStructInfo();
  static void SetFieldStructInfo(const std::shared_ptr<Target::FieldStruct>& value);
  static std::shared_ptr<Target::Gacha> Gacha();
  static void SetGacha(const std::shared_ptr<Target::Gacha>& value);
  static std::shared_ptr<Target::ForceValue> ForceValue();
  static void SetForceValue(const std::shared_ptr<Target::ForceValue>& value);
  static std::shared_ptr<Target::EventAlarm> EventAlarm();
  static void SetEventAlarm(const std::shared_ptr<Target::EventAlarm>& value);
  // Another pair of differing names: the target is a RadarApproachList and its container is
  // _approach_info.
  static std::shared_ptr<Target::RadarApproachList> ApproachInfo();
  static void SetApproachInfo(const std::shared_ptr<Target::RadarApproachList>& value);
  static std::shared_ptr<Target::RecordMaxForce> RecordMaxForce();
  static void SetRecordMaxForce(const std::shared_ptr<Target::RecordMaxForce>& value);
  static std::shared_ptr<Target::UsedShipProduceMaxIncreaseItem> UsedShipProduceMaxIncreaseItem();
  static void SetUsedShipProduceMaxIncreaseItem(const std::shared_ptr<Target::UsedShipProduceMaxIncreaseItem>& value);
  static std::shared_ptr<Target::VisitCountData> VisitCount();
  static void SetVisitCount(const std::shared_ptr<Target::VisitCountData>& value);
  static std::shared_ptr<Target::DataHero::HeroNewUpgradableSkillData> HeroNewUpgradableSkill();
  static void SetHeroNewUpgradableSkill(const std::shared_ptr<Target::DataHero::HeroNewUpgradableSkillData>& value);
  static std::shared_ptr<Target::OnRefreshTime> RefreshTime();
  static void SetRefreshTime(const std::shared_ptr<Target::OnRefreshTime>& value);
  static std::shared_ptr<Target::AdInfo> AdData();
  static void SetAdData(const std::shared_ptr<Target::AdInfo>& value);
  static std::shared_ptr<Target::BroadcastCenterInfo> BroadcastCenter();
  static void SetBroadcastCenter(const std::shared_ptr<Target::BroadcastCenterInfo>& value);
  static std::shared_ptr<Target::TargetDepartPowerUpGuideOpenCount> DepartPowerUpGuideOpenCount();
  static void SetDepartPowerUpGuideOpenCount(const std::shared_ptr<Target::TargetDepartPowerUpGuideOpenCount>& value);
  static std::shared_ptr<Target::TargetDailyBriefing> DailyBriefing();
  static void SetDailyBriefing(const std::shared_ptr<Target::TargetDailyBriefing>& value);
  static std::shared_ptr<Target::TargetPromotion> Promotion();
  static void SetPromotion(const std::shared_ptr<Target::TargetPromotion>& value);
  // The sector's planet trade offers and the player's trades: read only.
  static std::shared_ptr<Target::OccupationPlanetTradeInfoList> OccupationPlanetTradeInfoList();
  // Gives the OccupationPlanetTradingHistory target. Neither this one nor the trade offers has a
  // setter, so a caller can't swap the target through this class.
  static std::shared_ptr<Target::OccupationPlanetTradingHistory> MyTradingHistory();
  static std::shared_ptr<Target::TargetPirateResourcePlanetFleetInfo> PirateResourcePlanetFleetInfo();
  static void SetPirateResourcePlanetFleetInfo(const std::shared_ptr<Target::TargetPirateResourcePlanetFleetInfo>& value);

  // The help address: the help_url of the target's record, or the empty text.
  static std::string HelpUrl();
  // A new help target holding a new record of that address (callbacks run).
  static void SetHelpUrl(const std::string& url);

  // The inventory entry of a 64-bit item id, or null; the 32-bit form widens
  // the id keeping its sign.
  static std::shared_ptr<Target::Item> GetItemFromInventory(int64_t id);
  // Lets a plain int be passed without a cast. An argument of another wide type, such as uint32_t,
  // converts equally well to both forms, so the call is ambiguous and needs an explicit cast to
  // int64_t.
  static std::shared_ptr<Target::Item> GetItemFromInventory(int32_t id) {
    // The cast picks the 64-bit overload; without it the method would call itself without end. An
    // id of -5 is looked up as -5, not as 4294967291.
    return GetItemFromInventory(static_cast<int64_t>(id));
  }
  // The count of that item; 0 when the inventory holds none.
  static int32_t GetItemCountInInventory(int64_t id);

 private:
  // Init's parts, in creation order, each in the file named for what it holds
  // (common_account.cpp: the account and the options, common_holdings.cpp,
  // common_chat_refresh.cpp, common_fleets_items.cpp, common_notices.cpp,
  // common_signals.cpp).
  static void InitAccount();
  // Must come after InitAccount: P::Account is read by both _account and _cashData, and creating
  // _account first means that one account record updates the account before the cash.
  static void InitHoldings();
  // Stands apart from InitAccount, although both are defined in the same source file, because the
  // holdings are created between the two. Merging them would change the creation order.
  static void InitOptions();
  static void InitChat();
  static void InitFleetsAndItems();
  static void InitNotices();
  // Runs last, so the stored targets made by the six parts before it are already in place when the
  // signal containers are created.
  static void InitSignals();

  // The pointers are null until the matching Init part has run. A new container needs a
  // declaration here, a definition in one source file and a Create call in an Init part, placed
  // with the update order in mind.
  static std::shared_ptr<IManagedData<Target::Account>> _account;
  static std::shared_ptr<IManagedData<Target::OnAccountExtraInfo>> _accountExtraInfo;
  // InitAccount reads the old container before overwriting this pointer, to carry its target over
  // into the new one.
  static std::shared_ptr<IManagedData<Target::ServerStatus>> _serverStatus;
  static std::shared_ptr<IManagedData<Target::BannerInfo>> _bannerInfo;
  static std::shared_ptr<IManagedData<Target::GatewayAuthenticate>> _gatewayAuthenticate;
  static std::shared_ptr<IManagedData<Target::AccountProfile>> _accountProfile;
  static std::shared_ptr<IManagedData<Target::Resources>> _resources;
  static std::shared_ptr<IManagedData<Target::Inventory>> _inventory;
  static std::shared_ptr<IManagedData<Target::StationData>> _station;
  // Also read by the expiry hook that InitHoldings registers, which compares the held target with
  // the one that reports an expired buff.
  static std::shared_ptr<IManagedData<Target::StationBuffData>> _stationBuff;
  static std::shared_ptr<IManagedData<Target::ShipData>> _ships;
  // InitHoldings cancels the timers of the target held here before it assigns a new container.
  static std::shared_ptr<IManagedData<Target::ShelterShipData>> _shelterShips;
  static std::shared_ptr<IManagedData<Target::DataHero::HeroList>> _heroList;
  static std::shared_ptr<IManagedData<Target::CashData>> _cashData;
  static std::shared_ptr<IManagedData<Target::HeroInventory>> _heroInventory;
  static std::shared_ptr<IManagedData<Target::TechnologyData>> _technologies;
  // The target isn't handed out by an accessor of this class: HelpUrl and SetHelpUrl deal in the
  // plain address and wrap it themselves.
  static std::shared_ptr<IManagedData<Target::HelpUrl>> _helpUrl;
  static std::shared_ptr<IManagedData<Target::Option>> _option;
  static std::shared_ptr<IManagedData<Target::DataChat::MessageNotify>> _chatMessages;
  static std::shared_ptr<IManagedData<Target::OnItemReward>> _onItemReward;
  static std::shared_ptr<IManagedData<Target::OnItemExchangeInfo>> _onItemExchangeInfo;
  static std::shared_ptr<IManagedData<Target::FleetPresetList>> _fleetPresets;
  static std::shared_ptr<IManagedData<Target::FieldOperationSlot>> _fleetInfoList;
  static std::shared_ptr<IManagedData<Target::FieldStruct>> _fieldStructInfo;
  static std::shared_ptr<IManagedData<Target::Gacha>> _gacha;
  static std::shared_ptr<IManagedData<Target::ForceValue>> _forceValue;
  static std::shared_ptr<IManagedData<Target::EventAlarm>> _eventAlarm;
  static std::shared_ptr<IManagedData<Target::RadarApproachList>> _approach_info;
  static std::shared_ptr<IManagedData<Target::RecordMaxForce>> _recordMaxForce;
  static std::shared_ptr<IManagedData<Target::UsedShipProduceMaxIncreaseItem>> _usedShipProduceMaxIncreaseItem;
  static std::shared_ptr<IManagedData<Target::VisitCountData>> _visitCount;
  static std::shared_ptr<IManagedData<Target::DataHero::HeroNewUpgradableSkillData>> _heroNewUpgradableSkill;
  static std::shared_ptr<IManagedData<Target::OnRefreshTime>> _onRefreshTime;
  static std::shared_ptr<IManagedData<Target::AdInfo>> _adData;
  static std::shared_ptr<IManagedData<Target::BroadcastCenterInfo>> _broadcastCenterInfo;
  static std::shared_ptr<IManagedData<Target::TargetDepartPowerUpGuideOpenCount>> _departPowerUpGuideOpenCount;
  static std::shared_ptr<IManagedData<Target::TargetDailyBriefing>> _dailyBriefing;
  static std::shared_ptr<IManagedData<Target::TargetPromotion>> _promotion;
  static std::shared_ptr<IManagedData<Target::OccupationPlanetTradeInfoList>> _occupationPlanetTradeInfoList;
  static std::shared_ptr<IManagedData<Target::OccupationPlanetTradingHistory>> _myTradingHistory;
  static std::shared_ptr<IManagedData<Target::TargetPirateResourcePlanetFleetInfo>> _pirateResourcePlanetFleetInfo;
};

}  // namespace Zov::Data
