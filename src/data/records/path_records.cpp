/*
 * Works out what a moving or fighting map entity is called, how it looks, where it goes and when.
 * A path's raw target and way points pass through PathRoute, which turns them into field positions
 * and dates on the first request and keeps them; Location, World, Time and IsPassCull then work on
 * that kept list. Nothing here clears it, so server_id, target_location and way_points must be
 * filled before the first such request. The Equals methods and IsNeedChangeWith compare a held
 * entity with another one.
 */
#include "data/records/path_records.h"

#include "core/util/debug/debug.h"
#include "core/util/math/mathm.h"
#include "data/records/record_text.h"
#include "data/tables/to_localize.h"
#include "data/records/record_context.h"

namespace Zov::Data::Source::Packet {

// ---- fleet carrier ----

std::string FleetCarrierEntity::Name() const {
  if (!owner) return std::string();
  // Rebels carry a text id as their nickname; a nickname that is no number is shown as it is.
  if (path_MapEntityCommandExtension::IsRebelsAttackCommand(FleetCommand())) {
    if (auto text_id = TryParseInt32(owner->nickname)) return Zov::Extension::ToLocalize(*text_id);
  }
  return owner->nickname;
}

bool FleetCarrierEntity::IsMine() const { return RecordContext::IsMe(AccountId()); }

std::optional<std::string> FleetCarrierEntity::GetSkinTemplateName(Command command) const {
  using Ext = path_MapEntityCommandExtension;
  int32_t kind = 0;
  // The rally test comes first and wins over the command: two fleets with a harvest code give kind
  // 8, not 6.
  if (IsAssemble()) {
    kind = 8;
  } else if (Ext::IsAttackCommand(command) || Ext::IsBattleCommand(command)) {
    kind = 5;
  } else if (Ext::IsHarvestCommand(command)) {
    kind = 6;
  } else if (Ext::IsScoutCommand(command)) {
    kind = 7;
  } else {
    return std::nullopt;
  }
  std::optional<std::string> name = OwnerSkinTemplateName(owner.get(), kind);
  // Hunting only rewrites a name already found; a hunting code that matched none of the branches
  // above has left with no name.
  if (name && Ext::IsHuntingCommand(command)) {
    static constexpr std::string_view from = "enemy01";
    static constexpr std::string_view to = "monster";
    // The search resumes behind the inserted text, so it ends and replaces each match once: in
    // "enemy01_enemy01" the matches are at 0 and 8, and the last search starts at 15, the end.
    for (size_t at = name->find(from); at != std::string::npos; at = name->find(from, at + to.size())) {
      name->replace(at, from.size(), to);
    }
  }
  return name;
}

// ---- routes ----

const ::Zov::FieldPosition& PathRoute::TargetFieldPosition(const MapEntity& entity,
                                                           const std::vector<int32_t>& target) const {
  if (!target_) {
    if (target.size() < 2) {
      Debug::LogErrorFormat("{0}.TargetFieldPosition: {1} has {2} target_location numbers, not two",
                            entity.GetRecordInfo().ShortName(), entity.id, target.size());
      target_ = ::Zov::FieldPosition(entity.server_id, 0, 0);
    } else {
      target_ = ::Zov::FieldPosition(entity.server_id, target[0], target[1]);
    }
  }
  return *target_;
}

const std::vector<PathFieldPositionWayPoint>& PathRoute::WayPoints(const MapEntity& entity,
                                                                  const std::vector<PathLocation>& way_points) const {
  if (!way_points_) {
    // The list is built aside and moved in whole, so an exception on the way leaves the cache
    // unset rather than half filled.
    std::vector<PathFieldPositionWayPoint> points;
    points.reserve(way_points.size());
    for (const auto& point : way_points) {
      Engine::Vector2 cell;
      if (point.location.size() < 2) {
        Debug::LogErrorFormat("{0}.FieldPositionWayPoints: a way point of {1} has {2} location numbers, not two",
                              entity.GetRecordInfo().ShortName(), entity.id, point.location.size());
      } else {
        cell = {point.location[0], point.location[1]};
      }
      // A point with too few numbers is still added, with its own time. The list therefore keeps
      // the length and order of the input, and its first and last entries still give the departure
      // and arrival times.
      points.push_back({::Zov::FieldPosition(entity.server_id, cell), RecordContext::ToDate(point.pass_time)});
    }
    way_points_ = std::move(points);
  }
  return *way_points_;
}

// Takes the position from the first or last point in whole galaxy cells; an empty list gives zero,
// which callers cannot tell from a real cell (0, 0).
Engine::Vector2 PathRoute::Location(const std::vector<PathFieldPositionWayPoint>& points, bool first) {
  if (points.empty()) return Engine::Vector2::zero();
  const Engine::Vector2Int cell = (first ? points.front() : points.back()).FieldPosition.LocationInGalaxy;
  return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

Engine::Vector3 PathRoute::World(const std::vector<PathFieldPositionWayPoint>& points, bool first) {
  if (points.empty()) return Engine::Vector3::zero();
  return (first ? points.front() : points.back()).FieldPosition.WorldPosition;
}

Engine::DateTime PathRoute::Time(const std::vector<PathFieldPositionWayPoint>& points, bool first) {
  // The two ends are swapped on purpose of the comparison: with start at the maximum and end at
  // the minimum, no moment lies between them, so a route without points is never under way.
  if (points.empty()) return first ? Engine::DateTime::MaxValue() : Engine::DateTime::MinValue();
  return (first ? points.front() : points.back()).PassTime;
}

// Only the two end points count, so a bend at a way point between them has no effect. An empty
// list is tested as the single point (0, 0).
bool PathRoute::IsPassCull(const std::vector<PathFieldPositionWayPoint>& points, const Engine::Rect& rect) {
  return Vantel::Utility::Mathm::Intersect(rect, Location(points, true), Location(points, false));
}

bool PathRoute::IsPassCull(const std::vector<PathFieldPositionWayPoint>& points,
                           const std::vector<Engine::Vector3>& corners) {
  const Engine::Vector2 first = Location(points, true);
  const Engine::Vector2 last = Location(points, false);
  return Vantel::Utility::Mathm::RectIntersect(corners, Engine::Vector3{first.x, first.y, 0.0f},
                                               Engine::Vector3{last.x, last.y, 0.0f});
}

// ---- path ----

std::string path_MapEntity::TargetName() const {
  // Without a nickname the guild name alone is not shown. Guild "AB" and nickname "Rex" give
  // "[AB]Rex"; without a guild the result is "Rex".
  if (extra_data.target_nickname.empty()) return std::string();
  if (extra_data.guild_short_name.empty()) return extra_data.target_nickname;
  return "[" + extra_data.guild_short_name + "]" + extra_data.target_nickname;
}

// Null or an entity of another class fails the cast and is unequal. IsBoosted takes part, so a
// path that OnChange has marked differs from an otherwise equal unmarked one.
bool path_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = dynamic_cast<const path_MapEntity*>(other);
  return o && MapEntity::Equals(other) && IsBoosted == o->IsBoosted && event_command == o->event_command &&
         IsAssemble() == o->IsAssemble() && GuildId() == o->GuildId();
}

bool path_MapEntity::IsNeedChangeWith(const MapEntity* other) const {
  const auto* incoming = dynamic_cast<const path_MapEntity*>(other);
  if (!incoming) return false;
  // A route without way points has no arrival to compare.
  if (way_points.empty() || incoming->way_points.empty()) return false;
  // Compares the raw seconds of the last way points, without filling either route's cache. With a
  // held arrival of 1000, an incoming 940 is a change; 1000 or later is not.
  return incoming->way_points.back().pass_time < way_points.back().pass_time;
}

// ---- battle ----

::Zov::FieldPosition battle_in_MapEntity::AttackerLocation() const {
  // Unlike a route's target, this fallback is not stored, so the real place is used as soon as
  // attacker_location has two numbers.
  if (attacker_location.size() < 2) return ::Zov::FieldPosition(server_id, 0, 0);
  if (!_attackerLocation) {
    _attackerLocation = ::Zov::FieldPosition(server_id, Engine::Vector2{attacker_location[0], attacker_location[1]});
  }
  return *_attackerLocation;
}

// The fighters' hp and damage in extra_data are not looked at here; ExtraData::Equals compares
// those.
bool battle_in_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = dynamic_cast<const battle_in_MapEntity*>(other);
  return o && MapEntity::Equals(other) && event_command == o->event_command && IsAssemble() == o->IsAssemble() &&
         GuildId() == o->GuildId();
}

// Nested records have entries of their own beside the record that holds them.
void RegisterPathRecords() {
  using namespace Zov::X;
  RegisterRecord<FleetCarrierEntity>();
  RegisterRecord<PathLocation>();
  RegisterRecord<path_MapEntity>();
  RegisterRecord<path_MapEntity::ExtraData>();
  RegisterRecord<assemble_path_MapEntity>();
  RegisterRecord<battle_in_MapEntity>();
  RegisterRecord<battle_in_MapEntity::ExtraData>();
  RegisterRecord<battle_in_MapEntity::ExtraData::Fighter>();
  RegisterRecord<battle_in_MapEntity::ExtraData::Fighter::TriggerSkill>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of path_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetCarrierEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PathLocation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::path_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::path_MapEntity::ExtraData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::assemble_path_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::battle_in_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::battle_in_MapEntity::ExtraData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::battle_in_MapEntity::ExtraData::Fighter)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::battle_in_MapEntity::ExtraData::Fighter::TriggerSkill)
