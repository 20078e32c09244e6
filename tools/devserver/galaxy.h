#pragma once
// The development server's galaxy: the map entities of its sectors
// (stations, resource planets, monsters, camps, the sample guild's placed
// buildings and fleets on timed way points), made by a seeded generator at start from the settings of
// "galaxy.json" in the data folder, so every run shows the same map. Map
// requests are answered zone by zone; fleets that arrive are replaced by new
// ones, and the changes go out as add and remove notices.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/field/travel_time.h"

namespace Zov::DevServer {

class Galaxy {
 public:
  using Json = nlohmann::ordered_json;

  // The table values a trip's time is made of.
  struct Travel {
    Zov::FieldTravel::Settings movement;       // game_config BASE_MOVEMENT_SPEED, _VALUE, _FACTOR
    int64_t minimumSeconds = 0;                // game_config BASE_MOVEMENT_MINIMUM_TIME
    int32_t slowDownRange = 0;                 // game_config FIELD_MOVE_SPEED_DOWN_RANGE
    int32_t slowDownValue = 0;                 // game_config FIELD_MOVE_SPEED_DOWN_VALUE
    std::map<int, float> shipSpeeds;           // unit_ship SPEED by KEY
    std::map<std::string, float> speedAdjust;  // battle_limit SPEED_ADJUST by KEY
  };

  struct Settings {
    uint32_t seed = 49;
    int sectorSize = 1200;
    int zoneSize = 40;
    std::vector<int> sectors{1};
    int stationsPerSector = 120;
    int planetsPerSector = 150;
    int monstersPerSector = 150;
    int campsPerSector = 40;
    int fleetsPerSector = 30;
    // A fleet's trip takes from min to max seconds.
    int fleetMinSeconds = 60;
    int fleetMaxSeconds = 240;
    // The dev account's station, placed as the account's sample says.
    std::string accountId;
    int accountSector = 1;
    int accountX = 120, accountY = 340;
    // The crowd around the account's station (or around `nearX`, `nearY`
    // when set): entities and fleets under way within `nearRadius` cells of
    // it, so the first view of the map is busy.
    int nearX = -1, nearY = -1;
    int nearEntities = 48;
    int nearRadius = 30;
    int nearFleets = 0;
    // What a dispatched fleet's trip takes: the client's estimate of the
    // dispatch page, from the rows of the tables the server hands out.
    Travel travel;
    // The account's guild's buildings that stand on the map, as map
    // entities: the guild building records of the sample that name an entity
    // and a state (a record of state 0 is not placed).
    std::vector<Json> guildBuildings;
  };

  // Reads "galaxy.json" (absent or unreadable: the defaults), the account and
  // its guild's placed buildings (web/api/guild/building/get_all.json, owned
  // by the guild of web/api/guild/info.json).
  static Settings ReadSettings(const std::string& dataDir);

  // The travel values of the table files in `tablesDir` (a file that is
  // absent or unreadable gives none of its values).
  static Travel ReadTravel(const std::string& tablesDir);

  Galaxy(Settings settings, int64_t nowSeconds);

  // The messages answering a map request (id and JSON each, in order): per
  // zone of the rectangle that holds entities, one area announcement (1061),
  // the entities in notices of at most `perNotice` (2007) and the end (1062).
  // A request outside every sector, or a rectangle that is not one, answers nothing.
  std::vector<std::pair<uint16_t, Json>> AnswerMapRequest(const Json& request, size_t perNotice = 40);
  // The answer to a map search (1081): the entity of the searched type and
  // level (and resource type, when the search names one) nearest to the
  // searching cell in the account's sector, or no entity when none matches.
  Json AnswerSearch(const Json& request) const;
  // The answer to a shortcut to a map position (1091): the entity named by
  // `entity_id` and its cell when the galaxy holds it; else the cell asked
  // for, with the entity standing on it in the account's sector or none. A
  // request that names neither answers an empty location and no entity.
  Json AnswerShortcut(const Json& request) const;
  // The live notices since the last call (fleets that arrived removed, their
  // successors added), at `nowSeconds`.
  std::vector<std::pair<uint16_t, Json>> Advance(int64_t nowSeconds);

  // The player's dispatches (the request JSON of each depart call since the
  // last step) set off from the player's station as fleets on a timed path
  // of `TripSeconds`, and those that arrived leave the map and go home: the
  // notices for the player's client, at `nowSeconds`.
  std::vector<std::pair<uint16_t, Json>> AdvanceDispatches(const std::vector<std::string>& requests,
                                                           int64_t nowSeconds);

  // The seconds a depart request's fleet travels to the cell, as the
  // dispatch page estimates them: the ships' average speed, from the station
  // cell + 1 to the target's middle, slowed by the target's battle limit
  // and the slow zone, plus the minimum. Captains and abilities add no
  // speed here (the development account has no speed bonuses), and a
  // fleet without a ship of known speed takes the minimum.
  int64_t TripSeconds(const Json& request, int x, int y) const;

  size_t EntityCount() const { return entities_.size(); }
  size_t FleetCount() const;
  const std::map<std::string, Json>& Entities() const { return entities_; }

 private:
  Json MakeFleet(int sector, int64_t nowSeconds);
  int64_t nextSeq_ = 1;
  int fleetCounter_ = 0;
  // The player's fleets under way, by path id: their fleet records.
  std::map<std::string, Json> dispatched_;
  Settings settings_;
  std::mt19937 random_;
  std::map<std::string, Json> entities_;
};

}  // namespace Zov::DevServer
