#include "data/state/base/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/state/social/guild_targets.h"

namespace Zov::Data::detail {

namespace {
template <class T>
IAbilityContainer* AsContainer(const std::shared_ptr<T>& target) {
  return target.get();
}
}  // namespace

std::vector<IAbilityContainer*> AbilityContainers() {
  return {
      AsContainer(Manager::Common::Technology()),    // 1 technologies
      AsContainer(Manager::Common::Ships()),         // 2 ships
      AsContainer(Manager::Common::StationBuff()),   // 3 station buffs
      AsContainer(Manager::Common::HeroList()),      // 4 captains
      nullptr,                                      // 5 VIP buffs (VIP.Buff)
      AsContainer(Manager::Ability::NuclearBuff()),  // 6 nuclear buff
      nullptr,                                      // 7 commander skills (Commander.CommanderSkillList)
      nullptr,                                      // 8 commander equipment (Commander.CommanderEquipment)
      AsContainer(Manager::Guild::GuildResearch()),  // 9 guild research
      AsContainer(Manager::Guild::GuildMemberList()),  // 10 guild members
      AsContainer(Manager::Guild::GuildBuildingList()),  // 11 guild buildings
      AsContainer(Manager::Guild::GuildOccupationPlanetList()),  // 12 occupied planets
      nullptr,                                      // 13 council (Council.CouncilInfo)
      nullptr,                                      // 14 council abilities (Council.CouncilAbilityInfo)
  };
}

}  // namespace Zov::Data::detail
