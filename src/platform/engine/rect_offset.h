#pragma once
// Whole-pixel margins on the four sides of a rectangle. Held by reference
// (std::shared_ptr) where the engine hands it around.
namespace Engine {

class RectOffset {
 public:
  RectOffset() = default;
  RectOffset(int left_, int right_, int top_, int bottom_) : left(left_), right(right_), top(top_), bottom(bottom_) {}

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

}  // namespace Engine
