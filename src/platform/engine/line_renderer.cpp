/*
 * Reads and writes single points by index, rejecting negatives before the cast to size_t would
 * turn them into huge values.
 */
#include "platform/engine/line_renderer.h"

namespace Engine {

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 value) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = value;
}

}  // namespace Engine
