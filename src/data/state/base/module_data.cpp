/*
 * Answers what can be done with a station module, such as whether it may be upgraded, unlocked,
 * touched or shown, and works out what a mine produces. The answers combine the module's last
 * record, the rows of the module tables, and the running tasks and levels of the player's other
 * modules. SetModuleBase stores the record with its type and key, and the queries start from
 * these, so it has to run first. The last part holds the targets for mine notices and the list of
 * favorites, which is loaded from the player preferences on first use and written back after each
 * change.
 */
#include "data/state/base/module_data.h"

#include <algorithm>
#include <optional>

#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "data/state/local_records.h"
#include "data/state/state_seams.h"

namespace Zov::Data::Target {

// The row of the level the module has now. The upgrade checks read their costs and required
// modules from it, so the step from level 3 to 4 is described by the row of level 3. Null without
// a record.
Table::IModuleCommonTableItem* ModuleData::LevelItem() const {
  if (!_moduleBase) return nullptr;
  EResourceType resource = EResourceType::none;
  if (auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase)) resource = mine->ResourceType();
  return Table::GetModuleLevelItem(_moduleType, resource, Level());
}

namespace {
// The cast gives null for a null record as well as for a module that is no mine, so both end as
// none.
EResourceType MineResource(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(record);
  return mine ? mine->ResourceType() : EResourceType::none;
}

bool NoRequirement(const std::string& key) { return key.empty() || key == "none"; }

// The highest level among the candidates of a requirement key; none without one.
std::optional<int32_t> BestCandidateLevel(const ModuleKeyParts& parts) {
  // The resource part of the key matters for mines alone; for other types it is replaced by none
  // before the levels are asked for.
  const auto resource = static_cast<EResourceType>(parts.resource);
  const auto levels = ModuleLevels(parts.type, parts.type == EModuleType::mine ? resource : EResourceType::none);
  if (levels.empty()) return std::nullopt;
  return *std::max_element(levels.begin(), levels.end());
}
}  // namespace

// Mines have one base row per resource, so their lookup needs the resource as a second key.
Table::module_baseTableItem* ModuleData::BaseTableItem() const {
  if (_moduleType == EModuleType::mine) {
    return Table::Manager::module_base.GetItem(_moduleType, static_cast<int32_t>(MineResource(_moduleBase)));
  }
  return Table::Manager::module_base.GetItem(_moduleType);
}

// Level -1 is enough by itself. Otherwise the base row decides, and a module without a row does
// not count as fake.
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

// A running task blocks the upgrade unless the base row allows several at once; a fake module is
// refused whatever its tasks.
bool ModuleData::IsAllowUpgrade() const {
  if (IsFakeModule()) return false;
  return !IsTasking() || IsAllowMultiTask();
}

// Level 0 passes without a look at the table. Above it the level must be below that of the highest
// row: with a top row of level 25, a module at 24 passes and one at 25 does not. A missing table
// fails.
bool ModuleData::IsOkUpgradeRequireLevel() const {
  if (Level() == 0) return true;
  auto* table = Table::GetModuleLevelTable(_moduleType, MineResource(_moduleBase));
  auto* top = table ? table->MaxLevelItem() : nullptr;
  if (!top) return false;
  return Level() < Table::detail::ModuleKeyLevel(top->KEY_());
}

// Either key may be empty or "none"; the callers treat both as no requirement.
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
  // With no module to compare, only a key that names a particular mine resource fails; other keys
  // count as met.
  if (!best) return !(parts.type == EModuleType::mine && parts.resource > 0);
  // The best module decides: a key of level 5 is met by levels 2 and 6 together, and not by 2 and
  // 4.
  return *best >= parts.level;
}

bool ModuleData::IsOkUpgradeRequireModule() const {
  for (const auto& key : UpgradeRequireModuleKeys()) {
    if (!CheckUpgradeRequireModule(key)) return false;
  }
  return true;
}

// A mine platform is judged by the condition in its own platform row and skips the upgrade checks
// at the end. Other modules have to pass all three of them.
bool ModuleData::IsUnlockable() const {
  if (IsConstructed()) return false;
  if (const auto* platform = dynamic_cast<const mineplatformData*>(this)) {
    const auto* row = platform->PlatformTableItem();
    // A platform number without a row has nothing to meet.
    if (!row || row->CONDITION_TYPE != "module") return true;
    const auto levels = ModuleLevels(Source::Packet::ModuleBase::StringToModuleType(row->CONDITION_VALUE));
    // Needed before max_element, whose result may not be read for an empty list.
    if (levels.empty()) return false;
    return *std::max_element(levels.begin(), levels.end()) >= row->CONDITION_LEVEL;
  }
  return IsAllowUpgrade() && IsOkUpgradeRequireLevel() && IsOkUpgradeRequireModule();
}

bool ModuleData::IsInteractable() const {
  // For a wreck one met requirement is enough, while an unlock needs them all. Empty keys are
  // skipped here, since counting them as met would open every wreck that has a free key. A wreck
  // that meets none can still pass by the general test below.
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
  // A missing row is treated like a row with a negative level: both go on to the game_config
  // value. Types without a config key give the negative level back.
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

// Gives the command centre's level, or -1 when there is none. IsShowHud compares it with
// FakeModuleUnlockLevel.
int32_t ModuleFixFakeData::UnlockConditionModuleLevel() const {
  const auto levels = ModuleLevels(EModuleType::commandcenter);
  return levels.empty() ? -1 : levels.front();
}

const Table::platformTableItem* mineplatformData::PlatformTableItem() const {
  // The key is the type name and the platform number, so platform 3 looks up the type name
  // followed by "_3". AssetName joins the same parts.
  return Table::Manager::platform.GetItem(std::string(ModuleTypeName(_moduleType)) + "_" + std::to_string(platform_number));
}

int32_t mineplatformData::FakeModuleUnlockLevel() const {
  const auto* row = PlatformTableItem();
  if (row && row->CONDITION_TYPE == "module") return row->CONDITION_LEVEL;
  return ModuleFixFakeData::FakeModuleUnlockLevel();
}

// When the row names a module type and one is held, its highest level counts; in the other cases
// the command centre's level is used.
int32_t mineplatformData::UnlockConditionModuleLevel() const {
  const auto* row = PlatformTableItem();
  if (row && row->CONDITION_TYPE == "module") {
    const auto levels = ModuleLevels(Source::Packet::ModuleBase::StringToModuleType(row->CONDITION_VALUE));
    if (!levels.empty()) return *std::max_element(levels.begin(), levels.end());
  }
  return ModuleFixFakeData::UnlockConditionModuleLevel();
}

// Replaces the keys of the level row by a single one built from the unlock level: 7 gives
// "commandcenter_7".
std::vector<std::string> ModuleFixFakeData::UpgradeRequireModuleKeys() const {
  return {"commandcenter_" + std::to_string(FakeModuleUnlockLevel())};
}

// The order matters: the key is built from the type, and for a mine also from the resource in the
// record, so both have to be in place before GetModuleKey runs. A null record sets the type to
// none.
void ModuleData::SetModuleBase(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  _moduleBase = record;
  _moduleType = record ? record->ModuleType() : EModuleType::none;
  _moduleKey = GetModuleKey(Level());
}

// The record is stored before its type is checked, so after a false answer the module already
// holds the new record.
bool ModuleData::UpdateInternal(const std::shared_ptr<Source::Packet::ModuleBase>& record) {
  SetModuleBase(record);
  if (_moduleType != EModuleType::none) return true;
  Debug::LogError("The module type is not defined in EModuleType. " + ModuleId() + "," +
                  (record ? std::string(record->GetRecordInfo().FullName()) : std::string()));
  return false;
}

std::string ModuleData::GetModuleKey(int32_t level) const { return Table::ModuleLevelKey(_moduleType, level); }

std::string ModuleData::AssetName() const { return std::string(ModuleTypeName(_moduleType)); }

std::string ModuleData::Name() const {
  const auto* row = BaseTableItem();
  return row ? row->NAME() : std::string();
}

// True when one running task is of a listed type; an empty list gives false.
bool ModuleData::IsWorking(const std::vector<ETaskType>& types) const {
  for (ETaskType type : ModuleTaskTypes(ModuleId())) {
    if (std::find(types.begin(), types.end(), type) != types.end()) return true;
  }
  return false;
}

bool ModuleData::IsAutoUnlock() const {
  const auto* row = BaseTableItem();
  return IsFakeModule() && row && row->AUTO_OPEN == 1;
}

bool ModuleData::IsWreckable() const {
  const auto* row = BaseTableItem();
  return row && row->WRECK != 0;
}

// All four resources have to cover the cost: with 300 metal needed, 299 fails. Without the seam
// the stock counts as 0, so only a free upgrade passes. A missing row fails here, while the item
// checks below let it pass.
bool ModuleData::IsOkUpgradeRequireResource() const {
  const auto* row = LevelItem();
  if (!row) return false;
  const auto& held = StateSeamsOf().ResourceQuantity;
  for (EResourceType type : {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}) {
    const int64_t have = held ? held(type) : 0;
    if (have < Table::IModuleCommonTableItemExtension::GetNeedResourceForUpgrade(*row, type)) return false;
  }
  return true;
}

namespace {
bool HoldsItem(int32_t item, int32_t count) {
  // A count of 0 means no item is needed, and the inventory is not asked.
  if (count == 0) return true;
  const auto& held = StateSeamsOf().ItemCountInInventory;
  return (held ? held(item) : 0) >= count;
}
}  // namespace

bool ModuleData::IsOkUpgradeRequireItem1() const {
  const auto* row = LevelItem();
  return !row || HoldsItem(row->ITEM_(), row->NUM_());
}

bool ModuleData::IsOkUpgradeRequireItem2() const {
  const auto* row = LevelItem();
  return !row || HoldsItem(row->ITEM2_(), row->NUM2_());
}

Table::IModuleCommonTable* ModuleData::GetModuleTable() const {
  return Table::GetModuleLevelTable(_moduleType, MineResource(_moduleBase));
}

Table::IModuleCommonTableItem* ModuleData::GetModuleTableItem(int32_t level) const {
  return Table::GetModuleLevelItem(_moduleType, MineResource(_moduleBase), level);
}

bool ModuleFixData::IsShowHud() const {
  if (!IsLock()) return true;
  if (IsWreck()) return false;
  // The first unmet requirement decides and later ones are not looked at. The HUD appears one
  // level early: for a required level 5 it shows with a best level of 4 and stays hidden with 3.
  for (const auto& key : UpgradeRequireModuleKeys()) {
    if (CheckUpgradeRequireModule(key)) continue;
    ModuleKeyParts parts;
    // An unreadable key, or a mine key with no mine at all: nothing to show yet.
    if (!ParseModuleKey(key, parts)) return false;
    const auto best = BestCandidateLevel(parts);
    return best && *best >= parts.level - 1;
  }
  return true;
}

bool ModuleFixFakeData::IsShowHud() const {
  if (IsWreck()) return false;
  // The same one level of notice: an unlock at level 8 shows from level 7 on.
  return UnlockConditionModuleLevel() >= FakeModuleUnlockLevel() - 1;
}

std::string mineplatformData::AssetName() const {
  return std::string(ModuleTypeName(_moduleType)) + "_" + std::to_string(platform_number);
}

namespace {
// Sorts a copy, so the record keeps its own order. Entries with the same start time stay in the
// order they came.
std::vector<Source::Packet::mine_module::Pps> SortedSchedule(const Source::Packet::mine_module& mine) {
  auto schedule = mine.pps_time_line;
  std::stable_sort(schedule.begin(), schedule.end(),
                   [](const auto& a, const auto& b) { return a.start_time < b.start_time; });
  return schedule;
}
}  // namespace

// Walks from the latest entry backwards and takes the first that began before now, so entries
// still to come are passed over. 0 when none has begun.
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
    // The entry's own bonus and the boost are added before they are applied: a base of 2 with 10
    // and 50 percent gives 2 x 1.6 = 3.2 per second.
    return entry->pps_base * (1.0 + percent * 0.01);
  }
  return 0.0;
}

// The boost term below adds the boosted rate (base x (1 + boost%)) on top of
// the segment's own rate for the overlap, so the overlap counts at
// base x (2 + own% + boost%) where ProductPerSecond gives base x (1 + own% +
// boost%). The sum is kept because the expected figures pin it (one entry of
// 2/s at +10%, 100 s, a +50% boost over the last 50 s gives 370).
double MineData::CurrentProducted() const {
  auto mine = std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase);
  if (!mine || mine->pps_time_line.empty()) return 0.0;
  const auto schedule = SortedSchedule(*mine);
  double end = Vantel::Utility::Timer::SynchronizedSecond();
  double sum = 0.0;
  for (auto entry = schedule.rbegin(); entry != schedule.rend(); ++entry) {
    const double start = static_cast<double>(entry->start_time);
    // Each entry counts from its start to the start of the next later one, and the latest up to
    // now. With 2/s from second 0, 3/s from second 60 and now at 100, the sum is 3 x 40 + 2 x 60 =
    // 240, without bonuses.
    sum += entry->pps_base * (1.0 + entry->pps_buff * 0.01) * (end - start);
    if (const auto& boost = mine->buff_info) {
      const double boostStart = static_cast<double>(boost->start_time);
      const double boostEnd = static_cast<double>(boost->end_time);
      if ((start >= boostStart && start < boostEnd) || (end > boostStart && end <= boostEnd)) {
        // min and max cut the boost down to the part inside this segment. In the case described
        // above the segment gives 2 x 1.1 x 100 = 220 and the boost 2 x 1.5 x 50 = 150.
        sum += entry->pps_base * (1.0 + boost->buff_value * 0.01) * (std::min(end, boostEnd) - std::max(start, boostStart));
      }
    }
    // The next entry in the walk is an earlier one and ends where this one began.
    end = start;
  }
  return sum;
}

std::shared_ptr<Source::Packet::mine_module> MineData::MineModule() const {
  return std::dynamic_pointer_cast<Source::Packet::mine_module>(_moduleBase);
}

int32_t MineData::PlatformNumber() const {
  const auto mine = MineModule();
  return mine ? mine->platform_number : 0;
}

std::string MineData::PlatformId() const {
  const auto mine = MineModule();
  return mine ? mine->platform_id : std::string();
}

int32_t MineData::SlotNumber() const {
  const auto mine = MineModule();
  return mine ? mine->slot_number : 0;
}

// Null when there is no level row, or when the row is not of a mine table.
Table::IModuleMine* MineData::MineTableItem() const { return dynamic_cast<Table::IModuleMine*>(LevelItem()); }

// Mine keys carry the resource besides the level, so the general key of the base class does not
// fit.
std::string MineData::GetModuleKey(int32_t level) const {
  return MakeModuleKey(EModuleType::mine, MineResource(_moduleBase), level);
}

std::string MineData::AssetName() const {
  return std::string(ModuleTypeName(EModuleType::mine)) + "_" +
         std::to_string(static_cast<int32_t>(MineResource(_moduleBase)));
}

std::string MineData::Name() const {
  const EResourceType resource = MineResource(_moduleBase);
  if (resource == EResourceType::none) return ModuleData::Name();
  return EnumExtension::ToText(EModuleType::mine, resource);
}

// Without the seam the table value stands unchanged; without a row the base passed on is 0.
int64_t MineData::MaxStorable() const {
  const auto* row = MineTableItem();
  const int32_t baseMax = row ? row->MAX_() : 0;
  const auto& formula = StateSeamsOf().CalculateMaxStorage;
  return formula ? formula(ResourceType, baseMax) : int64_t{baseMax};
}

bool MineData::HasBuff() const {
  const auto mine = MineModule();
  if (!mine || !mine->buff_info) return false;
  const double now = Vantel::Utility::Timer::SynchronizedSecond();
  // The start second belongs to the boost, the end second does not.
  return now >= static_cast<double>(mine->buff_info->start_time) && now < static_cast<double>(mine->buff_info->end_time);
}

// With room for 1000, 400 produced and 3 per second, 200 seconds remain. The check for 0 avoids a
// division by zero, so a mine that produces nothing also answers 0. The result is negative once
// production has passed the limit.
double MineData::RemainSecondsToStoredMax() const {
  const double perSecond = ProductPerSecond();
  if (perSecond == 0.0) return 0.0;
  return (static_cast<double>(MaxStorable()) - CurrentProducted()) / perSecond;
}

// The resource is used for mines only; other types ignore it.
std::string MineData::MakeModuleKey(EModuleType type, EResourceType resource, int32_t level) {
  if (type != EModuleType::mine) return Table::ModuleLevelKey(type, level);
  return Table::MineLevelKey(static_cast<int32_t>(resource), level);
}

Table::IModuleCommonTable* MineData::GetMineTable(EResourceType resource) {
  return Table::GetModuleLevelTable(EModuleType::mine, resource);
}

Table::IModuleMine* MineData::GetMineTableItem(EResourceType resource, const std::string& key) {
  switch (resource) {
    case EResourceType::mineral: return Table::Manager::module_mine_1.GetItem(key);
    case EResourceType::metal: return Table::Manager::module_mine_2.GetItem(key);
    case EResourceType::gas: return Table::Manager::module_mine_3.GetItem(key);
    case EResourceType::silver: return Table::Manager::module_mine_4.GetItem(key);
    default: return nullptr;
  }
}

Table::IModuleMine* MineData::GetMineTableItem(EModuleType type, EResourceType resource, int32_t level) {
  return GetMineTableItem(resource, MakeModuleKey(type, resource, level));
}

// The limit comes from the row of the command centre's present level, one column per resource.
// Without that row no mine is allowed.
int32_t MineData::GetMaxMineCount(EResourceType resource) {
  const int32_t level = UniqueModuleLevel(EModuleType::commandcenter);
  const auto* row = Table::Manager::module_commandcenter.GetItem(Table::ModuleLevelKey(EModuleType::commandcenter, level));
  if (!row) return 0;
  switch (resource) {
    case EResourceType::mineral: return row->R1_MAX_COUNT;
    case EResourceType::metal: return row->R2_MAX_COUNT;
    case EResourceType::gas: return row->R3_MAX_COUNT;
    case EResourceType::silver: return row->R4_MAX_COUNT;
    default: return 0;
  }
}

int32_t MineData::GetMineCount(EResourceType resource) {
  if (resource == EResourceType::none) return 0;
  // ModuleLevels gives one level per mine, so the size of the list is the count.
  return static_cast<int32_t>(ModuleLevels(EModuleType::mine, resource).size());
}

}  // namespace Zov::Data::Target

#include "core/x/x_json_parser.h"
#include "data/state/base/module_targets.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/player_prefs.h"

namespace Zov::Data::Target {

// A null notice changes nothing and answers false; the fields are filled before the base class
// takes the record.
bool MineGatherNotify::UpdateBy(const std::shared_ptr<Source::Packet::OnMineGatherNotify>& source) {
  if (!source) return false;
  resource = source->resource;
  modules = source->modules;
  gatherInfo = source->gather_info;
  return KeepsLast<Source::Packet::OnMineGatherNotify>::UpdateBy(source);
}

bool AddMine::UpdateBy(const std::shared_ptr<Source::Packet::OnAddMine>& source) {
  if (!source) return false;
  MineModuleData = source->MineModuleData;
  return KeepsLast<Source::Packet::OnAddMine>::UpdateBy(source);
}

bool DestroyMine::UpdateBy(const std::shared_ptr<Source::Packet::OnDestroyMine>& source) {
  if (!source) return false;
  MineModuleData = source->MineModuleData;
  return KeepsLast<Source::Packet::OnDestroyMine>::UpdateBy(source);
}

// Reads the preference once. The list is created before the key is looked up, so with nothing
// stored an empty list is kept and later calls return at the first line.
const std::vector<Source::Packet::NuclearFavorite>& NuclearFavorites::Favorites() {
  if (_favorites) return *_favorites;
  _favorites.emplace();
  if (!Engine::PlayerPrefs::HasKey(playerPrefsKey)) return *_favorites;
  std::vector<Source::Packet::NuclearFavorite> stored;
  // A failed parse may have filled part of the list, so it is emptied.
  if (!X::XJsonParser::ToObject(stored, Engine::PlayerPrefs::GetString(playerPrefsKey))) stored.clear();
  // A convergence dropped from the table drops out of the list (and of the
  // preference at the next save).
  for (const auto& favorite : stored) {
    if (Table::Manager::skill_buffsp_list.GetItem(favorite.ConvergenceKey)) _favorites->push_back(favorite);
  }
  return *_favorites;
}

bool NuclearFavorites::IsFavorites(int32_t convergenceKey) {
  const auto& favorites = Favorites();
  return std::any_of(favorites.begin(), favorites.end(),
                     [convergenceKey](const auto& favorite) { return favorite.ConvergenceKey == convergenceKey; });
}

bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::AddNuclearFavorite>& source) {
  // Loads the list first; the push below goes straight to _favorites, which has no value before
  // that.
  Favorites();
  for (int32_t key : source->add_convergence_keys) {
    // Also sees keys added earlier in this loop, so a request with the same key twice adds it
    // once.
    if (IsFavorites(key)) continue;
    Source::Packet::NuclearFavorite favorite;
    favorite.ConvergenceKey = key;
    _favorites->push_back(favorite);
  }
  SaveFavorites();
  return true;
}

// Keys that are not in the list are ignored. The list has to be loaded before the search, and it
// is saved even when nothing was removed.
bool NuclearFavorites::UpdateBy(const std::shared_ptr<Source::Packet::RemoveNuclearFavorite>& source) {
  Favorites();
  for (int32_t key : source->remove_convergence_keys) {
    auto found = std::find_if(_favorites->begin(), _favorites->end(),
                              [key](const auto& favorite) { return favorite.ConvergenceKey == key; });
    if (found != _favorites->end()) _favorites->erase(found);
  }
  SaveFavorites();
  return true;
}

// Writes the whole list, not the change. Save comes after SetString so that the new text is part
// of what is stored.
void NuclearFavorites::SaveFavorites() {
  Engine::PlayerPrefs::SetString(playerPrefsKey, X::XJsonParser::ToJson(Favorites()));
  Engine::PlayerPrefs::Save();
}

}  // namespace Zov::Data::Target
