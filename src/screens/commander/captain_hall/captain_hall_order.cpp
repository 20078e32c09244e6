/*
 * Ranks captains and lists their skills from the data tables and the inventory as they stand at
 * call time; nothing is cached here. Both sorts work on a filtered copy of the store's list and
 * compare tuples whose first element weighs most. The star-up lookup walks the acquired order, so
 * a change to that sort also changes which captain it picks.
 */
#include "screens/commander/captain_hall/captain_hall_order.h"

#include <algorithm>
#include <tuple>

#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder {

namespace {

int32_t OrderGrade(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.ListItem();
  return row ? row->GRADE : 0;
}
int32_t OrderStar(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.BaseItem();
  return row ? row->STAR : 0;
}
// Looked up anew at each comparison, so the inventory must not change while a sort runs.
int64_t OrderPieces(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.BaseItem();
  return row ? Data::Manager::Common::GetItemCountInInventory(row->NEED_ITEM) : 0;
}

// The comparators dereference their pointers unchecked, so null entries have to be dropped before
// sorting.
std::vector<HeroPtr> OrderKept(const std::vector<HeroPtr>& heroes) {
  std::vector<HeroPtr> kept;
  for (const auto& hero : heroes) {
    if (hero) kept.push_back(hero);
  }
  return kept;
}

}  // namespace

std::vector<HeroPtr> SortedAccquired(const Data::Target::DataHero::HeroList& heroes) {
  auto sorted = OrderKept(heroes.HeroesAccquired);
  std::stable_sort(sorted.begin(), sorted.end(), [](const HeroPtr& a, const HeroPtr& b) {
    // Grade 5, star 1, level 10 goes ahead of grade 4, star 6, level 60: a later element counts
    // only on a tie.
    return std::make_tuple(OrderGrade(*a), OrderStar(*a), a->Level()) >
           std::make_tuple(OrderGrade(*b), OrderStar(*b), b->Level());
  });
  return sorted;
}

std::vector<HeroPtr> SortedNotAccquired(const Data::Target::DataHero::HeroList& heroes) {
  auto sorted = OrderKept(heroes.HeroesNotAccquired);
  std::stable_sort(sorted.begin(), sorted.end(), [](const HeroPtr& a, const HeroPtr& b) {
    return std::make_tuple(a->IsUpgradable() ? 1 : 0, OrderGrade(*a), OrderPieces(*a)) >
           std::make_tuple(b->IsUpgradable() ? 1 : 0, OrderGrade(*b), OrderPieces(*b));
  });
  return sorted;
}

std::string FirstStarUpListKey(const Data::Target::DataHero::HeroList& heroes) {
  for (const auto& hero : SortedAccquired(heroes)) {
    // The result is also empty when the captain found has no list row.
    if (hero->IsUpgradable()) return ListKeyOf(*hero);
  }
  return {};
}

std::string ListKeyOf(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.ListItem();
  return row ? row->KEY : std::string();
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder

namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder {

std::vector<std::pair<std::string, int32_t>> SkillUnlockStars(const std::string& heroListKey) {
  std::vector<std::pair<std::string, int32_t>> skills;
  const auto rows = Zov::Table::Manager::hero_base.GetItemsByListKey(heroListKey);
  if (!rows) return skills;
  for (const auto* row : *rows) {
    if (!row) continue;
    for (const auto& key : row->Skills()) {
      // The first row that lists a skill fixes its star: rows of star 1 with A, B and star 2 with
      // A, C give A 1, B 1, C 2.
      const bool known = std::any_of(skills.begin(), skills.end(), [&key](const auto& s) { return s.first == key; });
      if (!known) skills.emplace_back(key, row->STAR);
    }
  }
  std::stable_sort(skills.begin(), skills.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return skills;
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder
