/*
 * Component-wise arithmetic on two 32-bit integers that returns a new value and leaves its
 * operands as they were; a default-built pair is (0, 0), and a result must fit int32_t, since
 * signed overflow is undefined.
 */
#pragma once
// An integer pair, as the engine keeps grid cells.
#include <cstdint>

namespace Engine {

struct Vector2Int {
  int32_t x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  static constexpr Vector2Int zero() { return {0, 0}; }
  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator*(int32_t k) const { return {x * k, y * k}; }
  constexpr bool operator==(Vector2Int o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vector2Int o) const { return !(*this == o); }
};

}  // namespace Engine
