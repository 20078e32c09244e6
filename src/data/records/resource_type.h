#pragma once
// Resource kinds and the reading of a resource type text, which several records
// need (mines, paths, resource bases) and the client state shares; the names,
// texts and timer keys of the module, resource, task and turret kinds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/data/module_type.h"

namespace Zov {
enum class TaskTimerKey : int32_t;
}  // namespace Zov

namespace Zov::Data {

enum class ETaskType : int32_t;
enum class eTurret_Type : int32_t;

struct EnumExtension {
  // "mineral" 1, "metal" 2, "gas" 3, "silver" 4, "gold" and "credit" 10,
  // "wrecked_ship" 11; any other text none.
  static EResourceType ToResourceType(std::string_view text) {
    if (text == "mineral") return EResourceType::mineral;
    if (text == "metal") return EResourceType::metal;
    if (text == "gas") return EResourceType::gas;
    if (text == "silver") return EResourceType::silver;
    if (text == "gold" || text == "credit") return EResourceType::gold;
    if (text == "wrecked_ship") return EResourceType::wrecked_ship;
    return EResourceType::none;
  }

  // The string-table text of a resource kind; none and wrecked_ship have none.
  static std::string ToText(EResourceType type);
  // With a resource kind: text 104645 with the kind's text as {0} (a mine of
  // that resource); else the NAME of the kind's module_base row ("" without one).
  static std::string ToText(EModuleType moduleType, EResourceType resourceType);
  static std::string ToText(EModuleType moduleType) { return ToText(moduleType, EResourceType::none); }
  // The asset name of a module: "mine_metal" for a mine, "mineplatform_2" for
  // the platform of that index, the type name for every other kind.
  static std::string ModuleAssetName(EModuleType type, int32_t extraIndex, EResourceType resourceType);
  static std::string ModuleAssetName(EModuleType type) { return ModuleAssetName(type, -1, EResourceType::none); }
  static std::string ModuleAssetName(EModuleType type, int32_t extraIndex) {
    return ModuleAssetName(type, extraIndex, EResourceType::none);
  }
  static std::string ModuleAssetName(EModuleType type, EResourceType resourceType) {
    return ModuleAssetName(type, -1, resourceType);
  }
  // The localised name of a task kind; "none" for a kind without one.
  static std::string ToText(ETaskType type);
  // The countdown key of a turret ability (Turret_1 to Turret_3), else None.
  static TaskTimerKey TimerKey(eTurret_Type type);
  // The localised name of a turret ability; "none" for any other value.
  static std::string ToText(eTurret_Type type);
};

// Resource kinds as keys: equal when their values are; hashed by the integer.
struct EResourceTypeComparer {
  bool Equals(EResourceType a, EResourceType b) const { return a == b; }
  size_t GetHashCode(EResourceType type) const { return std::hash<int32_t>()(static_cast<int32_t>(type)); }
  bool operator()(EResourceType a, EResourceType b) const { return Equals(a, b); }
  size_t operator()(EResourceType type) const { return GetHashCode(type); }
};

}  // namespace Zov::Data
