#pragma once
// The module and resource kinds of the game. Their member names are the texts
// that travel in records and make table keys and asset names (radar_07,
// mine_3_05), so they are spelled exactly as the servers write them.
#include <cstdint>
#include <string_view>

namespace Zov::Data {

enum class EModuleType : int32_t {
  none = 0,
  commandcenter = 1,
  exchange = 2,
  shipresearch = 3,
  market = 4,
  maintenance = 5,
  storage = 6,
  crafting = 7,
  radar = 8,
  turret = 9,
  mothertower = 10,
  embassy = 11,
  manufacture = 12,
  laboratory = 13,
  quiz = 14,
  shipmanagement = 15,
  controlcenter = 16,
  shelter = 17,
  harbor = 18,
  supplyship = 19,
  shipfactory_1 = 20,
  shipfactory_2 = 21,
  shipfactory_3 = 22,
  shipfactory_4 = 23,
  blackmarket = 24,
  nuclear = 25,
  adventuregate = 26,
  dragontower = 27,
  mineplatform = 28,
  mine = 29,
  fundcenter = 30,
  eventcenter = 31,
  rewardcenter = 32,
  rank = 33,
  sectorarchive = 34,
  broadcenter = 35,
  max = 36,
};

enum class EResourceType : int32_t {
  none = 0,
  mineral = 1,
  metal = 2,
  gas = 3,
  silver = 4,
  titanium = 5,
  moon_stone = 6,
  victory_token = 7,
  noble_coin = 8,
  contribution_point = 9,
  gold = 10,
  wrecked_ship = 11,
};

// The member of that exact name (case included): true and `value` set, or false.
bool TryParseModuleType(std::string_view text, EModuleType& value);
bool TryParseResourceType(std::string_view text, EResourceType& value);
// The member's name ("shipfactory_2"); the empty text for a number that names no member.
std::string_view ModuleTypeName(EModuleType value);
std::string_view ResourceTypeName(EResourceType value);

}  // namespace Zov::Data

namespace Zov::Data {

// A module key read apart: "radar_07" is radar at level 7, "shipfactory_2_12"
// shipfactory_2 at level 12, "mine_3_05" a gas (3) mine at level 5.
struct ModuleKeyParts {
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  int32_t resource = 0;
};

// Splits the key at each "_": the level is the last part read as a decimal
// integer (0 when it is empty or not a number); with more than two parts whose
// first is no module type name, the first two parts joined by "_" name the
// type, else the first part does; a mine key's second part is its resource
// number. False for "none" and for a type part that names no module type.
bool ParseModuleKey(std::string_view key, ModuleKeyParts& parts);

}  // namespace Zov::Data
