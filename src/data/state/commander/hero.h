#pragma once
// One captain as the battle and speed estimates read it: base stats at its
// star grade, the trigger skills' share and its ability sums. The captain
// feature fills these in from the captain's rows; a captain the player has
// not acquired answers 0 everywhere, which is what this base answers.
#include "core/util/game_enums.h"

namespace Zov::Data::Target::DataHero {

class Hero {
 public:
  Hero() = default;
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
};

}  // namespace Zov::Data::Target::DataHero
