#include "platform/engine/texture2d.h"

#include <algorithm>

namespace Engine {

namespace {

struct Placement {
  int x = 0, y = 0;  // from the top left
};

// Shelf packing at one atlas size; false when the textures do not all fit.
bool Shelves(const std::vector<std::shared_ptr<Texture>>& textures, int padding, int width, int height, float scale,
             std::vector<Placement>& out) {
  out.clear();
  int x = 0, y = 0, shelf = 0;
  for (const auto& t : textures) {
    const int w = static_cast<int>(static_cast<float>(t ? t->width() : 0) * scale) + 2 * padding;
    const int h = static_cast<int>(static_cast<float>(t ? t->height() : 0) * scale) + 2 * padding;
    if (w > width) return false;
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > height) return false;
    out.push_back({x + padding, y + padding});
    x += w;
    shelf = std::max(shelf, h);
  }
  return true;
}

}  // namespace

std::vector<Rect> Texture2D::PackTextures(const std::vector<std::shared_ptr<Texture>>& textures, int padding,
                                          int maximumAtlasSize) {
  padding = std::max(0, padding);
  maximumAtlasSize = std::max(1, maximumAtlasSize);
  std::vector<Placement> placed;
  int width = 1, height = 1;
  float scale = 1.0f;
  for (;;) {
    bool done = false;
    // Sizes in order of area: 1x1, 2x1, 2x2, 4x2, ...
    for (width = 1, height = 1; width <= maximumAtlasSize;) {
      if (Shelves(textures, padding, width, height, scale, placed)) {
        done = true;
        break;
      }
      if (width == height) {
        width *= 2;
      } else {
        height *= 2;
      }
    }
    if (done) break;
    scale *= 0.5f;  // too much for the largest atlas: every texture at half size
    if (scale < 1.0f / 4096) {
      width = height = maximumAtlasSize;
      placed.assign(textures.size(), Placement{});
      break;
    }
  }
  Resize(width, height);
  std::vector<Rect> rects;
  rects.reserve(textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    const float w = static_cast<float>(textures[i] ? textures[i]->width() : 0) * scale;
    const float h = static_cast<float>(textures[i] ? textures[i]->height() : 0) * scale;
    const float top = static_cast<float>(placed[i].y);
    rects.emplace_back(static_cast<float>(placed[i].x) / static_cast<float>(width),
                       1.0f - (top + h) / static_cast<float>(height), w / static_cast<float>(width),
                       h / static_cast<float>(height));
  }
  return rects;
}

std::shared_ptr<Texture2D> RenderEmojiToTexture(const std::string&, int width, int height) {
  return std::make_shared<Texture2D>(width, height);
}

}  // namespace Engine
