#pragma once
// Upgrade costs of a module after the player's construction-cost reductions,
// and whether the held resources pay them.
#include <cstdint>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"

namespace Zov::Table {
class IModuleCommonTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class ModuleData;

class ModuleDataExtension {
 public:
  // RESOURCES1 to RESOURCES4 of the level row for mineral, metal, gas and silver; else 0.
  static int32_t GetNeedAmount(const Table::IModuleCommonTableItem& row, EResourceType type);
  // r1 to r4 for mineral to silver; none for anything else.
  static Ability::Target ToAbilityTarget(EResourceType type);
  // The row's need less the resource's own reduction plus `allReduction`
  // (percent, ability const_resource_down).
  static int64_t GetNeedResourceForUpgrade(const ModuleData& module, const Table::IModuleCommonTableItem& row,
                                           EResourceType type, float allReduction);
  // 0 unless the module can be upgraded and its module requirements are met;
  // else the need of its current level row, reduced for the resource and for all.
  static int64_t GetNeedResourceForUpgrade(const ModuleData& module, EResourceType type);
  // True unless the module can be upgraded and its module requirements are
  // met; else whether the held resource covers that need.
  static bool IsEnoughNeedResourceForUpgrade(const ModuleData& module, EResourceType type);
  // True without a current level row; else every basic resource covers its
  // reduced need (mineral, metal, gas, silver; the first shortfall answers false).
  static bool IsEnoughNeedResourceForUpgrade(const ModuleData& module);
};

}  // namespace Zov::Data::Target
