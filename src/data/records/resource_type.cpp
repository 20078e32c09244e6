/*
 * Maps module, resource, task and turret kinds to display texts, and modules to asset names.
 * Display texts mostly come from the string table by number and are looked up again on each call,
 * since nothing is cached here. The module text builds on the resource text, while asset names use
 * the type names and never the localised ones. Values without a case fall to a default: empty for
 * resources, "none" for tasks and turrets.
 */
#include "data/records/resource_type.h"

#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "core/util/game/type_extensions.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data {

std::string EnumExtension::ToText(EResourceType type) {
  switch (type) {
    case EResourceType::mineral: return Extension::ToLocalize(100194);
    case EResourceType::metal: return Extension::ToLocalize(100195);
    case EResourceType::gas: return Extension::ToLocalize(100196);
    case EResourceType::silver: return Extension::ToLocalize(100197);
    case EResourceType::titanium: return Extension::ToLocalize(102811);
    case EResourceType::moon_stone: return Extension::ToLocalize(102870);
    case EResourceType::victory_token: return Extension::ToLocalize(103006);
    case EResourceType::noble_coin: return Extension::ToLocalize(103054);
    case EResourceType::contribution_point: return Extension::ToLocalize(101744);
    case EResourceType::gold: return Extension::ToLocalize(100198);
    default: return std::string();
  }
}

std::string EnumExtension::ToText(EModuleType moduleType, EResourceType resourceType) {
  // A resource kind decides the text alone, and moduleType is then not looked at. wrecked_ship
  // also takes this path, but its own text is empty, so {0} is filled with nothing.
  if (resourceType != EResourceType::none) return Text::Format(Extension::ToLocalize(104645), ToText(resourceType));
  const auto* row = Table::Manager::module_base.GetItem(moduleType);
  // GetItem can give a null row, so the pointer is tested before NAME() is read.
  return row ? row->NAME() : std::string();
}

// Each kind uses only the argument it needs: a mine ignores extraIndex and a platform ignores
// resourceType. The shorter overloads fill the gaps with -1 and none, so callers naming a mine
// must pass its resource and callers naming a platform its index.
std::string EnumExtension::ModuleAssetName(EModuleType type, int32_t extraIndex, EResourceType resourceType) {
  switch (type) {
    case EModuleType::mine: return Text::Format("{0}_{1}", ModuleTypeName(type), ResourceTypeName(resourceType));
    case EModuleType::mineplatform: return Text::Format("{0}_{1}", ModuleTypeName(type), extraIndex);
    default: return std::string(ModuleTypeName(type));
  }
}

std::string EnumExtension::ToText(ETaskType type) {
  switch (type) {
    case ETaskType::upgrade: return Extension::ToLocalize(100100);
    case ETaskType::destroy: return Extension::ToLocalize(104647);
    case ETaskType::build_ship: return Extension::ToLocalize(100683);
    case ETaskType::repair_ship: return Extension::ToLocalize(100214);
    case ETaskType::manufacture: return Extension::ToLocalize(100951);
    case ETaskType::crafting: return Extension::ToLocalize(100221);
    case ETaskType::tech_research: return Extension::ToLocalize(100818);
    // The string table has no entry for it.
    case ETaskType::upgrade_ship: return "Ship upgrade";
    default: return "none";
  }
}

// Only forwards, so the mapping from ability to countdown key is kept in TurretTypeExtension.
TaskTimerKey EnumExtension::TimerKey(eTurret_Type type) { return TurretTypeExtension::TimerKey(type); }

std::string EnumExtension::ToText(eTurret_Type type) {
  switch (type) {
    case eTurret_Type::TURRET_ABILITY_1: return Extension::ToLocalize(101821);
    case eTurret_Type::TURRET_ABILITY_2: return Extension::ToLocalize(101822);
    case eTurret_Type::TURRET_ABILITY_3: return Extension::ToLocalize(101823);
    default: return "none";
  }
}

}  // namespace Zov::Data
