/*
 * Answers questions about one captain by joining its record to the static tables: star, level cap,
 * stats, recruiting and training checks, ability bonuses and a score for choosing who departs.
 * SetData puts the record, the owned flag and the parsed equipment slots in place, and the other
 * methods start from these three. Table rows are looked up again at each call, and a missing row
 * turns into a default such as 0, star 1 or an empty text. Bonuses come from four sources (skills,
 * equipment, equipment sets, position), each with a private summing method that the public getters
 * wrap with the ownership test. Equipment is kept as item ids, so those parts also depend on the
 * held HeroInventory at the time of the call.
 */
#include "data/state/commander/hero.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target::DataHero {

namespace P = Source::Packet;

namespace {

// A piece requirement that any lower held count fails, so `held >= need` needs no separate flag
// for "cannot be raised".
constexpr int32_t kNever = std::numeric_limits<int32_t>::max();
// Skills of this TYPE give no ability bonus here: SkillPart and GetDepartPoint pass over them, and
// TriggerSkillINF counts them instead.
constexpr int32_t kTriggerSkill = 1;
constexpr int32_t kOpenConditionText = 106058;

// Accepts a text only when all of it is one number: "1601" gives 1601, while "1601x" stops before
// the end and is refused. In that second case `value` has already been written, so callers must
// test the result before they use it.
bool ParseInt32(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Whether the ability_base row names the asked ability; the broad match also
// takes a row for every target.
bool Matches(int32_t abilityBaseKey, Ability::Key key, Ability::Type type, Ability::Target target, bool exact) {
  // A key without a row matches nothing. With `exact`, a row for `all` answers only a question
  // asked for `all`; without it, the same row also answers a question for any single target.
  const Table::ability_baseTableItem* row = Table::Manager::ability_base.GetItem(abilityBaseKey);
  if (!row || row->AbilityKey() != key || row->AbilityType() != type) return false;
  const Ability::Target rowTarget = row->AbilityTarget();
  return rowTarget == target || (!exact && rowTarget == Ability::Target::all);
}

// Turns a mounted item id into the item in the held store; null when no store is held or the store
// does not know the id. The item belongs to the store, so callers read it at once and do not keep
// the pointer.
const P::EquipItem* EquipItemOf(const std::string& id) {
  const auto store = HeldHeroInventory();
  return store ? store->GetEquipItem(id) : nullptr;
}

// Level 1 gives plain VALUE and each further level adds FACTOR: VALUE 5 and FACTOR 2 at level 4
// give 5 + 2 * 3 = 11.
float SkillValue(const Table::skill_heroTableItem& skill, int32_t level) {
  return skill.VALUE + skill.FACTOR * static_cast<float>(level - 1);
}

}  // namespace

// A captain built straight from a record counts as owned; placeholders go through SetData with
// `isAccquired` false.
Hero::Hero(std::shared_ptr<P::hero> record) { SetData(std::move(record), true); }

// Makes up a record from a hero_base row, so that a captain without a server record can use the
// same lookups as an owned one. The record has no skills or equipment filled in here.
Hero& Hero::SetData(const std::string& heroListKey, int32_t heroStar, int32_t heroLevel, bool isAccquired) {
  const Table::hero_baseTableItem* base = Table::Manager::hero_base.GetItemByListKeyAndStar(heroListKey, heroStar);
  auto record = std::make_shared<P::hero>();
  record->hero_id = base ? base->KEY : std::string();
  record->level = heroLevel;
  record->hero_name = base ? base->LIST_KEY : std::string();
  return SetData(std::move(record), isAccquired);
}

Hero& Hero::SetData(std::shared_ptr<P::hero> hero, bool isAccquired) {
  _record = std::move(hero);
  _isAccquired = isAccquired;
  // The slots of the former record must go first, or a rebound captain would keep pieces that the
  // new record does not mount.
  _equips.clear();
  if (_record) {
    for (const auto& [slot, id] : _record->equips) {
      int32_t code = 0;
      // A slot whose text is not a number is dropped. Texts of equal number, such as "1601" and
      // "01601", share one entry, and the one read last stays.
      if (ParseInt32(slot, code)) _equips[code] = id;
    }
  }
  return *this;
}

const Table::hero_baseTableItem* Hero::BaseItem() const {
  return _record ? Table::Manager::hero_base.GetItem(_record->hero_id) : nullptr;
}

// Takes two steps: the record's hero_id finds the hero_base row, which stands for one star of a
// captain, and its LIST_KEY finds the hero_list row shared by all stars.
const Table::hero_listTableItem* Hero::ListItem() const {
  const auto* base = BaseItem();
  return base ? Table::Manager::hero_list.GetItem(base->LIST_KEY) : nullptr;
}

// Stats are keyed by captain and level; the star is applied later, when the stat getters read the
// row.
const Table::hero_statusTableItem* Hero::StatusItem() const {
  const auto* base = BaseItem();
  if (!base || base->LIST_KEY.empty()) return nullptr;
  return Table::Manager::hero_status.GetItemByListKeyAndLevel(base->LIST_KEY, Level());
}

const Table::hero_expTableItem* Hero::ExpItem() const {
  return _record ? Table::Manager::hero_exp.GetItem(_record->level) : nullptr;
}

// An unknown row counts as star 1, not 0, so the level cap and stat columns are still asked for a
// real star.
int32_t Hero::Star() const {
  const auto* row = BaseItem();
  return row ? row->STAR : 1;
}

int32_t Hero::Grade() const {
  const auto* row = ListItem();
  return row ? row->GRADE : 1;
}

int32_t Hero::MaxExp() const {
  const auto* row = ExpItem();
  return row ? row->GetExp(Grade()) : 0;
}

int32_t Hero::MaxExpStack() const {
  const auto* row = ExpItem();
  return row ? row->GetExpStack(Grade()) : 0;
}

// The lifetime count and the table's level figures are summed in 64 bits: a
// count near the top of its range must not wrap before the stack is taken off.
int32_t Hero::CurExp() const {
  // MaxExpStack - MaxExp is the lifetime count at which the present level began. With a lifetime
  // of 1250, MaxExp 300 and MaxExpStack 1500, the level began at 1200 and the answer is 50.
  const int64_t lifetime = _record ? _record->exp : 0;
  return Number::ClampTo<int32_t>(lifetime + MaxExp() - MaxExpStack());
}

// The cap belongs to the present star, so raising the star can make the same level count as not
// yet full.
bool Hero::IsMaxLevel() const { return Level() >= GetHeroMaxLevel(Star()); }

bool Hero::IsMaxStar() const { return Star() == MaxStar(); }

int32_t Hero::INF() const {
  const auto* row = ExpItem();
  return row ? row->GetINF(Grade()) : 0;
}

bool Hero::IsDeparted() const {
  return _record && (_record->flags & static_cast<int32_t>(P::hero::HeroFlags::depart)) != 0;
}

// The player's own name for the captain wins over the localized table name; the text is empty when
// neither can be found.
std::string Hero::NickOrDefaultName() const {
  if (_record && !_record->custom_name.empty()) return _record->custom_name;
  const auto* row = ListItem();
  return row ? Extension::ToLocalize(row->NAME_) : std::string();
}

bool Hero::IsOpen() const {
  // Held in a local so that the history stays alive while the call below uses its raw pointer.
  const auto history = HeldSectorAchievementHistory();
  return SectorAchievementDataExtension::IsOpenContents(ListItem(), history.get());
}

std::string Hero::OpenConditionDescription() const {
  const auto* row = ListItem();
  // ARCHIVE 0 means that no mission is tied to the captain, so there is no condition to describe.
  // When the mission or its name is missing, the sentence is still built, with an empty name in
  // it.
  if (!row || row->ARCHIVE == 0) return std::string();
  const auto* mission = Table::Manager::mission_sector_achievement.GetItem(row->ARCHIVE);
  const std::string name = mission && mission->NAME_ != 0 ? Extension::ToLocalize(mission->NAME_) : std::string();
  return Text::Format(Extension::ToLocalize(kOpenConditionText), name);
}

int32_t Hero::MaxStar() { return Table::Manager::game_config.GetInt("HERO_STAR_LEVEL_MAX"); }

int32_t Hero::GetHeroMaxLevel(int32_t star) {
  // The held list answers first, as it keeps its star-to-row map once built. The code below serves
  // when no list is held: star 3 reads HERO_LEVEL_MAX_STAR_3 and takes that hero_exp row's LEVEL,
  // and a star outside 1..MaxStar gives 0.
  if (const auto list = HeldHeroList()) return list->GetHeroMaxLevel(star);
  if (star < 1 || star > MaxStar()) return 0;
  const auto* row = Table::Manager::hero_exp.GetItem(
      Table::Manager::game_config.GetInt("HERO_LEVEL_MAX_STAR_" + std::to_string(star)));
  return row ? row->LEVEL : 0;
}

int32_t Hero::NeedItem() const {
  const auto* row = BaseItem();
  return row ? row->NEED_ITEM : 0;
}

int32_t Hero::NeedItemCountForUpgrade() const {
  const auto* row = BaseItem();
  // A captain bound to an unknown base row can be neither recruited nor raised.
  if (!row) return kNever;
  // Recruiting is priced by the captain's own row, raising a star by the row of the star to be
  // reached. An owned captain at star 3 therefore reads NEED_NUM of star 4, and one at the top
  // star gets kNever.
  if (!_isAccquired) return row->NEED_NUM;
  const int32_t next = Star() + 1;
  if (MaxStar() < next) return kNever;
  const auto* nextRow = Table::Manager::hero_base.GetItemByListKeyAndStar(row->LIST_KEY, next);
  return nextRow ? nextRow->NEED_NUM : kNever;
}

bool Hero::IsUpgradable() const { return IsUpgradable(InventoryItemCount(NeedItem())); }

// Takes the held count from the caller, so the rule can be tested without asking the inventory.
bool Hero::IsUpgradable(int32_t heldPieces) const {
  const bool pieces = heldPieces >= NeedItemCountForUpgrade();
  // Recruiting an open captain asks for the pieces alone. Raising the star of an owned one also
  // asks for the level cap of its present star.
  if (!_isAccquired && IsOpen()) return pieces;
  return IsMaxLevel() && pieces;
}

bool Hero::HasSkill(const std::string& skillKey) const {
  if (skillKey.empty() || !_record) return false;
  return _record->skills.count(skillKey) != 0;
}

// 0 stands for a skill the captain lacks. A skill stored at level 0 reads the same here, although
// HasSkill reports it as present.
int32_t Hero::GetSkillLevel(const std::string& skillKey) const {
  if (skillKey.empty() || !_record) return 0;
  const auto found = _record->skills.find(skillKey);
  return found == _record->skills.end() ? 0 : found->second;
}

namespace {

// The training test both skill questions share, for a skill at `level`.
bool CanTrain(const std::string& skillKey, int32_t level) {
  // The cost is read from the column of the present level, not the next: a skill at level 3 whose
  // third column says 20 can be trained with 20 or more of its NEED_ITEM, as long as MAX_LEVEL is
  // above 3.
  const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
  if (!skill || level >= skill->MAX_LEVEL) return false;
  const auto* needRow = Table::Manager::skill_hero_skill_need_num.GetItem(skillKey);
  if (!needRow) return false;
  // Levels without a need column (0, or above 10) need nothing and so cannot be trained.
  const int32_t need = level >= 1 && level <= 10 ? needRow->GetNeedNum(level) : 0;
  if (need == 0) return false;
  return InventoryItemCount(skill->NEED_ITEM) >= need;
}

}  // namespace

bool Hero::IsUpgradableSkill(const std::string& skillKey) const {
  const int32_t level = GetSkillLevel(skillKey);
  if (level <= 0) return false;
  return CanTrain(skillKey, level);
}

bool Hero::IsUpgradableAnySkill() const {
  if (!_record) return false;
  for (const auto& [key, level] : _record->skills) {
    // One trainable skill settles the answer. Each skill is tested against the full inventory on
    // its own, so a true result does not mean that all of them could be paid for together.
    if (CanTrain(key, level)) return true;
  }
  return false;
}

// A slot can be present with an empty id; that counts as nothing mounted.
bool Hero::HasEquipItem(int32_t slotCode) const {
  const auto found = _equips.find(slotCode);
  return found != _equips.end() && !found->second.empty();
}

std::string Hero::GetEquipItem(int32_t slotCode) const {
  const auto found = _equips.find(slotCode);
  return found == _equips.end() ? std::string() : found->second;
}

int32_t Hero::GetEquipSlotOpenLevel(int32_t slotCode) {
  if (slotCode < static_cast<int32_t>(CodeType::CaptainWeapon) ||
      slotCode > static_cast<int32_t>(CodeType::CaptainAccessory)) {
    return 0;
  }
  // The config key carries the slot code less 1600, so code 1601 would read
  // HERO_EQUIP_SLOT_1_OPEN_LEVEL.
  return Table::Manager::game_config.GetInt("HERO_EQUIP_SLOT_" + std::to_string(slotCode - 1600) + "_OPEN_LEVEL");
}

bool Hero::IsUnlcokEquipSlot(int32_t slotCode) const { return Level() >= GetEquipSlotOpenLevel(slotCode); }

// Writes a float getter and an `Int` getter for one stat. The stat name is pasted into Get and
// GetInt, so hero_status rows need both methods for each name listed below. Without a status row
// both answer 0.
#define ZOV_HERO_STAT(Name)                                       \
  float Hero::Name() const {                                      \
    const auto* row = StatusItem();                               \
    return row ? row->Get##Name(Star()) : 0.0f;                   \
  }                                                               \
  int32_t Hero::Name##Int() const {                               \
    const auto* row = StatusItem();                               \
    return row ? row->GetInt##Name(Star()) : 0;                   \
  }
ZOV_HERO_STAT(CMD)
ZOV_HERO_STAT(CHA)
ZOV_HERO_STAT(DEV)
ZOV_HERO_STAT(ATK)
ZOV_HERO_STAT(DEF)
ZOV_HERO_STAT(SPD)
#undef ZOV_HERO_STAT

float Hero::TriggerSkillINF() const {
  if (!_record) return 0.0f;
  float sum = 0.0f;
  for (const auto& [key, level] : _record->skills) {
    const auto* skill = Table::Manager::skill_hero.GetItem(key);
    if (skill && skill->TYPE == kTriggerSkill) {
      // The amount depends on the skill's level and not on which skill it is: trigger skills at
      // levels 2 and 5 add TEAM_INF_TRIGGER_SKILL_2 and TEAM_INF_TRIGGER_SKILL_5.
      sum += Table::Manager::game_config.GetFloat("TEAM_INF_TRIGGER_SKILL_" + std::to_string(level));
    }
  }
  return sum;
}

// Sums the matching skills without asking whether the captain is owned; the public getters do
// that. `exact` is handed on to Matches, and `skillTypeZeroOnly` narrows the skills from "not a
// trigger skill" to TYPE 0.
float Hero::SkillPart(Ability::Key key, Ability::Type type, Ability::Target target, bool exact,
                      bool skillTypeZeroOnly) const {
  if (!_record) return 0.0f;
  float sum = 0.0f;
  for (const auto& [skillKey, level] : _record->skills) {
    const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
    if (!skill || skill->TYPE == kTriggerSkill) continue;
    if (skillTypeZeroOnly && skill->TYPE != 0) continue;
    if (Matches(skill->ABILITY_KEY, key, type, target, exact)) sum += SkillValue(*skill, level);
  }
  return sum;
}

float Hero::EquipPart(Ability::Key key, Ability::Type type, Ability::Target target, bool exact) const {
  float sum = 0.0f;
  for (const auto& [slot, id] : _equips) {
    if (id.empty()) continue;
    const P::EquipItem* item = EquipItemOf(id);
    if (!item) continue;
    // One item can have several skill_equip rows, and each matching row adds its value for the
    // item's grade.
    for (const auto* row : Table::Manager::skill_equip.GetSkillEquip(item->item_key)) {
      if (Matches(row->ABILITY_KEY, key, type, target, exact)) sum += row->GetAbilityValue(item->grade);
    }
  }
  return sum;
}

// Counts the mounted pieces of each set, in the order the sets are first met: pieces of sets 7, 9
// and 7 give (7, 2) and (9, 1). Bare slots, unknown items and pieces with SET_KEY 0 are left out.
std::vector<std::pair<int32_t, int32_t>> Hero::SetGroups() const {
  std::vector<std::pair<int32_t, int32_t>> groups;  // set key, pieces
  for (const auto& [slot, id] : _equips) {
    if (id.empty()) continue;
    const P::EquipItem* item = EquipItemOf(id);
    if (!item || item->item_key == 0) continue;
    const auto* info = Table::Manager::item_captain_equip_info.GetItem(item->item_key);
    if (!info || info->SET_KEY == 0) continue;
    auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == info->SET_KEY; });
    if (found == groups.end()) {
      groups.emplace_back(info->SET_KEY, 1);
    } else {
      ++found->second;
    }
  }
  return groups;
}

float Hero::EquipSetPart(Ability::Key key, Ability::Type type, Ability::Target target, bool exact) const {
  int64_t sum = 0;
  for (const auto& [setKey, pieces] : SetGroups()) {
    const auto* set = Table::Manager::item_captain_equip_set.GetItem(setKey);
    if (!set) continue;
    for (const auto& option : set->Options()) {
      // Reached options add up; a higher one does not replace a lower one. If both match, 10 for
      // two pieces and 25 for four give 10 with three pieces mounted and 35 with four.
      if (pieces >= option.PieceCount && Matches(option.AbilityKey, key, type, target, exact)) {
        sum += option.AbilityValue;
      }
    }
  }
  return static_cast<float>(sum);
}

// The position leads to a job row, whose GROUP selects the skill_job rows to sum. VALUE is added
// as it stands, without regard to level or star. Position 0 and GROUP 0 both mean no bonus.
float Hero::PositionPart(Ability::Key key, Ability::Type type, Ability::Target target, bool exact) const {
  if (Position() == 0) return 0.0f;
  const auto* job = Table::Manager::skill_job_list.GetItem(Position());
  if (!job || job->GROUP == 0) return 0.0f;
  float sum = 0.0f;
  for (const auto* row : Table::Manager::skill_job.GetSkillJobList(job->GROUP)) {
    if (Matches(row->ABILITY_KEY, key, type, target, exact)) sum += row->VALUE;
  }
  return sum;
}

// This getter and the ones below hold the ownership test, so a placeholder adds nothing to a sum.
// They use the broad match, which also takes rows for `all`.
float Hero::GetSkillAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? SkillPart(k, t, g, false, false) : 0.0f;
}
float Hero::GetEquipAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? EquipPart(k, t, g, false) : 0.0f;
}
float Hero::GetEquipSetAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? EquipSetPart(k, t, g, false) : 0.0f;
}
float Hero::GetPositionAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? PositionPart(k, t, g, false) : 0.0f;
}
float Hero::GetTotalAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  if (!_isAccquired) return 0.0f;
  return SkillPart(k, t, g, false, false) + EquipPart(k, t, g, false) + EquipSetPart(k, t, g, false) +
         PositionPart(k, t, g, false);
}
// The JustTarget getters differ from those above only in the exact match: a bonus for `all` is
// left out unless `all` itself is asked for.
float Hero::GetSkillAbilityValueJustTarget(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? SkillPart(k, t, g, true, false) : 0.0f;
}
float Hero::GetEquipAbilityValueJustTarget(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? EquipPart(k, t, g, true) : 0.0f;
}
float Hero::GetEquipSetAbilityValueJustTarget(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? EquipSetPart(k, t, g, true) : 0.0f;
}
float Hero::GetPositionAbilityValueJustTarget(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return _isAccquired ? PositionPart(k, t, g, true) : 0.0f;
}
float Hero::GetTotalAbilityValueJustTarget(Ability::Key k, Ability::Type t, Ability::Target g) const {
  if (!_isAccquired) return 0.0f;
  return SkillPart(k, t, g, true, false) + EquipPart(k, t, g, true) + EquipSetPart(k, t, g, true) +
         PositionPart(k, t, g, true);
}

// The HasMatching methods ask whether a fitting row exists, not what it is worth, so a row of
// value 0 still counts. They match exactly and do not test ownership, which is left to the caller.
// This one looks at TYPE 0 skills alone.
bool Hero::HasMatchingSkill(Ability::Key key, Ability::Type type, Ability::Target target) const {
  if (!_record) return false;
  for (const auto& [skillKey, level] : _record->skills) {
    const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
    if (skill && skill->TYPE == 0 && Matches(skill->ABILITY_KEY, key, type, target, true)) return true;
  }
  return false;
}

bool Hero::HasMatchingEquip(Ability::Key key, Ability::Type type, Ability::Target target) const {
  for (const auto& [slot, id] : _equips) {
    if (id.empty()) continue;
    const P::EquipItem* item = EquipItemOf(id);
    if (!item) continue;
    for (const auto* row : Table::Manager::skill_equip.GetSkillEquip(item->item_key)) {
      if (Matches(row->ABILITY_KEY, key, type, target, true)) return true;
    }
  }
  return false;
}

bool Hero::HasMatchingEquipSet(Ability::Key key, Ability::Type type, Ability::Target target) const {
  for (const auto& [setKey, pieces] : SetGroups()) {
    const auto* set = Table::Manager::item_captain_equip_set.GetItem(setKey);
    if (!set) continue;
    for (const auto& option : set->Options()) {
      // The piece count matters here too: a set whose fitting option needs four pieces does not
      // match while three are mounted.
      if (pieces >= option.PieceCount && Matches(option.AbilityKey, key, type, target, true)) return true;
    }
  }
  return false;
}

bool Hero::HasMatchingPosition(Ability::Key key, Ability::Type type, Ability::Target target) const {
  if (Position() == 0) return false;
  const auto* job = Table::Manager::skill_job_list.GetItem(Position());
  if (!job || job->GROUP == 0) return false;
  for (const auto* row : Table::Manager::skill_job.GetSkillJobList(job->GROUP)) {
    if (Matches(row->ABILITY_KEY, key, type, target, true)) return true;
  }
  return false;
}

std::vector<std::pair<const Table::item_captain_equip_setTableItem*, int32_t>> Hero::GetSetInfos() const {
  std::vector<std::pair<const Table::item_captain_equip_setTableItem*, int32_t>> active;
  for (const auto& [setKey, pieces] : SetGroups()) {
    const auto* set = Table::Manager::item_captain_equip_set.GetItem(setKey);
    if (!set) continue;
    const auto& options = set->Options();
    // A set is listed once any of its options is reached. `pieces` is copied under its own name
    // because C++17 does not let a lambda capture a structured binding directly.
    const bool any = std::any_of(options.begin(), options.end(),
                                 [pieces = pieces](const auto& o) { return o.IsReachedBy(pieces); });
    if (any) active.emplace_back(set, pieces);
  }
  // Sets with more pieces come first, then those with the higher SORT. The stable sort leaves full
  // ties in the order SetGroups met them.
  std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return a.first->SORT > b.first->SORT;
  });
  return active;
}

float Hero::GetDepartPoint(const Table::team_autosetTableItem& row) const {
  const std::vector<std::pair<int32_t, float>> weights = row.AbilityPoints();
  // Finds the weight for an ability_base key; the first entry wins when a key is listed twice.
  // Keys are compared directly, without Matches, so an ability the row does not list adds nothing.
  auto weightOf = [&weights](int32_t abilityKey, float& weight) {
    for (const auto& [key, w] : weights) {
      if (key == abilityKey) {
        weight = w;
        return true;
      }
    }
    return false;
  };
  float points = 0.0f;
  if (_record) {
    for (const auto& [skillKey, level] : _record->skills) {
      const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
      if (!skill || skill->TYPE == kTriggerSkill) continue;
      float w = 0.0f;
      if (weightOf(skill->ABILITY_KEY, w)) points += w * SkillValue(*skill, level);
    }
  }
  for (const auto& [slot, id] : _equips) {
    if (id.empty()) continue;
    const P::EquipItem* item = EquipItemOf(id);
    if (!item) continue;
    for (const auto* equipRow : Table::Manager::skill_equip.GetSkillEquip(item->item_key)) {
      float w = 0.0f;
      if (weightOf(equipRow->ABILITY_KEY, w)) points += w * equipRow->GetAbilityValue(item->grade);
    }
  }
  // The score is the weighted stats plus the weighted skill and equipment values; set and position
  // bonuses are not part of it. ATK 100 with ATK_P 0.5, other stat weights 0, and a skill worth 11
  // with weight 2 give 50 + 22 = 72.
  return CMD() * row.CMD_P + ATK() * row.ATK_P + DEF() * row.DEF_P + SPD() * row.SPD_P + points;
}

}  // namespace Zov::Data::Target::DataHero
