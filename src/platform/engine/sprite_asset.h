#pragma once
// A sprite loaded as an asset: an image file's texture and the part of it the
// sprite shows (the whole image), decoded from its PNG bytes.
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

  // The sprite of a PNG image's bytes; none (and an error line) for bytes
  // that are no PNG, declare an empty size or one beyond a texture's bounds,
  // or carry less image data than their size needs.
  static std::shared_ptr<SpriteAsset> FromImage(std::string name, std::string_view bytes);
};

}  // namespace Engine
