#pragma once
// A texture made in code, with the engine's packing of many textures into
// one, and the device's drawing of an emoji text into a texture. Textures are
// data here (a size and a name): packing places rectangles, and an emoji
// texture is a texture of the asked size named after nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/texture.h"

namespace Engine {

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height) : Texture(width, height) {}

  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // Places the textures, in order, row by row with `padding` pixels around
  // each, in the smallest power-of-two atlas (width at least the height) up
  // to `maximumAtlasSize` a side, and resizes this texture to it. Gives each
  // texture's place in texture coordinates (0 to 1, origin bottom left);
  // textures that do not fit even at the largest size are scaled down evenly.
  std::vector<Rect> PackTextures(const std::vector<std::shared_ptr<Texture>>& textures, int padding,
                                 int maximumAtlasSize);
};

// The device's emoji font drawing `text` into a new texture of that size.
std::shared_ptr<Texture2D> RenderEmojiToTexture(const std::string& text, int width, int height);

}  // namespace Engine
