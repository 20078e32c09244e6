// What the rounding check lets by: the number helpers, integers to floats,
// floats to floats, integers to integers and a test of a float.
#include <cstdint>
#include "core/number/number.h"
int32_t Shown(double value, int64_t big) {
  double twice = static_cast<double>(big) * 2;
  float narrow = static_cast<float>(twice);
  bool any = value != 0.0;
  return Zov::Number::FloorToInt32(value) + static_cast<int32_t>(big) + (any ? 1 : 0) +
         Zov::Number::RoundToInt32(narrow);
}
