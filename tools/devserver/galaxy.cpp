/*
 * Makes up a map of several sectors from a seed and answers requests about it with JSON messages.
 * ReadSettings gathers the data folder's files into Settings, the constructor fills entities_ from
 * them, and the answers are read from that one map keyed by entity id. After construction only
 * Advance changes the entities, replacing arrived fleets by new ones, so the caller has to keep
 * calling it with the current time. Random values come from one generator, which makes the order
 * of the draws part of what a seed stands for.
 */
#include "devserver/galaxy.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Zov::DevServer {

namespace {
using Json = Galaxy::Json;

// A zone is answered by one 1061, one or more 2007 and a closing 1062, tied together by their
// seq_id. 2007 also announces the new fleets of Advance, and 2008 the ones that are gone.
constexpr uint16_t kResponseMapEntities = 1061;
constexpr uint16_t kResponseMapEntitiesEnd = 1062;
constexpr uint16_t kAddNotify = 2007;
constexpr uint16_t kRemoveNotify = 2008;

const char* const kMonsterGroups[] = {"enemy01_1", "enemy01_2", "enemy02_1"};
const char* const kResources[] = {"metal", "crystal", "gas"};

// The fields that the kinds of entities have in common, with neutral values for the name, flags
// and times; callers add those of their kind. The location is the cell as [x, y], which CellOf
// reads by axis: 0 for x, 1 for y.
Json Base(const std::string& id, int sector, int x, int y, const std::string& type) {
  return Json{{"id", id}, {"server_id", sector}, {"location", {x, y}}, {"name", ""}, {"flags", 0},
              {"type", type}, {"entity_size", 1}, {"update_time", 0}, {"create_time", 0}};
}

int CellOf(const Json& entity, size_t axis) { return entity["location"][axis].get<int>(); }

// A missing key and a value of another type, such as "5" or 5.5, both give the fallback, so a
// hand-written file cannot make a read throw here. It works on null too, where find returns end().
int IntOr(const Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string TextOr(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The guild's buildings that its records place on the map (an entity id, a
// state other than 0 and a cell inside the sector), as map entities of the
// account's sector owned by the guild.
std::vector<Json> PlacedGuildBuildings(const std::string& dataDir, int sector, int sectorSize) {
  std::vector<Json> out;
  std::ifstream recordsIn(dataDir + "/web/api/guild/building/get_all.json");
  const Json records = recordsIn ? Json::parse(recordsIn, nullptr, false) : Json();
  // A missing file reads as null and broken JSON as a discarded value; neither is an object, so
  // both end with no buildings.
  if (!records.is_object() || !records.contains("guild_building_info") || !records["guild_building_info"].is_array()) {
    return out;
  }
  std::ifstream guildIn(dataDir + "/web/api/guild/info.json");
  const Json info = guildIn ? Json::parse(guildIn, nullptr, false) : Json();
  // Without usable guild data this is null, and the owner below gets guild id 0 and empty texts;
  // the buildings are still placed.
  const Json guild = info.is_object() && info.contains("guild") && info["guild"].is_object() ? info["guild"] : Json();
  const Json owner{{"account_id", ""},
                   {"nickname", TextOr(guild, "master_name")},
                   {"guild_id", IntOr(guild, "guild_id", 0)},
                   {"guild_short_name", TextOr(guild, "short_name")},
                   {"guild_name", TextOr(guild, "name")}};
  for (const auto& record : records["guild_building_info"]) {
    if (!record.is_object()) continue;
    const std::string id = TextOr(record, "entity_id");
    const int state = IntOr(record, "state", 0);
    // The fallback of -1 lies outside the sector, so the check below drops a record without a
    // position.
    const int x = IntOr(record, "pos_x", -1), y = IntOr(record, "pos_y", -1);
    // Valid cells run from 0 to sectorSize - 1.
    if (id.empty() || state == 0 || x < 0 || y < 0 || x >= sectorSize || y >= sectorSize) continue;
    Json e = Base(id, sector, x, y, "guild_building");
    e["flags"] = state;
    e["owner"] = owner;
    // State 1 is a building under construction.
    e["complete_construct"] = state != 1;
    e["guild_building_info"] = Json{{"kind", IntOr(record, "kind", 0)},
                                    {"guild_building_key", TextOr(record, "building_key")},
                                    {"current_hp", IntOr(record, "hp", 0)},
                                    {"fleets", Json::array()},
                                    {"bare_info", record.contains("bare_info") && record["bare_info"].is_boolean() && record["bare_info"].get<bool>()},
                                    {"amount", IntOr(record, "amount", 0)}};
    out.push_back(std::move(e));
  }
  return out;
}
}  // namespace

// Each source file is optional: what is missing or unreadable leaves the defaults of Settings in
// place. The limits applied here are what the constructor and MakeFleet rely on for their random
// ranges.
Galaxy::Settings Galaxy::ReadSettings(const std::string& dataDir) {
  Settings s;
  std::ifstream in(dataDir + "/galaxy.json");
  const Json j = in ? Json::parse(in, nullptr, false) : Json();
  if (j.is_object()) {
    s.seed = static_cast<uint32_t>(IntOr(j, "seed", static_cast<int>(s.seed)));
    // Counts are forced into range rather than refused: 9000 becomes 5000 and -3 becomes 0.
    s.stationsPerSector = std::clamp(IntOr(j, "stations_per_sector", s.stationsPerSector), 0, 5000);
    s.planetsPerSector = std::clamp(IntOr(j, "planets_per_sector", s.planetsPerSector), 0, 5000);
    s.monstersPerSector = std::clamp(IntOr(j, "monsters_per_sector", s.monstersPerSector), 0, 5000);
    s.campsPerSector = std::clamp(IntOr(j, "camps_per_sector", s.campsPerSector), 0, 5000);
    s.fleetsPerSector = std::clamp(IntOr(j, "fleets_per_sector", s.fleetsPerSector), 0, 1000);
    s.fleetMinSeconds = std::clamp(IntOr(j, "fleet_min_seconds", s.fleetMinSeconds), 1, 86400);
    // Needs the final minimum as its lower bound, so it has to follow the line above. A minimum of
    // 600 with a maximum of 300 gives 600 for both; MakeFleet's distribution requires that the
    // minimum not exceed the maximum.
    s.fleetMaxSeconds = std::clamp(IntOr(j, "fleet_max_seconds", s.fleetMaxSeconds), s.fleetMinSeconds, 86400);
    s.nearEntities = std::clamp(IntOr(j, "near_entities", s.nearEntities), 0, 5000);
    s.nearRadius = std::clamp(IntOr(j, "near_radius", s.nearRadius), 1, 200);
    s.nearFleets = std::clamp(IntOr(j, "near_fleets", s.nearFleets), 0, 1000);
    if (auto centre = j.find("near_center"); centre != j.end() && centre->is_array() && centre->size() == 2 &&
        (*centre)[0].is_number_integer() && (*centre)[1].is_number_integer()) {
      // Set only from a pair of integers. Otherwise the default stays, and the constructor takes a
      // negative value to mean the account's own position.
      s.nearX = std::clamp((*centre)[0].get<int>(), 0, s.sectorSize - 1);
      s.nearY = std::clamp((*centre)[1].get<int>(), 0, s.sectorSize - 1);
    }
    if (auto sectors = j.find("sectors"); sectors != j.end() && sectors->is_array()) {
      // A given array replaces the default sectors, even when it is empty. Entries that are not
      // integers are skipped, and after 16 sectors the rest is ignored.
      s.sectors.clear();
      for (const auto& id : *sectors) {
        if (id.is_number_integer() && s.sectors.size() < 16) s.sectors.push_back(id.get<int>());
      }
    }
  }
  std::ifstream accountIn(dataDir + "/account.json");
  const Json account = accountIn ? Json::parse(accountIn, nullptr, false) : Json();
  if (account.is_object()) {
    // An empty id makes the constructor leave out the player's station and everything it places
    // around it.
    s.accountId = account.value("account_id", std::string());
    s.accountSector = IntOr(account, "server_id", 1);
  }
  std::ifstream locationIn(dataDir + "/web/api/user/station/location/get.json");
  const Json location = locationIn ? Json::parse(locationIn, nullptr, false) : Json();
  if (location.is_object() && location.contains("location") && location["location"].is_array() &&
      location["location"].size() == 2 && location["location"][0].is_number_integer() &&
      location["location"][1].is_number_integer()) {
    s.accountX = location["location"][0].get<int>();
    s.accountY = location["location"][1].get<int>();
  }
  // Comes after the account is read, since the buildings are placed in the account's sector.
  s.guildBuildings = PlacedGuildBuildings(dataDir, s.accountSector, s.sectorSize);
  return s;
}

// The seed is read from settings_, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so settings_ has to be declared before random_.
Galaxy::Galaxy(Settings settings, int64_t nowSeconds) : settings_(std::move(settings)), random_(settings_.seed) {
  // Leaves a margin of two cells on each side: in a sector of 100 cells the draws run from 2 to
  // 97.
  std::uniform_int_distribution<int> cell(2, settings_.sectorSize - 3);
  for (int sector : settings_.sectors) {
    const std::string prefix = std::to_string(sector) + "-";
    auto add = [this](Json entity) {
      // The id is copied out first, because the move on the next line takes the entity's contents
      // away.
      const std::string id = entity["id"].get<std::string>();
      entities_[id] = std::move(entity);
    };
    // The loops share one generator, so one station more or less shifts the draws of whatever is
    // made after it, in this sector and the later ones.
    for (int i = 0; i < settings_.stationsPerSector; ++i) {
      Json e = Base(prefix + "station-" + std::to_string(i), sector, cell(random_), cell(random_), "station");
      e["entity_size"] = 2;
      // Levels run from 1 to 25.
      e["level"] = 1 + static_cast<int>(random_() % 25);
      e["owner"] = Json{{"account_id", prefix + "station-" + std::to_string(i)},
                        {"nickname", "Captain " + std::to_string(i)},
                        {"guild_id", 0}};
      add(std::move(e));
    }
    for (int i = 0; i < settings_.planetsPerSector; ++i) {
      Json e = Base(prefix + "planet-" + std::to_string(i), sector, cell(random_), cell(random_), "resource_planet");
      e["level"] = 1 + static_cast<int>(random_() % 6);
      e["resource_type"] = kResources[random_() % 3];
      // Amounts run from 1000 to 9999.
      e["amount"] = 1000 + static_cast<int>(random_() % 9000);
      add(std::move(e));
    }
    for (int i = 0; i < settings_.monstersPerSector; ++i) {
      Json e = Base(prefix + "monster-" + std::to_string(i), sector, cell(random_), cell(random_), "monster");
      // Monsters and camps get no level field; LevelOf reads their level from the end of this key.
      e["enemy_group"] = kMonsterGroups[random_() % 3];
      add(std::move(e));
    }
    for (int i = 0; i < settings_.campsPerSector; ++i) {
      Json e = Base(prefix + "camp-" + std::to_string(i), sector, cell(random_), cell(random_), "free_camp");
      e["enemy_group"] = kMonsterGroups[random_() % 3];
      add(std::move(e));
    }
    for (int i = 0; i < settings_.fleetsPerSector; ++i) {
      Json fleet = MakeFleet(sector, nowSeconds);
      // Fleets are under way already: their trip started up to a trip ago.
      const int64_t shift = static_cast<int64_t>(random_() % static_cast<uint32_t>(settings_.fleetMinSeconds));
      // The points move by the same amount, which keeps the pace of the trip.
      for (auto& point : fleet["way_points"]) point["pass_time"] = point["pass_time"].get<int64_t>() - shift;
      add(std::move(fleet));
    }
  }
  // The station, its neighbours and the extra fleets need an account; the guild's buildings
  // further down do not.
  if (!settings_.accountId.empty()) {
    Json own = Base(settings_.accountId, settings_.accountSector, settings_.accountX, settings_.accountY, "station");
    own["entity_size"] = 2;
    own["level"] = 1;
    own["owner"] = Json{{"account_id", settings_.accountId}, {"nickname", "Dev Commander"}, {"guild_id", 0}};
    // The player's station is stored under the account id itself, without a sector prefix.
    entities_[settings_.accountId] = std::move(own);
    // The player's neighbourhood: a crowd near the station, so the first view
    // of the map has something in it.
    std::uniform_int_distribution<int> near(-settings_.nearRadius, settings_.nearRadius);
    // Each axis falls back on its own to the station's position when no centre was set.
    const int nearX = settings_.nearX >= 0 ? settings_.nearX : settings_.accountX;
    const int nearY = settings_.nearY >= 0 ? settings_.nearY : settings_.accountY;
    const char* const kinds[] = {"station", "resource_planet", "monster", "free_camp"};
    for (int i = 0; i < settings_.nearEntities; ++i) {
      // Near the edge of the sector the clamp pushes entities back inside, so they gather there
      // instead of falling off the map.
      const int x = std::clamp(nearX + near(random_), 2, settings_.sectorSize - 3);
      const int y = std::clamp(nearY + near(random_), 2, settings_.sectorSize - 3);
      // The kinds take turns, so a crowd of 8 has two of each.
      const std::string kind = kinds[i % 4];
      Json e = Base(std::to_string(settings_.accountSector) + "-near-" + std::to_string(i), settings_.accountSector, x,
                    y, kind);
      if (kind == "station") {
        // Neighbour stations get no level, so LevelOf gives 0 for them and a search by another
        // level passes them over.
        e["owner"] = Json{{"account_id", e["id"]}, {"nickname", "Neighbour " + std::to_string(i)}, {"guild_id", 0}};
      } else if (kind == "resource_planet") {
        // Planets stand at i = 1, 5, 9 and so on; modulo 3 that is 1, 2, 0, so the three resources
        // still take turns.
        e["resource_type"] = kResources[i % 3];
        e["level"] = 1 + i % 6;
      } else {
        e["enemy_group"] = kMonsterGroups[i % 3];
      }
      const std::string id = e["id"].get<std::string>();
      entities_[id] = std::move(e);
    }
    // Fleets crossing the neighbourhood, setting off now.
    for (int i = 0; i < settings_.nearFleets; ++i) {
      // MakeFleet supplies the id, owner, command and times; only the places are replaced below.
      // The trip keeps its duration, so a short way means a slow fleet.
      Json fleet = MakeFleet(settings_.accountSector, nowSeconds);
      auto nearCell = [&](int around) {
        // The same range of cells that MakeFleet draws from.
        return static_cast<double>(std::clamp(around + near(random_), 5, settings_.sectorSize - 6));
      };
      const double x0 = nearCell(nearX), y0 = nearCell(nearY);
      const double x1 = nearCell(nearX), y1 = nearCell(nearY);
      fleet["way_points"][0]["location"] = {x0, y0};
      fleet["way_points"][1]["location"] = {(x0 + x1) / 2, (y0 + y1) / 2};
      fleet["way_points"][2]["location"] = {x1, y1};
      // The location and target repeat the first and last way points, so the four have to be
      // changed together.
      fleet["location"] = {static_cast<int>(x0), static_cast<int>(y0)};
      fleet["target_location"] = {static_cast<int>(x1), static_cast<int>(y1)};
      const std::string id = fleet["id"].get<std::string>();
      entities_[id] = std::move(fleet);
    }
    // One fleet of the player's own leaves the station, so the map near it moves.
    Json fleet = MakeFleet(settings_.accountSector, nowSeconds);
    // Starts one cell off the station. With the station at 100,200 the fleet goes from 101,201
    // through 131,221 to 161,241.
    const double x0 = settings_.accountX + 1.0, y0 = settings_.accountY + 1.0;
    const double x1 = x0 + 60.0, y1 = y0 + 40.0;
    fleet["way_points"][0]["location"] = {x0, y0};
    fleet["way_points"][1]["location"] = {(x0 + x1) / 2, (y0 + y1) / 2};
    fleet["way_points"][2]["location"] = {x1, y1};
    fleet["location"] = {settings_.accountX + 1, settings_.accountY + 1};
    fleet["target_location"] = {static_cast<int>(x1), static_cast<int>(y1)};
    // This id ties the fleet to the player; MakeFleet had given it a made-up owner.
    fleet["owner"]["account_id"] = settings_.accountId;
    const std::string fleetId = fleet["id"].get<std::string>();
    entities_[fleetId] = std::move(fleet);
  }
  // Added last, so a building replaces an entity that already has its id.
  for (const auto& building : settings_.guildBuildings) entities_[building["id"].get<std::string>()] = building;
}

// Draws the start, the target and the duration of a trip and returns the fleet without storing it;
// the caller puts it into entities_. Start and target are independent of each other, and the
// duration does not depend on the distance.
Json Galaxy::MakeFleet(int sector, int64_t nowSeconds) {
  std::uniform_real_distribution<double> cell(5.0, settings_.sectorSize - 6.0);
  std::uniform_int_distribution<int> seconds(settings_.fleetMinSeconds, settings_.fleetMaxSeconds);
  // Rounded down to whole cells, so that the integer location and target match the way points
  // exactly.
  const double x0 = std::floor(cell(random_)), y0 = std::floor(cell(random_));
  const double x1 = std::floor(cell(random_)), y1 = std::floor(cell(random_));
  // The halfway time is a whole number of seconds too: a trip of 61 passes the middle after 30.
  // Advance takes the time of the last point as the arrival.
  const int64_t trip = seconds(random_);
  // The counter runs on across sectors and is never set back here, so a replacement fleet cannot
  // get the id of an earlier one.
  const std::string id = std::to_string(sector) + "-fleet-" + std::to_string(++fleetCounter_);
  // The type "path" is what FleetCount and Advance know a fleet by.
  Json e = Base(id, sector, static_cast<int>(x0), static_cast<int>(y0), "path");
  e["owner"] = Json{{"account_id", id + "-owner"}, {"nickname", "Pilot " + std::to_string(fleetCounter_)},
                    {"guild_id", 0}};
  // Trips of the kinds a map shows most: attacks, hunts, harvests, scouts;
  // each fleet is one fleet of its own id, so the client shows its ships.
  static constexpr int kTripCommands[] = {301, 101, 501, 701};
  // The counter is 1 for the first fleet, which therefore gets 101; the fourth gets 301.
  const int command = kTripCommands[fleetCounter_ % 4];
  e["event_command"] = command;
  e["target_object_type"] = "none";
  e["target_location"] = {static_cast<int>(x1), static_cast<int>(y1)};
  e["fleet_summaries"] = Json::array({Json{{"fleet_id", id},
                                           {"account_id", id + "-owner"},
                                           {"departure_command", command},
                                           {"ship_current", 10},
                                           {"ship_total", 10}}});
  // Straight to the target through one mid point, at an even pace.
  e["way_points"] = Json::array({Json{{"location", {x0, y0}}, {"pass_time", nowSeconds}},
                                 Json{{"location", {(x0 + x1) / 2, (y0 + y1) / 2}}, {"pass_time", nowSeconds + trip / 2}},
                                 Json{{"location", {x1, y1}}, {"pass_time", nowSeconds + trip}}});
  return e;
}

size_t Galaxy::FleetCount() const {
  return static_cast<size_t>(std::count_if(entities_.begin(), entities_.end(),
                                           [](const auto& entry) { return entry.second["type"] == "path"; }));
}

// Answers a request for a rectangle of cells, given by two opposite corners, with the zones it
// touches. A malformed request or a sector that is not on this map gets an empty list, not an
// error message. perNotice has to be above 0, or the loop that splits a zone's entities would
// never advance.
std::vector<std::pair<uint16_t, Json>> Galaxy::AnswerMapRequest(const Json& request, size_t perNotice) {
  std::vector<std::pair<uint16_t, Json>> out;
  if (!request.is_object() || !request.contains("server_id") || !request["server_id"].is_number_integer()) return out;
  const int sector = request["server_id"].get<int>();
  if (std::find(settings_.sectors.begin(), settings_.sectors.end(), sector) == settings_.sectors.end()) return out;
  const auto& location = request.contains("location") ? request["location"] : Json();
  if (!location.is_array() || location.size() != 2 || !location[0].is_array() || !location[1].is_array() ||
      location[0].size() != 2 || location[1].size() != 2) {
    return out;
  }
  // Checked before the corners are read, since get<int> throws on text or null.
  for (const auto& corner : location) {
    if (!corner[0].is_number_integer() || !corner[1].is_number_integer()) return out;
  }
  const int z = settings_.zoneSize;
  const int last = settings_.sectorSize / z - 1;
  // Corners outside the sector count as its edge: with zones of 10 cells in a sector of 100, last
  // is 9, and both 250 and 95 give zone 9.
  auto zoneOf = [&](int c) { return std::clamp(c / z, 0, last); };
  // The corners may come in either order, hence min and max. Whole zones are answered: x from 12
  // to 37 with zones of 10 gives zones 1 to 3, that is cells 10 to 39.
  const int zx0 = zoneOf(std::min(location[0][0].get<int>(), location[1][0].get<int>()));
  const int zx1 = zoneOf(std::max(location[0][0].get<int>(), location[1][0].get<int>()));
  const int zy0 = zoneOf(std::min(location[0][1].get<int>(), location[1][1].get<int>()));
  const int zy1 = zoneOf(std::max(location[0][1].get<int>(), location[1][1].get<int>()));
  for (int zy = zy0; zy <= zy1; ++zy) {
    for (int zx = zx0; zx <= zx1; ++zx) {
      // Pointers are enough, as nothing is added to or erased from entities_ while they are in
      // use.
      std::vector<const Json*> inZone;
      for (const auto& [id, entity] : entities_) {
        if (entity["server_id"].get<int>() != sector) continue;
        // A fleet is found by its location, the start of its trip, which does not move along with
        // the fleet.
        const int x = CellOf(entity, 0), y = CellOf(entity, 1);
        if (x / z == zx && y / z == zy) inZone.push_back(&entity);
      }
      // A zone without entities is not announced: its end would find no records.
      if (inZone.empty()) continue;
      // Taken only for a zone that is announced; its messages carry the same number.
      const int64_t seq = nextSeq_++;
      // The announced area runs up to the first cell of the next zone: zone 1 with zones of 10 is
      // 10 to 20 and holds cells 10 to 19.
      out.emplace_back(kResponseMapEntities,
                       Json{{"type", kResponseMapEntities},
                            {"seq_id", seq},
                            {"location", {{zx * z, zy * z}, {(zx + 1) * z, (zy + 1) * z}}}});
      // With 25 entities and 10 per notice, the notices hold 10, 10 and 5.
      for (size_t i = 0; i < inZone.size(); i += perNotice) {
        Json list = Json::array();
        for (size_t k = i; k < std::min(inZone.size(), i + perNotice); ++k) list.push_back(*inZone[k]);
        out.emplace_back(kAddNotify, Json{{"type", kAddNotify}, {"seq_id", seq}, {"entities", std::move(list)}});
      }
      out.emplace_back(kResponseMapEntitiesEnd, Json{{"type", kResponseMapEntitiesEnd}, {"seq_id", seq}});
    }
  }
  return out;
}

// Takes fleets whose last way point has been reached off the map and starts a new one for each, so
// the number of fleets stays the same. However long the last call lies back, an arrived fleet is
// replaced once, by a trip that begins now. The result is empty when no fleet arrived.
std::vector<std::pair<uint16_t, Json>> Galaxy::Advance(int64_t nowSeconds) {
  std::vector<std::pair<uint16_t, Json>> out;
  Json removed = Json::array(), added = Json::array();
  std::vector<std::string> arrived;
  for (const auto& [id, entity] : entities_) {
    if (entity["type"] != "path") continue;
    // Only the ids are collected here; erasing an entry inside this loop would invalidate the
    // iterator it runs on.
    if (entity["way_points"].back()["pass_time"].get<int64_t>() <= nowSeconds) arrived.push_back(id);
  }
  for (const auto& id : arrived) {
    const int sector = entities_[id]["server_id"].get<int>();
    // The notice carries the whole entity, so it has to be copied before the erase.
    removed.push_back(entities_[id]);
    entities_.erase(id);
    // The replacement stays in the same sector but is an ordinary fleet, also when the one that
    // arrived was the player's.
    Json fleet = MakeFleet(sector, nowSeconds);
    added.push_back(fleet);
    const std::string fleetId = fleet["id"].get<std::string>();
    entities_[fleetId] = std::move(fleet);
  }
  // The removals go out before the additions, each as one message for all sectors together.
  if (!removed.empty()) out.emplace_back(kRemoveNotify, Json{{"type", kRemoveNotify}, {"entities", removed}});
  // These fleets belong to no announced zone, so the notice has 0 in place of a number from
  // nextSeq_.
  if (!added.empty()) out.emplace_back(kAddNotify, Json{{"type", kAddNotify}, {"seq_id", 0}, {"entities", added}});
  return out;
}

namespace {
// An entity's level: its own field, or for monsters and camps the number
// after the last "_" of their enemy group's key (the sample groups are
// named so: "enemy01_2" is of level 2).
int LevelOf(const Galaxy::Json& entity) {
  if (entity.contains("level") && entity["level"].is_number_integer()) return entity["level"].get<int>();
  const std::string group = entity.value("enemy_group", std::string());
  const auto at = group.rfind('_');
  // Covers a key without "_" and one that ends in it.
  if (at == std::string::npos || at + 1 >= group.size()) return 0;
  int level = 0;
  for (size_t i = at + 1; i < group.size(); ++i) {
    if (group[i] < '0' || group[i] > '9') return 0;
    level = level * 10 + (group[i] - '0');
    // Tested after each digit, so a long run of digits cannot overflow the int.
    if (level > 1000) return 0;
  }
  return level;
}
}  // namespace

// Finds the nearest entity of the wanted type and level in the account's sector, whichever sector
// the request may name. A malformed request and a search without a match give the same answer: a
// null entity and an empty location.
Galaxy::Json Galaxy::AnswerSearch(const Json& request) const {
  constexpr int kResponseSearch = 1081;
  Json answer{{"type", kResponseSearch}, {"location", Json::array()}, {"entity", nullptr}};
  if (!request.is_object()) return answer;
  const auto& at = request.contains("location") ? request["location"] : Json();
  if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer()) return answer;
  const int x = at[0].get<int>(), y = at[1].get<int>();
  const auto type = request.value("entity_type", Json()).is_string() ? request["entity_type"].get<std::string>() : "";
  // A missing level means level 0, not any level, so it finds only entities without a readable
  // level.
  const int level = request.value("entity_level", Json()).is_number_integer() ? request["entity_level"].get<int>() : 0;
  // No resource type reads as null or as an empty text.
  const auto& resource = request.contains("resource_type") ? request["resource_type"] : Json();
  const bool byResource = resource.is_string() && !resource.get<std::string>().empty();
  const Json* best = nullptr;
  long long bestDistance = 0;
  for (const auto& [id, entity] : entities_) {
    (void)id;
    if (entity["type"] != type || entity.value("server_id", 0) != settings_.accountSector) continue;
    if (LevelOf(entity) != level) continue;
    if (byResource && entity.value("resource_type", std::string()) != resource.get<std::string>()) continue;
    // Squared distances sort like real ones and need no root: 3 across and 4 down gives 25.
    const long long dx = CellOf(entity, 0) - x, dy = CellOf(entity, 1) - y;
    const long long distance = dx * dx + dy * dy;
    // At equal distance the entity met first stays.
    if (!best || distance < bestDistance) {
      best = &entity;
      bestDistance = distance;
    }
  }
  if (best) {
    answer["location"] = (*best)["location"];
    answer["entity"] = *best;
  }
  return answer;
}

// Looks up an entity by id and, failing that, by cell. The id works in any sector, the cell only
// in the account's own.
Galaxy::Json Galaxy::AnswerShortcut(const Json& request) const {
  constexpr int kResponseShortcut = 1091;
  Json answer{{"type", kResponseShortcut}, {"entity", nullptr}, {"location", Json::array()}};
  if (!request.is_object()) return answer;
  const auto& named = request.contains("entity_id") ? request["entity_id"] : Json();
  if (named.is_string() && !named.get<std::string>().empty()) {
    const auto found = entities_.find(named.get<std::string>());
    // An unknown id is not the end: the request's location is tried next.
    if (found != entities_.end()) {
      answer["entity"] = found->second;
      answer["location"] = found->second["location"];
      return answer;
    }
  }
  const auto& at = request.contains("location") ? request["location"] : Json();
  if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer()) return answer;
  const int x = at[0].get<int>(), y = at[1].get<int>();
  // The cell is sent back even when nothing stands on it; the entity then stays null.
  answer["location"] = Json::array({x, y});
  for (const auto& [id, entity] : entities_) {
    (void)id;
    // Fleets are passed over, since their location is only where the trip began.
    if (entity.value("server_id", 0) != settings_.accountSector || entity.contains("way_points") ||
        !entity.contains("location")) {
      continue;
    }
    if (CellOf(entity, 0) == x && CellOf(entity, 1) == y) {
      answer["entity"] = entity;
      break;
    }
  }
  return answer;
}

}  // namespace Zov::DevServer
