#pragma once
// The arithmetic of a fleet's travel time on the galaxy map, with every
// setting passed in: the client's estimate feeds it from its tables and the
// player's state, and the development server from the same table files, so
// both give a departure the same seconds.
#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace Zov::FieldTravel {

// The movement settings of the seconds per cell, under their game_config keys.
struct Settings {
  float BASE_MOVEMENT_SPEED = 0.0f;
  float BASE_MOVEMENT_VALUE = 0.0f;
  float BASE_MOVEMENT_FACTOR = 0.0f;
};

// BASE_MOVEMENT_SPEED / ((BASE_MOVEMENT_VALUE + BASE_MOVEMENT_FACTOR x v) x 0.01).
float SecondsPerCell(const Settings& settings, float shipSpeedAvg);
// The slow zone around the map's centre: a square of 2 x range + 1 cells.
std::vector<Engine::Rect> SlowDownAreas(int32_t range);
// 100 / ((100 - v) x 0.01) - 100: the extra time inside the slow zone, in percent.
float ExtraPercent(int32_t slowDownValue);
// The length of the path start-end inside the areas.
float SlowDownDistance(const std::vector<Engine::Rect>& areas, Engine::Vector3 startPos, Engine::Vector3 endPos);
// The travel seconds before they are cut to whole seconds and the minimum
// is added: the straight distance at `moveSecPerCell`, plus the extra time
// of the part inside the slow zone.
double RawSeconds(const std::vector<Engine::Rect>& areas, float extraPercent, Engine::Vector3 startPos,
                  Engine::Vector3 endPos, float moveSecPerCell);

}  // namespace Zov::FieldTravel
