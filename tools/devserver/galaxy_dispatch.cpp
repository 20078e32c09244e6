// The player's own dispatches on the development server's galaxy: each depart
// call sets off a fleet from the player's station to the cell it names, on a
// straight timed path; on arrival the path leaves the map and the fleet goes
// home, so its slot is free again.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>

#include "devserver/galaxy.h"

namespace Zov::DevServer {

namespace {
using Json = Galaxy::Json;
// Each id is sent twice: as the first half of the returned pair and as the "type" field inside the
// JSON, so the two must stay equal.
constexpr uint16_t kDispatchAddNotify = 2007;
constexpr uint16_t kDispatchRemoveNotify = 2008;
constexpr uint16_t kFleetInfoNotify = 2012;
// Set on both the path and the fleet record of a dispatch, whatever command the request itself
// carries.
constexpr int kFieldOccupation = 411;
constexpr int kComeBackHome = 999;

// Builds only the fields that do not depend on the trip; AdvanceDispatches adds owner, target and
// way points. The location is the departure cell and is not moved while the fleet travels.
Json DispatchPath(const std::string& id, int sector, int x, int y) {
  return Json{{"id", id}, {"server_id", sector}, {"location", {x, y}}, {"name", ""}, {"flags", 0},
              {"type", "path"}, {"entity_size", 1}, {"update_time", 0}, {"create_time", 0}};
}
// A table file's rows: a JSON array of objects, or none.
Json TableRows(const std::string& tablesDir, const char* name) {
  std::ifstream in(tablesDir + "/" + name + ".txt");
  // With exceptions turned off, broken JSON gives a discarded value, which is not an array, so a
  // missing file and a damaged one both end as an empty list.
  Json rows = in ? Json::parse(in, nullptr, false) : Json();
  return rows.is_array() ? rows : Json::array();
}

float FloatOf(const Json& value) {
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return std::strtof(value.get<std::string>().c_str(), nullptr);
  return 0.0f;
}

// A setting's whole number, held to [low, high]; 0 for one that is no number.
int64_t WholeIn(float value, int64_t low, int64_t high) {
  // Only NaN differs from itself. It has to be caught first, since it would fail both range tests
  // below and reach the cast, which is undefined for it.
  if (!(value == value)) return 0;
  if (value <= static_cast<float>(low)) return low;
  if (value >= static_cast<float>(high)) return high;
  return static_cast<int64_t>(value);
}

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// Values without a usable row keep the defaults of Travel. When a key occurs twice, the later row
// wins.
Galaxy::Travel Galaxy::ReadTravel(const std::string& tablesDir) {
  Travel travel;
  for (const auto& row : TableRows(tablesDir, "game_config")) {
    if (!row.is_object() || !row.contains("KEY") || !row["KEY"].is_string() || !row.contains("VALUE")) continue;
    const std::string key = row["KEY"].get<std::string>();
    const float value = FloatOf(row["VALUE"]);
    if (key == "BASE_MOVEMENT_SPEED") travel.movement.BASE_MOVEMENT_SPEED = value;
    if (key == "BASE_MOVEMENT_VALUE") travel.movement.BASE_MOVEMENT_VALUE = value;
    if (key == "BASE_MOVEMENT_FACTOR") travel.movement.BASE_MOVEMENT_FACTOR = value;
    // The whole-number settings are held to a range: a minimum time to at most one day, and a slow
    // zone of 5000 becomes 600.
    if (key == "BASE_MOVEMENT_MINIMUM_TIME") travel.minimumSeconds = WholeIn(value, 0, 86'400);
    if (key == "FIELD_MOVE_SPEED_DOWN_RANGE") travel.slowDownRange = static_cast<int32_t>(WholeIn(value, 0, 600));
    if (key == "FIELD_MOVE_SPEED_DOWN_VALUE") travel.slowDownValue = static_cast<int32_t>(WholeIn(value, -1000, 100));
  }
  for (const auto& row : TableRows(tablesDir, "unit_ship")) {
    if (row.is_object() && row.contains("KEY") && row["KEY"].is_number_integer() && row.contains("SPEED")) {
      travel.shipSpeeds[row["KEY"].get<int>()] = FloatOf(row["SPEED"]);
    }
  }
  for (const auto& row : TableRows(tablesDir, "battle_limit")) {
    if (row.is_object() && row.contains("KEY") && row["KEY"].is_string() && row.contains("SPEED_ADJUST")) {
      // The key is stored as written, while TripSeconds looks it up in upper case, so only rows
      // with upper-case keys are found.
      travel.speedAdjust[row["KEY"].get<std::string>()] = FloatOf(row["SPEED_ADJUST"]);
    }
  }
  return travel;
}

// Works out the average ship speed, turns it into seconds per cell, and measures the path from the
// station to the target's middle. The result is at least 1.
int64_t Galaxy::TripSeconds(const Json& request, int x, int y) const {
  const Travel& travel = settings_.travel;
  // The ships' speeds summed as the page sums them, in floats.
  float sum = 0.0f;
  int64_t total = 0;
  if (const auto ships = request.find("departureShips"); ships != request.end() && ships->is_object()) {
    for (const auto& [key, count] : ships->items()) {
      if (!count.is_number_integer() || count.get<int64_t>() <= 0) continue;
      // A formation holds thousands of ships at most; a count past that is cut.
      const int64_t shipCount = std::min<int64_t>(count.get<int64_t>(), 1'000'000);
      // Counted before the speed lookup, so ships of unknown speed lower the average: 10 ships of
      // speed 100 with 10 unknown ones average 50.
      total += shipCount;
      int shipKey = 0;
      const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), shipKey);
      const auto speed = travel.shipSpeeds.find(shipKey);
      // The whole key must be a number: "12a" parses as 12 but stops early, so it adds no speed.
      if (error != std::errc() || end != key.data() + key.size() || speed == travel.shipSpeeds.end()) continue;
      const float shipSpeed = static_cast<float>(100.0 * 0.01 * static_cast<double>(speed->second));
      sum += shipSpeed * static_cast<float>(shipCount);
    }
  }
  // Also keeps the division below from dividing by zero.
  if (total < 1 || sum <= 0.0f) return std::max<int64_t>(travel.minimumSeconds, 1);
  const float average = sum / static_cast<float>(total);
  // The target's limits: its type's battle-limit row, 100 without one.
  const auto type = request.find("target_type");
  const auto adjust = type != request.end() && type->is_string() ? travel.speedAdjust.find(Upper(type->get<std::string>()))
                                                                  : travel.speedAdjust.end();
  const float speedAdjust = adjust == travel.speedAdjust.end() ? 100.0f : adjust->second;
  // The adjustment is a percentage of the time, not of the speed: 150 makes each cell take one and
  // a half times as long.
  const float secondsPerCell = FieldTravel::SecondsPerCell(travel.movement, average) * speedAdjust * 0.01f;
  int size = 1;
  if (const auto id = request.find("target_entity_id"); id != request.end() && id->is_string()) {
    if (const auto entity = entities_.find(id->get<std::string>()); entity != entities_.end()) {
      const auto found = entity->second.find("entity_size");
      if (found != entity->second.end() && found->is_number_integer()) size = std::clamp(found->get<int>(), 1, 100);
    }
  }
  // A target of size 3 at x 100 has its middle at 101.5; one the galaxy does not hold counts as
  // size 1, giving 100.5.
  const float half = static_cast<float>(size) * 0.5f;
  const Engine::Vector3 start(static_cast<float>(settings_.accountX + 1), static_cast<float>(settings_.accountY + 1), 0);
  const Engine::Vector3 finish(static_cast<float>(x) + half, static_cast<float>(y) + half, 0);
  const double seconds =
      FieldTravel::RawSeconds(FieldTravel::SlowDownAreas(travel.slowDownRange),
                              FieldTravel::ExtraPercent(travel.slowDownValue), start, finish, secondsPerCell);
  // A speed-down of 100 or a missing setting has no whole seconds: the minimum alone.
  const int64_t whole = seconds >= 0 && seconds < 1e12 ? static_cast<int64_t>(seconds) : 0;
  return std::max<int64_t>(travel.minimumSeconds + whole, 1);
}

// New dispatches are handled first, then arrivals. As a trip lasts at least 1 second, a fleet set
// off here cannot also arrive in the same call.
std::vector<std::pair<uint16_t, Json>> Galaxy::AdvanceDispatches(const std::vector<std::string>& requests,
                                                                 int64_t nowSeconds) {
  std::vector<std::pair<uint16_t, Json>> out;
  Json added = Json::array();
  for (const auto& text : requests) {
    const Json request = Json::parse(text, nullptr, false);
    // Text that does not parse is no object either, so a bad request is skipped without a notice
    // and the others still go through.
    if (!request.is_object()) continue;
    const auto destination = request.find("destination");
    if (destination == request.end() || !destination->is_array() || destination->size() != 2 ||
        !(*destination)[0].is_number_integer() || !(*destination)[1].is_number_integer()) {
      continue;
    }
    const int x = (*destination)[0].get<int>(), y = (*destination)[1].get<int>();
    if (x < 0 || y < 0 || x >= settings_.sectorSize || y >= settings_.sectorSize) continue;
    const int64_t trip = TripSeconds(request, x, y);
    const int64_t end = nowSeconds + trip;
    // This id is the key in both entities_ and dispatched_, which is how an arriving fleet finds
    // its path again.
    const std::string id = "dispatch-" + std::to_string(++fleetCounter_);
    Json path = DispatchPath(id, settings_.accountSector, settings_.accountX, settings_.accountY);
    path["owner"] = Json{{"account_id", settings_.accountId}, {"nickname", "Dev Commander"}, {"guild_id", 0}};
    path["event_command"] = kFieldOccupation;
    path["target_object_type"] = "none";
    path["target_location"] = {x, y};
    path["fleet_summaries"] = Json::array({Json{{"account_id", settings_.accountId}, {"ship_current", 1}}});
    // Doubles keep half cells at the midpoint: from x 120 to 121 the middle is 120.5. A trip of 61
    // seconds passes it after 30.
    const double x0 = settings_.accountX, y0 = settings_.accountY;
    path["way_points"] = Json::array({Json{{"location", {x0, y0}}, {"pass_time", nowSeconds}},
                                      Json{{"location", {(x0 + x) / 2, (y0 + y) / 2}},
                                           {"pass_time", nowSeconds + trip / 2}},
                                      Json{{"location", {x, y}}, {"pass_time", end}}});
    Json fleet{{"fleet_id", id},
               {"event_command", kFieldOccupation},
               {"start_time", nowSeconds},
               {"end_time", end},
               {"departure_ships", request.value("departureShips", Json::object())},
               {"location", {x, y}},
               {"entity_id", id},
               {"account_id", settings_.accountId}};
    out.emplace_back(kFleetInfoNotify, Json{{"type", kFleetInfoNotify}, {"fleet_info", fleet}});
    added.push_back(path);
    entities_[id] = path;
    // The record is moved last because the notice above still copies from it.
    dispatched_[id] = std::move(fleet);
  }
  if (!added.empty()) {
    out.emplace_back(kDispatchAddNotify, Json{{"type", kDispatchAddNotify}, {"seq_id", 0}, {"entities", added}});
  }
  // Arrivals, before the galaxy's own fleets are replaced: these are not.
  Json removed = Json::array();
  for (auto it = dispatched_.begin(); it != dispatched_.end();) {
    // A fleet whose end time equals the current second has arrived.
    if (it->second["end_time"].get<int64_t>() > nowSeconds) {
      ++it;
      continue;
    }
    // The fleet goes home even when its path is no longer among the entities; only the removal
    // entry is left out.
    if (auto entity = entities_.find(it->first); entity != entities_.end()) {
      removed.push_back(entity->second);
      entities_.erase(entity);
    }
    // Copied before the erase below destroys the record. Only the command changes, so the client
    // gets the same fleet id and ships back.
    Json home = it->second;
    home["event_command"] = kComeBackHome;
    out.emplace_back(kFleetInfoNotify, Json{{"type", kFleetInfoNotify}, {"fleet_info", home}});
    it = dispatched_.erase(it);
  }
  // Paths of all arrivals share one notice, sent after their fleet records; without arrivals none
  // is sent.
  if (!removed.empty()) {
    out.emplace_back(kDispatchRemoveNotify, Json{{"type", kDispatchRemoveNotify}, {"entities", removed}});
  }
  return out;
}

}  // namespace Zov::DevServer
