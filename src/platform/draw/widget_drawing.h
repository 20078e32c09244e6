#pragma once
// A drawing of a UI tree, for looking at layouts where nothing else draws:
// every visible widget below the root at its place, size, depth, clip and
// alpha. Panels draw by depth and their widgets by depth (equal depths in
// hierarchy order); a soft-clipping panel cuts its content to its clip
// region, fading it over the softness. Labels draw their text with the
// metrics they measure with; sprites draw as flat boxes tinted with their
// colour and named after their sprite (there is no art), fills and slices as
// shapes; textures as a crossed box with their UV rectangle.
//
// The image covers the root's UI size (the screen's when the object has no
// UI root), centred on the root, at `scale` pixels per unit.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

class Drawing {
 public:
  static Drawing Draw(const Engine::Ref<Engine::SceneObject>& root, float scale = 1.0f);
  // The same drawing on a clear image, to lay over the drawings of the roots
  // below it (a window shows every root of the UI, each over the last).
  static Drawing DrawClear(const Engine::Ref<Engine::SceneObject>& root, float scale = 1.0f);

  int width() const { return width_; }
  int height() const { return height_; }
  // The colour of a pixel (from the top left); clear outside the image.
  Engine::Color PixelAt(int x, int y) const;
  // The colour under a point of the root's local space.
  Engine::Color ColorAt(Engine::Vector2 rootPoint) const;
  // Writes the image as PNG; false when it could not be written.
  bool WritePng(const std::string& path) const;
  // The pixels, premultiplied ARGB (0xAARRGGBB), rows from the top.
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  // A drawing of the given size and pixels (what a window shows).
  static Drawing FromPixels(int width, int height, std::vector<uint32_t> pixels);

  // What the empty parts of a drawing show.
  static constexpr Engine::Color kBackground{0.12f, 0.13f, 0.15f, 1.0f};

 private:
  static Drawing Make(const Engine::Ref<Engine::SceneObject>& root, float scale, bool background);

  int width_ = 0;
  int height_ = 0;
  float scale_ = 1.0f;
  std::vector<uint32_t> pixels_;  // premultiplied ARGB, rows top down
};

}  // namespace Widgets
