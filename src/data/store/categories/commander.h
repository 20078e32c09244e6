#pragma once
// The Commander category: the player's commander (identity and look, level
// and experience, action points, equipment and presets, skills and skill
// presets, block list), another player's commander being viewed, the
// level-up reward state, two signal containers (battle information, name
// change), and what is derived from them: the name with the guild tag,
// experience bounds and percentages, owned characters, equipment and skill
// look-ups and the five parts of the player's total power.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data::Source::Packet {
struct CommanderBlockUserInfo;
struct CommanderEquipPreset;
struct CommanderSkillInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class CommanderActionPoint;
class CommanderActiveSkill;
class CommanderBlockList;
class CommanderEquipment;
class CommanderInformation;
class CommanderInfromationOther;
class CommanderLevelUpReward;
class CommanderSkillList;
class CommanderSkillPreset;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Commander : public Manager::IDataCategory {
 public:
  Commander() { Init(); }
  // Makes the nine containers in their fixed order (one commander record
  // updates the first six in that order) and keeps the first seven.
  void Init() override;
  void Reset() override { Init(); }

  // Identity and level.
  static std::shared_ptr<Target::CommanderInformation> Information();
  static std::string Nickname();
  // "[" + the guild's short tag + "]" + the nickname while in a guild; the
  // nickname alone otherwise. The line-break form starts the name on a new line.
  static std::string FullName();
  static std::string FullNameWithLineBreak();
  static int32_t Level();
  static int64_t Experience();
  static int64_t ExperienceStack();
  // The lowest level of the experience table.
  static int32_t MinLevel();
  // game_config "COMMANDER_MAX_LEVEL".
  static int32_t MaxLevel();
  // The experience bound of the level, clamped into [MinLevel, MaxLevel].
  static int64_t MaxExperience();
  // Experience / MaxExperience x 100 to 2 decimals (halves to even), no cap;
  // 0 for a bound of 0.
  static float ExperiencePercent();
  static bool IsAbleAddExperience();
  static std::string Character();
  static std::string Nation();
  static std::string TextProfile();
  static std::vector<std::string> PurchasedCharacters();
  // Worn, bought, or free (a commander_list price of 0).
  static bool IsOwnedCharacter(const std::string& character);
  static std::shared_ptr<Target::CommanderLevelUpReward> LevelUpReward();
  static std::shared_ptr<Target::CommanderInfromationOther> CommanderInfromationOther();

  // Action points.
  static int64_t CurrentActionPoint();
  static int32_t MaxActionPoint();
  // Current / maximum x 100 to 2 decimals, at most 100; 0 for a maximum of 0.
  static float ActionPointPercent();

  // Equipment.
  static std::shared_ptr<Target::CommanderEquipment> CommanderEquipment();
  static const Zov::X::Dict<std::string>& EquipmentList();
  static bool IsEquipedCode(const std::string& code);
  static bool IsEquipedCode(const std::string& code, const std::string& id);
  static bool IsEquipedId(const std::string& id);
  // The id in the slot; null when the slot does not exist.
  static const std::string* GetEquipedId(const std::string& code);
  static const Zov::X::Dict<Source::Packet::CommanderEquipPreset>& PresetEquipmentList();

  // Skills.
  static std::shared_ptr<Target::CommanderSkillList> CommanderSkillList();
  static const std::map<std::string, std::shared_ptr<Target::CommanderSkillPreset>>& SkillPresets();
  static std::string ActivatedSkillPresetKey();
  static std::shared_ptr<Target::CommanderSkillPreset> GetSkillPreset(const std::string& presetKey);
  static std::shared_ptr<Target::CommanderSkillPreset> ActivatedSkillPreset();
  static int32_t SkillPoint();
  static const std::vector<std::shared_ptr<Target::CommanderActiveSkill>>& ActiveSkills();
  static bool IsLearnActiveSkill();
  static bool IsActivatedActiveSkill(int32_t skillKey);
  static bool IsCoolTimeActiveSkill(int32_t skillKey);
  static std::shared_ptr<Source::Packet::CommanderSkillInfo> GetSkillSourceData();

  // Power, recomputed on every call.
  static int32_t CommanderPower();
  static int32_t ShipPower();
  static int32_t ModulePower();
  static int32_t ResearchPower();
  static int32_t CaptainPower();
  static int32_t TotalPower();

  // Block list.
  static const std::vector<std::string>& BlockAccountIdList();
  static bool IsBlockByAccoutId(const std::string& accout_id);
  static int32_t BlockUserCount();
  // The target's own id list (not a copy).
  static std::vector<std::string>& GetBlockListSourceData();
  static const Source::Packet::CommanderBlockUserInfo* GetBlcokUserInformation(const std::string& accountId);

 private:
  static std::shared_ptr<IManagedData<Target::CommanderInformation>> _commanderInformation;
  static std::shared_ptr<IManagedData<Target::CommanderEquipment>> _commanderEquipment;
  static std::shared_ptr<IManagedData<Target::CommanderSkillList>> _commanderSkillList;
  static std::shared_ptr<IManagedData<Target::CommanderBlockList>> _commanderBlockList;
  static std::shared_ptr<IManagedData<Target::CommanderInfromationOther>> _commanderInfromationOther;
  static std::shared_ptr<IManagedData<Target::CommanderLevelUpReward>> _commanderLevelUpReward;
  static std::shared_ptr<IManagedData<Target::CommanderActionPoint>> _commanderActionPoint;
};

}  // namespace Zov::Data
