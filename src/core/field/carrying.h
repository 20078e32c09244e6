#pragma once
// What the culling quad tree of a sector stores: anything with an id and a
// sector that can say whether it lies in a rectangle of galaxy cells and whether
// it covers a galaxy cell. (The quad tree names this interface ICarrying.)
#include <cstdint>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov::Scene::Field {

class ICarrying {
 public:
  virtual ~ICarrying() = default;
  // A reference: the culling reads every carrier's id every step.
  virtual const std::string& Id() const = 0;
  virtual int32_t SectorId() const = 0;
  virtual bool IsContained(const Engine::Rect& rect) const = 0;
  virtual bool IsContains(Engine::Vector2Int locationInGalaxy) const = 0;
};

}  // namespace Zov::Scene::Field
