/*
 * Prices a module upgrade from its level row and checks the held resources against that price.
 * Each raw amount passes through the construction-cost reductions: the resource's own percentage
 * is looked up per call, while the one for all resources is looked up by the outer methods and
 * handed in. The single-resource forms first ask whether the module can be upgraded at all; the
 * form over the four basic resources goes by the level row alone.
 */
#include "data/store/module_data_extension.h"

#include "core/util/game/type_extensions.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/data_helper.h"
#include "data/tables/module_tables.h"

namespace Zov::Data::Target {

int32_t ModuleDataExtension::GetNeedAmount(const Table::IModuleCommonTableItem& row, EResourceType type) {
  switch (type) {
    case EResourceType::mineral: return row.RESOURCES1_();
    case EResourceType::metal: return row.RESOURCES2_();
    case EResourceType::gas: return row.RESOURCES3_();
    case EResourceType::silver: return row.RESOURCES4_();
    default: return 0;
  }
}

Ability::Target ModuleDataExtension::ToAbilityTarget(EResourceType type) {
  return Zov::Utility::Convert::Enum::ToAbilityTarget(type);
}

int64_t ModuleDataExtension::GetNeedResourceForUpgrade(const ModuleData& module, const Table::IModuleCommonTableItem& row,
                                                       EResourceType type, float allReduction) {
  (void)module;
  const float own = Manager::Ability::Get(Ability::Key::const_resource_down, ToAbilityTarget(type));
  // The two percentages are added and applied in one step, not one after the other: 10 for the
  // resource and 5 for all go in as 15.
  return Helper::CalcConstructResource(GetNeedAmount(row, type), own + allReduction);
}

int64_t ModuleDataExtension::GetNeedResourceForUpgrade(const ModuleData& module, EResourceType type) {
  if (!module.IsUpgradable() || !module.IsOkUpgradeRequireModule()) return 0;
  const auto* row = module.LevelItem();
  if (!row) return 0;
  const float all = Manager::Ability::Get(Ability::Key::const_resource_down, Ability::Target::all);
  return GetNeedResourceForUpgrade(module, *row, type, all);
}

bool ModuleDataExtension::IsEnoughNeedResourceForUpgrade(const ModuleData& module, EResourceType type) {
  // Answers before the resources are fetched, so a module with nothing to pay for passes even when
  // no resource data is held.
  if (!module.IsUpgradable() || !module.IsOkUpgradeRequireModule()) return true;
  const auto resources = Manager::Common::Resources();
  return resources && resources->IsEnough(type, GetNeedResourceForUpgrade(module, type));
}

bool ModuleDataExtension::IsEnoughNeedResourceForUpgrade(const ModuleData& module) {
  const auto* row = module.LevelItem();
  if (!row) return true;
  const auto resources = Manager::Common::Resources();
  const float all = Manager::Ability::Get(Ability::Key::const_resource_down, Ability::Target::all);
  for (EResourceType type : {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}) {
    const int64_t need = GetNeedResourceForUpgrade(module, *row, type, all);
    // Absent resource data counts as a shortfall, even for a need of 0.
    if (!resources || !resources->IsEnough(type, need)) return false;
  }
  return true;
}

}  // namespace Zov::Data::Target
