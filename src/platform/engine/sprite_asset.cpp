#include "platform/engine/sprite_asset.h"

#include <cstdint>

namespace Engine {

namespace {

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// A header beyond a texture's bounds is damaged: the sprite's texture is
// allocated at the header's size.
constexpr uint32_t kMaxSide = static_cast<uint32_t>(Texture2D::kMaxImageSide);

}  // namespace

std::shared_ptr<SpriteAsset> SpriteAsset::FromImage(std::string name, std::string_view bytes) {
  // The signature, then the first chunk, which must be the header: its
  // length (13), "IHDR", the width and the height.
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return nullptr;
  const uint32_t width = BigEndian32(bytes, 16);
  const uint32_t height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<int64_t>(width) * static_cast<int64_t>(height) > Texture2D::kMaxImagePixels) {
    return nullptr;
  }
  auto sprite = std::make_shared<SpriteAsset>();
  sprite->texture = std::make_shared<Texture2D>(static_cast<int>(width), static_cast<int>(height));
  sprite->texture->name = name;
  sprite->rect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace Engine
