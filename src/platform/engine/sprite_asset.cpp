#include "platform/engine/sprite_asset.h"

#include <string>

#include "platform/engine/log.h"

namespace Engine {

std::shared_ptr<SpriteAsset> SpriteAsset::FromImage(std::string name, std::string_view bytes) {
  // Decoding checks the header's size against the bounds and against what the
  // image data can fill before it allocates anything: a damaged or hostile
  // bundle's few bytes must not cost the texture their header claims.
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->name = name;
  if (!texture->LoadImage(std::string(bytes))) {
    LogSink::Write(LogLevel::Error, "SpriteAsset '" + name +
                                        "': no PNG image, or its size is beyond a texture's bounds or more than "
                                        "its image data fills; no sprite.");
    return nullptr;
  }
  auto sprite = std::make_shared<SpriteAsset>();
  sprite->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace Engine
