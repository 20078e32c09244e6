#pragma once
// Client-state targets of captains, equipment, recruitment and purchases that
// the Common category holds. Each keeps what the store's callers read; the
// captain and store features give them the rest of their behaviour.
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace DataHero {

// The captains the player holds: an ability container (the captains' bonus
// rows come with the captain feature).
class HeroList : public RecordKeeper<Source::Packet::Heroes, Source::Packet::hero, Source::Packet::FleetInfo,
                                     Source::Packet::FieldOperationSlotInfo>,
                 public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.HeroList";

  std::vector<std::shared_ptr<Source::Packet::hero>> heroes;

  // The record types kept as they come.
  using RecordKeeper::UpdateBy;
  // The whole list.
  bool UpdateBy(const std::shared_ptr<Source::Packet::Heroes>& source) override;
  // One captain, replaced or added by hero id.
  bool UpdateBy(const std::shared_ptr<Source::Packet::hero>& source) override;

  // The captain of that base key (its hero id), or null.
  std::shared_ptr<Source::Packet::hero> GetHeroByHeroBaseKey(const std::string& heroBaseKey) const;
  // The captains' power: the sum of INF over the acquired captains (those of
  // a hero_list row in use), each read from the hero_exp row of its level at
  // its grade.
  int32_t GetHeroPower() const;

  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

#define ZOV_KEEPER_TARGET(Name, FullText, ...)        \
  class Name : public RecordKeeper<__VA_ARGS__> {     \
   public:                                            \
    static constexpr const char* FullName = FullText; \
  };

ZOV_KEEPER_TARGET(HeroNewUpgradableSkillData, "Zov.Data.Target.DataHero.HeroNewUpgradableSkillData",
                  Source::Packet::Heroes, Source::Packet::hero, Source::Packet::Inventory, Source::Packet::Items,
                  Source::Packet::ReadHeroNewUpgradableSkill)
ZOV_KEEPER_TARGET(OnHeroGachaResultNotify, "Zov.Data.Target.DataHero.OnHeroGachaResultNotify",
                  Source::Packet::HeroGachaResult)
ZOV_KEEPER_TARGET(OnNotifyHeroStarUpResult, "Zov.Data.Target.DataHero.OnNotifyHeroStarUpResult",
                  Source::Packet::NotifyHeroStarUp)
ZOV_KEEPER_TARGET(OnNotifyHeroUpgradeSkill, "Zov.Data.Target.DataHero.OnNotifyHeroUpgradeSkill",
                  Source::Packet::NotifyHeroUpgradeSkill)
ZOV_KEEPER_TARGET(OnNotifyHeroAddExp, "Zov.Data.Target.DataHero.OnNotifyHeroAddExp", Source::Packet::NotifyHeroAddExp)

}  // namespace DataHero

ZOV_KEEPER_TARGET(HeroInventory, "Zov.Data.Target.HeroInventory", Source::Packet::HeroInventory,
                  Source::Packet::EquipItem, Source::Packet::EquipItemList)
ZOV_KEEPER_TARGET(OnItemExchangeInfo, "Zov.Data.Target.OnItemExchangeInfo", Source::Packet::ItemExchangeInfo)
ZOV_KEEPER_TARGET(AdInfo, "Zov.Data.Target.AdInfo", Source::AdInfo)
ZOV_KEEPER_TARGET(TargetPromotion, "Zov.Data.Target.TargetPromotion", Source::Packet::SourcePromotions)
ZOV_KEEPER_TARGET(NofityPurchaseDataChanged, "Zov.Data.Target.NofityPurchaseDataChanged",
                  Source::NofityPurchaseDataChanged)

// The current recruitment cool-down.
class Gacha : public RecordKeeper<Source::Packet::Gacha, Source::Packet::RefreshTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Gacha";
  int64_t GachaStartTime = 0;
  int64_t GachaEndTime = 0;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<Source::Packet::Gacha>& source) override {
    GachaStartTime = source->captain_gacha_cool_start_time;
    GachaEndTime = source->captain_gacha_cool_end_time;
    return KeepsLast<Source::Packet::Gacha>::UpdateBy(source);
  }
};

#undef ZOV_KEEPER_TARGET

}  // namespace Zov::Data::Target
