#pragma once
// What client-state targets ask of the data store above them: a target that
// posts records of its own (the nuclear module's buff, for one) hands them to
// the store through this entry, which the store installs when it starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {
struct GuildBattleInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class RadarApproachList;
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
  // `Zov.Sound.SoundHelper.PlaySoundUI`.
  std::function<void(int32_t soundKey)> PlaySoundUI;
  // Reports one `TriggerLevel` fact (target text and level) to the trigger hub.
  std::function<void(const std::string& target, int32_t level)> ReportTriggerLevel;
  // Reports one `TriggerActivated` fact (target text and whether it is on).
  std::function<void(const std::string& target, bool activated)> ReportTriggerActivated;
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
  // The guild's battle board as its last record (`Zov.Data.Manager.Guild.GuildBattleInfo`).
  std::function<std::shared_ptr<const Source::Packet::GuildBattleInfo>()> GuildBattleInfo;

  // Web calls, installed by the call catalogue; unset: nothing is sent.
  using OnText = std::function<void(const std::string&)>;
  // `Zov.Net.Web.Protocol.GetFavoriteCoordinate` under the Delayed lock;
  // on success the answer's favorite_coordinate_string.
  std::function<void(OnText onSuccess)> GetFavoriteCoordinate;
  // `Zov.Net.Web.Protocol.SetFavoriteCoordinate` with the bookmark text under
  // the Delayed lock; on success the answer's favorite_coordinate_string.
  std::function<void(const std::string& favorite, OnText onSuccess)> SetFavoriteCoordinate;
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
void AddOrderedProcess(const std::string& process);
int32_t VipGrade();
int32_t MyGuildRank();
void ClearVipBuffAbilityCache();

}  // namespace Zov::Data
