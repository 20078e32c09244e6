#pragma once
// The two orders of the captain hall's pages: acquired captains by grade,
// star and level, highest first; captains not yet acquired with those that
// can be recruited now first, then by grade and by the pieces held. Both are
// stable, so ties keep the data store's order.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zov::Data::Target::DataHero {
class Hero;
class HeroList;
}  // namespace Zov::Data::Target::DataHero

namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder {

using HeroPtr = std::shared_ptr<Data::Target::DataHero::Hero>;

std::vector<HeroPtr> SortedAccquired(const Data::Target::DataHero::HeroList& heroes);
std::vector<HeroPtr> SortedNotAccquired(const Data::Target::DataHero::HeroList& heroes);
// The list key of the first acquired captain (in its order) that can be
// raised a star now; empty when there is none.
std::string FirstStarUpListKey(const Data::Target::DataHero::HeroList& heroes);
// The captain's hero_list key; empty without a row.
std::string ListKeyOf(const Data::Target::DataHero::Hero& hero);
// Every skill of the captain's hero_base rows (table order, columns ABILITY1
// to ABILITY5) once, tied to the first star that lists it, ordered by that
// star (stable: equal stars keep the columns' order). Skill strips, skill
// lists and another player's captain show skills in this order.
std::vector<std::pair<std::string, int32_t>> SkillUnlockStars(const std::string& heroListKey);

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder
