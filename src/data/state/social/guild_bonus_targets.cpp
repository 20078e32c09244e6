// The guild targets that hold what the guild owns and what it grants: the
// research and its donation allowance and rankings, the buildings and the
// maintenance state, the occupied planets and their counts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/number/number.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "data/state/state_seams.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = GuildDetail::P;

namespace {

// The whole seconds of the synchronised now, cut toward zero.
int64_t NowSeconds() { return Zov::Number::TruncToInt64(P::RecordContext::SynchronizedSecond()); }

// A decimal key; nothing for any other text.
std::optional<int32_t> DecimalKey(const std::string& text) {
  int32_t value = 0;
  // The number must fill the whole text: "101" gives 101, but for "101a" the parse stops at the
  // "a", short of the end, and nothing is returned. A leading space or plus sign fails as well,
  // and so does a value outside int32. A leading minus is accepted.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// --- research -----------------------------------------------------------------

bool GuildResearch::UpdateBy(const std::shared_ptr<P::GuildResearch>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // A research already held is overwritten field by field in its own object, so a pointer handed
  // out earlier by GetData shows the new values. A new key stores the incoming record itself
  // rather than a copy, and a later update of that key then writes into that same object.
  const auto held = GetData(source->research_key);
  if (!held) {
    guildResearchList.push_back(source);
    return true;
  }
  held->guild_id = source->guild_id;
  held->level = source->level;
  held->now_point = source->now_point;
  held->max_point = source->max_point;
  held->start_time = source->start_time;
  held->end_time = source->end_time;
  held->is_upgrading = source->is_upgrading;
  held->is_recommended = source->is_recommended;
  return true;
}

bool GuildResearch::UpdateBy(const std::shared_ptr<P::GuildResearchList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // The full list builds new objects. Pointers taken from GetData before this keep their old
  // values and no longer follow updates.
  guildResearchList.clear();
  for (const P::GuildResearch& research : source->guildResearchList) {
    guildResearchList.push_back(std::make_shared<P::GuildResearch>(research));
  }
  return true;
}

std::shared_ptr<P::GuildResearch> GuildResearch::GetData(int32_t researchKey) const {
  // The first match wins. Were a key listed twice, only its first entry would be found and updated
  // here, while the sums below would count both.
  for (const auto& research : guildResearchList) {
    if (research && research->research_key == researchKey) return research;
  }
  return nullptr;
}

int32_t GuildResearch::GetTotalLevel() const {
  // The levels are added in 64 bits and cut to the int32 range only at the end, so a huge total
  // ends at the limit instead of wrapping. A null entry adds 0.
  int64_t total = 0;
  for (const auto& research : guildResearchList) total = Zov::Number::Add(total, research ? research->level : 0);
  return Zov::Number::ClampTo<int32_t>(total);
}

int32_t GuildResearch::GetRecommandCount() const {
  int32_t count = 0;
  // The conditional binds last: the entry adds 1 when it is non-null and its flag is exactly 1,
  // otherwise 0.
  for (const auto& research : guildResearchList) count += research && research->is_recommended == 1 ? 1 : 0;
  return count;
}

bool GuildResearch::HasUpgradeProrgress(int32_t researchKey) const {
  // The given research is left out, so the answer is whether a different one is upgrading.
  return std::any_of(guildResearchList.begin(), guildResearchList.end(), [researchKey](const auto& research) {
    return research && research->research_key != researchKey && research->is_upgrading == 1;
  });
}

bool GuildResearch::HasRemainResearch(int32_t grade) const {
  for (const Table::skill_guildTableItem* row : Table::skill_guildTable::GetGuildSkillTableItem(grade)) {
    if (!row) continue;
    const auto held = GetData(row->KEY);
    // A research the guild has no record of counts as remaining, just like one that is not at its
    // MAX_LEVEL. A grade without rows has nothing remaining and answers false.
    if (!held || held->level != row->MAX_LEVEL) return true;
  }
  return false;
}

float GuildResearch::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  for (const auto& research : guildResearchList) {
    // Level 0 grants nothing, so a research that is listed but not yet raised is passed over.
    if (!research || research->level <= 0) continue;
    const Table::skill_guildTableItem* row = Table::Manager::skill_guild.GetItem(research->research_key);
    if (row && AbilityBaseMatches(row->ABILITY_KEY, key, type, target)) {
      // The bonus grows linearly with the level: a VALUE of 0.5 at level 4 adds 2.0.
      sum += row->VALUE * static_cast<float>(research->level);
    }
  }
  return sum;
}

// --- donation allowance ---------------------------------------------------------

int64_t GuildResearchState::UsedUpEnd() const {
  // The start is widened before the addition so that the sum is made in 64 bits. Without a record
  // the end is 0.
  const auto& state = Last<P::GuildResearchState>();
  return state ? int64_t{state->start_time} + state->accumulated_time : 0;
}

int32_t GuildResearchState::PassedDonateTime() const {
  // This is the time left until UsedUpEnd, negative once that lies behind. With a start of 1000,
  // an accumulated time of 300 and a clock at 1100.9, the end is 1300, now is cut to 1100 and the
  // result is 200.
  return Zov::Number::ClampTo<int32_t>(UsedUpEnd() - NowSeconds());
}

int32_t GuildResearchState::GetAbleDonateTime() const {
  const int32_t total = Table::Manager::game_config.GetInt("GUILD_DONATE_LIMIT_TOTAL_TIME");
  // The passed end has to be handled first: the difference would then be negative, and subtracting
  // it below would give more than the total.
  if (P::RecordContext::IsPassed(UsedUpEnd())) return total;
  // With a total of 500 and 200 seconds left until the end, 300 remain to be used.
  return Zov::Number::ClampTo<int32_t>(int64_t{total} - PassedDonateTime());
}

int32_t GuildResearchState::GetAbleDonateValue() const {
  const int32_t total = Table::Manager::game_config.GetInt("GUILD_DONATE_LIMIT_TOTAL_TIME");
  const int32_t step = Table::Manager::game_config.GetInt("GUILD_DONATE_LIMIT_TIME");
  // Guards both divisions below against a zero step.
  if (step == 0) return 0;
  // In 64 bits: the smallest int over -1 does not fit an int.
  if (P::RecordContext::IsPassed(UsedUpEnd())) return Zov::Number::ClampTo<int32_t>(int64_t{total} / step);
  // The free time in whole steps, with a started step counted as one more donation on the next
  // line. For a total of 100, a step of 10 and 25 seconds used, 75 / 10 gives 7 and the answer is
  // 8. Until the end has passed the answer is at least 1, even when no free time is left.
  const int64_t count = (int64_t{total} - PassedDonateTime()) / step;
  return count <= 0 ? 1 : Zov::Number::ClampTo<int32_t>(count + 1);
}

void GuildResearchState::TryReleaseOverTime() const {
  const int64_t price = Table::Manager::game_config.GetInt("GUILD_DONATE_LIMIT_RELEASE_CREDITS");
  // The callback captures the price by value and not the target, so the amount shown in the box is
  // the amount sent, and the answer may arrive after this object is gone. Any result but Yes does
  // nothing.
  UI::OpenMessageboxUseGold(Extension::ToLocalize(102657), price, [price](Scene::Ui::Result result) {
    if (result == Scene::Ui::Result::Yes) ZOV_CALL_SEAM(StateSeamsOf().GuildActionResearchRemoveCooltime, price);
  });
}

bool GuildResearchState::HasOverTimeDonation() const {
  // The store's current state decides, so a copy kept across a reset does not
  // answer from an old record; the own record only stands in before one arrives.
  std::shared_ptr<const P::GuildResearchState> state = ZOV_CALL_SEAM(StateSeamsOf().GuildResearchState);
  if (!state) state = Last<P::GuildResearchState>();
  // The comparison keeps the fraction of the clock: an end of 1000 still counts at 999.5 and no
  // longer at 1000. With neither a store record nor an own one the answer is false.
  return state && static_cast<double>(state->end_time) > P::RecordContext::SynchronizedSecond();
}

// --- donation rankings ------------------------------------------------------------

namespace {

using Entry = GuildDonateInfo::Entry;

// The member pointer picks which point counter to rank by, so one function serves the daily,
// weekly and whole rankings.
std::vector<Entry> RankBy(const std::vector<Entry>& list, int32_t Entry::*points) {
  std::vector<Entry> ranking;
  for (const Entry& entry : list) {
    // Members with zero points do not enter the ranking, which is why the player may be missing
    // from it.
    if (entry.*points != 0) ranking.push_back(entry);
  }
  // Most points first, and on equal points the earlier update_time first. With A at 50 points and
  // time 20, B at 50 and time 10 and C at 80, the order is C, B, A. The stable sort keeps the
  // server order when both values are equal.
  std::stable_sort(ranking.begin(), ranking.end(), [points](const Entry& a, const Entry& b) {
    if (a.*points != b.*points) return a.*points > b.*points;
    return a.update_time < b.update_time;
  });
  return ranking;
}

std::optional<Entry> Mine(const std::vector<Entry>& ranking) {
  for (const Entry& entry : ranking) {
    // Returns a copy, so the result stays valid when the next record rebuilds the rankings.
    if (P::RecordContext::IsMe(entry.account_id)) return entry;
  }
  return std::nullopt;
}

int32_t MyPlace(const std::vector<Entry>& ranking) {
  for (size_t i = 0; i < ranking.size(); ++i) {
    // Places count from 1, which leaves 0 free to mean that the player is not in the ranking.
    if (P::RecordContext::IsMe(ranking[i].account_id)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

}  // namespace

bool GuildDonateInfo::UpdateBy(const std::shared_ptr<P::GuildDonateInfo>& source) {
  // The list must be replaced before the rankings are built, because they are made from the member
  // and not from the source.
  donate_list = source->donate_list;
  next_daily_check_time = source->next_daily_check_time;
  next_weekly_check_time = source->next_weekly_check_time;
  daily_rank = RankBy(donate_list, &Entry::daily_research_point);
  weekly_rank = RankBy(donate_list, &Entry::weekly_research_point);
  whole_rank = RankBy(donate_list, &Entry::whole_research_point);
  return true;
}

std::optional<Entry> GuildDonateInfo::GetMyDailyRankInfo() const { return Mine(daily_rank); }
std::optional<Entry> GuildDonateInfo::GetMyWeeklyRankInfo() const { return Mine(weekly_rank); }
std::optional<Entry> GuildDonateInfo::GetMyWholeRankInfo() const { return Mine(whole_rank); }
int32_t GuildDonateInfo::GetMyDailyRank() const { return MyPlace(daily_rank); }
int32_t GuildDonateInfo::GetMyWeeklyRank() const { return MyPlace(weekly_rank); }
int32_t GuildDonateInfo::GetMyWholeRank() const { return MyPlace(whole_rank); }

// --- buildings -------------------------------------------------------------------

bool GuildBuildingInfoList::UpdateBy(const std::shared_ptr<P::GuildBuildingInfo>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // As with the research, a known building is changed in place so that pointers from Get and
  // GetList stay current, and an unknown one is stored as the incoming object.
  const auto held = Get(source->building_key);
  if (!held) {
    building_list.push_back(source);
    return true;
  }
  held->kind = source->kind;
  held->level = source->level;
  held->hp = source->hp;
  held->hp_max = source->hp_max;
  held->pos_x = source->pos_x;
  held->pos_y = source->pos_y;
  held->state = source->state;
  held->entity_id = source->entity_id;
  return true;
}

bool GuildBuildingInfoList::UpdateBy(const std::shared_ptr<P::GuildBuildingList>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // The old objects are dropped from the list and new ones made, so pointers obtained before a
  // full list stop following the updates.
  building_list.clear();
  for (const P::GuildBuildingInfo& building : source->building_list) {
    building_list.push_back(std::make_shared<P::GuildBuildingInfo>(building));
  }
  return true;
}

std::vector<std::shared_ptr<P::GuildBuildingInfo>> GuildBuildingInfoList::GetList(int32_t kind) const {
  std::vector<std::shared_ptr<P::GuildBuildingInfo>> buildings;
  for (const auto& building : building_list) {
    // The result shares the held objects, so a caller sees later single-building updates through
    // it, and writing to an entry would change the target's own data.
    if (building && building->kind == kind) buildings.push_back(building);
  }
  return buildings;
}

std::shared_ptr<P::GuildBuildingInfo> GuildBuildingInfoList::Get(const std::string& buildingKey) const {
  for (const auto& building : building_list) {
    if (building && building->building_key == buildingKey) return building;
  }
  return nullptr;
}

bool GuildBuildingInfoList::IsBuildable(int32_t kind, const std::string& buildingKey) const {
  constexpr int32_t kResource = 4;
  // Kinds other than 4 are not limited here.
  if (kind != kResource) return true;
  return std::none_of(building_list.begin(), building_list.end(), [&](const auto& building) {
    // Only a different building of kind 4 with a state above 0 blocks this one. The building asked
    // about does not block itself.
    return building && building->kind == kResource && building->building_key != buildingKey && building->state > 0;
  });
}

int32_t GuildBuildingInfoList::GetBuildingCount() const {
  int32_t count = 0;
  // Entries with state 0 or below stay in the list but are not counted.
  for (const auto& building : building_list) count += building && building->state > 0 ? 1 : 0;
  return count;
}

namespace {

// An axis-aligned square given by its lowest corner and the length of its side.
struct Square {
  float left, bottom, side;
};

// Edges that only touch do not overlap.
bool Overlaps(const Square& a, const Square& b) {
  // The strict comparisons leave touching edges out: a square from 0 to 2 and one from 2 to 4 give
  // 2 > 2, which is false. Both axes must overlap.
  return a.left + a.side > b.left && b.left + b.side > a.left && a.bottom + a.side > b.bottom &&
         b.bottom + b.side > a.bottom;
}

// The building grants its abilities only at full hit points; one point below hp_max already
// excludes it.
bool Repaired(const P::GuildBuildingInfo& building) { return building.hp >= building.hp_max; }

}  // namespace

// Works in two steps: first it finds whether the station touches the area around a repaired
// building of kind 1, then it adds up the matching abilities of one building per kind. Kind 1
// depends on that area, the other kinds do not.
float GuildBuildingInfoList::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  constexpr int32_t kFortress = 1;
  if (building_list.empty()) return 0.0f;
  bool inCentreArea = false;
  // StationCell may be unset or may give no cell. The area test is then skipped and kind 1 grants
  // nothing, while the other kinds still count.
  if (const auto cell = StationCell ? StationCell() : std::nullopt) {
    // The station covers two cells by two, starting at its cell.
    const Square station{static_cast<float>(cell->first), static_cast<float>(cell->second), 2.0f};
    const float side = Table::Manager::game_config.GetFloat("GUILD_STATION_TERRITORY_CELL");
    const float half = side * 0.5f;
    for (const auto& building : building_list) {
      if (!building || building->kind != kFortress || !Repaired(*building)) continue;
      // The area is centred one cell in from the building's corner. At position 10 with a side of
      // 8 it runs from 10 + 1 - 4 = 7 to 15, so on that axis a station at cells 6 to 14 overlaps
      // it, and one at 5 or 15 only touches.
      const Square centre{static_cast<float>(building->pos_x) + 1.0f - half,
                          static_cast<float>(building->pos_y) + 1.0f - half, side};
      if (Overlaps(centre, station)) {
        inCentreArea = true;
        break;
      }
    }
  }
  // Buildings of one kind never add up: the first repaired one of each kind counts.
  std::map<int32_t, const P::GuildBuildingInfo*> firstOfKind;
  for (const auto& building : building_list) {
    // try_emplace keeps the entry already there, and a damaged building is never entered, so a
    // later repaired one of its kind can take the place. The raw pointers hold because the list
    // does not change during this call.
    if (building && Repaired(*building)) firstOfKind.try_emplace(building->kind, building.get());
  }
  float sum = 0.0f;
  for (const auto& [kind, building] : firstOfKind) {
    if (kind == kFortress && !inCentreArea) continue;
    // The record carries its key as text while the table is looked up by number. A key that is not
    // a plain number has no row and adds nothing.
    const auto rowKey = DecimalKey(building->building_key);
    const Table::guild_buildingTableItem* row = rowKey ? Table::Manager::guild_building.GetItem(*rowKey) : nullptr;
    if (!row) continue;
    for (const int32_t ability : {row->ABILITY1, row->ABILITY2, row->ABILITY3, row->ABILITY4, row->ABILITY5}) {
      // An ability slot of 0 or below is empty.
      if (ability <= 0) continue;
      const Table::skill_etcTableItem* skill = Table::Manager::skill_etc.GetItem(ability);
      // VALUE is added as it stands; unlike the research, it is not multiplied by a level.
      if (skill && AbilityBaseMatches(skill->ABILITY_KEY, key, type, target)) sum += skill->VALUE;
    }
  }
  return sum;
}

// --- occupied planets ----------------------------------------------------------------

bool GuildOccupationPlanetListInfo::HasPlanetKey(const std::string& planetKey) const {
  return std::find(planet_key_list.begin(), planet_key_list.end(), planetKey) != planet_key_list.end();
}

float GuildOccupationPlanetListInfo::GetAbilityValueByPlanet(const std::string& planetKey, Ability::Key key,
                                                             Ability::Type type, Ability::Target target) const {
  // A planet the guild does not occupy grants nothing, even if the table has abilities for it.
  if (planetKey.empty() || !HasPlanetKey(planetKey)) return 0.0f;
  const Table::planet_etcTableItem* planet = Table::Manager::planet_etc.GetItem(planetKey);
  if (!planet) return 0.0f;
  float sum = 0.0f;
  for (const int32_t ability : {planet->ABILITY1, planet->ABILITY2}) {
    if (ability == 0) continue;
    const Table::skill_planetTableItem* skill = Table::Manager::skill_planet.GetItem(ability);
    if (skill && AbilityBaseMatches(skill->ABILITY_KEY, key, type, target)) sum += skill->VALUE;
  }
  return sum;
}

float GuildOccupationPlanetListInfo::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  // Planets add up without a limit per kind, unlike the buildings: two planets with a matching
  // ability of 0.1 each give 0.2.
  for (const std::string& planet : planet_key_list) sum += GetAbilityValueByPlanet(planet, key, type, target);
  return sum;
}

int32_t GuildOccupiedPlanetCountInfo::Grade5PlanetCount() const {
  int32_t count = 0;
  for (const std::string& planet : occupy_planet_list) {
    const Table::planet_etcTableItem* row = Table::Manager::planet_etc.GetItem(planet);
    // A planet without a table row is not counted.
    count += row && row->GRADE == 5 ? 1 : 0;
  }
  return count;
}

// --- war board -----------------------------------------------------------------

namespace {

using Rallies = P::GuildBattleInfo::Rallies;
using Gathering = P::GuildBattleInfo::Gathering;

std::vector<Rallies*> RallyLists(P::GuildBattleInfo& board) {
  // The pointers lead into the board passed in and are valid only while it lives. ReplaceRally
  // reaches moving and fighting rallies through this table alone, so a list missing here would
  // keep outdated entries. The two waiting lists have another element type and are handled there
  // separately.
  return {&board.attack_list,
          &board.assemble_moving_list,
          &board.attack_other_guild_building_list,
          &board.occupy_other_guild_building_list,
          &board.attack_other_occupation_planet_list,
          &board.occupy_other_occupation_planet_list,
          &board.scout_other_occupation_planet_list,
          &board.defence_list,
          &board.enemy_assemble_moving_list,
          &board.attack_my_guild_building_list,
          &board.occupy_my_guild_building_list,
          &board.attack_occupation_planet_list,
          &board.occupy_occupation_planet_list,
          &board.scout_our_occupation_planet_list,
          &board.rebels_defence_list,
          &board.rebels_special_defence_list};
}

// The waiting entry that gathers for the rally id, or null.
P::AssembleFleetInfo* Gathered(Gathering& list, const std::string& id) {
  for (P::AssembleFleetInfo& entry : list) {
    // An entry without a rally is skipped before its id is read. The returned pointer leads into
    // the list, so the caller can change the entry in place.
    if (entry.assemble_event && entry.assemble_event->id == id) return &entry;
  }
  return nullptr;
}

int32_t Size(const Rallies& list) { return static_cast<int32_t>(list.size()); }
int32_t Size(const Gathering& list) { return static_cast<int32_t>(list.size()); }

}  // namespace

GuildBattleInfo::GuildBattleInfo() {
  // Starts with an empty board, so rally updates and queries that come before the first full
  // record find empty lists. The detail counts are not set here, which is why the queries below
  // test them for null.
  KeepsLast<P::GuildBattleInfo>::UpdateBy(std::make_shared<P::GuildBattleInfo>());
}

bool GuildBattleInfo::UpdateBy(const std::shared_ptr<P::GuildBattleInfo>& source) {
  // The board is copied because later rally updates write into it, and the source record must not
  // change with it.
  KeepsLast<P::GuildBattleInfo>::UpdateBy(std::make_shared<P::GuildBattleInfo>(*source));
  const P::GuildBattleInfo& b = *Last<P::GuildBattleInfo>();
  // A new object is made each time, since the current one may belong to a refresh record that
  // others share. The two scout lists and the two rebels lists get no count here.
  auto counts = std::make_shared<P::GuildWarStatusDetailCount>();
  counts->attack_count = Size(b.attack_list);
  counts->assemble_wait_count = Size(b.assemble_wait_list);
  counts->assemble_move_count = Size(b.assemble_moving_list);
  counts->attack_other_guild_building_count = Size(b.attack_other_guild_building_list);
  counts->occupy_other_guild_building_count = Size(b.occupy_other_guild_building_list);
  counts->attack_other_occupation_planet_count = Size(b.attack_other_occupation_planet_list);
  counts->occupy_other_occupation_planet_count = Size(b.occupy_other_occupation_planet_list);
  counts->defence_count = Size(b.defence_list);
  counts->enemy_assemble_wait_count = Size(b.enemy_assemble_wait_list);
  counts->enemy_assemble_moving_count = Size(b.enemy_assemble_moving_list);
  counts->attack_my_guild_building_count = Size(b.attack_my_guild_building_list);
  counts->occupy_my_guild_building_count = Size(b.occupy_my_guild_building_list);
  counts->attack_occupation_planet_count = Size(b.attack_occupation_planet_list);
  counts->occupy_occupation_planet_count = Size(b.occupy_occupation_planet_list);
  guildWarStatusDetailCount = counts;
  guild_war_status_count = static_cast<int32_t>(counts->TotalCount());
  return true;
}

bool GuildBattleInfo::UpdateBy(const std::shared_ptr<P::GuildBattleInfoRefresh>& source) {
  KeepsLast<P::GuildBattleInfoRefresh>::UpdateBy(source);
  // A refresh brings only numbers. The board's lists stay as they were, so the counts and the list
  // sizes can differ until the next full record.
  guild_war_status_count = source->guild_war_status_count;
  guildWarStatusDetailCount = source->guildWarStatusDetailCount;
  return true;
}

bool GuildBattleInfo::ReplaceRally(const std::shared_ptr<P::AssembleInfo>& rally) {
  const auto& board = Last<P::GuildBattleInfo>();
  if (!rally || !board) return false;
  bool matched = false;
  for (Rallies* list : RallyLists(*board)) {
    for (P::AssembleInfo& entry : *list) {
      if (entry.id == rally->id) {
        entry = *rally;
        matched = true;
        // Leaves only the current list: a rally that stands in several lists is replaced in each
        // of them.
        break;
      }
    }
  }
  for (Gathering* list : {&board->assemble_wait_list, &board->enemy_assemble_wait_list}) {
    if (P::AssembleFleetInfo* entry = Gathered(*list, rally->id)) {
      // The waiting entry takes the shared rally itself, not a copy, and keeps its fleet_info.
      // Swapping the pointer leaves the old rally object untouched for others that hold it.
      entry->assemble_event = rally;
      matched = true;
    }
  }
  return matched;
}

bool GuildBattleInfo::UpdateBy(const std::shared_ptr<P::AssembleInfo>& source) {
  KeepsLast<P::AssembleInfo>::UpdateBy(source);
  // A rally that is on no list is kept as the last record but not added to the board, and the
  // update then reports no change. The counts stay as they are in either case.
  return ReplaceRally(source);
}

bool GuildBattleInfo::UpdateBy(const std::shared_ptr<P::AssembleFleetInfo>& source) {
  KeepsLast<P::AssembleFleetInfo>::UpdateBy(source);
  // The rally goes in first. It carries the same id as the one it replaces, so the search below
  // still finds the waiting entry.
  bool matched = ReplaceRally(source->assemble_event);
  const auto& board = Last<P::GuildBattleInfo>();
  // The record may come without a rally; there is then no id to search for and nothing on the
  // board changes.
  if (board && source->assemble_event) {
    for (Gathering* list : {&board->assemble_wait_list, &board->enemy_assemble_wait_list}) {
      if (P::AssembleFleetInfo* entry = Gathered(*list, source->assemble_event->id)) {
        // Only waiting entries carry a fleet_info, so the other lists need nothing beyond the
        // rally itself.
        entry->fleet_info = source->fleet_info;
        matched = true;
      }
    }
  }
  return matched;
}

bool GuildBattleInfo::HasWaitingAssemble() const {
  // Answers from the counts and not from the lists, so a refresh alone is enough to change it.
  return guildWarStatusDetailCount && guildWarStatusDetailCount->assemble_wait_count > 0;
}

bool GuildBattleInfo::HasEnemyWaitingAssemble() const {
  // Enemy rallies already moving count as well: 0 waiting and 2 moving answer true. The first
  // count is widened so that the sum cannot overflow an int32.
  return guildWarStatusDetailCount &&
         int64_t{guildWarStatusDetailCount->enemy_assemble_wait_count} +
                 guildWarStatusDetailCount->enemy_assemble_moving_count >
             0;
}

bool GuildBattleInfo::HasEventBattle() const {
  const auto& board = Last<P::GuildBattleInfo>();
  // The rebels lists have no count of their own, so this reads the board, and a refresh does not
  // change the answer.
  return board && (!board->rebels_defence_list.empty() || !board->rebels_special_defence_list.empty());
}

}  // namespace Zov::Data::Target

