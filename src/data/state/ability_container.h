#pragma once
// Sources of bonus values (abilities): researched technologies, ships,
// station buffs, captains, VIP, commander skills and equipment, guild and
// council state. Each answers, for one key, type and target, the sum of its
// own active bonuses whose "ability_base" row has exactly that key, type and
// target (no wildcard: a bonus of target `all` answers only for `all`).
//
// Answers are cached per container until the container clears its entry:
// in its record updates before its data change, and whenever a bonus ends by
// its timer. A container that goes away takes its entry with it.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/util/game/game_enums.h"

namespace Zov::Data {

class IAbilityContainer {
 public:
  virtual ~IAbilityContainer();
  virtual float GetAbilityValue(Ability::Key abilityKey, Ability::Type abilityType, Ability::Target abilityTarget) = 0;
};

class IAbilityContainerExtension {
 public:
  struct CachedAbilityKey {
    Ability::Key Key = Ability::Key::none;
    Ability::Type Type = Ability::Type::none;
    Ability::Target Target = Ability::Target::none;

    CachedAbilityKey() = default;
    CachedAbilityKey(Ability::Key key, Ability::Type type, Ability::Target target)
        : Key(key), Type(type), Target(target) {}
    bool operator==(const CachedAbilityKey&) const = default;
  };
  struct CachedAbilityKeyHash {
    size_t operator()(const CachedAbilityKey& k) const {
      return (static_cast<size_t>(k.Key) * 131u + static_cast<size_t>(k.Type)) * 131u + static_cast<size_t>(k.Target);
    }
  };

  // The container's answer for the triple: asked once, then kept (also 0).
  static float GetCachedAbilityValue(IAbilityContainer& abilityContainer, Ability::Key key, Ability::Type type,
                                     Ability::Target target);
  // Whether that cached answer is above 0.
  static bool IsContainsAbility(IAbilityContainer& abilityContainer, Ability::Key key, Ability::Type type,
                                Ability::Target target);
  // Forgets every answer of that one container.
  static void ClearCachedAbilityValue(const IAbilityContainer* abilityContainer);
  // Forgets every answer of every container.
  static void Reset();

  // How many containers have answers cached (tests, diagnostics).
  static size_t CachedContainerCount();
};

// Whether the "ability_base" row of that key names exactly this key, type and
// target (its ABILITY, TYPE and TARGET texts); false without a row.
bool AbilityBaseMatches(int32_t abilityBaseKey, Ability::Key key, Ability::Type type, Ability::Target target);

}  // namespace Zov::Data
