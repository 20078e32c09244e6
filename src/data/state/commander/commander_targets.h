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
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct skill_commanderTableItem;
struct ability_baseTableItem;
}  // namespace Zov::Table

namespace Rx {
class CompositeDisposable;
}  // namespace Rx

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

  // Also reports the "Commander" level fact, on every record.
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::SourceCommanderNicknameChange>& source) override {
    nickname = source->nickname;
    return true;
  }
};

// The equipped items by slot code and the equipment presets: an ability
// container of the equipped pieces, which it finds in the equipment store.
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
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    equipmentPreset = source->equip_info;
    IsUpdated = true;
    return true;
  }
  // Over the equipped ids (neither empty nor "0"): the skill_equip rows of
  // the piece's item whose ability_base row is exactly the asked one, valued
  // at the piece's grade.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
};

enum class CommanderSkillState : int32_t { Lock = 0, Unlock = 1, Learn = 2 };

// One line of the commander's skill tree (the skill_commander rows of one
// GROUP, by grade) as one skill set has it. Rows are looked up by key on each
// read: a kept row pointer would dangle after a table reload.
class CommanderSkill {
 public:
  // The line's row keys in ascending grade.
  explicit CommanderSkill(std::vector<int32_t> rowKeys);

  const Table::skill_commanderTableItem* FirstSkillItems() const;
  const Table::skill_commanderTableItem* LastSkillItems() const;
  std::vector<const Table::skill_commanderTableItem*> PreviousSkillItems() const;
  // The learned grade, or the first row when nothing is learned.
  const Table::skill_commanderTableItem* SkillItem() const;
  const Table::ability_baseTableItem* AbilityBaseItem() const;
  CommanderSkillState SkillState() const { return _state; }

  int32_t Group() const;
  int32_t MaxGrade() const;
  bool IsMaxGrade() const;
  int32_t NextGrade() const;

  CommanderSkill& Set(const Table::skill_commanderTableItem* row);
  CommanderSkill& SetState(CommanderSkillState state);

 private:
  std::vector<int32_t> _rowKeys;
  int32_t _current = 0;
  CommanderSkillState _state = CommanderSkillState::Lock;
};

// One skill set: the points spent in it and every line of the tree in it.
class CommanderSkillPreset {
 public:
  using ECategory = int32_t;  // skill_commanderTableItem::ECategory values
  std::string Key;           // the set's key ("1" to "3")
  std::string& SkillSetKey() { return Key; }
  // The skill keys the server last gave this set.
  std::vector<int32_t> skills;
  int32_t used_sp = 0;
  int32_t UsedSkillPoint() const { return used_sp; }
  int32_t RemainSkillPoint = 0;

  // One line per GROUP of the whole table, in ascending GROUP; built on first use.
  std::vector<std::shared_ptr<CommanderSkill>>& CommanderSkills();

  void SetData(const std::vector<int32_t>& newSkillKeys, int32_t usedSkillPoint, int32_t totalSkillPoint);
  // The set holds a learned active skill.
  bool IsLearnActiveSkill() const;
  std::vector<std::shared_ptr<CommanderSkill>> GetSkillsByCategory(int32_t category) const;
  // Active lines, learned first, then by the current row's key.
  std::vector<std::shared_ptr<CommanderSkill>> GetLearnActiveSkills() const;
  std::shared_ptr<CommanderSkill> GetSkillByGroupId(int32_t groupId) const;
  int32_t GetUsedSkillPointByCategory(int32_t category) const;

 private:
  mutable std::vector<std::shared_ptr<CommanderSkill>> _skills;
  mutable bool _skillsBuilt = false;
  std::map<int32_t, int32_t> _usedByCategory{{10, 0}, {11, 0}, {12, 0}};
  const std::vector<std::shared_ptr<CommanderSkill>>& Lines() const;
};

// One active skill the server reports in use or cooling down; its times are
// the two active-skill timer registries' entries of its key.
class CommanderActiveSkill {
 public:
  int32_t SkillKey = 0;
  const Table::skill_commanderTableItem* SkillCommanderItem() const;
  int32_t Group() const;
  int32_t Type() const;
  // Sets both countdowns from the information (none unless start_time > 0).
  CommanderActiveSkill& SetData(const CommanderDetail::P::CommanderActiveSkillInformation& info);
  // Its effect runs (its active-skill timer runs).
  bool IsActivated() const;
  // It cools down (its cool-down timer runs).
  bool IsCoolTime() const;
};

// The three skill sets, the one in use, the skill points and the active
// skills: an ability container of the set in use's passive skills and the
// running active skills. An active skill's timer drops this container's
// cached answers when it begins and when it ends, so the bonus follows it.
class CommanderSkillList
    : public TargetOf<CommanderDetail::P::Commander, CommanderDetail::P::CommanderSkillInfo,
                      CommanderDetail::P::CommanderSkillSet, CommanderDetail::P::CommanderActiveSkillPreset,
                      CommanderDetail::P::CommanderActiveSkillInformationList>,
      public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderSkillList";
  static const std::vector<std::string>& SKILL_PRESET_KEYS();

  CommanderSkillList();
  ~CommanderSkillList() override;
  CommanderSkillList(const CommanderSkillList&) = delete;
  CommanderSkillList& operator=(const CommanderSkillList&) = delete;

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

  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
  float GetAbilityPassiveSkillValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  float GetAbilityActiveSkillValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  void RefreshActiveSkills(const std::vector<CommanderDetail::P::CommanderActiveSkillInformation>& list);

 private:
  void WatchActiveTimer(int32_t skillKey);
  std::unique_ptr<Rx::CompositeDisposable> _timerSubscriptions;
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

// Another player's commander being viewed, and whether the player blocks it.
class CommanderInfromationOther
    : public TargetOf<CommanderDetail::P::CommanderOther, CommanderDetail::P::Commander,
                      CommanderDetail::P::CommanderUpdateBlockList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderInfromationOther";
  std::string AccoundId;
  std::string Nickname;
  int32_t Level = 0;
  int32_t Experience = 0;
  std::string Nation;
  std::string TextProfile;
  std::string Character;
  int32_t GuildId = 0;
  int32_t SeverId = 0;  // the low 32 bits of the sector id
  int32_t AttackPower = 0;
  int32_t DestroyedShipCount = 0;
  std::string GuildShortName;
  std::string ProfileImage;
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t AttackSuccess = 0;
  int32_t AttackFail = 0;
  int32_t Scout = 0;
  int32_t DefenceSuccess = 0;
  int32_t DestroyShipCount = 0;
  int32_t ShipsDestroyed = 0;
  int32_t ShipsRepaired = 0;
  // Slot to the piece (its item key and grade only), in the record's slot
  // order; slots whose id has no detail are left out.
  Zov::X::Dict<CommanderDetail::P::EquipItem> Equipments;
  bool EquipmentView = false;
  int32_t NuclearConvergence = 0;
  int32_t BatteryKey = 0;

  bool IsGuildJoined() const { return GuildId != 0; }
  bool IsBlocked() const;

  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderOther>& source) override;
  // The player's own block list.
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderUpdateBlockList>& source) override;

 private:
  std::vector<std::string> _blockList;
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
  // A level other than the last one seen (not the first after a reset) raises the flag.
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::Commander>& source) override {
    if (_lastLevel != 0 && _lastLevel != source->level) _levelUp = true;
    _lastLevel = source->level;
    return KeepsLast<CommanderDetail::P::Commander>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderLevelUpCheck>& source) override {
    CheckCommanderLevel = source->checked_level;
    return KeepsLast<CommanderDetail::P::CommanderLevelUpCheck>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::CommanderLevelUpUpdate>& source) override {
    CheckCommanderLevel = source->check_level;
    return KeepsLast<CommanderDetail::P::CommanderLevelUpUpdate>::UpdateBy(source);
  }
  // The level-up flag, cleared by the same call.
  bool CheckAndClearLevelUpFlag() { return std::exchange(_levelUp, false); }

 private:
  int32_t _lastLevel = 0;
  bool _levelUp = false;
};

// The action points, regenerated locally between server records at a rate of
// a static and time-limited bonuses: the `ActionPointCharge` task timer ends
// at the next whole point, the `ActionPointBuffEnd` one when the earliest
// bonus runs out; each end posts an ActionPointCharge record, which settles
// the points up to then and sets the timers again.
class CommanderActionPoint : public TargetOf<CommanderDetail::P::ActionPoint, CommanderDetail::P::ActionPointCharge> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderActionPoint";
  CommanderActionPoint();
  ~CommanderActionPoint() override;
  CommanderActionPoint(const CommanderActionPoint&) = delete;
  CommanderActionPoint& operator=(const CommanderActionPoint&) = delete;

  int64_t CurrentPoint = 0;
  // game_config "ENERGY_MAX".
  int32_t MaxPoint() const;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::ActionPoint>& source) override;
  // Settles the regeneration up to the synchronised now.
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::ActionPointCharge>& source) override;
  void UpdateTimer();

 private:
  void ComputeRate();
  int64_t _lastChargeTime = 0;  // ticks
  double _remainder = 0.0;
  CommanderDetail::P::ActionPointStaticCps _staticCps;
  std::vector<CommanderDetail::P::ActionPointDynamicCps> _dynamicCps;
  float _rate = 0.0f;  // points per second
  std::unique_ptr<Rx::CompositeDisposable> _subscriptions;
};

class CommanderBattleInformation : public RecordKeeper<CommanderDetail::P::BattleInformation> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommanderBattleInformation";
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t AttackSuccess = 0;
  int32_t AttackFail = 0;
  int32_t DefenceSuccess = 0;
  int32_t Scout = 0;
  int32_t DestroyShipCount = 0;
  int32_t ShipsDestroyed = 0;
  int32_t ShipsRepaired = 0;
  bool UpdateBy(const std::shared_ptr<CommanderDetail::P::BattleInformation>& source) override;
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
