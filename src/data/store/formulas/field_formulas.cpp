/*
 * Works out fleet strength, ship speed and travel time from the tables, the game settings, the
 * player's ability totals and the captains. A travel time starts as seconds per cell, grows by the
 * part of the path inside the slow-down areas, is truncated, and then has the minimum time added.
 * Strength is built per ship type from percentage sums for defence, attack and hit points, and the
 * fleet methods add up the types. The slow-down areas are the one thing kept between calls; they
 * are built on first use. Where a value passes from double to float or to an integer affects the
 * result, so these steps cannot be moved freely.
 */
#include "data/store/formulas/field_formulas.h"

#include <charconv>
#include <cmath>

#include "core/field/travel_time.h"
#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/battle_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Formula {

namespace {

using AbilityTarget = Data::Ability::Target;
using Engine::Vector3;

const Table::game_configTable& Config() { return Table::Manager::game_config; }

// DebuffAreaList is the one function here that fills and reads this list; the other methods should
// go through it, or they may see the list before it is built.
std::vector<Engine::Rect>& Areas() {
  static Engine::ResettableStatic<std::vector<Engine::Rect>> areas("Zov.Data.Formula.Field");
  return *areas;
}

float InfOf(int32_t shipId, int32_t count) {
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  return row ? row->INF * static_cast<float>(count) : 0.0f;
}

// A value truncated toward zero to 64 bits. A speed-down of 100 or a missing
// movement setting divides by zero, and an infinity or NaN has no integer: that
// logs one error line and counts as nothing, so the travel time is the minimum.
int64_t Truncated(double value, const char* what) {
  // The range test is written as a negation so that NaN, which fails both comparisons, also lands
  // in this branch. The limit lies a little below 2^63 (about 9.22e18), so the cast that follows
  // is defined for each value that gets past.
  if (!(value > -9.2e18 && value < 9.2e18)) {
    Debug::LogErrorFormat("Formula.Field.{0}: no value for {1}", what, value);
    return 0;
  }
  return static_cast<int64_t>(value);
}

// The movement settings as the game settings hold them now.
FieldTravel::Settings TravelSettings() {
  const auto& config = Config();
  FieldTravel::Settings settings;
  settings.BASE_MOVEMENT_SPEED = config.GetFloat("BASE_MOVEMENT_SPEED");
  settings.BASE_MOVEMENT_VALUE = config.GetFloat("BASE_MOVEMENT_VALUE");
  settings.BASE_MOVEMENT_FACTOR = config.GetFloat("BASE_MOVEMENT_FACTOR");
  return settings;
}

float ExtraPercent() { return FieldTravel::ExtraPercent(Config().GetInt("FIELD_MOVE_SPEED_DOWN_VALUE")); }

using Key = Data::Ability::Key;
using AbilityType = Data::Ability::Type;

double Cfg(std::string_view key) { return static_cast<double>(Config().GetFloat(key)); }

// The player's own ability total.
double A(Key key, AbilityTarget target) { return static_cast<double>(Manager::Ability::Get(key, target)); }

// A captain term summed over the main and then the sub-captain.
template <class F>
double BothCaptains(const Field::Hero* main, const Field::Hero* sub, F term) {
  double sum = 0.0;
  if (main) sum += static_cast<double>(term(*main));
  if (sub) sum += static_cast<double>(term(*sub));
  return sum;
}

double S(const Field::Hero* main, const Field::Hero* sub, Key key, AbilityTarget target) {
  return BothCaptains(main, sub, [key, target](const Field::Hero& c) {
    return c.GetTotalAbilityValueJustTarget(key, AbilityType::hero, target);
  });
}

// Differs from S in asking for the captain's skill value instead of the total; the attack sum
// below uses it for the kind's own attack key.
double Sk(const Field::Hero* main, const Field::Hero* sub, Key key, AbilityTarget target) {
  return BothCaptains(main, sub, [key, target](const Field::Hero& c) {
    return c.GetSkillAbilityValueJustTarget(key, AbilityType::hero, target);
  });
}

// Takes the stat as a member function pointer, so one null check serves DEF, ATK, SPD and
// TriggerSkillINF alike.
double StatOf(const Field::Hero* c, float (Field::Hero::*stat)() const) {
  return c ? static_cast<double>((c->*stat)()) : 0.0;
}

// Adds up three separate percentage sums and applies each to its own ship value. The player's
// ability totals enter just for the player's own fleet (isMine), while the captains' terms count
// for either side. The occupied-planet terms need `occupied`, and those from the player's totals
// need isMine as well.
double ShipBattlePoint(int32_t n, const Table::unit_shipTableItem& ship, const Field::Hero* m, const Field::Hero* b,
                       Field::EntityType targetType, bool isMine, bool occupied, const std::string* subType) {
  const AbilityTarget shipT = ShipProduct::ToAbilityTarget(ship.KIND);
  const Key kAtk = ShipProduct::ToAbilityKey(Key::ship_atk, ship.KIND);
  const AbilityTarget obj = Field::GetAbilityTargetTypeByFieldObjectType(targetType, subType);
  constexpr AbilityTarget occ = AbilityTarget::occupied_planet;
  constexpr AbilityTarget all = AbilityTarget::all;
  const bool both = isMine && occupied;
  const double hs = Cfg("HERO_SUB_STAT_RATE");

  double def = 0.0;
  if (isMine) def += A(Key::ship_def, obj);
  if (both) def += A(Key::ship_def, occ);
  if (isMine) def += A(Key::ship_def, shipT);
  if (isMine) def += A(Key::ship_def, all);
  // The sub-captain's stat is scaled by HERO_SUB_STAT_RATE before the DEF setting weighs the sum.
  // The TriggerSkillINF values further down are not scaled and count in full for both captains;
  // they enter all three sums.
  def += (StatOf(m, &Field::Hero::DEF) + StatOf(b, &Field::Hero::DEF) * hs) * Cfg("DEF");
  def += S(m, b, Key::ship_def, all);
  def += S(m, b, Key::ship_def, shipT);
  def += S(m, b, Key::ship_def, obj);
  def += StatOf(m, &Field::Hero::TriggerSkillINF);
  def += StatOf(b, &Field::Hero::TriggerSkillINF);
  if (occupied) def += S(m, b, Key::ship_def, occ);

  // Attack follows the pattern of defence but also adds the bonuses under the attack key of the
  // ship's own kind (kAtk), for the target object and for occupied planets.
  double atk = 0.0;
  if (isMine) atk += A(Key::ship_atk, obj);
  if (isMine) atk += A(kAtk, obj);
  if (both) atk += A(Key::ship_atk, occ);
  if (both) atk += A(kAtk, occ);
  if (isMine) atk += A(Key::ship_atk, shipT);
  if (isMine) atk += A(Key::ship_atk, all);
  atk += (StatOf(m, &Field::Hero::ATK) + StatOf(b, &Field::Hero::ATK) * hs) * Cfg("ATK");
  atk += S(m, b, Key::ship_atk, all);
  atk += S(m, b, Key::ship_atk, shipT);
  atk += S(m, b, Key::ship_atk, obj);
  atk += Sk(m, b, kAtk, obj);
  atk += StatOf(m, &Field::Hero::TriggerSkillINF);
  atk += StatOf(b, &Field::Hero::TriggerSkillINF);
  if (occupied) atk += S(m, b, Key::ship_atk, occ);
  if (occupied) atk += S(m, b, kAtk, occ);

  // Hit points take no captain stat, unlike defence and attack, so HERO_SUB_STAT_RATE plays no
  // part here.
  double hp = 0.0;
  if (isMine) hp += A(Key::ship_hp, obj);
  if (both) hp += A(Key::ship_hp, occ);
  if (isMine) hp += A(Key::ship_hp, shipT);
  if (isMine) hp += A(Key::ship_hp, all);
  hp += S(m, b, Key::ship_hp, all);
  hp += S(m, b, Key::ship_hp, shipT);
  hp += S(m, b, Key::ship_hp, obj);
  hp += StatOf(m, &Field::Hero::TriggerSkillINF);
  hp += StatOf(b, &Field::Hero::TriggerSkillINF);
  if (occupied) hp += S(m, b, Key::ship_hp, occ);

  const double defN = static_cast<double>(ship.DEF * static_cast<float>(n));
  // ATK and HP are widened to 64 bits before the multiplication: an ATK of 300000 times 10000
  // ships is 3000000000, more than 32 bits hold.
  const double atkN = static_cast<double>(static_cast<int64_t>(ship.ATK) * n);
  const double hpN = static_cast<double>(static_cast<int64_t>(ship.HP) * n);
  // The sums are percent points on top of 100. With DEF 10, 100 ships and a def sum of 25, the
  // first part is 1.25 x 1000 = 1250, which an adjustment of 0.5 makes 625.
  return (1 + def * 0.01) * defN * Cfg("TEAM_INF_DEF_ADJUST") + (1 + atk * 0.01) * atkN * Cfg("TEAM_INF_ATK_ADJUST") +
         (1 + hp * 0.01) * hpN * Cfg("TEAM_INF_HP_ADJUST");
}

// Estimates one ship from table rows alone, because the captains are given by key and not as Hero
// objects. It therefore uses their skill rows, without stats or the player's own bonuses, and both
// captains weigh the same. Empty keys and missing rows are skipped.
double OtherShipBattlePoint(const Table::unit_shipTableItem& ship, const std::string& mainKey, const std::string& subKey) {
  const AbilityTarget shipT = ShipProduct::ToAbilityTarget(ship.KIND);
  // No kind attack key for kind 3 (nor for a kind the keys do not name).
  const Key kAtk = ShipProduct::ToAbilityKey(Key::ship_atk, ship.KIND);
  double trig = 0.0, atk = 0.0, def = 0.0, hp = 0.0;
  for (const std::string* captainKey : {&mainKey, &subKey}) {
    if (captainKey->empty()) continue;
    const auto* captain = Table::Manager::hero_base.GetItem(*captainKey);
    if (!captain) continue;
    for (const auto& skillKey : captain->Skills()) {
      const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
      if (!skill) continue;
      // A skill of TYPE 1 adds a fixed setting to all three parts, so its own ability row is not
      // looked up.
      if (skill->TYPE == 1) {
        trig += Cfg("TEAM_INF_TRIGGER_SKILL_3");
        continue;
      }
      const auto* ability = Table::Manager::ability_base.GetItem(skill->ABILITY_KEY);
      if (!ability || ability->AbilityType() != AbilityType::hero) continue;
      const AbilityTarget target = ability->AbilityTarget();
      // A bonus counts if it is meant for all ships or for this ship's kind; bonuses for other
      // kinds or for particular target objects are left out.
      if (target != AbilityTarget::all && target != shipT) continue;
      const Key key = ability->AbilityKey();
      const double value = static_cast<double>(skill->VALUE);
      // The test against none matters: without it, an ability whose key is none would count as
      // attack for a ship whose kind has no attack key.
      if (key == Key::ship_atk || (kAtk != Key::none && key == kAtk)) {
        atk += value;
      } else if (key == Key::ship_def) {
        def += value;
      } else if (key == Key::ship_hp) {
        hp += value;
      }
    }
  }
  // The trigger share is added to each bonus before the percentage is taken: a trig of 10 and an
  // atk of 20 give a factor of 1.3, not 1.1 x 1.2.
  return (1 + (trig + def) * 0.01) * static_cast<double>(ship.DEF) * Cfg("TEAM_INF_DEF_ADJUST") +
         (1 + (trig + atk) * 0.01) * static_cast<double>(ship.ATK) * Cfg("TEAM_INF_ATK_ADJUST") +
         (1 + (trig + hp) * 0.01) * static_cast<double>(ship.HP) * Cfg("TEAM_INF_HP_ADJUST");
}
}  // namespace

const std::vector<Engine::Rect>& Field::DebuffAreaList() {
  auto& areas = Areas();
  // An empty list is the sign that it has not been built yet. The range setting is read at that
  // moment only, so a later change of it has no effect while the list is filled. Callers receive a
  // reference to the shared list, not a copy.
  if (areas.empty()) areas = FieldTravel::SlowDownAreas(Config().GetInt("FIELD_MOVE_SPEED_DOWN_RANGE"));
  return areas;
}

// Fractions are kept until the whole fleet is added up: three ships of INF 1.5 give 4.5 and so 4,
// not 3. A null map gives 0, and ids without a row add nothing.
int32_t Field::CalculateBattlePower(const std::map<int32_t, int32_t>* ships) {
  if (ships == nullptr) return 0;
  float sum = 0.0f;
  for (const auto& [id, count] : *ships) sum += InfOf(id, count);
  return Zov::Number::FloorToInt32(sum);
}

int32_t Field::CalculateBattlePower(const Zov::X::OrderedMap<std::string, int32_t>* ships) {
  if (ships == nullptr) return 0;
  float sum = 0.0f;
  for (const auto& [text, count] : *ships) {
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number. "12a" and an empty key are skipped, where a looser parse
    // would count the first as ship 12.
    if (ec != std::errc() || end != text.data() + text.size()) continue;
    sum += InfOf(id, count);
  }
  return Zov::Number::FloorToInt32(sum);
}

Data::Ability::Target Field::GetAbilityTargetTypeByFieldObjectType(EntityType type, const std::string* subType) {
  switch (type) {
    case EntityType::station:
      if (subType && *subType == "attack") return AbilityTarget::station_atk;
      if (subType && *subType == "defence") return AbilityTarget::station_def;
      return AbilityTarget::none;
    case EntityType::resource_planet:
    case EntityType::guild_building:
    case EntityType::pirate_resource_base:
      // Only a resource planet has a target of its own when the subtype is missing or empty. Guild
      // buildings and pirate bases then give none, as does a subtype that matches no resource
      // name.
      if (type == EntityType::resource_planet && (subType == nullptr || subType->empty())) {
        return AbilityTarget::resource_planet;
      }
      if (subType == nullptr) return AbilityTarget::none;
      if (*subType == "mineral") return AbilityTarget::r1;
      if (*subType == "metal") return AbilityTarget::r2;
      if (*subType == "gas") return AbilityTarget::r3;
      if (*subType == "silver") return AbilityTarget::r4;
      if (*subType == "gold") return AbilityTarget::credit;
      return AbilityTarget::none;
    case EntityType::monster:
      return AbilityTarget::pirate;
    case EntityType::free_camp:
    case EntityType::event_camp:
      return AbilityTarget::fcamp;
    default:
      return AbilityTarget::none;
  }
}

float Field::CalculateMoveSecondsPerCell(float shipSpeedAvg) {
  return FieldTravel::SecondsPerCell(TravelSettings(), shipSpeedAvg);
}

float Field::CalcMoveSpeedDownDistance(Vector3 startPos, Vector3 endPos) {
  return FieldTravel::SlowDownDistance(DebuffAreaList(), startPos, endPos);
}

int64_t Field::CalcMoveTimeWithDebuffArea(Vector3 startPos, Vector3 endPos, float moveSecPerCell) {
  const double seconds = FieldTravel::RawSeconds(DebuffAreaList(), ExtraPercent(), startPos, endPos, moveSecPerCell);
  // The minimum time is added, not used as a lower limit: 12.9 seconds with a minimum of 5 give 12
  // + 5 = 17. The fraction is dropped before the addition.
  return Zov::Number::Add(Config().GetLong("BASE_MOVEMENT_MINIMUM_TIME"), Truncated(seconds, "CalcMoveTimeWithDebuffArea"));
}

// speedAdjust is a percentage of the time per cell, not of the speed: 50 halves the part of the
// trip that depends on distance, and 200 doubles it. A negative value means no adjustment.
int64_t Field::TravelFromStation(Engine::Vector2Int targetPos, double speedAdjust) {
  // A float product throughout: (5 + 100) x 0.01 x 100 is 104.99999 in floats, so 104 (doubles would give 105).
  const float satelliteFactor = (Data::Ability::SCOUT_SPEED() + 100.0f) * 0.01f;
  const int64_t satelliteSpeed = Truncated(
      static_cast<double>(satelliteFactor * static_cast<float>(Config().GetLong("SATELLITE_BASE_SPEED"))),
      "satellite speed");
  float s = CalculateMoveSecondsPerCell(static_cast<float>(satelliteSpeed));
  if (speedAdjust >= 0) s = static_cast<float>(s * speedAdjust * 0.01);
  // Without a station, or with fewer than two coordinates in its location, the trip is measured
  // from cell (0, 0).
  Engine::Vector2Int origin{0, 0};
  if (const auto station = Data::Manager::Common::Station(); station && station->location.size() >= 2) {
    origin = {station->location[0], station->location[1]};
  }
  // Differences and squares of cells far apart pass 32 bits: taken in doubles.
  const double dx = static_cast<double>(origin.x) - targetPos.x, dy = static_cast<double>(origin.y) - targetPos.y;
  const float distance = std::sqrt(static_cast<float>(dy * dy + dx * dx));
  const float slow = CalcMoveSpeedDownDistance(Vector3(static_cast<float>(origin.x), static_cast<float>(origin.y), 0),
                                               Vector3(static_cast<float>(targetPos.x), static_cast<float>(targetPos.y), 0));
  // The distance already counts the slowed cells once at normal speed, so just the extra
  // percentage is added for them. With s 2, distance 10, slow 4 and an extra of 50, that is 50 x 8
  // x 0.01 + 20 = 24 seconds before the minimum time.
  const double seconds = ExtraPercent() * (s * slow) * 0.01 + s * distance;
  return Zov::Number::Add(Config().GetLong("BASE_MOVEMENT_MINIMUM_TIME"), Truncated(seconds, "travel time"));
}

// Passes -1 to leave the time per cell unadjusted; 0 would instead reduce the trip to the minimum
// time.
int64_t Field::CalcScoutMoveTime(Engine::Vector2Int targetPos) { return TravelFromStation(targetPos, -1); }

int64_t Field::CalcVisitMoveTime(Engine::Vector2Int targetPos, const std::string& battleLimitKey) {
  return TravelFromStation(targetPos, Table::Manager::battle_limit.GetSpeedAdjust(battleLimitKey));
}

float Field::CalcOtherShipBattlePoint(const Table::unit_shipTableItem& ship, const std::string& mainCaptainKey,
                                      const std::string& subCaptainKey, int32_t /*targetType*/) {
  return static_cast<float>(OtherShipBattlePoint(ship, mainCaptainKey, subCaptainKey));
}

float Field::CalcOtherFleetBattlePoint(const std::map<int32_t, int32_t>& ships, const std::string& mainCaptainKey,
                                       const std::string& subCaptainKey, int32_t /*targetType*/) {
  float sum = 0.0f;
  for (const auto& [id, count] : ships) {
    const auto* row = Table::Manager::unit_ship.GetItem(id);
    // The point of one ship is narrowed to float and then multiplied by the count. This sum is
    // returned with its fraction, whereas CalcFleetBattlePoint rounds up.
    if (row) sum += static_cast<float>(OtherShipBattlePoint(*row, mainCaptainKey, subCaptainKey)) * static_cast<float>(count);
  }
  return sum;
}

float Field::CalcShipBattlePoint(int32_t shipCount, const Table::unit_shipTableItem& ship, const Hero* heroMain,
                                 const Hero* heroSub, EntityType targetType, bool isMine, bool isTargetOccupiedObject,
                                 const std::string* subType) {
  return static_cast<float>(
      ShipBattlePoint(shipCount, ship, heroMain, heroSub, targetType, isMine, isTargetOccupiedObject, subType));
}

int64_t Field::CalcFleetBattlePoint(const std::map<int32_t, int32_t>& ships, const Hero* heroMain, const Hero* heroSub,
                                    EntityType targetType, bool isMine, bool isTargetOccupiedObject,
                                    const std::string* subType) {
  // A float sum of the float points: a sum on a whole number stays on it (a
  // double 1.0000000149 of an adjustment of 0.1 would round up to 2).
  float sum = 0.0f;
  for (const auto& [id, count] : ships) {
    const auto* row = Table::Manager::unit_ship.GetItem(id);
    if (row) sum += CalcShipBattlePoint(count, *row, heroMain, heroSub, targetType, isMine, isTargetOccupiedObject, subType);
  }
  // Rounds up, so 100.2 becomes 101. A sum that is infinite or NaN is logged and gives 0.
  return Truncated(std::ceil(static_cast<double>(sum)), "CalcFleetBattlePoint");
}

// The captains' SPD stat and the ability bonuses are both taken from the ship's raw SPEED and then
// added; they do not multiply. With SPEED 200, a stat part of 10 and a bonus of 15, the result is
// 220 + 30 = 250, not 253.
float Field::CalcShipBaseSpeed(const Table::unit_shipTableItem& ship, const Hero* heroMain, const Hero* heroSub,
                               EntityType targetType, bool isTargetOccupiedObject, const std::string* subType) {
  const AbilityTarget shipT = ShipProduct::ToAbilityTarget(ship.KIND);
  const Key kSpd = ShipProduct::ToAbilityKey(Key::ship_speed, ship.KIND);
  const AbilityTarget obj = GetAbilityTargetTypeByFieldObjectType(targetType, subType);
  constexpr AbilityTarget occ = AbilityTarget::occupied_planet;
  const double speed = static_cast<double>(ship.SPEED);
  const double base =
      (100 + (StatOf(heroMain, &Hero::SPD) + StatOf(heroSub, &Hero::SPD) * Cfg("HERO_SUB_STAT_RATE")) * Cfg("SPD")) *
      0.01 * speed;
  // There is no isMine flag as in CalcShipBattlePoint: the player's own totals enter on each call,
  // so the result describes a ship of the player.
  double bonus = A(Key::ship_speed, AbilityTarget::all);
  for (const Hero* c : {heroMain, heroSub}) {
    if (!c) continue;
    double captain = static_cast<double>(c->GetTotalAbilityValue(Key::ship_speed, AbilityType::hero, obj));
    captain += static_cast<double>(c->GetTotalAbilityValue(kSpd, AbilityType::hero, obj));
    // The occupied-planet bonus comes from the captains alone; the player's totals added after the
    // loop have no such term.
    if (isTargetOccupiedObject) {
      captain += static_cast<double>(c->GetTotalAbilityValueJustTarget(Key::ship_speed, AbilityType::hero, occ));
      captain += static_cast<double>(c->GetTotalAbilityValueJustTarget(kSpd, AbilityType::hero, occ));
    }
    captain += static_cast<double>(c->GetTotalAbilityValueJustTarget(Key::ship_speed, AbilityType::hero, shipT));
    bonus += captain;
  }
  bonus += A(Key::ship_speed, shipT);
  bonus += A(Key::ship_speed, obj);
  bonus += A(kSpd, AbilityTarget::all);
  bonus += A(kSpd, obj);
  return static_cast<float>(base + bonus * speed * 0.01);
}

}  // namespace Zov::Data::Formula
