/*
 * Translates enum values into timer keys and ability targets, by a switch where the numbers are
 * unrelated and by a fixed offset where both enums run in step. Input without a counterpart gives
 * None or none, so callers have to expect that answer.
 */
#include "core/util/game/type_extensions.h"

namespace Zov {

using Data::EModuleType;
using Key = TaskTimer::Key;

namespace {

// Relies on the four factory types being numbered in one unbroken run.
bool IsShipFactory(EModuleType type) {
  return type >= EModuleType::shipfactory_1 && type <= EModuleType::shipfactory_4;
}

// Has no range check, so callers test IsShipFactory first. Renumbering either enum breaks the
// offset without a compile error.
Key ShipFactoryKey(EModuleType type) { return static_cast<Key>(static_cast<int32_t>(type) - 10); }

}  // namespace

Key TaskTypeExtension::TimerKey(Data::ETaskType taskType, EModuleType moduleType) {
  switch (taskType) {
    case Data::ETaskType::build_ship:
    case Data::ETaskType::upgrade_ship:
      // The task alone does not tell which factory is busy, so the module picks the key.
      return IsShipFactory(moduleType) ? ShipFactoryKey(moduleType) : Key::None;
    case Data::ETaskType::repair_ship:
      return Key::ShipRepair;
    case Data::ETaskType::manufacture:
      return Key::Manufacture;
    case Data::ETaskType::crafting:
      return Key::Crafting;
    case Data::ETaskType::tech_research:
      return Key::TechResearch;
    default:
      return Key::None;
  }
}

Key ModuleTypeExtension::TimerKey(EModuleType moduleType) {
  if (IsShipFactory(moduleType)) return ShipFactoryKey(moduleType);
  switch (moduleType) {
    case EModuleType::maintenance:
      return Key::ShipRepair;
    case EModuleType::crafting:
      return Key::Crafting;
    case EModuleType::manufacture:
      return Key::Manufacture;
    case EModuleType::laboratory:
      return Key::TechResearch;
    case EModuleType::supplyship:
      return Key::Supplyship;
    default:
      return Key::None;
  }
}

Key TurretTypeExtension::TimerKey(Data::eTurret_Type turretType) {
  const int32_t value = static_cast<int32_t>(turretType);
  if (value < 0 || value > 2) return Key::None;
  // Abilities 0, 1 and 2 become keys 17, 18 and 19; MAX (3) was turned away above.
  return static_cast<Key>(value + 17);
}

Data::Ability::Target Utility::Convert::Enum::ToAbilityTarget(Data::EResourceType resourceType) {
  const int32_t value = static_cast<int32_t>(resourceType);
  if (value < 1 || value > 4) return Data::Ability::Target::none;
  // Resource 1 becomes 12 (r1) and resource 4 becomes 15 (r4).
  return static_cast<Data::Ability::Target>(value + 11);
}

}  // namespace Zov
