#include "data/state/commander/commander_targets.h"

#include <algorithm>
#include <charconv>

#include "data/records/record_context.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = CommanderDetail::P;

namespace {

int32_t ParseKey(const std::string& text) {
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double Now() { return P::RecordContext::SynchronizedSecond(); }

}  // namespace

bool CommanderInformation::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  level = source->level;
  nickname = source->nickname;
  exp = source->exp;
  expStack = exp;
  if (level > 1) {
    if (const auto* row = Table::Manager::commander_exp.GetItem(level - 1)) expStack += row->EXP_STACK;
  }
  character = source->character;
  nation = source->nation;
  textProfile = source->slogan;
  PurchasedCharacters.assign(source->owned_character.begin(), source->owned_character.end());
  return true;
}

bool CommanderSkillPreset::IsLearnActiveSkill() const {
  for (int32_t key : skills) {
    if (std::find(ActiveSkillKeys.begin(), ActiveSkillKeys.end(), key) != ActiveSkillKeys.end()) return true;
  }
  return false;
}

bool CommanderActiveSkill::IsActivated() const { return static_cast<double>(EndTime) > Now(); }
bool CommanderActiveSkill::IsCoolTime() const { return static_cast<double>(ReusePossibleTime) > Now(); }

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  if (source->skill) return UpdateBy(source->skill);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderSkillInfo>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  SkillInfoSource = source;
  ActivatedSkillPresetKey = source->selected_skill_set;
  SkillPresets.clear();
  for (const auto& [key, set] : source->skill_set_list) {
    auto preset = std::make_shared<CommanderSkillPreset>();
    preset->Key = key;
    preset->skills = set.skills;
    preset->used_sp = set.used_sp;
    SkillPresets[key] = preset;
  }
  RefreshActiveSkills(source->active_skill_info);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderSkillSet>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  auto& preset = SkillPresets[ActivatedSkillPresetKey];
  if (!preset) {
    preset = std::make_shared<CommanderSkillPreset>();
    preset->Key = ActivatedSkillPresetKey;
  }
  preset->skills = source->skills;
  preset->used_sp = source->used_sp;
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderActiveSkillPreset>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  ActivatedSkillPresetKey = source->selected_skill_set;
  if (source->skill_set) return UpdateBy(source->skill_set);
  return true;
}

bool CommanderSkillList::UpdateBy(const std::shared_ptr<P::CommanderActiveSkillInformationList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  RefreshActiveSkills(source->activeSkillInfoList);
  return true;
}

void CommanderSkillList::RefreshActiveSkills(const std::vector<P::CommanderActiveSkillInformation>& list) {
  ActiveSkills.clear();
  std::vector<int32_t> keys;
  for (const auto& info : list) {
    auto skill = std::make_shared<CommanderActiveSkill>();
    skill->SkillKey = ParseKey(info.skill_key);
    skill->StartTime = info.start_time;
    skill->EndTime = info.end_time;
    skill->ReusePossibleTime = info.reuse_possible_time;
    keys.push_back(skill->SkillKey);
    ActiveSkills.push_back(std::move(skill));
  }
  for (auto& [key, preset] : SkillPresets) {
    if (preset) preset->ActiveSkillKeys = keys;
  }
}

int32_t CommanderActionPoint::MaxPoint() const { return Table::Manager::game_config.GetInt("ENERGY_MAX"); }

}  // namespace Zov::Data::Target
