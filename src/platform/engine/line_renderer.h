#pragma once
// A line drawn through points, as data: its points (in the object's local
// space or in world space), whether it closes into a loop, its width and
// colours, its shared material and the per-renderer shader values of a
// property block. Nothing is drawn here; the map drawing and tests read it.
#include <vector>

#include "platform/engine/mesh.h"  // ShadowCastingMode
#include "platform/engine/math.h"
#include "platform/engine/renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  bool loop = false;
  bool useWorldSpace = true;
  float widthMultiplier = 1.0f;
  // The width at the first and the last point (times the multiplier).
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Fewer points drop the last ones; more add points at the origin.
  void positionCount(int count) { positions_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  // Outside the points: the origin (and nothing is written).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 value);
  const std::vector<Vector3>& positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace Engine
