#include "data/state/commander/common_targets.h"

#include <algorithm>
#include <limits>
#include <map>

#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"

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

namespace {

// A captain's influence: its level's hero_exp row at the grade of its
// hero_list row (grade 1 without a row); 0 without an exp row.
int32_t Influence(const Source::Packet::hero& one) {
  const Table::hero_baseTableItem* base = Table::Manager::hero_base.GetItem(one.hero_id);
  const Table::hero_listTableItem* list = base ? Table::Manager::hero_list.GetItem(base->LIST_KEY) : nullptr;
  const int32_t grade = list ? list->GRADE : 1;
  const Table::hero_expTableItem* exp = Table::Manager::hero_exp.GetItem(one.level);
  return exp ? exp->GetINF(grade) : 0;
}

}  // namespace

int32_t HeroList::GetHeroPower() const {
  // One captain per list key, the latest record winning, as the captain list binds them.
  std::map<std::string, const Source::Packet::hero*> byListKey;
  for (const auto& one : heroes) {
    if (one) byListKey[one->hero_name] = one.get();
  }
  int64_t power = 0;
  for (const auto& entry : Table::Manager::hero_list.dicData) {
    if (entry.value->USE != 1) continue;
    const auto held = byListKey.find(entry.value->KEY);
    if (held != byListKey.end()) power += Influence(*held->second);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

}  // namespace Zov::Data::Target::DataHero
