// PNG files come from bundles, the patch server and web images: any bytes
// into the texture reader and the sprite reader. A file is never decoded
// beyond the pixel bound, and what its header claims is allocated only when
// its data can fill it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/sprite_asset.h"
#include "platform/engine/texture2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Engine::Texture2D texture(1, 1);
  if (texture.LoadImage(bytes)) {
    const int64_t pixels = static_cast<int64_t>(texture.width()) * texture.height();
    if (pixels > Engine::Texture2D::kMaxImagePixels) __builtin_trap();
    if (texture.GetPixels32().size() != static_cast<size_t>(pixels)) __builtin_trap();
  }
  if (auto sprite = Engine::SpriteAsset::FromImage("fuzz", bytes)) {
    if (!sprite->texture || static_cast<int64_t>(sprite->texture->width()) * sprite->texture->height() >
                                Engine::Texture2D::kMaxImagePixels) {
      __builtin_trap();
    }
  }
  return 0;
}
