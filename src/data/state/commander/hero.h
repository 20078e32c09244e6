#pragma once
// One captain: its server record joined with its hero_base row (the captain
// at its current star). It answers the star, level and departure questions
// that the triggers ask, and the stats and ability sums that the battle and
// speed estimates read. The captain feature fills the stats in from the
// captain's rows; until then, and for a captain the player has not acquired,
// those answer 0.
#include <cstdint>
#include <memory>

#include "core/util/game/game_enums.h"
#include "data/records/commander_records.h"

namespace Zov::Table {
struct hero_baseTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target::DataHero {

class Hero {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.Hero";
  Hero() = default;
  // An acquired captain (one the player holds).
  explicit Hero(std::shared_ptr<Source::Packet::hero> record);
  Hero(const Hero&) = default;
  Hero& operator=(const Hero&) = default;
  virtual ~Hero() = default;

  virtual float ATK() const { return 0.0f; }
  virtual float DEF() const { return 0.0f; }
  virtual float SPD() const { return 0.0f; }
  // For each learned trigger skill, "TEAM_INF_TRIGGER_SKILL_{level}".
  virtual float TriggerSkillINF() const { return 0.0f; }
  // The skills' values of that key and type whose target is exactly `target`.
  virtual float GetSkillAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const { return 0.0f; }
  // Skills + equipment + equipment set + position, target exactly `target`.
  virtual float GetTotalAbilityValueJustTarget(Ability::Key, Ability::Type, Ability::Target) const { return 0.0f; }
  // The same four sums where abilities that target `all` count as well.
  virtual float GetTotalAbilityValue(Ability::Key, Ability::Type, Ability::Target) const { return 0.0f; }

  const std::shared_ptr<Source::Packet::hero>& Record() const { return _record; }
  const Table::hero_baseTableItem* BaseItem() const;
  // STAR of the base row; 1 without a row.
  int32_t Star() const;
  int32_t Level() const { return _record ? _record->level : 0; }
  // Away with a fleet (bit 2 of the record's flags).
  bool IsDeparted() const;
  // At least the maximum level of its star (game setting
  // "HERO_LEVEL_MAX_STAR_{star}", a hero_exp LEVEL; 0 without a row).
  bool IsMaxLevel() const;
  // The highest star, game setting "HERO_STAR_LEVEL_MAX".
  static int32_t MaxStar();
  static int32_t GetHeroMaxLevel(int32_t star);
  // The item of the captain's pieces (the base row's NEED_ITEM; 0 without a row).
  int32_t NeedItem() const;
  // Pieces for the next star: that star's NEED_NUM; the largest 32-bit value
  // (never affordable) at the highest star or without the row.
  int32_t NeedItemCountForUpgrade() const;
  // Can rise a star with `heldPieces` of its pieces: only at the maximum level of its star.
  bool IsUpgradable(int32_t heldPieces) const;

 private:
  std::shared_ptr<Source::Packet::hero> _record;
};

}  // namespace Zov::Data::Target::DataHero
