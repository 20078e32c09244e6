#pragma once
// The Module category's other targets: the command-centre level-up reward
// state, the nuclear favourites and the notices of module events.
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

#define ZOV_KEEPER_TARGET(Name, FullText, ...)        \
  class Name : public RecordKeeper<__VA_ARGS__> {     \
   public:                                            \
    static constexpr const char* FullName = FullText; \
  };

ZOV_KEEPER_TARGET(CommandCenterHpUpdate, "Zov.Data.Target.CommandCenterHpUpdate", Source::Packet::commandcenter_hp_update)
ZOV_KEEPER_TARGET(AddMine, "Zov.Data.Target.AddMine", Source::Packet::OnAddMine)
ZOV_KEEPER_TARGET(DestroyMine, "Zov.Data.Target.DestroyMine", Source::Packet::OnDestroyMine)
ZOV_KEEPER_TARGET(MineGatherNotify, "Zov.Data.Target.MineGatherNotify", Source::Packet::OnMineGatherNotify)

#undef ZOV_KEEPER_TARGET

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

// The favourite nuclear convergences, in the order they were added.
class NuclearFavorites : public TargetOf<Source::Packet::AddNuclearFavorite, Source::Packet::RemoveNuclearFavorite> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.NuclearFavorites";
  std::vector<int32_t> ConvergenceKeys;
  // Adds the keys not held yet; a change when one was added.
  bool UpdateBy(const std::shared_ptr<Source::Packet::AddNuclearFavorite>& source) override;
  // Removes the keys held; a change when one was removed.
  bool UpdateBy(const std::shared_ptr<Source::Packet::RemoveNuclearFavorite>& source) override;
};

}  // namespace Zov::Data::Target
