#pragma once
// Small questions of the data layer that join the store, the bonus sums, the
// formulas and the tables: module keys, construction costs, the field slots
// and the guidance shown when they are full, a fleet's ship limit, the free
// camps the player may attack and a fleet's ships in grade order.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"
#include "core/data/module_type.h"

namespace Zov::Table {
class IModuleCommonTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {
class ModuleData;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Helper {
 public:
  // The laboratory node that opens the skill selection on a research group.
  static constexpr const char* kLaboratorySelectSkillNode = "Zov.Shortcut.Node.OpenUiLaboratorySelectSkill";
  // The VIP item content; its summary names the title and the product type.
  static constexpr const char* kVipItemBuyAndUsePage = "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse";

  // Fleets that may be out on the field at once: "FIELD_ACTION_SLOT_BASE_VALUE"
  // plus the slot_field bonus, truncated.
  static int32_t FieldSlotCount();
  // True while another fleet may go out; otherwise the main page comes back,
  // the player is told how to get another slot, and the answer is false.
  static bool CheckFieldSlot();

  // The base amount lowered by `reduction` percent (rounded down).
  static int64_t CalcConstructResource(int32_t baseResource, float reduction);
  // The same with the const_resource_down bonus.
  static int64_t CalcConstructResource(int32_t baseResource);
  // The base time shortened by the construction_time bonus.
  static int64_t CalcConstructTime(int32_t baseTime);
  // "CONSTRUCTION_FREE_TIME" plus the const_free_time bonus, in seconds.
  static int32_t CalcConstructFreeTime();
  // The credit price of finishing the row's upgrade at once: the reduced
  // resources and the time beyond the free time, plus, for a control-centre
  // row, the credits of its missing items.
  static int32_t CalcNeedGoldForModuleUpgrade(const Table::IModuleCommonTableItem& row);

  // A module key read apart ("shipfactory_1_12", "mine_2_03"): false with
  // type none and level 0 for "none"; false with an error line for a key
  // whose type part names no module type.
  static bool ParseModuleKey(std::string_view key, EModuleType& moduleType, int32_t& level,
                             EResourceType& resourceType);
  // The key's module targets (a mine key's: the mines of its resource);
  // nothing for a key that does not read.
  static std::optional<std::vector<std::shared_ptr<Target::ModuleData>>> GetModuleDatasByKey(std::string_view key);
  // The first of those at the key's level, or null.
  static std::shared_ptr<Target::ModuleData> GetModuleDataByKey(std::string_view key);
  // No task runs for the module's type.
  static bool IsAbleTask(const Target::ModuleData& module);
  // A task runs for the type; for the turret also while any of its abilities
  // is in use or cools down.
  static bool IsModuleBusy(EModuleType moduleType);

  // The most ships a fleet under these captains (base keys, either may be
  // empty) may hold.
  static int32_t CalcTeamMaxShipCount(const std::string& captainKey, const std::string& subCaptainKey);
  // The highest free-camp level the player may attack (0 to 6).
  static int32_t GetFreeCampAttackPermissionLevel();
  // The pairs (ship key, count), the higher unit_ship GRADE first and, on
  // equal grades, the lower KIND; ships without a row come last.
  static std::vector<std::pair<std::string, int32_t>> GetSortedShipListByGrade(
      const Zov::X::OrderedMap<std::string, int32_t>& ships);
};

}  // namespace Zov::Data
