/*
 * Gathers the containers whose answers make up an ability sum, by asking the category accessors
 * for their current targets and viewing each as an IAbilityContainer. The array function does the
 * gathering and the list function copies its result, so both give the same order. The pointers are
 * borrowed and add no owner, so use them at once and do not keep them across a change of target.
 */
#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/council.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/commander.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/vip.h"
#include "data/state/commander/vip_targets.h"

namespace Zov::Data::detail {

namespace {
// The conversion to the base is implicit, so a target type that does not derive from
// IAbilityContainer fails to compile. A null target gives a null pointer.
template <class T>
IAbilityContainer* AsContainer(const std::shared_ptr<T>& target) {
  return target.get();
}
}  // namespace

std::vector<IAbilityContainer*> AbilityContainers() {
  const auto all = AbilityContainerArray();
  return {all.begin(), all.end()};
}

std::array<IAbilityContainer*, kAbilityContainerCount> AbilityContainerArray() {
  // Float addition depends on order, so moving an entry can change the last digits of a sum. An
  // entry too many fails to compile, but one too few leaves a null at the end.
  return {
      AsContainer(Manager::Common::Technology()),    // 1 technologies
      AsContainer(Manager::Common::Ships()),         // 2 ships
      AsContainer(Manager::Common::StationBuff()),   // 3 station buffs
      AsContainer(Manager::Common::HeroList()),      // 4 captains
      AsContainer(Manager::VIP::Buff()),            // 5 VIP buffs
      AsContainer(Manager::Ability::NuclearBuff()),  // 6 nuclear buff
      AsContainer(Manager::Commander::CommanderSkillList()),  // 7 commander skills
      AsContainer(Manager::Commander::CommanderEquipment()),  // 8 commander equipment
      AsContainer(Manager::Guild::GuildResearch()),  // 9 guild research
      AsContainer(Manager::Guild::GuildMemberList()),  // 10 guild members
      AsContainer(Manager::Guild::GuildBuildingList()),  // 11 guild buildings
      AsContainer(Manager::Guild::GuildOccupationPlanetList()),  // 12 occupied planets
      AsContainer(Manager::Council::CouncilInfo()),  // 13 council
      AsContainer(Manager::Council::CouncilAbilityInfo()),  // 14 council abilities
  };
}

}  // namespace Zov::Data::detail
