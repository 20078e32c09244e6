/*
 * Holds the commander's containers and answers questions about level, experience, action points,
 * equipment, skills, power and blocked accounts. Init fills the containers with empty targets and
 * installs the source from which commander records copy the current state. Most getters read
 * through Info(), Equipment() or Skills(), which replace a missing target with a shared empty one,
 * so the getters need no null checks of their own. Limits and power values come from the game
 * tables, and the power total also draws on the Common and Module categories.
 */
#include "data/store/categories/commander.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/number/number.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/managed_data.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::ValueOf;

std::shared_ptr<IManagedData<T::CommanderInformation>> Manager::Commander::_commanderInformation;
std::shared_ptr<IManagedData<T::CommanderEquipment>> Manager::Commander::_commanderEquipment;
std::shared_ptr<IManagedData<T::CommanderSkillList>> Manager::Commander::_commanderSkillList;
std::shared_ptr<IManagedData<T::CommanderBlockList>> Manager::Commander::_commanderBlockList;
std::shared_ptr<IManagedData<T::CommanderInfromationOther>> Manager::Commander::_commanderInfromationOther;
std::shared_ptr<IManagedData<T::CommanderLevelUpReward>> Manager::Commander::_commanderLevelUpReward;
std::shared_ptr<IManagedData<T::CommanderActionPoint>> Manager::Commander::_commanderActionPoint;

namespace {
// Declared early because the lambda in Init calls it, while its definition stands further down
// with the other helpers.
const T::CommanderInformation& Info();
}  // namespace

void Manager::Commander::Init() {
  _commanderInformation = ManagedData<T::CommanderInformation>::Create(std::make_shared<T::CommanderInformation>());
  _commanderEquipment = ManagedData<T::CommanderEquipment>::Create(std::make_shared<T::CommanderEquipment>());
  _commanderSkillList = ManagedData<T::CommanderSkillList>::Create(std::make_shared<T::CommanderSkillList>());
  _commanderBlockList = ManagedData<T::CommanderBlockList>::Create(std::make_shared<T::CommanderBlockList>());
  _commanderInfromationOther = ManagedData<T::CommanderInfromationOther>::Create(std::make_shared<T::CommanderInfromationOther>());
  _commanderLevelUpReward = ManagedData<T::CommanderLevelUpReward>::Create(std::make_shared<T::CommanderLevelUpReward>());
  _commanderActionPoint = ManagedData<T::CommanderActionPoint>::Create(std::make_shared<T::CommanderActionPoint>());
  // Unlike the seven containers above, these two are not kept in a member, and no accessor below
  // reads them.
  ManagedData<T::CommanderBattleInformation>::Create(std::make_shared<T::CommanderBattleInformation>());
  ManagedData<T::TargetCommanderNicknameChange>::Create(std::make_shared<T::TargetCommanderNicknameChange>());

  // Commander records that call handlers build from the current state (then
  // change one field of) read that state here; without it every such record
  // would post an empty commander.
  P::Commander::InstallTargetDataSource([] {
    P::Commander::TargetData state;
    const T::CommanderInformation& info = Info();
    state.Level = info.level;
    state.Nickname = info.nickname;
    state.Experience = info.exp;
    state.Character = info.character;
    state.Nation = info.nation;
    state.TextProfile = info.textProfile;
    state.PurchasedCharacters = info.PurchasedCharacters;
    // Until the equipment is marked as updated, both lists in the record stay at their defaults,
    // so equipment that has not been filled in is not passed on as the current state.
    if (const auto equipment = Manager::Commander::CommanderEquipment(); equipment && equipment->IsUpdated) {
      state.EquipmentList = equipment->equipmentItems;
      state.PresetEquipmentList = equipment->equipmentPreset;
    }
    state.SkillSourceData = Manager::Commander::GetSkillSourceData();
    state.BlockListSourceData = Manager::Commander::BlockAccountIdList();
    if (const auto vip = Manager::VIP::Information()) {
      state.VIPGrade = vip->VipGrade;
      state.VIPExperience = vip->VipExp;
      state.VipEndTime = vip->VipEndTime;
    }
    return state;
  });
}

namespace {

// Taken to 2 decimals in double precision, halves to the even digit (the
// default rounding mode of nearbyint).
float RoundTo2(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }

// The reference leads into the target the store holds and is not a copy. It must not be kept
// across a call that can replace that target. Equipment() and Skills() below follow the same rule.
const T::CommanderInformation& Info() {
  static const T::CommanderInformation empty;
  const auto info = Manager::Commander::Information();
  return info ? *info : empty;
}

const T::CommanderEquipment& Equipment() {
  static const T::CommanderEquipment empty;
  const auto equipment = Manager::Commander::CommanderEquipment();
  return equipment ? *equipment : empty;
}

const T::CommanderSkillList& Skills() {
  static const T::CommanderSkillList empty;
  const auto skills = Manager::Commander::CommanderSkillList();
  return skills ? *skills : empty;
}

// Null entries are skipped and the first match wins. An unknown key gives null, which the callers
// below turn into false.
std::shared_ptr<T::CommanderActiveSkill> FindActiveSkill(int32_t skillKey) {
  for (const auto& skill : Skills().ActiveSkills) {
    if (skill && skill->SkillKey == skillKey) return skill;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<T::CommanderInformation> Manager::Commander::Information() { return ValueOf(_commanderInformation); }
std::string Manager::Commander::Nickname() { return Info().nickname; }

// With the short name "ABC" and the nickname "Neo" this gives "[ABC]Neo". If the commander has
// joined a guild but its data is absent, the brackets stay and the result is "[]Neo".
std::string Manager::Commander::FullName() {
  if (!Manager::Guild::IsGuildJoined()) return Nickname();
  const auto guild = Manager::Guild::GuildData();
  return "[" + (guild ? guild->short_name : std::string()) + "]" + Nickname();
}

std::string Manager::Commander::FullNameWithLineBreak() {
  if (!Manager::Guild::IsGuildJoined()) return Nickname();
  const auto guild = Manager::Guild::GuildData();
  return "[" + (guild ? guild->short_name : std::string()) + "]\n" + Nickname();
}

int32_t Manager::Commander::Level() { return Info().level; }
int64_t Manager::Commander::Experience() { return Info().exp; }
int64_t Manager::Commander::ExperienceStack() { return Info().expStack; }

int32_t Manager::Commander::MinLevel() {
  // The flag, not this start value, tells whether a row was found, so an empty table gives 0
  // instead of INT32_MAX.
  int32_t lowest = INT32_MAX;
  bool any = false;
  for (const auto entry : Table::Manager::commander_exp.dicData) {
    if (!entry.value) continue;
    lowest = std::min(lowest, entry.value->LEVEL);
    any = true;
  }
  return any ? lowest : 0;
}

int32_t Manager::Commander::MaxLevel() { return Table::Manager::game_config.GetInt("COMMANDER_MAX_LEVEL"); }

int64_t Manager::Commander::MaxExperience() {
  const int32_t minLevel = MinLevel();
  // Holds the level inside the table's range. With a lowest level of 1 and a maximum of 30, level
  // 0 reads row 1 and level 35 reads row 30.
  const int32_t level = Level() < minLevel ? minLevel : std::min(Level(), MaxLevel());
  const auto* row = Table::Manager::commander_exp.GetItem(level);
  // A level without a row gives 0, which ExperiencePercent takes as "no bound".
  return row ? int64_t{row->EXP} : 0;
}

float Manager::Commander::ExperiencePercent() {
  const int64_t bound = MaxExperience();
  // Avoids a division by zero when the level has no row or its row asks for no experience.
  if (bound == 0) return 0.0f;
  // For example, 100 of 300 gives 33.33. The result is not capped, so experience above the bound
  // gives more than 100, unlike ActionPointPercent.
  return RoundTo2(static_cast<float>(Experience()) / static_cast<float>(bound) * 100.0f);
}

bool Manager::Commander::IsAbleAddExperience() {
  const int32_t level = Level();
  const int32_t maxLevel = MaxLevel();
  if (level < maxLevel) return true;
  // At the maximum level experience can still be added until the bar is full: with a bound of
  // 1000, 999 answers true and 1000 answers false.
  if (level == maxLevel) return Experience() < MaxExperience();
  return false;
}

std::string Manager::Commander::Character() { return Info().character; }
std::string Manager::Commander::Nation() { return Info().nation; }
std::string Manager::Commander::TextProfile() { return Info().textProfile; }
std::vector<std::string> Manager::Commander::PurchasedCharacters() { return Info().PurchasedCharacters; }

// A character counts as owned if it is the one in use, if it is in the purchased list, or if its
// table row has a price of 0. A name that matches none of these and has no row is not owned.
bool Manager::Commander::IsOwnedCharacter(const std::string& character) {
  const T::CommanderInformation& info = Info();
  if (character == info.character) return true;
  if (std::find(info.PurchasedCharacters.begin(), info.PurchasedCharacters.end(), character) !=
      info.PurchasedCharacters.end()) {
    return true;
  }
  const auto* row = Table::Manager::commander_list.GetItem(character);
  return row && row->PRICE == 0;
}

std::shared_ptr<T::CommanderLevelUpReward> Manager::Commander::LevelUpReward() { return ValueOf(_commanderLevelUpReward); }
std::shared_ptr<T::CommanderInfromationOther> Manager::Commander::CommanderInfromationOther() {
  return ValueOf(_commanderInfromationOther);
}

int64_t Manager::Commander::CurrentActionPoint() {
  const auto points = ValueOf(_commanderActionPoint);
  return points ? points->CurrentPoint : 0;
}

int32_t Manager::Commander::MaxActionPoint() {
  const auto points = ValueOf(_commanderActionPoint);
  return points ? points->MaxPoint() : 0;
}

float Manager::Commander::ActionPointPercent() {
  const int32_t maximum = MaxActionPoint();
  if (maximum == 0) return 0.0f;
  const float current = static_cast<float>(static_cast<int32_t>(CurrentActionPoint()));
  // Points may exceed the maximum, so the result is capped: 150 of 120 would be 125 and becomes
  // 100.
  return std::min(RoundTo2(current / static_cast<float>(maximum) * 100.0f), 100.0f);
}

std::shared_ptr<T::CommanderEquipment> Manager::Commander::CommanderEquipment() { return ValueOf(_commanderEquipment); }
const Zov::X::Dict<std::string>& Manager::Commander::EquipmentList() { return Equipment().equipmentItems; }

// A slot that exists but holds an empty id counts as not equipped.
bool Manager::Commander::IsEquipedCode(const std::string& code) {
  const std::string* id = GetEquipedId(code);
  return id && !id->empty();
}

// An exact comparison, so an empty id matches a slot that exists but is empty, which the overload
// above reports as not equipped.
bool Manager::Commander::IsEquipedCode(const std::string& code, const std::string& id) {
  const std::string* held = GetEquipedId(code);
  return held && *held == id;
}

// The slots are keyed by code, so finding an id means going through their values.
bool Manager::Commander::IsEquipedId(const std::string& id) {
  for (const auto& slot : EquipmentList()) {
    if (slot.second == id) return true;
  }
  return false;
}

// Null means that the code has no slot, while an empty string means that the slot holds nothing.
// The pointer leads into the equipment's own map, so it must not be used after that entry or the
// whole target is replaced.
const std::string* Manager::Commander::GetEquipedId(const std::string& code) {
  const auto& slots = EquipmentList();
  auto found = slots.find(code);
  return found == slots.end() ? nullptr : &found->second;
}

const Zov::X::Dict<P::CommanderEquipPreset>& Manager::Commander::PresetEquipmentList() {
  return Equipment().equipmentPreset;
}

std::shared_ptr<T::CommanderSkillList> Manager::Commander::CommanderSkillList() { return ValueOf(_commanderSkillList); }
const std::map<std::string, std::shared_ptr<T::CommanderSkillPreset>>& Manager::Commander::SkillPresets() {
  return Skills().SkillPresets;
}
std::string Manager::Commander::ActivatedSkillPresetKey() { return Skills().ActivatedSkillPresetKey; }

// A key without a preset gives null, and so does ActivatedSkillPreset when the activated key has
// no entry.
std::shared_ptr<T::CommanderSkillPreset> Manager::Commander::GetSkillPreset(const std::string& presetKey) {
  const auto& presets = SkillPresets();
  auto found = presets.find(presetKey);
  return found == presets.end() ? nullptr : found->second;
}

std::shared_ptr<T::CommanderSkillPreset> Manager::Commander::ActivatedSkillPreset() {
  return GetSkillPreset(ActivatedSkillPresetKey());
}

int32_t Manager::Commander::SkillPoint() { return Skills().SkillPoint; }
const std::vector<std::shared_ptr<T::CommanderActiveSkill>>& Manager::Commander::ActiveSkills() {
  return Skills().ActiveSkills;
}

// Looks through all the presets, not just the activated one, so a skill learned in an inactive
// preset counts too.
bool Manager::Commander::IsLearnActiveSkill() {
  for (const auto& preset : SkillPresets()) {
    if (preset.second && preset.second->IsLearnActiveSkill()) return true;
  }
  return false;
}

bool Manager::Commander::IsActivatedActiveSkill(int32_t skillKey) {
  const auto skill = FindActiveSkill(skillKey);
  return skill && skill->IsActivated();
}

bool Manager::Commander::IsCoolTimeActiveSkill(int32_t skillKey) {
  const auto skill = FindActiveSkill(skillKey);
  return skill && skill->IsCoolTime();
}

std::shared_ptr<P::CommanderSkillInfo> Manager::Commander::GetSkillSourceData() { return Skills().SkillInfoSource; }

int32_t Manager::Commander::CommanderPower() {
  // The level is used as it is, not held to the table's range as in MaxExperience, so a level
  // without a row gives a power of 0.
  const auto* row = Table::Manager::commander_exp.GetItem(Level());
  return row ? row->INF : 0;
}

int32_t Manager::Commander::ShipPower() {
  const auto ships = Manager::Common::Ships();
  return ships ? ships->GetShipPower() : 0;
}

// The power parts are table numbers summed over server lists: summed in 64
// bits and held to the 32-bit result instead of wrapping.
int32_t Manager::Commander::ModulePower() {
  int64_t power = 0;
  for (const auto& module : Manager::Module::GetAll()) {
    if (!module) continue;
    // A module without a row for its level adds nothing to the sum.
    if (const Table::IModuleCommonTableItem* row = module->LevelItem()) power = Number::Add(power, row->INF_());
  }
  return Number::ClampTo<int32_t>(power);
}

int32_t Manager::Commander::ResearchPower() {
  const auto technology = Manager::Common::Technology();
  int64_t power = 0;
  if (!technology) return 0;
  for (const auto& group : technology->Groups()) {
    // A group counts only through the technology that Activate() returns. A null group, a group
    // without such a technology and a technology without a table row all add nothing.
    const Data::Technology* active = group ? group->Activate() : nullptr;
    if (const Data::TechnologyRow* row = active ? active->TableItem() : nullptr) power = Number::Add(power, row->INF);
  }
  return Number::ClampTo<int32_t>(power);
}

int32_t Manager::Commander::CaptainPower() {
  const auto heroes = Manager::Common::HeroList();
  return heroes ? heroes->GetHeroPower() : 0;
}

int32_t Manager::Commander::TotalPower() {
  // Each part fits in 32 bits but their sum may not: two parts of 1,500,000,000 make
  // 3,000,000,000, which is held to 2,147,483,647.
  return Number::ClampTo<int32_t>(
      Number::Sum({CommanderPower(), ShipPower(), ModulePower(), ResearchPower(), CaptainPower()}));
}

const std::vector<std::string>& Manager::Commander::BlockAccountIdList() {
  static const std::vector<std::string> none;
  const auto blocks = ValueOf(_commanderBlockList);
  return blocks ? blocks->BlockAccountIdList() : none;
}

bool Manager::Commander::IsBlockByAccoutId(const std::string& accout_id) {
  const auto& ids = BlockAccountIdList();
  return std::find(ids.begin(), ids.end(), accout_id) != ids.end();
}

int32_t Manager::Commander::BlockUserCount() { return static_cast<int32_t>(BlockAccountIdList().size()); }

// Gives a reference that can be written to, so a caller's edits act on the block list's own data.
// No SetValue call is made on the container here.
std::vector<std::string>& Manager::Commander::GetBlockListSourceData() {
  static std::vector<std::string> none;
  const auto blocks = ValueOf(_commanderBlockList);
  if (!blocks) {
    // The fallback is shared between calls and can be written to, so it is emptied each time;
    // otherwise entries added by one caller would reach the next.
    none.clear();
    return none;
  }
  return blocks->GetSourceData();
}

// Null stands both for a missing block list and for an account that is not in it. The pointer
// leads into the list's own entries, so use it before the list changes.
const P::CommanderBlockUserInfo* Manager::Commander::GetBlcokUserInformation(const std::string& accountId) {
  const auto blocks = ValueOf(_commanderBlockList);
  if (!blocks) return nullptr;
  for (const auto& info : blocks->BlockUserInformations) {
    if (info.account_id == accountId) return &info;
  }
  return nullptr;
}

}  // namespace Zov::Data
