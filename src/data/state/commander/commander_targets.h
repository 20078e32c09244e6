#pragma once
// Client-state targets of the player's commander that the Commander category
// holds: identity and level, equipment and its presets, skills and skill
// presets, the block list, another player's commander, the level-up reward
// state, action points, and two signal targets (battle information, name
// change). Each keeps what the store's callers read; the commander's own
// features give them the rest of their behaviour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace CommanderDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace CommanderDetail

class CommanderInformation : public TargetOf<CommanderDetail::P::Commander, CommanderDetail::P::SourceCommanderNicknameChange> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderInformation";
  std::string nickname;
  int32_t level = 0;
  int64_t exp = 0;       // inside the current level
  int64_t expStack = 0;  // exp plus the accumulated experience of the lower levels
  std::string character;
  std::string nation;
  std::string textProfile;
  std::vector<std::string> PurchasedCharacters;

  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::SourceCommanderNicknameChange>& source) override {
    nickname = source->nickname;
    return true;
  }
};

// The equipped items by slot code and the equipment presets: an ability
// container (the equipment bonus rows come with the commander feature).
class CommanderEquipment
    : public TargetOf<CommanderDetail::P::Commander, CommanderDetail::P::CommanderEquipment,
                      CommanderDetail::P::CommanderEquipmentPreset>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderEquipment";
  Zov::X::Dict<std::string> equipmentItems;
  Zov::X::Dict<CommanderDetail::P::CommanderEquipPreset> equipmentPreset;
  // A record has been applied since the target was made.
  bool IsUpdated = false;

  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    equipmentItems = source->equipment;
    equipmentPreset = source->equip_preset;
    IsUpdated = true;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderEquipment>& source) override {
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    equipmentItems = source->commander_equip_info;
    IsUpdated = true;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderEquipmentPreset>& source) override {
    equipmentPreset = source->equip_info;
    IsUpdated = true;
    return true;
  }
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

// One skill set.
class CommanderSkillPreset {
 public:
  std::string Key;
  std::vector<int32_t> skills;
  int32_t used_sp = 0;
  // Keys of the active skills (the skills the server reports as usable for a time).
  std::vector<int32_t> ActiveSkillKeys;
  // The set holds at least one learned active skill.
  bool IsLearnActiveSkill() const;
};

// One active skill the server reports in use or cooling down.
class CommanderActiveSkill {
 public:
  int32_t SkillKey = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  int64_t ReusePossibleTime = 0;
  // Its effect runs (until its end time).
  bool IsActivated() const;
  // It cools down (until it may be used again).
  bool IsCoolTime() const;
};

// The skill sets, the one in use, the skill points and the active skills: an
// ability container (the skill bonus rows come with the commander feature).
class CommanderSkillList
    : public TargetOf<CommanderDetail::P::Commander, CommanderDetail::P::CommanderSkillInfo,
                      CommanderDetail::P::CommanderSkillSet, CommanderDetail::P::CommanderActiveSkillPreset,
                      CommanderDetail::P::CommanderActiveSkillInformationList>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderSkillList";
  std::map<std::string, std::shared_ptr<CommanderSkillPreset>> SkillPresets;
  std::string ActivatedSkillPresetKey;
  int32_t SkillPoint = 0;
  std::vector<std::shared_ptr<CommanderActiveSkill>> ActiveSkills;
  std::shared_ptr<CommanderDetail::P::CommanderSkillInfo> SkillInfoSource;

  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderSkillInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderSkillSet>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderActiveSkillPreset>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderActiveSkillInformationList>& source) override;
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }

 private:
  void RefreshActiveSkills(const std::vector<CommanderDetail::P::CommanderActiveSkillInformation>& list);
};

class CommanderBlockList
    : public TargetOf<CommanderDetail::P::Commander, CommanderDetail::P::CommanderUpdateBlockList,
                      CommanderDetail::P::CommanderBlockDetailList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderBlockList";
  std::vector<CommanderDetail::P::CommanderBlockUserInfo> BlockUserInformations;

  const std::vector<std::string>& BlockAccountIdList() const { return _blockIds; }
  int32_t BlockCount() const { return static_cast<int32_t>(_blockIds.size()); }
  // The id list itself, for building outgoing records.
  std::vector<std::string>& GetSourceData() { return _blockIds; }

  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override {
    _blockIds = source->block_user_list;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderUpdateBlockList>& source) override {
    _blockIds = source->block_list;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderBlockDetailList>& source) override {
    BlockUserInformations = source->block_detail_list;
    return true;
  }

 private:
  std::vector<std::string> _blockIds;
};

// Another player's commander being viewed.
class CommanderInfromationOther
    : public RecordKeeper<CommanderDetail::P::CommanderOther, CommanderDetail::P::Commander,
                          CommanderDetail::P::CommanderUpdateBlockList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderInfromationOther";
};

class CommanderLevelUpReward
    : public RecordKeeper<CommanderDetail::P::AccountExtraInfo, CommanderDetail::P::Commander,
                          CommanderDetail::P::CommanderLevelUpCheck, CommanderDetail::P::CommanderLevelUpUpdate> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderLevelUpReward";
  // The highest commander level whose level-up reward the server counts as checked.
  int32_t CheckCommanderLevel = 0;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::AccountExtraInfo>& source) override {
    CheckCommanderLevel = source->commander_level_up_check;
    return KeepsLast<CommanderDetail::P::AccountExtraInfo>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderLevelUpCheck>& source) override {
    CheckCommanderLevel = source->checked_level;
    return KeepsLast<CommanderDetail::P::CommanderLevelUpCheck>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderLevelUpUpdate>& source) override {
    CheckCommanderLevel = source->check_level;
    return KeepsLast<CommanderDetail::P::CommanderLevelUpUpdate>::UpdateBy(source);
  }
};

// The action points; the charge timer comes with the commander feature.
class CommanderActionPoint : public TargetOf<CommanderDetail::P::ActionPoint, CommanderDetail::P::ActionPointCharge> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderActionPoint";
  int64_t CurrentPoint = 0;
  // game_config "ENERGY_MAX".
  int32_t MaxPoint() const;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::ActionPoint>& source) override {
    CurrentPoint = source->action_point;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::ActionPointCharge>&) override { return true; }
};

class CommanderBattleInformation : public RecordKeeper<CommanderDetail::P::BattleInformation> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderBattleInformation";
};

class TargetCommanderNicknameChange : public TargetOf<CommanderDetail::P::SourceCommanderNicknameChange> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetCommanderNicknameChange";
  std::string Nickname;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::SourceCommanderNicknameChange>& source) override {
    Nickname = source->nickname;
    return true;
  }
};

}  // namespace Zov::Data::Target
