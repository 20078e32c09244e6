/*
 * Keeps the answers of ability containers in one process-wide map, from container address to the
 * answers per key, type and target. A query that finds no answer calls the container's virtual
 * GetAbilityValue and stores the result, which stays until that container's entry is cleared or
 * everything is reset. The map is used here without a lock.
 */
#include "data/state/ability_container.h"

#include <unordered_map>

#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

namespace {

using Answers = std::unordered_map<IAbilityContainerExtension::CachedAbilityKey, float,
                                   IAbilityContainerExtension::CachedAbilityKeyHash>;

// _cachedAbilityValues. Never destroyed: containers held by other static
// objects may still go away while the program ends.
std::unordered_map<const IAbilityContainer*, Answers>& Cache() {
  static Engine::ResettableStatic<std::unordered_map<const IAbilityContainer*, Answers>,
                                  Engine::StaticLifetime::NeverEnds>
      cache("Zov.Data.IAbilityContainerExtension", &IAbilityContainerExtension::Reset);
  return *cache;
}

}  // namespace

// The address is the cache key, so without this a new container at the same address would inherit
// old answers. Only the pointer value is used, as the derived part is already gone.
IAbilityContainer::~IAbilityContainer() { IAbilityContainerExtension::ClearCachedAbilityValue(this); }

float IAbilityContainerExtension::GetCachedAbilityValue(IAbilityContainer& abilityContainer, Ability::Key key,
                                                        Ability::Type type, Ability::Target target) {
  // This creates the container's entry before any answer is known, so CachedContainerCount
  // includes it from the first query on.
  Answers& answers = Cache()[&abilityContainer];
  const CachedAbilityKey cacheKey(key, type, target);
  if (auto found = answers.find(cacheKey); found != answers.end()) return found->second;
  const float value = abilityContainer.GetAbilityValue(key, type, target);
  // The container may have cleared its entry while answering: look it up again.
  Cache()[&abilityContainer][cacheKey] = value;
  return value;
}

bool IAbilityContainerExtension::IsContainsAbility(IAbilityContainer& abilityContainer, Ability::Key key,
                                                   Ability::Type type, Ability::Target target) {
  // A sum of exactly 0 or below, such as -0.1, counts as not having the ability.
  return GetCachedAbilityValue(abilityContainer, key, type, target) > 0.0f;
}

void IAbilityContainerExtension::ClearCachedAbilityValue(const IAbilityContainer* abilityContainer) {
  Cache().erase(abilityContainer);
}

void IAbilityContainerExtension::Reset() { Cache().clear(); }

size_t IAbilityContainerExtension::CachedContainerCount() { return Cache().size(); }

bool AbilityBaseMatches(int32_t abilityBaseKey, Ability::Key key, Ability::Type type, Ability::Target target) {
  const Table::ability_baseTableItem* row = Table::Manager::ability_base.GetItem(abilityBaseKey);
  if (!row) return false;
  // The row holds texts, so a renamed enumerator or a different spelling in the table stops the
  // match without an error.
  return Engine::EnumToName(key) == std::optional<std::string_view>(row->ABILITY) &&
         Engine::EnumToName(type) == std::optional<std::string_view>(row->TYPE) &&
         Engine::EnumToName(target) == std::optional<std::string_view>(row->TARGET);
}

}  // namespace Zov::Data
