/*
 * Client-side copies of captains, equipment, item exchanges, ads, promotions and recruitment, kept
 * current by packets. A packet enters through the UpdateBy overload for its type, which rewrites
 * the fields and returns a bool, and the query methods then combine those fields with rows from
 * the static tables. HeroList keeps one list of captains and two sublists split from it, so a
 * change to a captain has to be followed by a new split before the sublists are read. Changes to
 * captains or equipment also drop cached ability values, because those are computed from this
 * state. The recruitment state drives a shared countdown timer, and the promotion state keeps the
 * player's "not today" choice in the player preferences.
 */
#include "data/state/commander/common_targets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/extension.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

namespace {

// Accepts the text only when all of it is one number in int32 range: "12" passes, while "", "12a",
// " 12" and "3000000000" return false. "12a" still leaves 12 in value, so callers must test the
// result before using it.
bool ParseInt32(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

namespace DataHero {

namespace {

// A captain that is not owned counts as level 0 whatever level its record holds, so gaining one at
// level 1 shows up as a change from 0 to 1.
int32_t LevelOf(const Hero& hero) { return hero.IsAccquired() ? hero.Level() : 0; }

// Gives an empty string when the captain has no base row. Lookups therefore refuse an empty search
// key first; otherwise it would match such a captain.
std::string ListKeyOf(const Hero& hero) {
  const auto* base = hero.BaseItem();
  return base ? base->LIST_KEY : std::string();
}

void ReportLevel(const std::string& listKey, int32_t level) { ReportTriggerLevel("Hero:" + listKey, level); }

}  // namespace

// The sublists share their pointers with Heroes and keep its order. Run this after anything that
// may change IsAccquired on an entry, or the captain stays in the wrong sublist.
void HeroList::Split() {
  HeroesAccquired.clear();
  HeroesNotAccquired.clear();
  for (const auto& hero : Heroes) (hero->IsAccquired() ? HeroesAccquired : HeroesNotAccquired).push_back(hero);
}

// Rebuilds the whole list with new Hero objects, so pointers taken from the list earlier no longer
// follow it.
bool HeroList::UpdateBy(const std::shared_ptr<P::Heroes>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  std::map<std::string, int32_t> before;
  // Levels are noted before the list is cleared; they are the base for deciding at the end which
  // captains to report.
  for (const auto& hero : Heroes) before[hero->Record() ? hero->Record()->hero_name : std::string()] = LevelOf(*hero);
  Heroes.clear();
  std::map<std::string, HeroPtr> owned;
  for (const auto& one : source->heroes) {
    auto hero = std::make_shared<Hero>();
    hero->SetData(std::make_shared<P::hero>(one), true);
    owned[one.hero_name] = hero;
  }
  // The table decides content and order: a captain gets an entry when its row has USE 1, and an
  // owned captain without such a row is left out of Heroes.
  for (const auto& entry : Table::Manager::hero_list.dicData) {
    const Table::hero_listTableItem& row = *entry.value;
    if (row.USE != 1) continue;
    const auto found = owned.find(row.KEY);
    if (found != owned.end()) {
      Heroes.push_back(found->second);
    } else {
      // Captains not owned still get an entry, so that lookups by key find them and ApplyOne can
      // later turn that entry into an owned one.
      auto placeholder = std::make_shared<Hero>();
      placeholder->SetData(row.KEY, 1, 1, false);
      Heroes.push_back(placeholder);
    }
  }
  Split();
  for (const auto& hero : Heroes) {
    const std::string key = hero->Record() ? hero->Record()->hero_name : std::string();
    const auto noted = before.find(key);
    // On the first load nothing was noted, so every captain is reported, unowned ones with level
    // 0. Later a captain at 5 before and after is silent, while 5 to 6 is reported.
    if (noted == before.end() || noted->second != LevelOf(*hero)) ReportLevel(key, LevelOf(*hero));
  }
  return true;
}

// Updates an existing entry in place, so holders of its pointer see the new data. The match is by
// LIST_KEY, not by the base row's KEY, so a record that points at another base row with the same
// list key still lands on the same captain. A record with an unknown hero_id yields an empty list
// key and ends in the logged error.
void HeroList::ApplyOne(const std::shared_ptr<P::hero>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  const auto* base = Table::Manager::hero_base.GetItem(source->hero_id);
  const std::string listKey = base ? base->LIST_KEY : std::string();
  HeroPtr target;
  if (!listKey.empty()) {
    for (const auto& hero : Heroes) {
      if (ListKeyOf(*hero) == listKey) {
        target = hero;
        break;
      }
    }
  }
  if (!target) {
    Debug::LogErrorFormat("Zov.Data.Target.DataHero.HeroList: list key {0} is not in the list of all captains",
                          listKey);
    return;
  }
  // SetData overwrites the same object, so the old level has to be read first for the comparison
  // below.
  const int32_t noted = LevelOf(*target);
  target->SetData(source, true);
  // The record may have turned an unowned entry into an owned one, which moves it between the
  // sublists.
  Split();
  if (LevelOf(*target) != noted) ReportLevel(listKey, LevelOf(*target));
}

bool HeroList::UpdateBy(const std::shared_ptr<P::hero>& source) {
  ApplyOne(source);
  return true;
}

bool HeroList::UpdateBy(const std::shared_ptr<P::FleetInfo>& source) {
  bool changed = false;
  if (source->captain) {
    ApplyOne(source->captain);
    changed = true;
  }
  if (source->sub_captain) {
    ApplyOne(source->sub_captain);
    changed = true;
  }
  return changed;
}

// Applies every fleet without stopping at the first change; the result is true when at least one
// fleet carried a captain or sub captain.
bool HeroList::UpdateBy(const std::shared_ptr<P::FieldOperationSlotInfo>& source) {
  bool changed = false;
  for (const auto& fleet : source->fleet_list) {
    if (UpdateBy(std::make_shared<P::FleetInfo>(fleet))) changed = true;
  }
  return changed;
}

int32_t HeroList::MaxStar() { return Hero::MaxStar(); }

// The rows are kept by key: the list outlives a reload of the tables.
const std::map<int32_t, Table::RowRef<Table::hero_expTableItem>>& HeroList::MaxLevelExpItems() {
  // The keys are read from game_config on the first call and kept, so that call has to come after
  // the tables are loaded. Star 3, for example, takes its hero_exp key from HERO_LEVEL_MAX_STAR_3.
  if (!_maxLevelBuilt) {
    _maxLevelBuilt = true;
    for (int32_t star = 1; star <= MaxStar(); ++star) {
      _maxLevelExpItems[star] = Table::Manager::hero_exp.GetItem(
          Table::Manager::game_config.GetInt("HERO_LEVEL_MAX_STAR_" + std::to_string(star)));
    }
  }
  return _maxLevelExpItems;
}

// Returns 0 for a star outside 1 to MaxStar and for a star whose hero_exp row does not exist.
int32_t HeroList::GetHeroMaxLevel(int32_t star) {
  const auto& items = MaxLevelExpItems();
  const auto found = items.find(star);
  return found != items.end() && found->second ? found->second->LEVEL : 0;
}

// Matches the exact base row, whereas GetHeroByHeroListKey matches the list key. Both search
// Heroes, so the result may be a captain the player does not own; callers that need an owned one
// must check IsAccquired.
HeroList::HeroPtr HeroList::GetHeroByHeroBaseKey(const std::string& heroBaseKey) const {
  if (heroBaseKey.empty()) return nullptr;
  for (const auto& hero : Heroes) {
    const auto* base = hero->BaseItem();
    if (base && base->KEY == heroBaseKey) return hero;
  }
  return nullptr;
}

HeroList::HeroPtr HeroList::GetHeroByHeroListKey(const std::string& heroListKey) const {
  if (heroListKey.empty()) return nullptr;
  for (const auto& hero : Heroes) {
    if (ListKeyOf(*hero) == heroListKey) return hero;
  }
  return nullptr;
}

int64_t HeroList::GetHeroBattlePointByHeroBaseKey(const std::string& heroBaseKey) const {
  const auto hero = GetHeroByHeroBaseKey(heroBaseKey);
  return hero ? hero->INF() : 0;
}

// Summed in 64 bits and clamped at the end: two captains of 1,500,000,000 give 3,000,000,000,
// which is returned as 2,147,483,647 instead of wrapping to a negative number.
int32_t HeroList::GetHeroPower() const {
  int64_t power = 0;
  for (const auto& hero : HeroesAccquired) power += hero->INF();
  return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

HeroList::HeroPtr HeroList::GetHeroPosition(int32_t position) const {
  for (const auto& hero : HeroesAccquired) {
    if (hero->Position() == position) return hero;
  }
  return nullptr;
}

// Picks the owned captain with the highest depart score under the weights row of targetType; null
// when that row is missing or nobody qualifies. The int32_t argument has no influence on the
// choice.
HeroList::HeroPtr HeroList::GetOptimizeCaptainForDepart(const std::string& exceptHeroBaseKey, int32_t,
                                                         const std::string& targetType) const {
  const Table::team_autosetTableItem* row = Table::Manager::team_autoset.GetItem(std::string_view(targetType));
  if (!row) return nullptr;
  // For this target captains already departed remain candidates; for other targets they are
  // skipped.
  const bool darkZone = targetType == "DARKZONE";
  HeroPtr best;
  // This start value is never compared with the first candidate, which is taken whatever its
  // score, so a captain scoring zero or less can still be chosen.
  float bestPoint = 0.0f;
  for (const auto& hero : HeroesAccquired) {
    if (hero->IsDeparted() && !darkZone) continue;
    if (!exceptHeroBaseKey.empty()) {
      const auto* base = hero->BaseItem();
      if (base && base->KEY == exceptHeroBaseKey) continue;
    }
    const float point = hero->GetDepartPoint(*row);
    // Equal scores keep the list's order: only a higher one takes the place.
    if (!best || point > bestPoint) {
      best = hero;
      bestPoint = point;
    }
  }
  return best;
}

// Looks at unowned captains too, unlike IsUpgradableAnySkill, which asks the owned ones.
bool HeroList::IsUpgradableAnyHero() const {
  return std::any_of(Heroes.begin(), Heroes.end(), [](const HeroPtr& h) { return h->IsUpgradable(); });
}

bool HeroList::IsUpgradableAnySkill() const {
  return std::any_of(HeroesAccquired.begin(), HeroesAccquired.end(),
                     [](const HeroPtr& h) { return h->IsUpgradableAnySkill(); });
}

namespace {

// A null list counts as an empty one and gives 0, so the static ability methods can be called
// without a captain list.
template <class F>
float SumOver(const HeroList::Heroes_* heroes, F part) {
  if (!heroes) return 0.0f;
  float sum = 0.0f;
  for (const auto& hero : *heroes) sum += part(*hero);
  return sum;
}

template <class F>
bool AnyOf(const HeroList::Heroes_* heroes, F test) {
  return heroes && std::any_of(heroes->begin(), heroes->end(), [&](const HeroList::HeroPtr& h) { return test(*h); });
}

}  // namespace

// The static overloads work on whichever list the caller passes; the member overloads of the same
// name further down pass HeroesAccquired, so unowned captains add nothing there.
float HeroList::GetHeroAbilityValue(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return SumOver(heroes, [&](const Hero& h) { return h.SkillPart(k, t, g, true, true); });
}
float HeroList::GetEquipAbilityValue(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return SumOver(heroes, [&](const Hero& h) { return h.EquipPart(k, t, g, true); });
}
float HeroList::GetEquipSetAbilityValue(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return SumOver(heroes, [&](const Hero& h) { return h.EquipSetPart(k, t, g, true); });
}
float HeroList::GetPositionAbilityValue(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return SumOver(heroes, [&](const Hero& h) { return h.PositionPart(k, t, g, true); });
}
bool HeroList::IsHeroContains(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return AnyOf(heroes, [&](const Hero& h) { return h.HasMatchingSkill(k, t, g); });
}
bool HeroList::IsEquipContains(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return AnyOf(heroes, [&](const Hero& h) { return h.HasMatchingEquip(k, t, g); });
}
bool HeroList::IsEquipSetContains(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return AnyOf(heroes, [&](const Hero& h) { return h.HasMatchingEquipSet(k, t, g); });
}
bool HeroList::IsPositionContains(const Heroes_* heroes, Ability::Key k, Ability::Type t, Ability::Target g) {
  return AnyOf(heroes, [&](const Hero& h) { return h.HasMatchingPosition(k, t, g); });
}

float HeroList::GetHeroAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return GetHeroAbilityValue(&HeroesAccquired, k, t, g);
}
float HeroList::GetEquipAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return GetEquipAbilityValue(&HeroesAccquired, k, t, g);
}
float HeroList::GetEquipSetAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return GetEquipSetAbilityValue(&HeroesAccquired, k, t, g);
}
float HeroList::GetPositionAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) const {
  return GetPositionAbilityValue(&HeroesAccquired, k, t, g);
}

// The four sources are added without weights: parts of 5, 3, 2 and 0 give 10.
float HeroList::GetAbilityValue(Ability::Key k, Ability::Type t, Ability::Target g) {
  return GetHeroAbilityValue(k, t, g) + GetEquipAbilityValue(k, t, g) + GetEquipSetAbilityValue(k, t, g) +
         GetPositionAbilityValue(k, t, g);
}

// ---- HeroNewUpgradableSkillData ----

bool HeroNewUpgradableSkillData::UpdateBy(const std::shared_ptr<P::Heroes>& source) {
  // A full captain packet replaces the known levels, while the single captain overload below
  // merges its skills into them.
  _currentSkills.clear();
  for (const auto& hero : source->heroes) {
    // Skills of all captains share one flat map by skill key; if a key occurs twice, the later
    // level stays.
    for (const auto& [key, level] : hero.skills) _currentSkills[key] = level;
  }
  Refresh();
  return true;
}

bool HeroNewUpgradableSkillData::UpdateBy(const std::shared_ptr<P::hero>& source) {
  for (const auto& [key, level] : source->skills) _currentSkills[key] = level;
  Refresh();
  return true;
}

// A full inventory starts from an empty map, so items it does not list count as 0 afterwards. Keys
// that are not plain numbers are skipped, because costs are looked up by the numeric NEED_ITEM.
bool HeroNewUpgradableSkillData::UpdateBy(const std::shared_ptr<P::Inventory>& source) {
  _items.clear();
  for (const auto& [key, item] : source->items) {
    int32_t id = 0;
    if (ParseInt32(key, id)) _items[id] = item.amount;
  }
  Refresh();
  return true;
}

bool HeroNewUpgradableSkillData::UpdateBy(const std::shared_ptr<P::Items>& source) {
  for (const auto& item : source->items) {
    int32_t id = 0;
    // The amount is the new total, not a gain: holding 5 and receiving 8 leaves 8.
    if (ParseInt32(item.item_id, id)) _items[id] = item.amount;
  }
  Refresh();
  return true;
}

// Clears the flag but keeps _upgradableSkills. That memory stops Refresh from raising the flag
// again for a skill the player has already seen at the same level.
bool HeroNewUpgradableSkillData::UpdateBy(const std::shared_ptr<P::ReadHeroNewUpgradableSkill>&) {
  IsNew = false;
  return true;
}

// Compares what can be upgraded now with what was already noted, and raises IsNew for additions.
// Say a skill at level 3 needs 20 items: with 25 held it is noted as 3 and IsNew is set. After the
// player has read it, a rise to 30 items changes nothing, since 3 is already noted. Once the skill
// is at level 4 and its cost is covered, the noted 3 differs from 4 and the flag is set again.
void HeroNewUpgradableSkillData::Refresh() {
  bool found = false;
  for (const auto& [key, level] : _currentSkills) {
    const auto* skill = Table::Manager::skill_hero.GetItem(key);
    const int32_t maxLevel = skill ? skill->MAX_LEVEL : 0;
    if (!skill || level >= maxLevel) {
      _upgradableSkills.erase(key);
      continue;
    }
    const auto* needRow = Table::Manager::skill_hero_skill_need_num.GetItem(key);
    // The cost is asked for levels 1 to 10 only; other levels, and skills without a cost row, give
    // 0 and are never announced as new.
    const int32_t need = needRow && level >= 1 && level <= 10 ? needRow->GetNeedNum(level) : 0;
    if (need == 0) continue;
    const auto held = _items.find(skill->NEED_ITEM);
    if ((held == _items.end() ? 0 : held->second) < need) {
      // Forgetting the skill when the items run short means that collecting enough of them again
      // counts as new.
      _upgradableSkills.erase(key);
      continue;
    }
    const auto present = _upgradableSkills.find(key);
    if (present == _upgradableSkills.end() || present->second != level) {
      _upgradableSkills[key] = level;
      found = true;
    }
  }
  // If nothing new was found but noted skills remain, IsNew keeps its value: an unread notice
  // stays and a read one is not revived.
  if (found) {
    IsNew = true;
  } else if (_upgradableSkills.empty()) {
    IsNew = false;
  }
}

bool OnNotifyHeroAddExp::UpdateBy(const std::shared_ptr<P::NotifyHeroAddExp>& source) {
  HeroId = source->hero_id;
  BeforeLevel = source->before_level;
  BeforeExpStack = source->before_exp_stack;
  CurrentLevel = source->current_level;
  CurrentExpStack = source->current_exp_stack;
  return true;
}

}  // namespace DataHero

// ---- HeroInventory ----

bool HeroInventory::UpdateBy(const std::shared_ptr<P::HeroInventory>& source) {
  // The ability caches are computed from the equipment, so they are cleared after the map has
  // changed, here and in the overloads below.
  equips = source->equips;
  ClearEquipmentAbilityCaches();
  return true;
}

bool HeroInventory::UpdateBy(const std::shared_ptr<P::EquipItem>& source) {
  // A replaced piece is removed and the record added, so it goes last in store order.
  equips.erase(source->id);
  equips.emplace(source->id, *source);
  ClearEquipmentAbilityCaches();
  return true;
}

bool HeroInventory::UpdateBy(const std::shared_ptr<P::EquipItemList>& source) {
  for (const auto& item : source->equipItemList) {
    equips.erase(item.id);
    equips.emplace(item.id, item);
  }
  // Once after the loop is enough, as nothing reads ability values between the single
  // replacements.
  ClearEquipmentAbilityCaches();
  return true;
}

// The pointer leads into equips. Use it at once or keep the id instead, because an UpdateBy can
// replace or remove the piece behind it.
const HeroInventory::Item* HeroInventory::GetEquipItem(const std::string& id) const {
  if (id.empty()) return nullptr;
  const auto found = equips.find(id);
  return found == equips.end() ? nullptr : &found->second;
}

namespace {

// Collects pointers into equips in store order. Pieces whose item_key has no item_base row are
// dropped before the test runs, so callers may count on the row existing for every piece returned.
template <class F>
std::vector<const HeroInventory::Item*> Select(const Zov::X::Dict<HeroInventory::Item>& equips, F keep) {
  std::vector<const HeroInventory::Item*> out;
  for (const auto& [id, item] : equips) {
    const auto* row = Table::Manager::item_base.GetItem(item.item_key);
    if (row && keep(item, *row)) out.push_back(&item);
  }
  return out;
}

}  // namespace

// The highest int32 as level limit lets every level pass.
std::vector<const HeroInventory::Item*> HeroInventory::GetCaptainEquipList(int32_t slotCode) const {
  return GetCaptainEquipList(slotCode, std::numeric_limits<int32_t>::max());
}

std::vector<const HeroInventory::Item*> HeroInventory::GetCaptainEquipList(int32_t slotCode, int32_t level) const {
  return Select(equips, [&](const Item&, const Table::item_baseTableItem& row) {
    return row.IsCaptainEquip() && row.CODE == slotCode && row.LEVEL <= level;
  });
}

// The level is an inclusive upper bound: asking for 20 accepts pieces of level 20 and below. With
// includeMounted false, a piece already worn does not count.
bool HeroInventory::IsHaveCaptainEquip(int32_t slotCode, int32_t level, bool includeMounted) const {
  return !Select(equips, [&](const Item& item, const Table::item_baseTableItem& row) {
            return row.IsCaptainEquip() && row.CODE == slotCode && row.LEVEL <= level &&
                   (includeMounted || !isEquiped(item));
          }).empty();
}

std::vector<const HeroInventory::Item*> HeroInventory::GetCommanderEquipList() const {
  return Select(equips, [](const Item&, const Table::item_baseTableItem& row) { return row.IsCommanderEquip(); });
}

std::vector<const HeroInventory::Item*> HeroInventory::GetCommanderEquipList(int32_t slotCode) const {
  return Select(equips, [&](const Item&, const Table::item_baseTableItem& row) {
    return row.IsCommanderEquip() && row.CODE == slotCode;
  });
}

bool HeroInventory::IsHaveCommanderEquip(int32_t slotCode, int32_t level, bool includeMounted) const {
  return !Select(equips, [&](const Item& item, const Table::item_baseTableItem& row) {
            return row.IsCommanderEquip() && row.CODE == slotCode && row.LEVEL <= level &&
                   (includeMounted || !isEquiped(item));
          }).empty();
}

// Order: mounted pieces first, then those the commander's level allows, then higher level, then
// higher grade; full ties keep store order. For a commander of level 20 with a mounted level 10
// piece and loose ones of 25, 12 and 18, the result is 10, 18, 12, 25.
std::vector<const HeroInventory::Item*> HeroInventory::GetSortedCommanderEquipList(int32_t slotCode) const {
  std::vector<const Item*> list = GetCommanderEquipList(slotCode);
  const int32_t commanderLevel = CommanderLevel();
  // The row is used without a null check; this relies on Select having dropped pieces without one.
  auto levelOf = [](const Item* item) { return Table::Manager::item_base.GetItem(item->item_key)->LEVEL; };
  std::stable_sort(list.begin(), list.end(), [&](const Item* a, const Item* b) {
    const int mountedA = isEquiped(*a) ? 0 : 1;
    const int mountedB = isEquiped(*b) ? 0 : 1;
    if (mountedA != mountedB) return mountedA < mountedB;
    // Despite the name, 1 marks a piece above the commander's level, which is why the smaller
    // value sorts first.
    const int usableA = commanderLevel < levelOf(a) ? 1 : 0;
    const int usableB = commanderLevel < levelOf(b) ? 1 : 0;
    if (usableA != usableB) return usableA < usableB;
    if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
    return a->grade > b->grade;
  });
  return list;
}

std::vector<const HeroInventory::Item*> HeroInventory::GetCommanderMountItem(int32_t) const {
  return GetCommanderEquipList();
}

// ---- OnItemExchangeInfo, AdInfo ----

bool OnItemExchangeInfo::UpdateBy(const std::shared_ptr<P::ItemExchangeInfo>& source) {
  // Creates a fresh empty map even for an empty packet, so "received but empty" differs from
  // "nothing received yet", and old counts do not linger.
  ExchangeInfo.emplace();
  for (const auto& [key, count] : source->item_exchange_info) {
    int32_t id = 0;
    if (ParseInt32(key, id)) (*ExchangeInfo)[id] = count;
  }
  return KeepsLast<P::ItemExchangeInfo>::UpdateBy(source);
}

bool AdInfo::UpdateBy(const std::shared_ptr<Source::AdInfo>& source) {
  advertising = source->advertising;
  return KeepsLast<Source::AdInfo>::UpdateBy(source);
}

int32_t AdInfo::GetViewCount(const std::string& key) const {
  const auto found = advertising.find(key);
  return found == advertising.end() ? 0 : found->second.count;
}

int64_t AdInfo::GetViewTime(const std::string& key) const {
  const auto found = advertising.find(key);
  return found == advertising.end() ? 0 : found->second.last_time;
}

// Needs both the stored time to have passed and views left: with DAILY_LIMIT 3, counts 0 to 2 pass
// and 3 does not. An ad without a table row has a limit of 0 and is never shown.
bool AdInfo::ShouldShow(const std::string& key) const {
  const auto* row = Table::Manager::ad_ui.GetItem(key);
  const int32_t limit = row ? row->DAILY_LIMIT : 0;
  return IsPassedEpochSeconds(GetViewTime(key)) && GetViewCount(key) < limit;
}

// The ad is offered only once the count of free recruitments is down to 0.
bool AdInfo::ShouldShowGachaAd() const {
  return ShouldShow("CAPTAIN_GACHA_FREE_AD") && ZOV_CALL_SEAM(StateSeamsOf().GachaFreeCount) == 0;
}

// ---- TargetPromotion ----

TargetPromotion::PromotionInformation& TargetPromotion::PromotionInformation::Set(const P::PromotionData& data) {
  Key = data.KEY;
  Order = data.SORT;
  ShortcutType = data.SHORTCUT_TYPE;
  ShortcutBaseKey = data.SHORTCUT_INFO;
  BannerName = data.BANNER;
  return *this;
}

// A base key of 0 means the banner leads nowhere, so nothing is run.
void TargetPromotion::PromotionInformation::RunShortcut() const {
  if (ShortcutBaseKey != 0) Zov::Data::RunShortcut(ShortcutType, ShortcutBaseKey);
}

bool TargetPromotion::UpdateBy(const std::shared_ptr<P::SourcePromotions>& source) {
  Promotions.clear();
  for (const auto& data : source->Promotions) {
    // Each entry is a new object, so a view still holding an old banner is not changed under its
    // hands.
    auto info = std::make_shared<PromotionInformation>();
    info->Set(data);
    Promotions.push_back(std::move(info));
  }
  return true;
}

namespace {

// Reads a run of digits (at most `maxDigits`) at `at`; false without one.
bool ReadNumber(const std::string& text, size_t& at, size_t maxDigits, int& value) {
  const size_t start = at;
  value = 0;
  // The digit limit also keeps value far from overflow, as callers ask for at most 4. With a limit
  // of 2, "123" gives 12 and leaves the position on the 3, where the next expected separator then
  // fails.
  while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  return at > start;
}

// Moves past the character only on a match, so the position still points at the offending
// character after a failure.
bool Expect(const std::string& text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Time of day "H:mm:ss", then an optional AM/PM and an optional "Z".
bool ReadTimeOfDay(const std::string& text, size_t& at, int& hour, int& minute, int& second) {
  if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
      !Expect(text, at, ':') || !ReadNumber(text, at, 2, second)) {
    return false;
  }
  if (at < text.size() && text[at] == ' ') {
    // The space is inside the text, so at + 1 is at most its length and substr returns a shorter
    // or empty string there rather than throwing.
    const std::string marker = text.substr(at + 1, 2);
    if (marker != "AM" && marker != "PM") return false;
    if (hour < 1 || hour > 12) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. The range check before it matters:
    // without it "13:00:00 PM" would pass as 13.
    hour = hour % 12 + (marker == "PM" ? 12 : 0);
    at += 3;
  }
  if (at < text.size() && text[at] == 'Z') ++at;
  // Anything left over makes the whole text invalid.
  return at == text.size();
}

}  // namespace

// Reads the written form as well as device forms, telling them apart by the length of the first
// number and the separator after it. The result is marked as UTC; text that does not fit yields
// nullopt, never a partial date.
std::optional<Engine::DateTime> TargetPromotion::ParseCheckTime(const std::string& text) {
  int a = 0, b = 0, c = 0, hour = 0, minute = 0, second = 0;
  size_t at = 0;
  int year = 0, month = 0, day = 0;
  if (!ReadNumber(text, at, 4, a)) return std::nullopt;
  if (at == 4 && at < text.size() && (text[at] == '-' || text[at] == '/')) {
    // yyyy-MM-dd or yyyy/M/d (the invariant form and year-first device forms).
    const char sep = text[at++];
    if (!ReadNumber(text, at, 2, b) || !Expect(text, at, sep) || !ReadNumber(text, at, 2, c)) return std::nullopt;
    year = a;
    month = b;
    day = c;
  } else if (at <= 2 && at < text.size() && (text[at] == '/' || text[at] == '.')) {
    // M/d/yyyy (month first) or d.M.yyyy (day first).
    const char sep = text[at++];
    if (!ReadNumber(text, at, 2, b) || !Expect(text, at, sep) || !ReadNumber(text, at, 4, c)) return std::nullopt;
    year = c;
    // "3/4/2024" is read as 4 March and "3.4.2024" as 3 April.
    month = sep == '/' ? a : b;
    day = sep == '/' ? b : a;
  } else {
    return std::nullopt;
  }
  if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
  ++at;
  if (!ReadTimeOfDay(text, at, hour, minute, second)) return std::nullopt;
  // The digits are not range-checked above; the DateTime constructor does it by throwing, so month
  // 13 or 30 February ends as nullopt.
  try {
    return Engine::DateTime(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Utc);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// ParseCheckTime can read this form back, and NotShowToday compares against it exactly, so a
// change here must keep both working. A four-digit year gives 20 characters, well within the
// buffer.
std::string TargetPromotion::FormatCheckTime(const Engine::DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02dZ", time.Year(), time.Month(), time.Day(),
                time.Hour(), time.Minute(), time.Second());
  return text;
}

bool TargetPromotion::NotShowToday() const {
  const std::string stored = Engine::PlayerPrefs::GetString(NOT_SHOW_TODAY_CHECK_TIME_KEY, std::string());
  const auto chosen = ParseCheckTime(stored);
  // No stored choice, or an unreadable one, means the banners may be shown.
  if (!chosen) return false;
  // An older client's device-form text that lies more than a day ahead of
  // now is a day-first date read month first, and counts as no choice
  // rather than hiding the banners until that date. The invariant form this
  // client writes cannot be misread: it holds as it reads, even ahead of a
  // clock that was set back.
  const Engine::DateTime now = Vantel::Utility::Timer::Now();
  // Formatting the parsed time again and getting the same text proves that it was stored in the
  // invariant form.
  const bool invariantForm = stored == FormatCheckTime(*chosen);
  if (!invariantForm && chosen->Ticks() > now.AddSeconds(24 * 60 * 60).Ticks()) return false;
  // The choice lasts for its calendar day, not for 24 hours: made on 5 March at 15:00, it holds
  // until 6 March 00:00:01, with midnight itself still hidden.
  const Engine::DateTime midnight(chosen->Year(), chosen->Month(), chosen->Day(), 0, 0, 0, 0,
                                  Engine::DateTimeKind::Utc);
  return now < midnight.AddSeconds(24 * 60 * 60 + 1);
}

void TargetPromotion::NotShowToday(bool value) {
  // Taking the choice back stores the epoch, a day long past, so the reading side needs no special
  // case for it.
  const Engine::DateTime moment = value ? Vantel::Utility::Timer::Now() : Vantel::Utility::Timer::ToEpochFromSeconds(0);
  Engine::PlayerPrefs::SetString(NOT_SHOW_TODAY_CHECK_TIME_KEY, FormatCheckTime(moment));
}

bool TargetPromotion::IsShowPromotion() const {
  const bool hasCentre = !ZOV_CALL_SEAM(StateSeamsOf().UniqueModuleId, EModuleType::commandcenter).empty();
  // Without a command centre the player counts as level 1, so a configured minimum of 1 still
  // allows the banners.
  const int32_t level = hasCentre ? UniqueModuleLevel(EModuleType::commandcenter) : 1;
  return level >= Table::Manager::game_config.GetInt("PROMOTION_POPUP_AD_COMMAND_CENTER_LV") && !NotShowToday();
}

int32_t TargetPromotion::BannerChangeTime() {
  return Table::Manager::game_config.GetInt("PROMOTION_POPUP_AD_CHANGE_TIME");
}

// ---- Gacha ----

namespace {
constexpr int32_t kFreeTicketTitle = 300365;
constexpr int32_t kFreeTicketMessage = 300380;
constexpr int kFreeTicketShortcut = 3000701;
}  // namespace

int32_t Gacha::MultipleGachaMaxCount() { return Table::Manager::game_config.GetInt("GACHA_MAX_HIRE_COUNT"); }

// The running timer stands for the cool-down here, so the answer is right only while UpdateBy
// keeps that timer in step with the packet.
bool Gacha::IsAbleFreeGacha() const {
  return GachaFreeCount >= 1 && !TaskTimer::Instance()->IsWorking(TaskTimer::Key::CaptainFreeTicket);
}

// Stores the packet and starts, replaces or cancels the countdown. A start or end of 0 means no
// cool-down. An end at the int64 maximum is ruled out before one is added to it, as the tests run
// left to right, so the addition cannot overflow.
bool Gacha::UpdateBy(const std::shared_ptr<P::Gacha>& source) {
  GachaFreeCount = source->captain_gacha_free_count;
  GachaStartTime = source->captain_gacha_cool_start_time;
  GachaEndTime = source->captain_gacha_cool_end_time;
  auto timers = TaskTimer::Instance();
  // The countdown ends one second after the cool-down, when the server
  // counts the free recruitment as available again.
  const bool running = GachaStartTime != 0 && GachaEndTime != 0 && GachaEndTime < std::numeric_limits<int64_t>::max() &&
                       !IsPassedEpochSeconds(GachaEndTime + 1);
  if (running) {
    try {
      timers->AddOrSetWithSeconds(TaskTimer::Key::CaptainFreeTicket, GachaStartTime, GachaEndTime + 1,
                                  Extension::ToLocalize(kFreeTicketTitle), Extension::ToLocalize(kFreeTicketMessage),
                                  kFreeTicketShortcut);
    } catch (const std::out_of_range&) {
      Debug::LogErrorFormat("Zov.Data.Target.Gacha: captain_gacha_cool_end_time {0} is not a date", GachaEndTime);
      // A timer left from an earlier packet would go on blocking IsAbleFreeGacha, so it is removed
      // in this case too.
      timers->Cancel(TaskTimer::Key::CaptainFreeTicket);
    }
  } else {
    timers->Cancel(TaskTimer::Key::CaptainFreeTicket);
  }
  return true;
}

// Asks for the recruitment status when a known refresh time changes: going from 0 to 1000 is just
// stored, 1000 again does nothing, and 1000 to 2000 sends one request. It returns false even
// though the time is stored, so the caller is not told of a change.
bool Gacha::UpdateBy(const std::shared_ptr<P::RefreshTime>& source) {
  if (nextRefreshTime != 0 && source->next_refresh_time != nextRefreshTime) {
    ZOV_CALL_SEAM(StateSeamsOf().HeroGetGachaStatus);
  }
  nextRefreshTime = source->next_refresh_time;
  return false;
}

}  // namespace Zov::Data::Target
