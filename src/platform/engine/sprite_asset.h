#pragma once
// A sprite loaded as an asset: an image file's texture and the part of it the
// sprite shows (the whole image). Textures are data here, so loading reads
// only the image's size from its header; no pixels are decoded.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/texture2d.h"

namespace Engine {

struct SpriteAsset {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  // In pixels, origin bottom left.
  Rect rect;

  // The sprite of a PNG image's bytes; none for bytes that are no PNG or
  // declare an empty or absurd size.
  static std::shared_ptr<SpriteAsset> FromImage(std::string name, std::string_view bytes);
};

}  // namespace Engine
