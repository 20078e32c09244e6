#pragma once
// Bonus values (abilities): the Ability category, which holds the nuclear
// buff and sums the store's 14 ability containers; the shortcut properties of
// the most used keys; and the rounding formulas that apply a summed
// percentage or amount to a base number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/game/game_enums.h"
#include "data/state/ability_container.h"
#include "data/store/manager.h"

namespace Zov::Data::Target {
class NuclearBuff;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Ability : public Manager::IDataCategory {
 public:
  Ability() { Init(); }
  // A fresh nuclear buff (no convergence, no battery) in a fresh container.
  void Init() override;
  // Clears the whole answer cache, then Init.
  void Reset() override;

  // The sum of the 14 containers' cached answers, added as floats from the
  // first container to the last (technologies, ships, station buffs,
  // captains, VIP, nuclear buff, commander skills, commander equipment, guild
  // research, guild members, guild buildings, occupied planets, council,
  // council abilities).
  static float Get(Data::Ability::Key key, Data::Ability::Type type, Data::Ability::Target target);
  static float Get(Data::Ability::Key key) { return Get(key, Data::Ability::Type::all, Data::Ability::Target::none); }
  static float Get(Data::Ability::Key key, Data::Ability::Target target) {
    return Get(key, Data::Ability::Type::all, target);
  }
  // Get(key, all, all) + Get(key, all, target).
  static float GetAllByTarget(Data::Ability::Key key, Data::Ability::Target target);
  // Get(...) > 0.
  static bool IsActivate(Data::Ability::Key key, Data::Ability::Type type, Data::Ability::Target target);

  static std::shared_ptr<Target::NuclearBuff> NuclearBuff();
  static void SetNuclearBuff(const std::shared_ptr<Target::NuclearBuff>& value);

  // The containers that make up a sum, in order; null where a category holds
  // no container (tests, diagnostics).
  static std::vector<IAbilityContainer*> Containers();

 private:
  static std::shared_ptr<IManagedData<Target::NuclearBuff>> _nuclearBuff;
};

namespace detail {
// The 14 containers of an ability sum as their categories hold them now
// (ability_containers.cpp); null for a container no category holds.
std::vector<IAbilityContainer*> AbilityContainers();
// The same, without a list (an ability sum is asked many times a frame).
inline constexpr size_t kAbilityContainerCount = 14;
std::array<IAbilityContainer*, kAbilityContainerCount> AbilityContainerArray();
}  // namespace detail

namespace Ability {
// Manager::Ability::Get(key) of the key of the same name (type all, target none).
float SLOT_FIELD();
float CONSTRUCTION_TIME();
float REPAIR_RESOURCE();
float REPAIR_TIME();
float FIX_MAX_SHIP();
float CENTER_HP();
float SCOUT_RESOURCE();
float TURRET_ACTIVE_TIME();
float TURRET_COOL();
float STAMINA_SPEED();
float SUPER_TEAM();
float CONST_FREE_TIME();
float LAB_FREE_TIME();
float TEAM_MAX_SHIP();
float TEAM_MAX_SHIP_RATE();
float GUILD_MEMBER_CAPACITY();
float GET_PLANET_BATTLE();
float MAX_PLANET();
float MASS_TEAM_MAX_SHIP();
float MASS_TEAM_MEMBER();
float SUPPORT_TIME();
float HELP_MAX_MEMBER();
float EQUIP_ITEM_UPGRADE();
float EXTRA_SLOT();
float GUILD_STORAGE_MAX();
float GUILD_DONATE_TIME();
float GUILD_BUILD_TIME();
float GUILD_FIX_MAX_SHIP();
float SCOUT_SPEED();
float MAKE_PARTS_SPEED();
float DEFENSE_LEADER();
float ATTACK_LEADER();
float MAKE_EQUIP_SPEED();
float SHIELD();
float SCOUT_FAKE();
float SCOUT_PROHIBITION();
float MAINTENANCE_FIELD_UI();
float CLAN_ITEM_ALL_COLLECT();
float BUFFSP_LIST_SHORTCUT();
float BUFFSP_ITEM_BUY_ALL();
float MAKESHIP_ITEM_AUTO_USE();
float LEADER_SKILLSET_QUICK_CHANGE();
float LEADER_SKILLSET_MAX();
float TEAM_PRESET_MAX();
float SHIP_MANAGE_PRICE();
float REINFORCE_MAX_SHIP();
float SHIP_CRD();
float MAKE_EQUIP_DECREASE_R5();
float TRADE_UP_R5();
float BATTERY_UP();
float COMMANDER_EQUIP_PARTS1_UP();
float COMMANDER_EQUIP_PARTS2_UP();
float COMMANDER_EQUIP_PARTS3_UP();
float COMMANDER_EQUIP_PARTS4_UP();
float COMMANDER_EQUIP_PARTS5_UP();
float COMMANDER_EQUIP_PARTS6_UP();
float BATTERY_QUICK_CHANGE();
float EQUIP_QUICK_CHANGE();
float EQUIP_PRESET();
float FCAMP_PERMISSION_LV1();
float FCAMP_PERMISSION_LV2();
float FCAMP_PERMISSION_LV3();
float FCAMP_PERMISSION_LV4();
float LABORATORY_TIME();
float REPAIR_TIME_SPACE();
float FCAMP_PERMISSION_LV5();
float FCAMP_PERMISSION_LV6();
float PLANET_GRADE5();
}  // namespace Ability

namespace Formula {

// Ability values enter formulas as percentages, in 64-bit floating point:
// `value` is widened first, 100 and 0.01 are doubles, and the products and the
// quotient are taken in the order written, then floored.
class Ability {
 public:
  // floor(((value + 100) x 0.01) x target): a percentage that raises an amount.
  static int64_t CalculateRateIncrease(double target, float value);
  // ((value + 100) x 0.01) x target, not rounded.
  static double CalculateRateIncreaseWithDecimal(double target, float value);
  // floor(((100 - value) x 0.01) x target): a percentage that lowers a cost.
  static int64_t CalculateRateDecrease(double target, float value);
  // floor(value + target): a flat amount added.
  static int64_t CalculateValueIncrease(double target, float value);
  // floor(target / ((value + 100) x 0.01)): a speed bonus applied to a duration.
  // A value of -100 divides by 0 and answers 0.
  static int64_t CalculateTimeReduce(double target, float value);
};

}  // namespace Formula

}  // namespace Zov::Data
