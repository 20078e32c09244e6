#pragma once
// What client-state targets ask of the data store above them: a target that
// posts records of its own (the nuclear module's buff, for one) hands them to
// the store through this entry, which the store installs when it starts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {
struct GuildBattleInfo;
struct GuildResearchState;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class FieldEntities;
class RadarApproachList;
class ModuleData;
class TechnologyData;
class HeroInventory;
struct Item;
class StationBuff;
class StoreInventory;
class StoreBuff;
class TargetSectorAchievementHistory;
namespace DataHero {
class HeroList;
}  // namespace DataHero
class Missions;
class EventAlarm;
class EveneCenter;
}  // namespace Zov::Data::Target

namespace Zov::Data {

struct StateSeams {
  // Zov.Data.Manager.UpdateSourceData.
  std::function<void(const std::vector<std::shared_ptr<ISourceData>>&)> UpdateSourceData;
  // The type of the module registered under an id (none when none is).
  std::function<EModuleType(const std::string&)> ModuleTypeOf;
  // Re-announces the work benches (sets the task category's Workbenchs to its
  // current value) after a slot's countdown ended.
  std::function<void()> AnnounceWorkbenchs;

  // The module target registered under an id (`Zov.Data.Manager.Module.Get`), or null.
  std::function<std::shared_ptr<Target::ModuleData>(const std::string&)> GetModule;
  // The research target (`Zov.Data.Manager.Common.Technology`), or null.
  std::function<std::shared_ptr<Target::TechnologyData>()> Technology;
  // While the home-base scene runs, refreshes its object of the module's type
  // (a ship build's middle stage ended).
  std::function<void(const std::shared_ptr<Target::ModuleData>&)> RefreshLobbyModule;
  // The level of the unique module of a type (0 when none is registered).
  std::function<int32_t(EModuleType)> UniqueModuleLevel;
  // The levels of the registered modules of a type (for type mine with a
  // resource other than none: the mines of that resource), in store order.
  std::function<std::vector<int32_t>(EModuleType, EResourceType)> ModuleLevels;
  // The task types of the tasks the task category holds for a module id.
  std::function<std::vector<ETaskType>(const std::string&)> ModuleTaskTypes;
  // `Zov.Data.Formula.Laboratory.CalculateResearchResource`: a research cost
  // after the cost bonuses. Unset: the amount unchanged.
  std::function<int64_t(EResourceType, int64_t amount)> CalculateResearchResource;
  // `Zov.Data.Formula.Mine.CalculateMaxStorage`: a mine's storage limit after
  // the mine-storage bonuses. Unset: the base limit.
  std::function<int64_t(EResourceType, int32_t baseMax)> CalculateMaxStorage;
  // `Zov.Data.Helper.CalcConstructFreeTime`: the seconds of a construction that
  // finish free of charge.
  std::function<double()> CalcConstructFreeTime;
  // The held amount of a resource (`Zov.Data.Manager.Common.Resources`) and
  // of an item (`Zov.Data.Manager.Common.GetItemCountInInventory`).
  std::function<int64_t(EResourceType)> ResourceQuantity;
  std::function<int64_t(int32_t itemKey)> ItemCountInInventory;
  // `Zov.Sound.SoundHelper.PlaySoundUI`.
  std::function<void(int32_t soundKey)> PlaySoundUI;
  // Reports one `TriggerLevel` fact (target text and level) to the trigger hub.
  std::function<void(const std::string& target, int32_t level)> ReportTriggerLevel;
  // Reports one `TriggerActivated` fact (target text and whether it is on).
  std::function<void(const std::string& target, bool activated)> ReportTriggerActivated;
  // Reports one `TriggerMissionState` fact (mission id as text, state number).
  std::function<void(const std::string& target, int32_t state)> ReportTriggerMissionState;
  // `Zov.Shortcut.Shortcut.RunShortcut`: the shortcut of a type and value.
  std::function<void(int32_t type, int32_t value)> RunShortcut;
  // Queues an ordered popup process by class name, overlap allowed.
  std::function<void(const std::string& process)> AddOrderedProcess;
  // The VIP category's grade (`Zov.Data.Manager.VIP.Grade`) and the clearing
  // of its buff container's cached answers (`Zov.Data.Manager.VIP.Buff`).
  std::function<int32_t()> VipGrade;
  std::function<void()> ClearVipBuffAbilityCache;
  // The player's guild rank (`guild_rank` of `Zov.Data.Manager.Guild.MyGuild`).
  std::function<int32_t()> MyGuildRank;
  // The name of the player's guild ("" without one).
  std::function<std::string()> MyGuildName;

  // The Common category's radar list (`Zov.Data.Manager.Common.ApproachInfo`).
  std::function<std::shared_ptr<Target::RadarApproachList>()> ApproachInfo;
  // The Mission category's mission lists (`Zov.Data.Manager.Mission.Missions`).
  std::function<std::shared_ptr<Target::Missions>()> CurrentMissions;
  // The Common category's event alarms (`Zov.Data.Manager.Common.EventAlarm`).
  std::function<std::shared_ptr<Target::EventAlarm>()> CurrentEventAlarm;
  // The Event category's event centre (`Zov.Data.Manager.Event.EventCenter`).
  std::function<std::shared_ptr<Target::EveneCenter>()> CurrentEventCenter;
  // How many of an item the Common category's inventory holds.
  std::function<int32_t(int64_t itemId)> ItemCount;
  // The Mission category's sector alarm holds an open claim for the mission.
  std::function<bool(int32_t missionId)> IsRewardableSectorMission;
  // The guild's battle board as its last record (`Zov.Data.Manager.Guild.GuildBattleInfo`).
  std::function<std::shared_ptr<const Source::Packet::GuildBattleInfo>()> GuildBattleInfo;
  // The research state's last record held by the Guild category
  // (`Zov.Data.Manager.Guild.GuildResearchState`); null before one arrives.
  std::function<std::shared_ptr<const Source::Packet::GuildResearchState>()> GuildResearchState;

  // Home-base calls, installed by the call catalogue. `done` runs once the
  // call has finished, answered or not, so a target can send again.
  using OnDone = std::function<void()>;
  // `Zov.Net.Web.Protocol.RefreshModule` of a type, Delayed lock, no callbacks.
  std::function<void(EModuleType)> RefreshModule;
  // `ShipRepairComplete` (task id, no gold) under Delayed (true) or None.
  std::function<void(const std::string& taskId, bool delayedLock, OnDone done)> ShipRepairComplete;
  // `LaboratoryCompleteResearch` (task id, task type text, no gold) under Delayed (true) or None.
  std::function<void(const std::string& taskId, const std::string& taskType, bool delayedLock, OnDone done)>
      LaboratoryCompleteResearch;
  // `ModuleComplete` (task id, no gold) under the Delayed lock.
  std::function<void(const std::string& taskId, OnDone done)> ModuleComplete;
  // `Zov.Data.Manager.Guild.IsGuildSupportAvailable`, and the guild help list call (Delayed).
  std::function<bool()> IsGuildSupportAvailable;
  std::function<void()> GuildActionSupportList;
  // The account's `server_id` (the player's sector).
  std::function<int64_t()> MyServerId;
  // What the captains read of the Common, Mission and Commander categories:
  // the held captain list, captain equipment store and sector achievement
  // history (null before the store starts), an item's held count in the
  // inventory and the commander's level.
  std::function<std::shared_ptr<Target::DataHero::HeroList>()> HeroList;
  std::function<std::shared_ptr<Target::HeroInventory>()> HeroInventory;
  std::function<std::shared_ptr<Target::TargetSectorAchievementHistory>()> SectorAchievementHistory;
  std::function<int32_t(int64_t itemId)> InventoryItemCount;
  std::function<int32_t()> CommanderLevel;
  // The free recruitments left (`Zov.Data.Manager.Common.Gacha`).
  std::function<int32_t()> GachaFreeCount;
  // Drops the cached answers of the captain list and of the commander
  // equipment: both resolve mounted pieces through the equipment store.
  std::function<void()> ClearEquipmentAbilityCaches;
  // Sets the Store category's item store (buff store) to itself, so its
  // change callbacks hear that a discount began or ended; false, with
  // nothing announced, when the store holds another target since (a reset).
  std::function<bool(const Target::StoreInventory&)> AnnounceStoreInventory;
  std::function<bool(const Target::StoreBuff&)> AnnounceStoreBuff;
  // What the buff store reads of the Common category: the inventory item of
  // an id (`Zov.Data.Target.Inventory.GetItem`) and the station buff running
  // from an item (`Zov.Data.Target.StationBuffData.GetByItemId`); null for none.
  std::function<std::shared_ptr<Target::Item>(int64_t itemId)> InventoryItem;
  std::function<std::shared_ptr<Target::StationBuff>(int32_t itemKey)> StationBuffByItem;
  // Reports one `TriggerOwned` fact (target text and whether it is owned).
  std::function<void(const std::string& target, bool owned)> ReportTriggerOwned;
  // The gold of the Common category's cash target (`Zov.Data.Manager.Common.Cash`).
  std::function<int64_t()> CashGold;
  // The id of the unique module of a type ("" when the station has none).
  std::function<std::string(EModuleType)> UniqueModuleId;
  // The Field category's map entities (`Zov.Data.Manager.Field.Entities`).
  std::function<std::shared_ptr<Target::FieldEntities>()> MapEntities;
  // The ships the Common category's shelter target holds, by ship id.
  std::function<std::map<int32_t, int32_t>()> HeldShelterShips;

  // Web calls, installed by the call catalogue; unset: nothing is sent.
  // `Zov.Net.Web.Protocol.ShelterShipMove` outbound (inbound false, set-time
  // type 0) under the Delayed lock.
  std::function<void(const std::string& moduleId, const std::map<int32_t, int32_t>& ships)> ShelterShipMoveOut;
  // `Zov.Net.Web.Protocol.Refresh` with these flag bits, no callbacks, under
  // the Delayed lock (true) or none.
  std::function<void(int32_t flags, bool delayedLock)> Refresh;
  // `RefreshGuild` with these flags and the single-module read `GetModule`
  // (`SendGetModule`): lock None, no callbacks.
  std::function<void(int32_t flags)> RefreshGuild;
  std::function<void(const std::string& moduleId)> SendGetModule;
  using OnText = std::function<void(const std::string&)>;
  // `Zov.Net.Web.Protocol.GetFavoriteCoordinate` under the Delayed lock;
  // on success the answer's favorite_coordinate_string.
  std::function<void(OnText onSuccess)> GetFavoriteCoordinate;
  // `Zov.Net.Web.Protocol.SetFavoriteCoordinate` with the bookmark text under
  // the Delayed lock; on success the answer's favorite_coordinate_string.
  std::function<void(const std::string& favorite, OnText onSuccess)> SetFavoriteCoordinate;
  // `Zov.Net.Web.Protocol.HeroGetGachaStatus` under the Delayed lock, no callbacks.
  std::function<void()> HeroGetGachaStatus;
  // `Zov.Net.Web.Protocol.EventLobbyGet` under the Delayed lock, no callbacks.
  std::function<void()> SendEventLobbyGet;
  // `Zov.Net.Web.Protocol.OnlineRewardCaptainCheck` under the Delayed lock, no callbacks.
  std::function<void()> SendOnlineRewardCheck;
  // `Zov.Net.Web.Protocol.EventOccupationPlanetWarStatus` under the Delayed lock.
  std::function<void()> SendOccupationPlanetWarStatus;
  // `Zov.Net.Web.Protocol.GetSectorAchievementAlarm` under the Delayed lock, no callbacks.
  std::function<void()> SendSectorAchievementCheck;
  // The mail calls under the Delayed lock; `onSuccess` runs after the call's
  // own handler has posted its records. `MailGetList` (or, for reports,
  // `MailGetListReport`) with the category name and the page number.
  std::function<void(const std::string& categoryId, int32_t page, bool report, std::function<void()> onSuccess)>
      MailGetList;
  // `MailRemove` with the category's meta key, the all-delete flag and the ids.
  std::function<void(const std::string& metaKey, bool allDelete, const std::vector<std::string>& ids,
                     std::function<void()> onSuccess)>
      MailRemove;
  // `GuildActionResearchRemoveCooltime` with the credits paid, no callbacks.
  std::function<void(int64_t gold)> GuildActionResearchRemoveCooltime;
  // `GuildRecommendUser` with the level and the page, no callbacks.
  std::function<void(int32_t level, int32_t page)> GuildRecommendUser;
  // `MailReadAllAndReceiveItem` with the category name.
  std::function<void(const std::string& categoryId, std::function<void()> onSuccess)> MailReadAllAndReceiveItem;
};

StateSeams& StateSeamsOf();

// Posts the records through the installed entry; nothing before the store starts.
void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records);

// Through the installed entries; nothing (or the neutral answer) without them.
int32_t UniqueModuleLevel(EModuleType type);
std::vector<int32_t> ModuleLevels(EModuleType type, EResourceType resource = EResourceType::none);
std::vector<ETaskType> ModuleTaskTypes(const std::string& moduleId);
void PlaySoundUI(int32_t soundKey);
void ReportTriggerLevel(const std::string& target, int32_t level);
void ReportTriggerActivated(const std::string& target, bool activated);
void ReportTriggerMissionState(const std::string& target, int32_t state);
void RunShortcut(int32_t type, int32_t value);
std::shared_ptr<Target::Missions> CurrentMissions();
std::shared_ptr<Target::EventAlarm> CurrentEventAlarm();
void SendEventLobbyGet();
void SendOnlineRewardCheck();
void SendOccupationPlanetWarStatus();
void SendSectorAchievementCheck();
std::shared_ptr<Target::EveneCenter> CurrentEventCenter();
int32_t ItemCount(int64_t itemId);
bool IsRewardableSectorMission(int32_t missionId);
void AddOrderedProcess(const std::string& process);
int32_t VipGrade();
int32_t MyGuildRank();
void ClearVipBuffAbilityCache();
std::shared_ptr<Target::DataHero::HeroList> HeldHeroList();
std::shared_ptr<Target::HeroInventory> HeldHeroInventory();
std::shared_ptr<Target::TargetSectorAchievementHistory> HeldSectorAchievementHistory();
int32_t InventoryItemCount(int64_t itemId);
int32_t CommanderLevel();
void ClearEquipmentAbilityCaches();
void ReportTriggerOwned(const std::string& target, bool owned);

}  // namespace Zov::Data
