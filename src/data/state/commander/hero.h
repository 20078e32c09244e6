#pragma once
// One captain: its server record (or, for a captain the player does not own,
// a placeholder made from the tables) joined with its rows: hero_list (the
// captain), hero_base (the captain at its star), hero_status (its stats at its
// level) and hero_exp (its level). Every answer is computed when asked, from
// the record, the rows, the mounted pieces and the equipment store and
// inventory that the store holds at that moment; nothing derived is kept.
//
// Rows are looked up by their keys on each read: a kept row pointer would
// dangle after a table reload.
//
// The stat and ability members are virtual so that the fleet formulas can be
// tested with captains of given values.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/game/game_enums.h"
#include "core/x/ordered_map.h"
#include "data/records/commander_records.h"

namespace Zov::Table {
struct hero_baseTableItem;
struct hero_listTableItem;
struct hero_statusTableItem;
struct hero_expTableItem;
struct item_captain_equip_setTableItem;
struct team_autosetTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target::DataHero {

class Hero {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.Hero";
  // The captain equipment slot codes (item_base CODE 1601 to 1606).
  enum class CodeType : int32_t {
    CaptainWeapon = 1601,
    CaptainHelmet = 1602,
    CaptainArmor = 1603,
    CaptainPants = 1604,
    CaptainGloves = 1605,
    CaptainAccessory = 1606,
  };

  Hero() = default;
  // An acquired captain (one the player holds).
  explicit Hero(std::shared_ptr<Source::Packet::hero> record);
  Hero(const Hero&) = default;
  Hero& operator=(const Hero&) = default;
  virtual ~Hero() = default;

  // Binds a placeholder record: the hero_base row of the list key at the star
  // (an error line and empty ids without one), the level, nothing else.
  Hero& SetData(const std::string& heroListKey, int32_t heroStar, int32_t heroLevel, bool isAccquired);
  // Binds the record; the mounted pieces are refilled from its `equips`
  // (keys that are not decimal slot codes are skipped).
  Hero& SetData(std::shared_ptr<Source::Packet::hero> hero, bool isAccquired);

  const std::shared_ptr<Source::Packet::hero>& HeroData() const { return _record; }
  const std::shared_ptr<Source::Packet::hero>& Record() const { return _record; }
  bool IsAccquired() const { return _isAccquired; }
  void IsAccquired(bool value) { _isAccquired = value; }
  // Slot code to equipment id, in the record's order (the order in which the
  // sets of equal standing are listed).
  const Zov::X::OrderedMap<int32_t, std::string>& Equips() const { return _equips; }

  const Table::hero_baseTableItem* BaseItem() const;
  const Table::hero_listTableItem* ListItem() const;
  const Table::hero_statusTableItem* StatusItem() const;
  const Table::hero_expTableItem* ExpItem() const;

  int32_t Level() const { return _record ? _record->level : 0; }
  int32_t Position() const { return _record ? _record->position : 0; }
  // STAR of the base row; 1 without a row.
  int32_t Star() const;
  // GRADE of the list row; 1 without a row.
  int32_t Grade() const;
  int32_t MaxExp() const;
  int32_t MaxExpStack() const;
  // The experience gained inside the current level.
  int32_t CurExp() const;
  // At least the maximum level of its star (0 when that has no hero_exp row).
  bool IsMaxLevel() const;
  bool IsMaxStar() const;
  // The captain's power at its level and grade; 0 without an exp row.
  int32_t INF() const;
  // Away with a fleet (bit 1 of the record's flags).
  bool IsDeparted() const;
  // custom_name, else the list row's localised name.
  std::string NickOrDefaultName() const;
  // The content that opens the captain (its sector achievement) is open.
  bool IsOpen() const;
  // Empty for a captain without an opening achievement; else text 106058
  // with the achievement's name.
  std::string OpenConditionDescription() const;

  // The highest star, game setting "HERO_STAR_LEVEL_MAX".
  static int32_t MaxStar();
  // The maximum level of a star (through the held captain list when there is one).
  static int32_t GetHeroMaxLevel(int32_t star);
  // The item of the captain's pieces (the base row's NEED_ITEM; 0 without a row).
  int32_t NeedItem() const;
  // Pieces for the next step: to recruit (not acquired) or to rise a star;
  // the largest 32-bit value (never affordable) at the highest star or
  // without the rows.
  int32_t NeedItemCountForUpgrade() const;
  // The next recruitment or star-up can be paid from the inventory now.
  bool IsUpgradable() const;
  // The same with `heldPieces` of the captain's pieces.
  bool IsUpgradable(int32_t heldPieces) const;

  bool HasSkill(const std::string& skillKey) const;
  int32_t GetSkillLevel(const std::string& skillKey) const;
  bool IsUpgradableSkill(const std::string& skillKey) const;
  bool IsUpgradableAnySkill() const;

  bool HasEquipItem(int32_t slotCode) const;
  bool HasEquipItem(CodeType code) const { return HasEquipItem(static_cast<int32_t>(code)); }
  std::string GetEquipItem(int32_t slotCode) const;
  std::string GetEquipItem(CodeType code) const { return GetEquipItem(static_cast<int32_t>(code)); }
  // The record's level has reached the slot's opening level.
  bool IsUnlcokEquipSlot(int32_t slotCode) const;
  // The game setting of a slot's opening level; 0 (always open) for any
  // other code.
  static int32_t GetEquipSlotOpenLevel(int32_t slotCode);

  virtual float CMD() const;
  virtual float CHA() const;
  virtual float DEV() const;
  virtual float ATK() const;
  virtual float DEF() const;
  virtual float SPD() const;
  int32_t CMDInt() const;
  int32_t CHAInt() const;
  int32_t DEVInt() const;
  int32_t ATKInt() const;
  int32_t DEFInt() const;
  int32_t SPDInt() const;
  // For each learned trigger skill, "TEAM_INF_TRIGGER_SKILL_{level}".
  virtual float TriggerSkillINF() const;

  // The captain's bonus to one ability, in four parts; all 0 for a captain
  // the player does not own. The broad forms count rows whose target is `all`
  // for any asked target; the JustTarget forms need the target itself.
  float GetSkillAbilityValue(Ability::Key, Ability::Type, Ability::Target) const;
  float GetEquipAbilityValue(Ability::Key, Ability::Type, Ability::Target) const;
  float GetEquipSetAbilityValue(Ability::Key, Ability::Type, Ability::Target) const;
  float GetPositionAbilityValue(Ability::Key, Ability::Type, Ability::Target) const;
  virtual float GetTotalAbilityValue(Ability::Key, Ability::Type, Ability::Target) const;
  virtual float GetSkillAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const;
  float GetEquipAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const;
  float GetEquipSetAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const;
  float GetPositionAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const;
  virtual float GetTotalAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const;

  // The equipment sets whose bonus is active, with their piece counts: most
  // pieces first, then higher SORT, then first mounted first.
  std::vector<std::pair<const Table::item_captain_equip_setTableItem*, int32_t>> GetSetInfos() const;
  // Suitability for a dispatch target: weighted stats, skills and pieces.
  float GetDepartPoint(const Table::team_autosetTableItem& row) const;

  // The parts without the ownership test; `skillTypeZeroOnly` is the
  // narrower skill rule the captain list sums by.
  float SkillPart(Ability::Key, Ability::Type, Ability::Target, bool exact, bool skillTypeZeroOnly) const;
  float EquipPart(Ability::Key, Ability::Type, Ability::Target, bool exact) const;
  float EquipSetPart(Ability::Key, Ability::Type, Ability::Target, bool exact) const;
  float PositionPart(Ability::Key, Ability::Type, Ability::Target, bool exact) const;
  // Whether some skill, piece, active set option or position row matches
  // exactly (the captain list's predicates).
  bool HasMatchingSkill(Ability::Key, Ability::Type, Ability::Target) const;
  bool HasMatchingEquip(Ability::Key, Ability::Type, Ability::Target) const;
  bool HasMatchingEquipSet(Ability::Key, Ability::Type, Ability::Target) const;
  bool HasMatchingPosition(Ability::Key, Ability::Type, Ability::Target) const;

 private:
  // The set keys of the mounted pieces, grouped in order of first mounting.
  std::vector<std::pair<int32_t, int32_t>> SetGroups() const;

  std::shared_ptr<Source::Packet::hero> _record;
  bool _isAccquired = false;
  Zov::X::OrderedMap<int32_t, std::string> _equips;
};

}  // namespace Zov::Data::Target::DataHero
