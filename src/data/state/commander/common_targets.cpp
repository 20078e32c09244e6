#include "data/state/commander/common_targets.h"

#include <algorithm>

namespace Zov::Data::Target::DataHero {

bool HeroList::UpdateBy(const std::shared_ptr<Source::Packet::Heroes>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  heroes.clear();
  for (const auto& one : source->heroes) heroes.push_back(std::make_shared<Source::Packet::hero>(one));
  return KeepsLast<Source::Packet::Heroes>::UpdateBy(source);
}

bool HeroList::UpdateBy(const std::shared_ptr<Source::Packet::hero>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  auto same = std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h->hero_id == source->hero_id; });
  if (same == heroes.end()) {
    heroes.push_back(source);
  } else {
    *same = source;
  }
  return KeepsLast<Source::Packet::hero>::UpdateBy(source);
}

std::shared_ptr<Source::Packet::hero> HeroList::GetHeroByHeroBaseKey(const std::string& heroBaseKey) const {
  for (const auto& one : heroes) {
    if (one->hero_id == heroBaseKey) return one;
  }
  return nullptr;
}

}  // namespace Zov::Data::Target::DataHero
