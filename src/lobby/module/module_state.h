#pragma once
// The visual states of a home-base module object, and the sub-states that
// module kinds keep of their own progress (the same numbers where they meet).
#include <cstdint>
#include <string_view>

namespace Zov::Scene::Lobby::Module {

enum class ModuleState : int32_t {
  None = 0,
  Normal = 1,
  NormalZoomIn = 2,
  NormalZoomOut = 3,
  Fire = 4,
  NotOpen = 5,
  NotOpenZoomIn = 6,
  NotOpenCompleted = 7,
  Docking = 8,
  AbleOpen = 9,
  AbleOpenZoomIn = 10,
  Upgradeing = 11,
  UpgradeCompleted = 12,
  Destroying = 13,
  DestroyCompleted = 14,
  Work = 15,
  Working = 16,
  WorkCompleted = 17,
  WorkCancel = 18,
  Select = 19,
  Wreck = 20,
  WreckRemove = 21,
  MAX = 22,
};

enum class ModuleSubState : int32_t {
  Normal = 1,
  Work = 15,
  Working = 16,
  WorkCompleted = 17,
  MAX = 22,
};

// The enumeration member's name ("Upgradeing"); "MAX" for a value outside.
std::string_view ModuleStateName(ModuleState state);

}  // namespace Zov::Scene::Lobby::Module
