#include "data/store/formulas/field_formulas.h"

#include <charconv>
#include <cmath>

#include "core/util/mathm.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/manager.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Formula {

namespace {

using AbilityTarget = Data::Ability::Target;
using Engine::Vector3;

const Table::game_configTable& Config() { return Table::Manager::game_config; }

std::vector<Engine::Rect>& Areas() {
  static std::vector<Engine::Rect> areas;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Data.Formula.Field", [] { areas.clear(); });
    return true;
  }();
  (void)registered;
  return areas;
}

float InfOf(int32_t shipId, int32_t count) {
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  return row ? row->INF * static_cast<float>(count) : 0.0f;
}

// 100 / ((100 - v) x 0.01) - 100: the extra time inside the slow zone, in percent.
float ExtraPercent() {
  const int32_t v = Config().GetInt("FIELD_MOVE_SPEED_DOWN_VALUE");
  return static_cast<float>(100.0 / ((100 - v) * 0.01) - 100.0);
}

}  // namespace

const std::vector<Engine::Rect>& Field::DebuffAreaList() {
  auto& areas = Areas();
  if (areas.empty()) {
    const int32_t n = Config().GetInt("FIELD_MOVE_SPEED_DOWN_RANGE");
    const float side = static_cast<float>(2 * n + 1);
    areas.emplace_back(static_cast<float>(601 - n), static_cast<float>(601 - n), side, side);
  }
  return areas;
}

int32_t Field::CalculateBattlePower(const std::map<int32_t, int32_t>* ships) {
  if (ships == nullptr) return 0;
  float sum = 0.0f;
  for (const auto& [id, count] : *ships) sum += InfOf(id, count);
  return static_cast<int32_t>(std::floor(sum));
}

int32_t Field::CalculateBattlePower(const std::map<std::string, int32_t>* ships) {
  if (ships == nullptr) return 0;
  float sum = 0.0f;
  for (const auto& [text, count] : *ships) {
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) continue;
    sum += InfOf(id, count);
  }
  return static_cast<int32_t>(std::floor(sum));
}

float Field::CalcOtherShipBattlePoint(const Table::unit_shipTableItem& ship, std::string_view mainCaptainKey,
                                      std::string_view subCaptainKey, int32_t targetType) {
  (void)targetType;
  using Key = Data::Ability::Key;
  const AbilityTarget shipTarget = ShipProduct::ToAbilityTarget(ship.KIND);
  // Kind 3 has no attack key of its own.
  const Key kindAttack = ship.KIND == 3 ? Key::none : ShipProduct::ToAbilityKey(Key::ship_atk, ship.KIND);
  float trig = 0.0f;
  float atk = 0.0f;
  float def = 0.0f;
  float hp = 0.0f;
  for (std::string_view captainKey : {mainCaptainKey, subCaptainKey}) {
    if (captainKey.empty()) continue;
    const auto* captain = Table::Manager::hero_base.GetItem(std::string(captainKey));
    if (!captain) continue;
    for (const std::string& skillKey : captain->Skills()) {
      const auto* skill = Table::Manager::skill_hero.GetItem(skillKey);
      if (!skill) continue;
      if (skill->TYPE == 1) {
        trig += Config().GetFloat("TEAM_INF_TRIGGER_SKILL_3");
        continue;
      }
      const auto* ability = Table::Manager::ability_base.GetItem(skill->ABILITY_KEY);
      if (!ability || ability->AbilityType() != Data::Ability::Type::hero) continue;
      const AbilityTarget target = ability->AbilityTarget();
      if (target != AbilityTarget::all && target != shipTarget) continue;
      const Key key = ability->AbilityKey();
      if (key == Key::ship_atk || (key == kindAttack && kindAttack != Key::none)) {
        atk += skill->VALUE;
      } else if (key == Key::ship_def) {
        def += skill->VALUE;
      } else if (key == Key::ship_hp) {
        hp += skill->VALUE;
      }
    }
  }
  return (1.0f + (trig + def) * 0.01f) * ship.DEF * Config().GetFloat("TEAM_INF_DEF_ADJUST") +
         (1.0f + (trig + atk) * 0.01f) * static_cast<float>(ship.ATK) * Config().GetFloat("TEAM_INF_ATK_ADJUST") +
         (1.0f + (trig + hp) * 0.01f) * static_cast<float>(ship.HP) * Config().GetFloat("TEAM_INF_HP_ADJUST");
}

float Field::CalcOtherFleetBattlePoint(const std::map<int32_t, int32_t>& ships, std::string_view mainCaptainKey,
                                       std::string_view subCaptainKey, int32_t targetType) {
  float sum = 0.0f;
  for (const auto& entry : ships) {
    const auto* row = Table::Manager::unit_ship.GetItem(entry.first);
    if (!row) continue;
    sum += CalcOtherShipBattlePoint(*row, mainCaptainKey, subCaptainKey, targetType) * static_cast<float>(entry.second);
  }
  return sum;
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
  const auto& config = Config();
  return static_cast<float>(config.GetFloat("BASE_MOVEMENT_SPEED") /
                            ((config.GetFloat("BASE_MOVEMENT_VALUE") + config.GetFloat("BASE_MOVEMENT_FACTOR") * shipSpeedAvg) *
                             0.01));
}

float Field::CalcMoveSpeedDownDistance(Vector3 startPos, Vector3 endPos) {
  float sum = 0.0f;
  for (const Engine::Rect& area : DebuffAreaList()) {
    const bool startIn = area.Contains({startPos.x, startPos.y});
    const bool endIn = area.Contains({endPos.x, endPos.y});
    if (startIn && endIn) return Vector3::Distance(startPos, endPos);
    const Vector3 lowerLeft(area.xMin(), area.yMin()), upperLeft(area.xMin(), area.yMax());
    const Vector3 lowerRight(area.xMax(), area.yMin()), upperRight(area.xMax(), area.yMax());
    const Vector3 edges[4][2] = {
        {lowerLeft, upperLeft}, {upperRight, lowerRight}, {lowerLeft, lowerRight}, {upperLeft, upperRight}};
    std::vector<Vector3> points;
    for (const auto& edge : edges) {
      Vector3 hit;
      if (Vantel::Utility::Mathm::GetIntersectPosition(startPos, endPos, edge[0], edge[1], hit)) points.push_back(hit);
    }
    if (points.size() == 1) {
      sum += startIn ? Vector3::Distance(startPos, points[0]) : Vector3::Distance(points[0], endPos);
    } else if (points.size() == 2) {
      sum += Vector3::Distance(points[0], points[1]);
    }
  }
  return sum;
}

int64_t Field::CalcMoveTimeWithDebuffArea(Vector3 startPos, Vector3 endPos, float moveSecPerCell) {
  const float distance = Vector3::Distance(startPos, endPos);
  const float slow = CalcMoveSpeedDownDistance(startPos, endPos);
  const float extra = ExtraPercent();
  const double seconds = extra * (slow * moveSecPerCell) * 0.01 + distance * moveSecPerCell;
  return Config().GetLong("BASE_MOVEMENT_MINIMUM_TIME") + static_cast<int64_t>(seconds);
}

int64_t Field::TravelFromStation(Engine::Vector2Int targetPos, double speedAdjust) {
  const int64_t satelliteSpeed = static_cast<int64_t>((Data::Ability::SCOUT_SPEED() + 100.0f) * 0.01 *
                                                      static_cast<double>(Config().GetLong("SATELLITE_BASE_SPEED")));
  float s = CalculateMoveSecondsPerCell(static_cast<float>(satelliteSpeed));
  if (speedAdjust >= 0) s = static_cast<float>(s * speedAdjust * 0.01);
  Engine::Vector2Int origin{0, 0};
  if (const auto station = Data::Manager::Common::Station(); station && station->location.size() >= 2) {
    origin = {station->location[0], station->location[1]};
  }
  const int32_t dx = origin.x - targetPos.x, dy = origin.y - targetPos.y;
  const float distance = std::sqrt(static_cast<float>(dy * dy + dx * dx));
  const float slow = CalcMoveSpeedDownDistance(Vector3(static_cast<float>(origin.x), static_cast<float>(origin.y), 0),
                                               Vector3(static_cast<float>(targetPos.x), static_cast<float>(targetPos.y), 0));
  const double seconds = ExtraPercent() * (s * slow) * 0.01 + s * distance;
  return Config().GetLong("BASE_MOVEMENT_MINIMUM_TIME") + static_cast<int64_t>(seconds);
}

int64_t Field::CalcScoutMoveTime(Engine::Vector2Int targetPos) { return TravelFromStation(targetPos, -1); }

int64_t Field::CalcVisitMoveTime(Engine::Vector2Int targetPos, const std::string& battleLimitKey) {
  return TravelFromStation(targetPos, Table::Manager::battle_limit.GetSpeedAdjust(battleLimitKey));
}

}  // namespace Zov::Data::Formula
