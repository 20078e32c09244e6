#pragma once
// The kinds of station buff the buff store lists, by the KIND of their
// store_buff rows; a kind is also the key of its category on the buff page.
#include <cstdint>

namespace Zov::Data::Target {

enum class BuffKind : int32_t {
  NONE = 0,
  ATK = 1,
  DEF = 2,
  SHIELD = 5,
  SPEED = 7,
  ANTI_SCOUT = 8,
  DEPART_COUNT = 10,
  DECOY = 11,
  HARVEST_SPEED = 12,
  MAINTENANCE_COST = 13,
  SHIP_DURABILITY = 14,
};

}  // namespace Zov::Data::Target
