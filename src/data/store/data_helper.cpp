/*
 * Joins game settings, tables, ability bonuses and the live store into single answers, and keeps
 * no state of its own between calls. Cost questions lower the row's amounts by the bonuses first
 * and turn the rest into credits in one last step. Module lookups parse the key text, then pick
 * from the store's module targets. The field-slot check is the one path that also acts on the
 * screen: it opens pages and boxes whose buttons lead on to the laboratory or the VIP items.
 */
#include "data/store/data_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "data/records/module_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/categories/vip.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/table_convert.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"

namespace Zov::Data {

namespace {

using Zov::Extension::ToLocalize;
namespace AbilityKey = Zov::Data::Ability;
using Key = Zov::Data::Ability::Key;

// The VIP benefit that opens a field slot (skill_vip's ABILITY_KEY).
constexpr int32_t kVipFieldSlotAbility = 10100200;
// Field slots reachable without VIP and with it.
constexpr int32_t kReachableSlots = 4;
constexpr int32_t kReachableSlotsWithVip = 5;

float AbilityOf(Key key) { return Manager::Ability::Get(key); }

const Table::game_configTable& Config() { return Table::Manager::game_config; }

// A float result in the 32-bit range: NaN reads 0, the ends clamp, so no
// damaged setting or bonus makes the conversion undefined.
int32_t ToInt32(float value) { return Zov::Number::TruncToInt32(value); }

// The page takes its arguments as one text of name=value pairs parted by semicolons, so the names
// "title" and "type" and the separator must stay as they are.
void OpenVipItemPage(const char* productType) {
  UI::OpenPopup(Helper::kVipItemBuyAndUsePage, "title=" + ToLocalize(102360) + ";type=" + productType, nullptr);
}

// The shortcut runner is a hook that has to be installed from outside this code. Until it is, the
// button does nothing except log one error line.
void RunLaboratoryShortcut(int32_t groupKey) {
  const auto& run = Local::LocalSeamsOf().RunShortcutNodeSetTo;
  if (!run) {
    Debug::LogError("LocalSeams.RunShortcutNodeSetTo is not installed: " + std::string(Helper::kLaboratorySelectSkillNode));
    return;
  }
  run(Helper::kLaboratorySelectSkillNode, std::to_string(groupKey));
}

// The captain's command and its two fleet-size bonuses; zeros for a captain
// the player does not hold.
struct CaptainTerms {
  float cmd = 0.0f;
  float maxShip = 0.0f;
  float rate = 0.0f;
};

// A missing hero_base or hero_status row leaves just the command at 0; the two fleet-size bonuses
// are still read. An empty key, an unknown captain and one not yet acquired all give zeros, so the
// caller can add the terms without testing for them.
CaptainTerms CaptainTermsOf(const std::string& baseKey) {
  CaptainTerms terms;
  if (baseKey.empty()) return terms;
  const auto list = Manager::Common::HeroList();
  const auto held = list ? list->GetHeroByHeroBaseKey(baseKey) : nullptr;
  if (!held || !held->IsAccquired()) return terms;
  const Target::DataHero::Hero& hero = *held;
  if (const auto* base = hero.BaseItem()) {
    if (const auto* status = Table::Manager::hero_status.GetItemByListKeyAndLevel(base->LIST_KEY, hero.Level())) {
      terms.cmd = status->GetCMD(hero.Star());
    }
  }
  terms.maxShip = hero.GetTotalAbilityValue(Key::team_max_ship, Ability::Type::hero, Ability::Target::none);
  terms.rate = hero.GetTotalAbilityValue(Key::team_max_ship_rate, Ability::Type::hero, Ability::Target::none);
  return terms;
}

bool AnyTurretBusy() {
  const auto turret = Manager::Module::GetUnique(EModuleType::turret);
  if (!turret) return false;
  const auto record = std::dynamic_pointer_cast<Source::Packet::turret_module>(turret->ModuleBase());
  if (!record) return false;
  const double now = Vantel::Utility::Timer::SynchronizedSecond();
  for (const auto& ability : record->turret_abilities) {
    // Both times are compared with the synchronized clock, not the local one. At 1000, an ability
    // that ended at 990 but cools down until 1050 still makes the turret busy.
    if (static_cast<double>(ability.end_time) > now || static_cast<double>(ability.cool_end_time) > now) return true;
  }
  return false;
}

}  // namespace

int32_t Helper::FieldSlotCount() {
  return Zov::Number::ClampTo<int32_t>(Zov::Number::Add(Config().GetInt("FIELD_ACTION_SLOT_BASE_VALUE"),
                                                        Zov::Number::TruncToInt64(AbilityKey::SLOT_FIELD())));
}

bool Helper::CheckFieldSlot() {
  const int32_t slotCount = FieldSlotCount();
  const auto fleets = Manager::Common::FleetInfoList();
  const size_t out = fleets ? fleets->fleet_list.size() : 0;
  // A negative slot count is raised to 0 before the cast; as a size_t it would become a huge
  // number and let each fleet out. A missing fleet list counts as no fleets out.
  if (out < static_cast<size_t>(std::max(slotCount, 0))) return true;

  UI::OpenMainPage();
  // From five slots on there is nothing more to offer, so a plain toast replaces the guidance
  // boxes below.
  if (slotCount >= kReachableSlotsWithVip) {
    UI::ShowToastMessage(ToLocalize(100758));
    return false;
  }

  const auto buffs = Manager::VIP::Buffs();
  const bool vipSlot = std::any_of(buffs.begin(), buffs.end(), [](const Table::skill_vipTableItem* row) {
    return row && row->ABILITY_KEY == kVipFieldSlotAbility;
  });
  // The grade may include the slot while the VIP period is not running. The two facts are kept
  // apart because the first picks the kind of box and both together decide how many slots can be
  // reached.
  const bool fromVip = vipSlot && Manager::VIP::IsActive();
  // This is the bonus alone, without the base setting that `slotCount` includes; the comparisons
  // with `reachable` below use the bonus.
  const int32_t slots = Zov::Number::TruncToInt32(AbilityKey::SLOT_FIELD());
  const int32_t reachable = fromVip ? kReachableSlotsWithVip : kReachableSlots;

  // The laboratory research that grants the next slot.
  static constexpr std::array<int32_t, 3> kNextSlotGroups = {67, 83, 164};
  // The slot that VIP gives is taken out first, so that only research steps are counted. A bonus
  // of 3 with VIP running gives 3 - 1 - 1 = 1 and group 83; a bonus of 1 without it gives 0 and
  // group 67. An index outside the table, such as -1 for a bonus of 0, falls back to group 61. The
  // subtraction is done in 64 bits so that it cannot overflow.
  const int64_t index = int64_t{slots} - (fromVip ? 1 : 0) - 1;
  const int32_t groupKey = index >= 0 && index < 3 ? kNextSlotGroups[static_cast<size_t>(index)] : 61;
  const auto* lab = Table::Manager::skill_lab.GetItem(groupKey);
  const std::string labName = lab ? ToLocalize(lab->NAME_) : std::string();

  const std::string title = ToLocalize(101671);
  const std::string countText = Text::Format(ToLocalize(103263), slotCount);
  const std::string labText = Text::Format(ToLocalize(103267), labName);
  using Scene::Ui::Result;

  if (vipSlot) {
    // A bonus already at the reachable number leaves no research to suggest, so the box offers the
    // "Active" products. Otherwise it points to the laboratory, with the group found above.
    if (reachable == slots) {
      UI::OpenMessageBoxYesNo(title, ToLocalize(102363), [](Result result) {
        if (result == Result::Yes) OpenVipItemPage("Active");
      });
    } else {
      UI::OpenMessageBoxOk(
          title, countText + "\n" + labText,
          [groupKey](Result result) {
            if (result == Result::Ok) RunLaboratoryShortcut(groupKey);
          },
          false, true, ToLocalize(100818));
    }
    return false;
  }

  // Looks for the lowest GROUP with the field-slot benefit, which the text then names. The whole
  // table is scanned, so the order of its rows does not matter.
  int32_t vipGroup = std::numeric_limits<int32_t>::max();
  for (const auto& entry : Table::Manager::skill_vip.dicData) {
    if (entry.value && entry.value->ABILITY_KEY == kVipFieldSlotAbility) vipGroup = std::min(vipGroup, entry.value->GROUP);
  }
  const std::string vipText = Text::Format(ToLocalize(103264), vipGroup);

  if (reachable == slots) {
    UI::OpenMessageBoxOk(
        title, countText + "\n" + vipText,
        [](Result result) {
          if (result == Result::Ok) OpenVipItemPage("Point");
        },
        false, true, ToLocalize(102360));
  } else {
    UI::OpenMessageBoxYesNo(
        title, countText + "\n" + vipText + "\n" + labText,
        [groupKey](Result result) {
          if (result == Result::Yes) RunLaboratoryShortcut(groupKey);
          // No is the second button here, labelled with text 102360, and not a refusal. A result
          // other than Yes or No does nothing.
          if (result == Result::No) OpenVipItemPage("Point");
        },
        ToLocalize(100818), ToLocalize(102360));
  }
  return false;
}

int64_t Helper::CalcConstructResource(int32_t baseResource, float reduction) {
  return Formula::Ability::CalculateRateDecrease(baseResource, reduction);
}

int64_t Helper::CalcConstructResource(int32_t baseResource) {
  return CalcConstructResource(baseResource, AbilityOf(Key::const_resource_down));
}

int64_t Helper::CalcConstructTime(int32_t baseTime) {
  return Formula::Ability::CalculateTimeReduce(baseTime, AbilityOf(Key::construction_time));
}

int32_t Helper::CalcConstructFreeTime() { return Formula::Common::CalcConstructFreeTime(); }

// The reduction is read once and used for all four resources. Resources and seconds go into
// CalculateCredit together, while the control centre's items are priced apart and added
// afterwards.
int32_t Helper::CalcNeedGoldForModuleUpgrade(const Table::IModuleCommonTableItem& row) {
  const float reduction = AbilityOf(Key::const_resource_down);
  const int64_t mineral = CalcConstructResource(row.RESOURCES1_(), reduction);
  const int64_t metal = CalcConstructResource(row.RESOURCES2_(), reduction);
  const int64_t gas = CalcConstructResource(row.RESOURCES3_(), reduction);
  const int64_t silver = CalcConstructResource(row.RESOURCES4_(), reduction);

  const int64_t time = CalcConstructTime(row.TIME_());
  const int64_t free = CalcConstructFreeTime();
  // Only the time beyond the free time is paid: 900 seconds with 300 free leave 600, and 200
  // seconds leave 0. The next line caps the result, as the credit formula is given a 32-bit number
  // of seconds.
  const int64_t paid = free < time ? time - free : 0;
  const int32_t seconds = static_cast<int32_t>(std::min<int64_t>(paid, std::numeric_limits<int32_t>::max()));

  int64_t extra = 0;
  if (const auto* control = dynamic_cast<const Table::module_controlcenterTableItem*>(&row)) {
    if (const auto* item = Table::Manager::item_base.GetItem(control->ITEM)) {
      // NUM 5 with 3 held and a CASH of 20 adds 40 credits. Holding 8 would give -60, which the
      // maximum below turns into 0, so a surplus does not lower the price.
      const int64_t missing = int64_t{control->NUM} - Manager::Common::GetItemCountInInventory(control->ITEM);
      extra = std::max<int64_t>(0, missing * item->CASH);
    }
  }
  const int64_t total = extra + Formula::Common::CalculateCredit(mineral, metal, gas, silver, seconds);
  return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool Helper::ParseModuleKey(std::string_view key, EModuleType& moduleType, int32_t& level,
                            EResourceType& resourceType) {
  ModuleKeyParts parts;
  // The qualifier picks the free function; the bare name would find this method's own overload set
  // first. The three outputs are written on failure too, so callers must go by the returned bool.
  const bool ok = Data::ParseModuleKey(key, parts);
  moduleType = parts.type;
  level = parts.level;
  resourceType = static_cast<EResourceType>(parts.resource);
  if (!ok && key != "none") Debug::LogError("ParseModuleKey: no module type in the key " + std::string(key));
  return ok;
}

std::optional<std::vector<std::shared_ptr<Target::ModuleData>>> Helper::GetModuleDatasByKey(std::string_view key) {
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  EResourceType resource = EResourceType::none;
  // No value means the key could not be read, while an empty list means a readable key without
  // modules. Mines are the exception to the lookup by type: they are fetched by the key's
  // resource.
  if (!ParseModuleKey(key, type, level, resource)) return std::nullopt;
  if (type != EModuleType::mine) return Manager::Module::GetAll(type);
  std::vector<std::shared_ptr<Target::ModuleData>> mines;
  for (const auto& mine : Manager::Module::GetAll(resource)) mines.push_back(mine);
  return mines;
}

std::shared_ptr<Target::ModuleData> Helper::GetModuleDataByKey(std::string_view key) {
  const auto all = GetModuleDatasByKey(key);
  // The key is read a second time because the list does not carry the level. The free parser is
  // used for it, so a bad key is not logged again by this method.
  ModuleKeyParts parts;
  if (!all || !Data::ParseModuleKey(key, parts)) return nullptr;
  for (const auto& module : *all) {
    if (module && module->Level() == parts.level) return module;
  }
  return nullptr;
}

// Looks at the main task alone. Unlike IsModuleBusy, it ignores turret abilities in use or cooling
// down.
bool Helper::IsAbleTask(const Target::ModuleData& module) {
  return Manager::Task::GetMain(module.ModuleType()) == nullptr;
}

bool Helper::IsModuleBusy(EModuleType moduleType) {
  if (moduleType == EModuleType::turret && AnyTurretBusy()) return true;
  return Manager::Task::GetMain(moduleType) != nullptr;
}

int32_t Helper::CalcTeamMaxShipCount(const std::string& captainKey, const std::string& subCaptainKey) {
  float maxShip = AbilityKey::TEAM_MAX_SHIP();
  float rate = AbilityKey::TEAM_MAX_SHIP_RATE();
  const CaptainTerms captain = CaptainTermsOf(captainKey);
  const CaptainTerms sub = CaptainTermsOf(subCaptainKey);
  maxShip += captain.maxShip + sub.maxShip;
  rate += captain.rate + sub.rate;
  const float cmd = captain.cmd;
  const float cmd2 = sub.cmd * Config().GetFloat("HERO_SUB_STAT_RATE");

  const auto management = Manager::Module::GetUnique(EModuleType::shipmanagement);
  const float base =
      static_cast<float>(Table::Manager::module_shipmanagement.GetMaxShip(management ? management->Level() : 0));
  // The percentage applies to everything, the captains' command included. With a rate of 10,
  // maxShip 15, base 100, commands 50 and 20 and a CMD setting of 2, the result is 1.1 x (15 + 100
  // + 140) = 280.5, so 280. The sub-captain's command is scaled by HERO_SUB_STAT_RATE beforehand,
  // but both of the sub-captain's bonuses count in full.
  const float count = (rate + 100.0f) * 0.01f * (maxShip + (base + (cmd + cmd2) * Config().GetFloat("CMD")));
  return ToInt32(std::floor(count));
}

int32_t Helper::GetFreeCampAttackPermissionLevel() {
  // Must stay ordered from the highest level down, because the loop returns at the first bonus
  // above 0. Level 6 is granted even if the bonuses for the lower levels are 0.
  static constexpr std::array<std::pair<Key, int32_t>, 6> kLevels = {{
      {Key::fcamp_permission_lv6, 6},
      {Key::fcamp_permission_lv5, 5},
      {Key::fcamp_permission_lv4, 4},
      {Key::fcamp_permission_lv3, 3},
      {Key::fcamp_permission_lv2, 2},
      {Key::fcamp_permission_lv1, 1},
  }};
  for (const auto& [key, level] : kLevels) {
    if (AbilityOf(key) > 0.0f) return level;
  }
  return 0;
}

std::vector<std::pair<std::string, int32_t>> Helper::GetSortedShipListByGrade(
    const Zov::X::OrderedMap<std::string, int32_t>& ships) {
  struct Entry {
    std::pair<std::string, int32_t> pair;
    const Table::unit_shipTableItem* row = nullptr;
  };
  std::vector<Entry> entries;
  entries.reserve(ships.size());
  for (const auto& pair : ships) {
    int32_t id = 0;
    // The ship key is text; one that is not a number is treated like a ship without a row and
    // stays in the result.
    const bool parsed = Table::Convert::ParseInt32(pair.first, id) == Table::Convert::ParseResult::Ok;
    entries.push_back({pair, parsed ? Table::Manager::unit_ship.GetItem(id) : nullptr});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Two entries without rows compare as equal, which std::sort needs for a consistent order.
    // Grade and kind pairs 3/2, 5/4 and 3/1 come out as 5/4, 3/1, 3/2. The sort is not stable, so
    // entries equal in both may come out in either order.
    if (!a.row || !b.row) return a.row != nullptr && b.row == nullptr;
    if (a.row->GRADE != b.row->GRADE) return a.row->GRADE > b.row->GRADE;
    return a.row->KIND < b.row->KIND;
  });
  std::vector<std::pair<std::string, int32_t>> sorted;
  sorted.reserve(entries.size());
  for (auto& entry : entries) sorted.push_back(std::move(entry.pair));
  return sorted;
}

}  // namespace Zov::Data
