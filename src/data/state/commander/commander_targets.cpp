/*
 * Applies server records to the commander's client-side state and answers questions from it:
 * profile, another player's profile, skill tree, equipment bonuses and action points. Each
 * UpdateBy overload copies or derives fields from one kind of record, while the getters look up
 * table rows by key on each call and treat a missing row as nothing. Skill records flow from the
 * skill list into its presets and from there into the tree lines, and the ability getters read
 * those lines back. Active skills and action points also depend on shared timer registries. Their
 * subscriptions are cleared before new ones are made, and action points settle elapsed time before
 * the rate is computed again.
 */
#include "data/state/commander/commander_targets.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <stdexcept>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/extension.h"
#include "data/records/record_context.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/state_seams.h"
#include "data/state/commander/common_targets.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/rx/disposable.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = CommanderDetail::P;

namespace {



}  // namespace

bool CommanderInformation::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  level = source->level;
  nickname = source->nickname;
  exp = source->exp;
  expStack = exp;
  // EXP_STACK is read from the row one level down, so it covers the levels already finished. With
  // level 5, exp 120 and a level 4 row holding 1000, expStack is 1120. Level 1 has no finished
  // level, and a missing row leaves expStack equal to exp.
  if (level > 1) {
    if (const auto* row = Table::Manager::commander_exp.GetItem(level - 1)) expStack += row->EXP_STACK;
  }
  character = source->character;
  nation = source->nation;
  textProfile = source->slogan;
  PurchasedCharacters.assign(source->owned_character.begin(), source->owned_character.end());
  ReportTriggerLevel("Commander", level);
  return true;
}

// ---- CommanderInfromationOther ----

bool CommanderInfromationOther::IsBlocked() const {
  // Worked out on each call, because the viewed account and the block list arrive in different
  // records, in either order. The scan is linear over the ids.
  return std::find(_blockList.begin(), _blockList.end(), AccoundId) != _blockList.end();
}

bool CommanderInfromationOther::UpdateBy(const std::shared_ptr<P::CommanderOther>& source) {
  AccoundId = source->account_id;
  // Emptied first because the loop below only adds slots, so pieces of the previously viewed
  // player would otherwise stay in slots this player leaves empty.
  Equipments.clear();
  // A record without its commander part describes a player with nothing
  // known: every field falls back to its default rather than keeping what
  // the previous player showed.
  static const P::CommanderOther::Information kNothingKnown;
  const P::CommanderOther::Information* c = source->commander ? source->commander.get() : &kNothingKnown;
  Nickname = c->nickname;
  Level = c->level;
  Experience = c->exp;
  Nation = c->nation;
  TextProfile = c->slogan;
  Character = c->character;
  GuildId = c->guild_id;
  // The casts go through unsigned types to keep just the low 32 bits of the id. An id of
  // 4294967297 (2 to the 32nd, plus 1) becomes 1.
  SeverId = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(c->server_id)));
  AttackPower = c->force_value;
  DestroyedShipCount = c->destroyed_ship_count;
  GuildShortName = c->guild_short_name;
  ProfileImage = c->profile_image;
  // A record without battle figures takes a default-made set, so the counters don't keep the
  // previous player's numbers.
  const P::BattleInformation battle = c->battle_info ? *c->battle_info : P::BattleInformation();
  Win = battle.win;
  Lose = battle.lose;
  AttackSuccess = battle.attack_success;
  AttackFail = battle.attack_fail;
  Scout = battle.scout;
  DefenceSuccess = battle.defence_success;
  DestroyShipCount = battle.destroy_ship_count;
  ShipsDestroyed = battle.ships_destroyed;
  ShipsRepaired = battle.ships_repaired;
  for (const auto& [slot, id] : c->equipment) {
    // The equipment map gives an id per slot, and item key and grade sit in a second map under
    // that id. A slot is listed only when both maps know the id.
    const auto detail = c->equipment_detail.find(id);
    if (detail == c->equipment_detail.end()) continue;
    P::EquipItem item;
    item.item_key = detail->second.item_key;
    item.grade = detail->second.grade;
    Equipments[slot] = item;
  }
  EquipmentView = c->equipment_view == 1;
  NuclearConvergence = c->convergence;
  BatteryKey = c->battery;
  return true;
}

// Takes just the block list out of the player's own record. The viewed profile stays as it is, and
// IsBlocked answers by the new list from the next call.
bool CommanderInfromationOther::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  _blockList = source->block_user_list;
  return true;
}

bool CommanderInfromationOther::UpdateBy(const std::shared_ptr<P::CommanderUpdateBlockList>& source) {
  _blockList = source->block_list;
  return true;
}

bool CommanderBattleInformation::UpdateBy(const std::shared_ptr<P::BattleInformation>& source) {
  Win = source->win;
  Lose = source->lose;
  AttackSuccess = source->attack_success;
  AttackFail = source->attack_fail;
  DefenceSuccess = source->defence_success;
  Scout = source->scout;
  DestroyShipCount = source->destroy_ship_count;
  ShipsDestroyed = source->ships_destroyed;
  ShipsRepaired = source->ships_repaired;
  // The base class does its own handling of the record after the fields are set, and its answer is
  // the one returned.
  return KeepsLast<P::BattleInformation>::UpdateBy(source);
}

// ---- CommanderSkill ----

namespace {

// Lookup by key for both the tree lines and the active skills below. The result can be null, so
// each caller checks it before reading a field, and it is used at once rather than stored.
const Table::skill_commanderTableItem* Row(int32_t key) { return Table::Manager::skill_commander.GetItem(key); }

}  // namespace

// Front and back of the key list are taken as lowest and highest grade, so the keys must come in
// ascending grade. A new line points at its first row in state Lock, and an empty list leaves the
// current key at 0.
CommanderSkill::CommanderSkill(std::vector<int32_t> rowKeys) : _rowKeys(std::move(rowKeys)) {
  if (!_rowKeys.empty()) _current = _rowKeys.front();
}

const Table::skill_commanderTableItem* CommanderSkill::FirstSkillItems() const {
  return _rowKeys.empty() ? nullptr : Row(_rowKeys.front());
}

const Table::skill_commanderTableItem* CommanderSkill::LastSkillItems() const {
  return _rowKeys.empty() ? nullptr : Row(_rowKeys.back());
}

std::vector<const Table::skill_commanderTableItem*> CommanderSkill::PreviousSkillItems() const {
  std::vector<const Table::skill_commanderTableItem*> rows;
  if (const auto* first = FirstSkillItems()) {
    // Prerequisites are read from the first row alone, since they decide whether the line can be
    // started. Keys without a row are dropped here, whereas SetData below counts them as unmet.
    for (int32_t key : first->PreviousSkillSkeys()) {
      if (const auto* row = Row(key)) rows.push_back(row);
    }
  }
  return rows;
}

const Table::skill_commanderTableItem* CommanderSkill::SkillItem() const { return Row(_current); }

const Table::ability_baseTableItem* CommanderSkill::AbilityBaseItem() const {
  const auto* row = SkillItem();
  return row ? Table::Manager::ability_base.GetItem(row->ABILITY_KEY) : nullptr;
}

int32_t CommanderSkill::Group() const {
  const auto* row = FirstSkillItems();
  return row ? row->GROUP : 0;
}

int32_t CommanderSkill::MaxGrade() const {
  const auto* row = LastSkillItems();
  return row ? row->GRADE : 0;
}

bool CommanderSkill::IsMaxGrade() const {
  const auto* row = SkillItem();
  // The state has to be checked as well as the grade: an unlearned line already points at its
  // first row, so a line with a single grade would otherwise count as finished before it is
  // learned.
  return _state == CommanderSkillState::Learn && row && row->GRADE == MaxGrade();
}

// For a learned line this is the current grade plus one, with no comparison to MaxGrade: grade 3
// gives 4 even when 3 is the last. For an unlearned line it is the first row's grade, the one that
// would be learned first.
int32_t CommanderSkill::NextGrade() const {
  if (_state == CommanderSkillState::Learn) {
    const auto* row = SkillItem();
    return row ? row->GRADE + 1 : 0;
  }
  const auto* first = FirstSkillItems();
  return first ? first->GRADE : 0;
}

CommanderSkill& CommanderSkill::Set(const Table::skill_commanderTableItem* row) {
  // Keeps the key and not the row pointer. State is set separately, so a caller changing the row
  // must also call SetState to keep the two in step.
  _current = row ? row->KEY : 0;
  return *this;
}

CommanderSkill& CommanderSkill::SetState(CommanderSkillState state) {
  _state = state;
  return *this;
}

// ---- CommanderSkillPreset ----

const std::vector<std::shared_ptr<CommanderSkill>>& CommanderSkillPreset::Lines() const {
  if (!_skillsBuilt) {
    _skillsBuilt = true;
    // The ordered map yields the lines in ascending GROUP, and the sort by GRADE meets the order
    // the CommanderSkill constructor relies on.
    std::map<int32_t, std::vector<const Table::skill_commanderTableItem*>> groups;
    for (const auto& entry : Table::Manager::skill_commander.dicData) groups[entry.value->GROUP].push_back(entry.value);
    for (auto& [group, rows] : groups) {
      std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->GRADE < b->GRADE; });
      std::vector<int32_t> keys;
      for (const auto* row : rows) keys.push_back(row->KEY);
      _skills.push_back(std::make_shared<CommanderSkill>(std::move(keys)));
    }
  }
  return _skills;
}

std::vector<std::shared_ptr<CommanderSkill>>& CommanderSkillPreset::CommanderSkills() {
  Lines();
  return _skills;
}

// Recomputes the whole preset from the given keys: points left, points per category, then row and
// state of each line. Nothing is carried over from the earlier call, so an empty key list resets
// the lines to unlearned.
void CommanderSkillPreset::SetData(const std::vector<int32_t>& newSkillKeys, int32_t usedSkillPoint,
                                   int32_t totalSkillPoint) {
  skills = newSkillKeys;
  used_sp = usedSkillPoint;
  // The table's total and the server's spent points, and below the table's
  // grades, are taken in 64 bits and held to the 32-bit counts.
  RemainSkillPoint = Number::ClampTo<int32_t>(int64_t{totalSkillPoint} - usedSkillPoint);
  // The highest learned grade of each line.
  std::map<int32_t, const Table::skill_commanderTableItem*> learned;
  for (int32_t key : newSkillKeys) {
    const auto* row = Row(key);
    if (!row) continue;
    auto& best = learned[row->GROUP];
    // The server may list several grades of one line in any order, and the highest wins. Keys for
    // grades 1, 3 and 2 of a group leave grade 3. A key without a row is ignored.
    if (!best || row->GRADE > best->GRADE) best = row;
  }
  // Each learned grade counts as one point, so lines at grades 3 and 2 in a category give 5. Only
  // categories already present in the map are counted, and GetUsedSkillPointByCategory answers 0
  // for others.
  for (auto& [category, used] : _usedByCategory) {
    int64_t sum = 0;
    for (const auto& [group, row] : learned) {
      if (row->CATEGORY == category) sum += row->GRADE;
    }
    used = Number::ClampTo<int32_t>(sum);
  }
  // The complete learned map must exist before this loop, because a line's prerequisites may lie
  // in groups that come later in the order.
  for (const auto& line : Lines()) {
    const auto found = learned.find(line->Group());
    if (found != learned.end()) {
      line->Set(found->second).SetState(CommanderSkillState::Learn);
      continue;
    }
    const auto* first = line->FirstSkillItems();
    line->Set(first);
    // Every prerequisite key counts; one whose row is missing can never be met.
    static const std::vector<int32_t> kNone;
    const auto& needs = first ? first->PreviousSkillSkeys() : kNone;
    bool unlocked = needs.empty();
    if (!unlocked) {
      size_t met = 0;
      for (int32_t key : needs) {
        const auto* need = Row(key);
        if (!need) continue;
        const auto have = learned.find(need->GROUP);
        // A higher learned grade also meets a prerequisite: if grade 2 is asked for and grade 4 is
        // learned, it counts.
        if (have != learned.end() && have->second->GRADE >= need->GRADE) ++met;
      }
      // A non-zero PREV_CONDITION demands all prerequisites, zero demands just one. With two keys
      // and one of them met, the line stays Lock in the first case and becomes Unlock in the
      // second.
      unlocked = first->PREV_CONDITION != 0 ? met == needs.size() : met > 0;
    }
    line->SetState(unlocked ? CommanderSkillState::Unlock : CommanderSkillState::Lock);
  }
}

bool CommanderSkillPreset::IsLearnActiveSkill() const {
  for (const auto& line : Lines()) {
    const auto* row = line->SkillItem();
    if (row && row->ACTIVE == 1 && line->SkillState() == CommanderSkillState::Learn) return true;
  }
  return false;
}

std::vector<std::shared_ptr<CommanderSkill>> CommanderSkillPreset::GetSkillsByCategory(int32_t category) const {
  std::vector<std::shared_ptr<CommanderSkill>> out;
  for (const auto& line : Lines()) {
    const auto* row = line->SkillItem();
    if (row && row->CATEGORY == category) out.push_back(line);
  }
  // The filter above admitted only lines with a row, which is what lets the comparison read
  // SkillItem without a null check.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->SkillItem()->GROUP < b->SkillItem()->GROUP; });
  return out;
}

std::vector<std::shared_ptr<CommanderSkill>> CommanderSkillPreset::GetLearnActiveSkills() const {
  std::vector<std::shared_ptr<CommanderSkill>> out;
  for (const auto& line : Lines()) {
    const auto* row = line->SkillItem();
    // Unlearned active lines are taken too. The sort puts learned ones in front, so a learned line
    // with key 30 comes before an unlearned one with key 10.
    if (row && row->ACTIVE == 1) out.push_back(line);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    const bool learnA = a->SkillState() == CommanderSkillState::Learn;
    const bool learnB = b->SkillState() == CommanderSkillState::Learn;
    if (learnA != learnB) return learnA;
    return a->SkillItem()->KEY < b->SkillItem()->KEY;
  });
  return out;
}

std::shared_ptr<CommanderSkill> CommanderSkillPreset::GetSkillByGroupId(int32_t groupId) const {
  for (const auto& line : Lines()) {
    const auto* row = line->SkillItem();
    if (row && row->GROUP == groupId) return line;
  }
  return nullptr;
}

int32_t CommanderSkillPreset::GetUsedSkillPointByCategory(int32_t category) const {
  const auto found = _usedByCategory.find(category);
  return found == _usedByCategory.end() ? 0 : found->second;
}

// ---- CommanderActiveSkill ----

namespace {
constexpr int32_t kCoolTimeTitle = 300365;
constexpr int32_t kCoolTimeMessage = 300390;
constexpr int kCoolTimeShortcut = 1000101;

// All three parts must be equal for a row to count, and a null row matches nothing, so callers can
// pass a lookup result straight in.
bool Matches(const Table::ability_baseTableItem* row, Ability::Key key, Ability::Type type, Ability::Target target) {
  return row && row->AbilityKey() == key && row->AbilityType() == type && row->AbilityTarget() == target;
}
}  // namespace

const Table::skill_commanderTableItem* CommanderActiveSkill::SkillCommanderItem() const { return Row(SkillKey); }

int32_t CommanderActiveSkill::Group() const {
  const auto* row = SkillCommanderItem();
  return row ? row->GROUP : 0;
}

int32_t CommanderActiveSkill::Type() const {
  const auto* row = SkillCommanderItem();
  return row ? row->TYPE : 0;
}

// Parses the key, then starts up to two countdowns under it, one for the effect and one for the
// cool-down. Each needs an end that lies after the start and has not passed yet.
CommanderActiveSkill& CommanderActiveSkill::SetData(const P::CommanderActiveSkillInformation& info) {
  // Reset first so that a failed parse leaves 0, the value RefreshActiveSkills uses to drop the
  // entry.
  SkillKey = 0;
  int32_t key = 0;
  const char* end = info.skill_key.data() + info.skill_key.size();
  const auto [ptr, ec] = std::from_chars(info.skill_key.data(), end, key);
  // The whole text must be a number. For "12a" from_chars succeeds and stops at the letter, and
  // only the comparison with the end rejects it.
  if (info.skill_key.empty() || ec != std::errc() || ptr != end) {
    Debug::LogErrorFormat("Zov.Data.Target.CommanderActiveSkill: parsing the skill key failed. skill_key {0}",
                          info.skill_key);
    return *this;
  }
  SkillKey = key;
  if (info.start_time <= 0) return *this;
  try {
    if (info.start_time < info.end_time && !IsPassedEpochSeconds(info.end_time)) {
      CommanderActiveSkillTimer::Instance()->AddOrSetWithSeconds(SkillKey, info.start_time, info.end_time);
    }
    if (info.start_time < info.reuse_possible_time && !IsPassedEpochSeconds(info.reuse_possible_time)) {
      const auto* row = SkillCommanderItem();
      std::string message = Extension::ToLocalize(kCoolTimeMessage);
      const std::string name = row ? Extension::ToLocalize(row->NAME_) : std::string();
      const std::string hole = "{@param/ability_name}";
      // The search resumes behind the inserted name, so a name that itself contains the
      // placeholder can't make the loop run forever.
      for (size_t at = message.find(hole); at != std::string::npos; at = message.find(hole, at + name.size())) {
        message.replace(at, hole.size(), name);
      }
      CommanderActiveSkillCoolTimer::Instance()->AddOrSetWithSeconds(
          SkillKey, info.start_time, info.reuse_possible_time, Extension::ToLocalize(kCoolTimeTitle), message,
          kCoolTimeShortcut);
    }
  } catch (const std::out_of_range&) {
    // The key stays set here, so the skill is still listed, with whichever countdown was started
    // before the exception.
    Debug::LogErrorFormat("Zov.Data.Target.CommanderActiveSkill: a time of skill {0} is not a date", SkillKey);
  }
  return *this;
}

bool CommanderActiveSkill::IsActivated() const { return CommanderActiveSkillTimer::Instance()->IsWorking(SkillKey); }
bool CommanderActiveSkill::IsCoolTime() const { return CommanderActiveSkillCoolTimer::Instance()->IsWorking(SkillKey); }

// ---- CommanderSkillList ----

const std::vector<std::string>& CommanderSkillList::SKILL_PRESET_KEYS() {
  static const std::vector<std::string> keys{"1", "2", "3"};
  return keys;
}

// Creates a preset for each fixed key up front, which is why the update code can index
// SkillPresets by these keys without checking for null.
CommanderSkillList::CommanderSkillList() : _timerSubscriptions(std::make_unique<Rx::CompositeDisposable>()) {
  for (const auto& key : SKILL_PRESET_KEYS()) {
    auto preset = std::make_shared<CommanderSkillPreset>();
    preset->Key = key;
    SkillPresets[key] = preset;
  }
}

CommanderSkillList::~CommanderSkillList() {
  // A replaced list hears nothing more of the timers it watched.
  _timerSubscriptions->Dispose();
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  const auto* row = Table::Manager::commander_exp.GetItem(source->level);
  // Must be set before the skill record is applied, because each preset works out its remaining
  // points from this total. A level without a row gives 0.
  SkillPoint = row ? row->SP_STACK : 0;
  if (source->skill) return UpdateBy(source->skill);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderSkillInfo>& source) {
  // Compared before the held record is replaced. The fact is reported for the first record and
  // afterwards only when the answer changes.
  if (!SkillInfoSource || SkillInfoSource->IsUsedSkillPoint() != source->IsUsedSkillPoint()) {
    ReportTriggerActivated("CommanderSkillPointUse", source->IsUsedSkillPoint());
  }
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // The record is shared, not copied, and the overloads for a single set and for the active skills
  // write into this same object later.
  SkillInfoSource = source;
  ActivatedSkillPresetKey = source->selected_skill_set;
  for (const auto& key : SKILL_PRESET_KEYS()) {
    const auto set = source->skill_set_list.find(key);
    if (set != source->skill_set_list.end()) {
      SkillPresets[key]->SetData(set->second.skills, set->second.used_sp, SkillPoint);
    } else {
      // A set absent from the record is cleared, so skills from an earlier record don't linger in
      // it.
      SkillPresets[key]->SetData({}, 0, SkillPoint);
    }
  }
  RefreshActiveSkills(source->active_skill_info);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderSkillSet>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // A set changed before any skill record starts the held record.
  if (!SkillInfoSource) SkillInfoSource = std::make_shared<P::CommanderSkillInfo>();
  // Read before the set is stored, since the next line changes the record that gives the answer.
  const bool usedBefore = SkillInfoSource->IsUsedSkillPoint();
  // The set is filed under the selected key, so that key must already be right when this overload
  // runs.
  SkillInfoSource->skill_set_list[ActivatedSkillPresetKey] = *source;
  const auto preset = SkillPresets.find(ActivatedSkillPresetKey);
  if (preset != SkillPresets.end()) preset->second->SetData(source->skills, source->used_sp, SkillPoint);
  if (SkillInfoSource->IsUsedSkillPoint() != usedBefore) {
    ReportTriggerActivated("CommanderSkillPointUse", SkillInfoSource->IsUsedSkillPoint());
  }
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderActiveSkillPreset>& source) {
  // The selection changes before the enclosed set is applied, so that set lands in the newly
  // chosen preset and not in the old one.
  ActivatedSkillPresetKey = source->selected_skill_set;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  if (source->skill_set) return UpdateBy(source->skill_set);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderActiveSkillInformationList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  if (!SkillInfoSource) SkillInfoSource = std::make_shared<P::CommanderSkillInfo>();
  SkillInfoSource->active_skill_info = source->activeSkillInfoList;
  RefreshActiveSkills(source->activeSkillInfoList);
  return true;
}

void CommanderSkillList::WatchActiveTimer(int32_t skillKey) {
  const auto timer = CommanderActiveSkillTimer::Instance()->Get(skillKey);
  if (!timer || !timer->IsWorking()) return;
  // The callback holds a raw pointer to this list, so the subscriptions must end no later than the
  // list does. The destructor disposes of them.
  auto drop = [this](const Vantel::Utility::ITimerPtr&) { IAbilityContainerExtension::ClearCachedAbilityValue(this); };
  _timerSubscriptions->Add(timer->ObservableOnBegin().Subscribe(drop));
  _timerSubscriptions->Add(timer->ObservableOnEnd().Subscribe(drop));
  _timerSubscriptions->Add(timer->ObservableOnCanceled().Subscribe(drop));
}

void CommanderSkillList::RefreshActiveSkills(const std::vector<P::CommanderActiveSkillInformation>& list) {
  // Subscriptions go before the timers are cancelled, so the cancellations below don't call back
  // into this list. The updates that lead here have already cleared the cached values.
  _timerSubscriptions->Clear();
  for (const auto& skill : ActiveSkills) {
    CommanderActiveSkillTimer::Instance()->Cancel(skill->SkillKey);
    CommanderActiveSkillCoolTimer::Instance()->Cancel(skill->SkillKey);
  }
  ActiveSkills.clear();
  for (const auto& info : list) {
    auto skill = std::make_shared<CommanderActiveSkill>();
    skill->SetData(info);
    if (skill->SkillKey == 0) continue;
    // Has to follow SetData, which registers the timer this call looks up.
    WatchActiveTimer(skill->SkillKey);
    ActiveSkills.push_back(std::move(skill));
  }
}

float CommanderSkillList::GetAbilityPassiveSkillValue(Ability::Key key, Ability::Type type,
                                                      Ability::Target target) const {
  if (ActivatedSkillPresetKey.empty()) return 0.0f;
  const auto preset = SkillPresets.find(ActivatedSkillPresetKey);
  if (preset == SkillPresets.end()) return 0.0f;
  float sum = 0.0f;
  for (const auto& line : preset->second->CommanderSkills()) {
    const auto* row = line->SkillItem();
    // Only learned lines of the selected preset whose ACTIVE is 0 add up here. Learned active
    // skills count through their running timers in GetAbilityActiveSkillValue.
    if (line->SkillState() != CommanderSkillState::Learn || !row || row->ACTIVE != 0) continue;
    if (Matches(line->AbilityBaseItem(), key, type, target)) sum += row->VALUE;
  }
  return sum;
}

float CommanderSkillList::GetAbilityActiveSkillValue(Ability::Key key, Ability::Type type,
                                                     Ability::Target target) const {
  float sum = 0.0f;
  for (const auto& skill : ActiveSkills) {
    const auto* row = skill->SkillCommanderItem();
    // The value lasts as long as the effect timer runs. A skill that is merely cooling down adds
    // nothing.
    if (!row || row->TYPE != 0 || !skill->IsActivated()) continue;
    if (Matches(Table::Manager::ability_base.GetItem(row->ABILITY_KEY), key, type, target)) sum += row->VALUE;
  }
  return sum;
}

float CommanderSkillList::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  return GetAbilityPassiveSkillValue(key, type, target) + GetAbilityActiveSkillValue(key, type, target);
}

int32_t CommanderActionPoint::MaxPoint() const { return Table::Manager::game_config.GetInt("ENERGY_MAX"); }

// ---- CommanderEquipment ----

float CommanderEquipment::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  const auto store = HeldHeroInventory();
  float sum = 0.0f;
  for (const auto& [slot, id] : equipmentItems) {
    // An empty id and "0" both mark a slot with nothing in it, so they are passed over without an
    // error.
    if (id.empty() || id == "0") continue;
    const auto* item = store ? store->GetEquipItem(id) : nullptr;
    // An unknown piece, or a store that is not there, is logged and adds nothing, while the
    // remaining slots still count.
    if (!item) {
      Debug::LogError("equipItemId[" + id + "] is not in HeroInventory.");
      continue;
    }
    for (const auto* row : Table::Manager::skill_equip.GetSkillEquip(item->item_key)) {
      if (Matches(Table::Manager::ability_base.GetItem(row->ABILITY_KEY), key, type, target)) {
        sum += row->GetAbilityValue(item->grade);
      }
    }
  }
  return sum;
}

// ---- CommanderActionPoint ----

namespace {
// A regeneration bonus counts while its end lies after now; at its end tick
// it is over (so a timer firing at that tick settles without it).
bool BonusRuns(int64_t endSeconds) {
  // Seconds beyond this limit would overflow when turned into ticks. They are answered directly:
  // far future ends still run, far past ends are over.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / Engine::TimeSpan::TicksPerSecond;
  if (endSeconds > kLimit) return true;
  if (endSeconds < -kLimit) return false;
  return endSeconds * Engine::TimeSpan::TicksPerSecond > Vantel::Utility::Timer::SynchronizedTick();
}
}  // namespace

CommanderActionPoint::CommanderActionPoint() : _subscriptions(std::make_unique<Rx::CompositeDisposable>()) {}

CommanderActionPoint::~CommanderActionPoint() {
  // A replaced target posts nothing when its timers end.
  _subscriptions->Dispose();
}

// Bonuses are percentages added together before they are applied. With a recharge time of 256
// seconds and bonuses totalling 100, the rate is 2 times 1/256, or 1/128 point per second. A
// recharge time of 0 gives a rate that is not finite, which the callers test for.
void CommanderActionPoint::ComputeRate() {
  float bonus = _staticCps.value;
  float dynamic = 0.0f;
  for (const auto& cps : _dynamicCps) {
    if (BonusRuns(cps.end_time)) dynamic += cps.value;
  }
  bonus += dynamic;
  const auto seconds = static_cast<float>(Table::Manager::game_config.GetInt("ENERGY_RECHARGE_TIME"));
  _rate = (bonus + 100.0f) / 100.0f * (1.0f / seconds);
}

bool CommanderActionPoint::UpdateBy(const std::shared_ptr<P::ActionPoint>& source) {
  CurrentPoint = source->action_point;
  _lastChargeTime = Vantel::Utility::Timer::SecondsToTick(source->last_charge_time);
  // Keeps only the fraction of a point, so 2.75 becomes 0.75. Whole points are taken from
  // action_point alone.
  _remainder = source->remainder - std::trunc(source->remainder);
  _staticCps = source->static_cps;
  _dynamicCps = source->dynamic_cps_list;
  ComputeRate();
  UpdateTimer();
  return true;
}

// Credits the time since the last charge at the rate still held from before. At 1/128 point per
// second, 320 seconds give 2.5. With a remainder of 0.25 that makes 2.75, so two points are added
// and 0.75 is kept.
bool CommanderActionPoint::UpdateBy(const std::shared_ptr<P::ActionPointCharge>&) {
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  // Without a recharge time the rate is endless, which means no charging.
  if (CurrentPoint < MaxPoint() && std::isfinite(_rate)) {
    const double elapsed =
        static_cast<double>(Zov::Number::Subtract(now, _lastChargeTime)) / static_cast<double>(Engine::TimeSpan::TicksPerSecond);
    _remainder += elapsed * static_cast<double>(_rate);
    const double whole = std::floor(_remainder);
    const double room = static_cast<double>(MaxPoint() - CurrentPoint);
    if (whole >= room) {
      // A gain past the maximum is never added up in the count itself.
      CurrentPoint = MaxPoint();
      _remainder -= whole;
    } else if (whole >= 1.0) {
      CurrentPoint += static_cast<int64_t>(whole);
      _remainder -= whole;
    }
  }
  // Moves on even when nothing was credited, so time spent at the maximum isn't paid out once
  // points are used.
  _lastChargeTime = now;
  // Comes after the settlement on purpose: a bonus that has just ended still counts for the time
  // before its end, and drops out of the rate only from here on.
  ComputeRate();
  UpdateTimer();
  return true;
}

void CommanderActionPoint::UpdateTimer() {
  // The old callbacks are dropped first, since each call subscribes again and one timer end would
  // otherwise post several charges.
  _subscriptions->Clear();
  auto timers = TaskTimer::Instance();
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  auto postCharge = [](const Vantel::Utility::ITimerPtr&) {
    PostToStore({std::make_shared<P::ActionPointCharge>()});
  };
  // Time to the next whole point, rounded up to full seconds so the timer doesn't end before the
  // point is complete. A remainder of 0.25 at 1/128 point per second needs 96 seconds.
  const double wait = std::ceil((1.0 - _remainder) / static_cast<double>(_rate));
  // A rate that is not positive (a bonus of -100 or less, no recharge time) never charges.
  if (CurrentPoint < MaxPoint() && _rate > 0.0f && std::isfinite(_rate) && std::isfinite(wait) && wait < 1e12) {
    const int64_t next = _lastChargeTime + static_cast<int64_t>(wait) * Engine::TimeSpan::TicksPerSecond;
    // The point was already due, so it is settled at once. The charge moves _lastChargeTime to its
    // own present, which puts the following point at least a second ahead.
    if (next < now) {
      PostToStore({std::make_shared<P::ActionPointCharge>()});
      // That settlement has set the timers again.
      return;
    }
    const auto timer = timers->AddOrSet(TaskTimer::Key::ActionPointCharge, _lastChargeTime, next);
    if (timer) _subscriptions->Add(timer->ObservableOnEnd().Subscribe(postCharge));
  } else {
    timers->Cancel(TaskTimer::Key::ActionPointCharge);
  }
  std::vector<P::ActionPointDynamicCps> pending;
  for (const auto& cps : _dynamicCps) {
    if (BonusRuns(cps.end_time)) pending.push_back(cps);
  }
  // Only the earliest end needs a timer, because the charge it posts runs this method again and
  // picks the next one.
  std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.end_time < b.end_time; });
  if (!pending.empty()) {
    const auto timer = timers->AddOrSet(TaskTimer::Key::ActionPointBuffEnd, now,
                                        Vantel::Utility::Timer::SecondsToTick(pending.front().end_time));
    if (timer) _subscriptions->Add(timer->ObservableOnEnd().Subscribe(postCharge));
  }
}

}  // namespace Zov::Data::Target
