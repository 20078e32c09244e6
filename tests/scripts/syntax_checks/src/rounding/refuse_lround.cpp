// std::lround converted implicitly, and a float converted on a return.
#include <cmath>
#include <cstdint>
int32_t Nearest(double value) {
  int32_t near = std::lround(value);
  return near;
}
int64_t Half(float value) { return value / 2; }
