#pragma once
// An integer rectangle of the focus overlay: (x, y) is its lower-left corner
// in the overlay's screen widget, y growing upwards, one unit one widget unit.
#include <cstdint>

namespace Zov::Scene::Ui::Content::Focus {

struct RectInt {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  int32_t xMax() const { return x + width; }
  int32_t yMax() const { return y + height; }
  bool operator==(const RectInt&) const = default;
};

}  // namespace Zov::Scene::Ui::Content::Focus
