#include "data/state/base/module_data.h"

#include <algorithm>
#include <optional>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"

#include "core/time/timer.h"
#include "data/state/local_records.h"
#include "data/state/state_seams.h"

namespace Zov::Data::Target {

Table::IModuleCommonTableItem* ModuleData::LevelItem() const {
  if (!_moduleBase) return nullptr;
  EResourceType resource = EResourceType::none;
  if (auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase)) resource = mine->ResourceType();
  return Table::GetModuleLevelItem(_moduleType, resource, Level());
}

namespace {
EResourceType MineResource(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(record);
  return mine ? mine->ResourceType() : EResourceType::none;
}

bool NoRequirement(const std::string& key) { return key.empty() || key == "none"; }

// The highest level among the candidates of a requirement key; none without one.
std::optional<int32_t> BestCandidateLevel(const ModuleKeyParts& parts) {
  const auto resource = static_cast<EResourceType>(parts.resource);
  const auto levels = ModuleLevels(parts.type, parts.type == EModuleType::mine ? resource : EResourceType::none);
  if (levels.empty()) return std::nullopt;
  return *std::max_element(levels.begin(), levels.end());
}
}  // namespace

Table::module_baseTableItem* ModuleData::BaseTableItem() const {
  if (_moduleType == EModuleType::mine) {
    return Table::Manager::module_base.GetItem(_moduleType, static_cast<int32_t>(MineResource(_moduleBase)));
  }
  return Table::Manager::module_base.GetItem(_moduleType);
}

bool ModuleData::IsFakeModule() const {
  if (Level() == -1) return true;
  const auto* row = BaseTableItem();
  return row && row->UPGRADE == 0;
}

bool ModuleData::IsTasking() const { return !ModuleTaskTypes(ModuleId()).empty(); }

bool ModuleData::IsUpgrading() const {
  const auto types = ModuleTaskTypes(ModuleId());
  return std::find(types.begin(), types.end(), ETaskType::upgrade) != types.end();
}

bool ModuleData::IsAllowMultiTask() const {
  const auto* row = BaseTableItem();
  return row && row->PROCESS == 1;
}

bool ModuleData::IsAllowUpgrade() const {
  if (IsFakeModule()) return false;
  return !IsTasking() || IsAllowMultiTask();
}

bool ModuleData::IsOkUpgradeRequireLevel() const {
  if (Level() == 0) return true;
  auto* table = Table::GetModuleLevelTable(_moduleType, MineResource(_moduleBase));
  auto* top = table ? table->MaxLevelItem() : nullptr;
  if (!top) return false;
  return Level() < Table::detail::ModuleKeyLevel(top->KEY_());
}

std::vector<std::string> ModuleData::UpgradeRequireModuleKeys() const {
  const auto* row = LevelItem();
  if (!row) return {};
  return {row->NEED_MODULE1_(), row->NEED_MODULE2_()};
}

bool ModuleData::CheckUpgradeRequireModule(const std::string& key) {
  if (NoRequirement(key)) return true;
  ModuleKeyParts parts;
  // A key whose type names no module type is a table error: not met.
  if (!ParseModuleKey(key, parts)) return false;
  const auto best = BestCandidateLevel(parts);
  if (!best) return !(parts.type == EModuleType::mine && parts.resource > 0);
  return *best >= parts.level;
}

bool ModuleData::IsOkUpgradeRequireModule() const {
  for (const auto& key : UpgradeRequireModuleKeys()) {
    if (!CheckUpgradeRequireModule(key)) return false;
  }
  return true;
}

bool ModuleData::IsUnlockable() const {
  if (IsConstructed()) return false;
  return IsAllowUpgrade() && IsOkUpgradeRequireLevel() && IsOkUpgradeRequireModule();
}

bool ModuleData::IsInteractable() const {
  if (IsWreck()) {
    for (const auto& key : UpgradeRequireModuleKeys()) {
      if (NoRequirement(key)) continue;
      ModuleKeyParts parts;
      if (!ParseModuleKey(key, parts)) continue;
      const auto best = BestCandidateLevel(parts);
      if (best && *best >= parts.level) return true;
    }
  }
  return IsConstructed() || IsUnlockable() || IsTasking();
}

int32_t ModuleFixFakeData::FakeModuleUnlockLevel() const {
  const auto* row = BaseTableItem();
  const int32_t level = row ? row->OPEN_LEVEL : -1;
  if (level >= 0) return level;
  const char* fallback = nullptr;
  switch (_moduleType) {
    case EModuleType::manufacture: fallback = "OPEN_CONTENTS_MANUFACTURE"; break;
    case EModuleType::mothertower: fallback = "OPEN_CONTENTS_HERO"; break;
    case EModuleType::supplyship: fallback = "OPEN_CONTENTS_SUPPLY"; break;
    case EModuleType::nuclear: fallback = "OPEN_CONTENTS_REACTOR_TAB"; break;
    case EModuleType::sectorarchive: fallback = "OPEN_CONTENTS_SECTOR_ACHIVE"; break;
    default: return level;
  }
  return Table::Manager::game_config.GetInt(fallback);
}

int32_t ModuleFixFakeData::UnlockConditionModuleLevel() {
  const auto levels = ModuleLevels(EModuleType::commandcenter);
  return levels.empty() ? -1 : levels.front();
}

std::vector<std::string> ModuleFixFakeData::UpgradeRequireModuleKeys() const {
  return {"commandcenter_" + std::to_string(FakeModuleUnlockLevel())};
}

void ModuleData::SetModuleBase(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  _moduleBase = record;
  _moduleType = record ? record->ModuleType() : EModuleType::none;
}

namespace {
std::vector<Source::Packet::mine_module::Pps> SortedSchedule(const Source::Packet::mine_module& mine) {
  auto schedule = mine.pps_time_line;
  std::stable_sort(schedule.begin(), schedule.end(),
                   [](const auto& a, const auto& b) { return a.start_time < b.start_time; });
  return schedule;
}
}  // namespace

double MineData::ProductPerSecond() const {
  auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase);
  if (!mine || mine->pps_time_line.empty()) return 0.0;
  const auto schedule = SortedSchedule(*mine);
  const double now = Vantel::Utility::Timer::SynchronizedSecond();
  for (auto entry = schedule.rbegin(); entry != schedule.rend(); ++entry) {
    const double start = static_cast<double>(entry->start_time);
    if (!(start < now)) continue;
    double percent = entry->pps_buff;
    if (const auto& boost = mine->buff_info) {
      const double boostStart = static_cast<double>(boost->start_time);
      const double boostEnd = static_cast<double>(boost->end_time);
      if ((start >= boostStart && start < boostEnd) || (now > boostStart && now <= boostEnd)) percent += boost->buff_value;
    }
    return entry->pps_base * (1.0 + percent * 0.01);
  }
  return 0.0;
}

double MineData::CurrentProducted() const {
  auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase);
  if (!mine || mine->pps_time_line.empty()) return 0.0;
  const auto schedule = SortedSchedule(*mine);
  double end = Vantel::Utility::Timer::SynchronizedSecond();
  double sum = 0.0;
  for (auto entry = schedule.rbegin(); entry != schedule.rend(); ++entry) {
    const double start = static_cast<double>(entry->start_time);
    sum += entry->pps_base * (1.0 + entry->pps_buff * 0.01) * (end - start);
    if (const auto& boost = mine->buff_info) {
      const double boostStart = static_cast<double>(boost->start_time);
      const double boostEnd = static_cast<double>(boost->end_time);
      if ((start >= boostStart && start < boostEnd) || (end > boostStart && end <= boostEnd)) {
        sum += entry->pps_base * (1.0 + boost->buff_value * 0.01) * (std::min(end, boostEnd) - std::max(start, boostStart));
      }
    }
    end = start;
  }
  return sum;
}

bool nuclearData::UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) {
  SetModuleBase(source);
  PostToStore({std::make_shared<Source::NuclearBuff>(source->convergence, source->battery_item_key)});
  return true;
}

}  // namespace Zov::Data::Target

#include <algorithm>

#include "data/state/base/module_targets.h"

namespace Zov::Data::Target {

bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::AddNuclearFavorite>& source) {
  bool changed = false;
  for (int32_t key : source->add_convergence_keys) {
    if (std::find(ConvergenceKeys.begin(), ConvergenceKeys.end(), key) != ConvergenceKeys.end()) continue;
    ConvergenceKeys.push_back(key);
    changed = true;
  }
  return changed;
}

bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::RemoveNuclearFavorite>& source) {
  const size_t before = ConvergenceKeys.size();
  for (int32_t key : source->remove_convergence_keys) std::erase(ConvergenceKeys, key);
  return ConvergenceKeys.size() != before;
}

}  // namespace Zov::Data::Target
