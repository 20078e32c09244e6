#pragma once
// The Module category's other targets: the command-centre level-up reward
// state, the nuclear favourites and the notices of module events.
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/state/target_data.h"

#include <optional>
#include <string>
#include <vector>

namespace Zov::Data::Target {

#define ZOV_KEEPER_TARGET(Name, FullText, ...)        \
  class Name : public RecordKeeper<__VA_ARGS__> {     \
   public:                                            \
    static constexpr const char* FullName = FullText; \
  };

ZOV_KEEPER_TARGET(CommandCenterHpUpdate, "Zov.Data.Target.CommandCenterHpUpdate", Source::Packet::commandcenter_hp_update)

#undef ZOV_KEEPER_TARGET

// A mine built or removed: the mine of the last notice.
#define ZOV_MINE_NOTICE_TARGET(Name, FullText, Record)                                  \
  class Name : public RecordKeeper<Record> {                                            \
   public:                                                                              \
    static constexpr const char* FullName = FullText;                                   \
    std::shared_ptr<Source::Packet::mine_module> MineModuleData;                        \
    bool UpdateBy(const std::shared_ptr<Record>& source) override;                      \
  };
ZOV_MINE_NOTICE_TARGET(AddMine, "Zov.Data.Target.AddMine", Source::Packet::OnAddMine)
ZOV_MINE_NOTICE_TARGET(DestroyMine, "Zov.Data.Target.DestroyMine", Source::Packet::OnDestroyMine)
#undef ZOV_MINE_NOTICE_TARGET

// The last gathering: the resources after it and the modules gathered from.
class MineGatherNotify : public RecordKeeper<Source::Packet::OnMineGatherNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MineGatherNotify";
  std::shared_ptr<Source::Packet::Resource> resource;
  std::vector<std::shared_ptr<Source::Packet::ModuleBase>> modules;
  // The gathered amount per resource name.
  Zov::X::Dict<int32_t> gatherInfo;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnMineGatherNotify>& source) override;
  // One of the gathered modules has the id.
  bool IsUpdateModule(const std::string& moduleId) const {
    const auto& last = Last<Source::Packet::OnMineGatherNotify>();
    if (!last) return false;
    for (const auto& module : last->modules) {
      if (module && module->module_id == moduleId) return true;
    }
    return false;
  }
};

// The highest command-centre level whose level-up reward the server counts as
// checked, from whichever of its three records came last.
class CommandCenterLevelUpReward
    : public RecordKeeper<Source::Packet::AccountExtraInfo, Source::Packet::CommandCenterLevelUpCheck,
                          Source::Packet::CommandCenterLevelUpUpdate> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommandCenterLevelUpReward";
  int32_t CheckCommandCenterLevel = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::AccountExtraInfo>& source) override {
    CheckCommandCenterLevel = source->command_center_level_up_check;
    return KeepsLast<Source::Packet::AccountExtraInfo>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<Source::Packet::CommandCenterLevelUpCheck>& source) override {
    CheckCommandCenterLevel = source->checked_level;
    return KeepsLast<Source::Packet::CommandCenterLevelUpCheck>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<Source::Packet::CommandCenterLevelUpUpdate>& source) override {
    CheckCommandCenterLevel = source->check_level;
    return KeepsLast<Source::Packet::CommandCenterLevelUpUpdate>::UpdateBy(source);
  }
};

// The favourite nuclear convergences, in the order they were added, kept on
// the device under "nuclear_favorites" and rewritten after every change.
class NuclearFavorites : public TargetOf<Source::Packet::AddNuclearFavorite, Source::Packet::RemoveNuclearFavorite> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.NuclearFavorites";
  const std::string playerPrefsKey = "nuclear_favorites";
  // Loaded on first use: the stored ones whose convergence has a row.
  const std::vector<Source::Packet::NuclearFavorite>& Favorites();
  bool IsFavorites(int32_t convergenceKey);
  // Adds the keys not held yet, then saves.
  bool UpdateBy(const std::shared_ptr<Source::Packet::AddNuclearFavorite>& source) override;
  // Removes the first favourite of each key, then saves.
  bool UpdateBy(const std::shared_ptr<Source::Packet::RemoveNuclearFavorite>& source) override;
  void SaveFavorites();

 private:
  std::optional<std::vector<Source::Packet::NuclearFavorite>> _favorites;
};

}  // namespace Zov::Data::Target
