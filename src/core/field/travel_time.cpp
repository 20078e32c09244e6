/*
 * Computes travel seconds from settings passed in, without keeping state. The caller prepares the
 * seconds per cell, the slow areas and the extra percent, then hands them to RawSeconds, which
 * measures the slowed part through SlowDownDistance. Points are read in x and y here, not in x and
 * z as in FieldPosition.
 */
#include "core/field/travel_time.h"

#include "core/util/math/mathm.h"

namespace Zov::FieldTravel {

using Engine::Vector3;

// Speed 60, value 100, factor 0.5 and ships at 40 give 60 / 1.2 = 50 seconds.
float SecondsPerCell(const Settings& settings, float shipSpeedAvg) {
  return static_cast<float>(
      settings.BASE_MOVEMENT_SPEED /
      ((settings.BASE_MOVEMENT_VALUE + settings.BASE_MOVEMENT_FACTOR * shipSpeedAvg) * 0.01));
}

std::vector<Engine::Rect> SlowDownAreas(int32_t range) {
  // In doubles: the setting may stand anywhere in its range.
  const float side = static_cast<float>(2.0 * range + 1.0);
  // Range 100 gives a square from 501 to 702: cell 601 with 100 cells on either side.
  const float corner = static_cast<float>(601.0 - range);
  return {Engine::Rect(corner, corner, side, side)};
}

// A value of 50 gives 100 percent extra, so twice the time.
float ExtraPercent(int32_t slowDownValue) {
  // In doubles: the setting may stand anywhere in its range.
  return static_cast<float>(100.0 / ((100.0 - slowDownValue) * 0.01) - 100.0);
}

float SlowDownDistance(const std::vector<Engine::Rect>& areas, Vector3 startPos, Vector3 endPos) {
  float sum = 0.0f;
  for (const Engine::Rect& area : areas) {
    const bool startIn = area.Contains({startPos.x, startPos.y});
    const bool endIn = area.Contains({endPos.x, endPos.y});
    // The whole path is slow, so its full length replaces anything summed so far.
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
    // One crossing means the path enters or leaves: the end that lies inside decides which piece
    // counts. Two crossings mean it passes through.
    if (points.size() == 1) {
      sum += startIn ? Vector3::Distance(startPos, points[0]) : Vector3::Distance(points[0], endPos);
    } else if (points.size() == 2) {
      sum += Vector3::Distance(points[0], points[1]);
    }
  }
  return sum;
}

double RawSeconds(const std::vector<Engine::Rect>& areas, float extraPercent, Vector3 startPos, Vector3 endPos,
                  float moveSecPerCell) {
  const float distance = Vector3::Distance(startPos, endPos);
  const float slow = SlowDownDistance(areas, startPos, endPos);
  // Distance 100 with 20 slow cells, 2 seconds per cell and 100 percent extra gives 40 + 200 =
  // 240.
  return extraPercent * (slow * moveSecPerCell) * 0.01 + distance * moveSecPerCell;
}

}  // namespace Zov::FieldTravel
