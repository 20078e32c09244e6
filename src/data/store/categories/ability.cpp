/*
 * Sums ability bonuses over the registered containers and turns such sums into adjusted amounts
 * and times. Callers ask for a key, directly through Get or through the accessor named after it,
 * and each container contributes its cached value. The Formula functions at the end are pure
 * arithmetic: they take a bonus as an argument and never look one up. The category also owns the
 * container of the nuclear buff, which Init creates and the getters reach only after making sure
 * the manager exists.
 */
#include "data/store/categories/ability.h"

#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

// Null until Init has run, which is why both accessors below test it before use.
std::shared_ptr<IManagedData<Target::NuclearBuff>> Manager::Ability::_nuclearBuff;

void Manager::Ability::Init() {
  // Starts from an empty target, so after Init the getter returns a real object even before the
  // first NuclearBuff record arrives.
  _nuclearBuff =
      ManagedData<Target::NuclearBuff, Source::NuclearBuff>::Create(std::make_shared<Target::NuclearBuff>());
}

// Builds a new container instead of clearing the old target. A pointer taken from NuclearBuff()
// before the reset keeps the old object alive but no longer follows the store, so fetch it again
// afterwards.
void Manager::Ability::Reset() {
  IAbilityContainerExtension::Reset();
  Init();
}

std::shared_ptr<Target::NuclearBuff> Manager::Ability::NuclearBuff() {
  Manager::EnsureCreated();
  return _nuclearBuff ? _nuclearBuff->Value() : nullptr;
}

void Manager::Ability::SetNuclearBuff(const std::shared_ptr<Target::NuclearBuff>& value) {
  Manager::EnsureCreated();
  // Without a container the value is dropped silently.
  if (_nuclearBuff) _nuclearBuff->SetValue(value);
}

std::vector<IAbilityContainer*> Manager::Ability::Containers() {
  Manager::EnsureCreated();
  return detail::AbilityContainers();
}

// Contributions add up and do not multiply: containers answering 5, 0 and 2.5 give 7.5, and a key
// nobody contributes to gives 0. The parameter types are spelled Data::Ability because plain
// Ability would name this class here.
float Manager::Ability::Get(Data::Ability::Key key, Data::Ability::Type type, Data::Ability::Target target) {
  Manager::EnsureCreated();
  float sum = 0.0f;
  for (IAbilityContainer* container : detail::AbilityContainerArray()) {
    // Entries of the array may be null and are skipped.
    if (container) sum += IAbilityContainerExtension::GetCachedAbilityValue(*container, key, type, target);
  }
  return sum;
}

// Adds what applies to every target to what applies to this one, both for type all. With 10 for
// all targets and 5 for the given one the answer is 15. Pass a specific target, since Target::all
// would count the same sum twice.
float Manager::Ability::GetAllByTarget(Data::Ability::Key key, Data::Ability::Target target) {
  const float all = Get(key, Data::Ability::Type::all, Data::Ability::Target::all);
  return all + Get(key, Data::Ability::Type::all, target);
}

// Tests the sum and not the single containers, so +5 and -5 cancel out to inactive, and a negative
// sum is inactive too.
bool Manager::Ability::IsActivate(Data::Ability::Key key, Data::Ability::Type type, Data::Ability::Target target) {
  return Get(key, type, target) > 0.0f;
}

namespace Ability {
// Each accessor here reads one key with Get's default type and target and returns the raw sum,
// unscaled and unrounded. Nothing is stored, so call again after a bonus may have changed.
float SLOT_FIELD() { return Manager::Ability::Get(Key::slot_field); }
float CONSTRUCTION_TIME() { return Manager::Ability::Get(Key::construction_time); }
float REPAIR_RESOURCE() { return Manager::Ability::Get(Key::repair_resource); }
float REPAIR_TIME() { return Manager::Ability::Get(Key::repair_time); }
float FIX_MAX_SHIP() { return Manager::Ability::Get(Key::fix_max_ship); }
float CENTER_HP() { return Manager::Ability::Get(Key::center_hp); }
float SCOUT_RESOURCE() { return Manager::Ability::Get(Key::scout_resource); }
float TURRET_ACTIVE_TIME() { return Manager::Ability::Get(Key::turret_active_time); }
float TURRET_COOL() { return Manager::Ability::Get(Key::turret_cool); }
float STAMINA_SPEED() { return Manager::Ability::Get(Key::stamina_speed); }
float SUPER_TEAM() { return Manager::Ability::Get(Key::super_team); }
float CONST_FREE_TIME() { return Manager::Ability::Get(Key::const_free_time); }
float LAB_FREE_TIME() { return Manager::Ability::Get(Key::lab_free_time); }
float TEAM_MAX_SHIP() { return Manager::Ability::Get(Key::team_max_ship); }
float TEAM_MAX_SHIP_RATE() { return Manager::Ability::Get(Key::team_max_ship_rate); }
float GUILD_MEMBER_CAPACITY() { return Manager::Ability::Get(Key::guild_member_capacity); }
float GET_PLANET_BATTLE() { return Manager::Ability::Get(Key::get_planet_battle); }
float MAX_PLANET() { return Manager::Ability::Get(Key::max_planet); }
float MASS_TEAM_MAX_SHIP() { return Manager::Ability::Get(Key::mass_team_max_ship); }
float MASS_TEAM_MEMBER() { return Manager::Ability::Get(Key::mass_team_member); }
float SUPPORT_TIME() { return Manager::Ability::Get(Key::support_time); }
float HELP_MAX_MEMBER() { return Manager::Ability::Get(Key::help_max_member); }
float EQUIP_ITEM_UPGRADE() { return Manager::Ability::Get(Key::equip_item_upgrade); }
float EXTRA_SLOT() { return Manager::Ability::Get(Key::extra_slot); }
float GUILD_STORAGE_MAX() { return Manager::Ability::Get(Key::guild_storage_max); }
float GUILD_DONATE_TIME() { return Manager::Ability::Get(Key::guild_donate_time); }
float GUILD_BUILD_TIME() { return Manager::Ability::Get(Key::guild_build_time); }
float GUILD_FIX_MAX_SHIP() { return Manager::Ability::Get(Key::guild_fix_max_ship); }
float SCOUT_SPEED() { return Manager::Ability::Get(Key::scout_speed); }
float MAKE_PARTS_SPEED() { return Manager::Ability::Get(Key::make_parts_speed); }
float DEFENSE_LEADER() { return Manager::Ability::Get(Key::defense_leader); }
float ATTACK_LEADER() { return Manager::Ability::Get(Key::attack_leader); }
float MAKE_EQUIP_SPEED() { return Manager::Ability::Get(Key::make_equip_speed); }
float SHIELD() { return Manager::Ability::Get(Key::shield); }
float SCOUT_FAKE() { return Manager::Ability::Get(Key::scout_fake); }
float SCOUT_PROHIBITION() { return Manager::Ability::Get(Key::scout_prohibition); }
float MAINTENANCE_FIELD_UI() { return Manager::Ability::Get(Key::maintenance_field_ui); }
float CLAN_ITEM_ALL_COLLECT() { return Manager::Ability::Get(Key::clan_item_all_collect); }
float BUFFSP_LIST_SHORTCUT() { return Manager::Ability::Get(Key::buffsp_list_shortcut); }
float BUFFSP_ITEM_BUY_ALL() { return Manager::Ability::Get(Key::buffsp_item_buy_all); }
float MAKESHIP_ITEM_AUTO_USE() { return Manager::Ability::Get(Key::makeship_item_auto_use); }
float LEADER_SKILLSET_QUICK_CHANGE() { return Manager::Ability::Get(Key::leader_skillset_quick_change); }
float LEADER_SKILLSET_MAX() { return Manager::Ability::Get(Key::leader_skillset_max); }
float TEAM_PRESET_MAX() { return Manager::Ability::Get(Key::team_preset_max); }
float SHIP_MANAGE_PRICE() { return Manager::Ability::Get(Key::ship_manage_price); }
float REINFORCE_MAX_SHIP() { return Manager::Ability::Get(Key::reinforce_max_ship); }
float SHIP_CRD() { return Manager::Ability::Get(Key::ship_crd); }
float MAKE_EQUIP_DECREASE_R5() { return Manager::Ability::Get(Key::make_equip_decrease_r5); }
float TRADE_UP_R5() { return Manager::Ability::Get(Key::trade_up_r5); }
float BATTERY_UP() { return Manager::Ability::Get(Key::battery_up); }
float COMMANDER_EQUIP_PARTS1_UP() { return Manager::Ability::Get(Key::commander_equip_parts1_up); }
float COMMANDER_EQUIP_PARTS2_UP() { return Manager::Ability::Get(Key::commander_equip_parts2_up); }
float COMMANDER_EQUIP_PARTS3_UP() { return Manager::Ability::Get(Key::commander_equip_parts3_up); }
float COMMANDER_EQUIP_PARTS4_UP() { return Manager::Ability::Get(Key::commander_equip_parts4_up); }
float COMMANDER_EQUIP_PARTS5_UP() { return Manager::Ability::Get(Key::commander_equip_parts5_up); }
float COMMANDER_EQUIP_PARTS6_UP() { return Manager::Ability::Get(Key::commander_equip_parts6_up); }
float BATTERY_QUICK_CHANGE() { return Manager::Ability::Get(Key::battery_quick_change); }
float EQUIP_QUICK_CHANGE() { return Manager::Ability::Get(Key::equip_quick_change); }
float EQUIP_PRESET() { return Manager::Ability::Get(Key::equip_preset); }
float FCAMP_PERMISSION_LV1() { return Manager::Ability::Get(Key::fcamp_permission_lv1); }
float FCAMP_PERMISSION_LV2() { return Manager::Ability::Get(Key::fcamp_permission_lv2); }
float FCAMP_PERMISSION_LV3() { return Manager::Ability::Get(Key::fcamp_permission_lv3); }
float FCAMP_PERMISSION_LV4() { return Manager::Ability::Get(Key::fcamp_permission_lv4); }
float LABORATORY_TIME() { return Manager::Ability::Get(Key::laboratory_time); }
float REPAIR_TIME_SPACE() { return Manager::Ability::Get(Key::repair_time_space); }
float FCAMP_PERMISSION_LV5() { return Manager::Ability::Get(Key::fcamp_permission_lv5); }
float FCAMP_PERMISSION_LV6() { return Manager::Ability::Get(Key::fcamp_permission_lv6); }
float PLANET_GRADE5() { return Manager::Ability::Get(Key::planet_grade5); }
}  // namespace Ability

namespace Formula {

namespace {

// The floor of a result as a 64-bit integer; 0 for a result that is not a
// number, the nearest end for one beyond the range (an infinity included).
int64_t Floor(double x) { return Zov::Number::FloorToInt64(x); }

}  // namespace

// The value is a percentage to add: 50 on a target of 101 gives 1.5 * 101 = 151.5, floored to 151.
// The float is widened first, so the arithmetic runs in double.
int64_t Ability::CalculateRateIncrease(double target, float value) {
  return Floor(((static_cast<double>(value) + 100.0) * 0.01) * target);
}

// Same rate as CalculateRateIncrease but without the floor, so 50 on 101 stays 151.5 for callers
// that calculate further.
double Ability::CalculateRateIncreaseWithDecimal(double target, float value) {
  return ((static_cast<double>(value) + 100.0) * 0.01) * target;
}

// Takes the percentage off: 25 on 1000 gives 750. At 100 the result is 0, and beyond that it turns
// negative, as there is no lower limit: 120 on 1000 gives -200.
int64_t Ability::CalculateRateDecrease(double target, float value) {
  return Floor(((100.0 - static_cast<double>(value)) * 0.01) * target);
}

// Here the value is an amount in the target's own unit, not a percentage: 2.5 on 10 gives 12.
int64_t Ability::CalculateValueIncrease(double target, float value) {
  return Floor(static_cast<double>(value) + target);
}

// Treats the value as extra speed and divides by it, so 100 halves a time, 3600 becoming 1800,
// where CalculateRateDecrease would give 0. However large the bonus, the quotient only approaches
// 0 before flooring.
int64_t Ability::CalculateTimeReduce(double target, float value) {
  const double divisor = (static_cast<double>(value) + 100.0) * 0.01;
  // A value of -100 makes the divisor 0. Without this exit a positive target would become
  // infinity, which Floor turns into the largest 64-bit integer.
  if (divisor == 0.0) return 0;
  return Floor(target / divisor);
}

}  // namespace Formula

}  // namespace Zov::Data
