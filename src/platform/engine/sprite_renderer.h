#pragma once
// Draws one sprite asset in the scene; per-object shader values go through
// its property block.
#include <memory>

#include "platform/engine/renderer.h"
#include "platform/engine/sprite_asset.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  std::shared_ptr<SpriteAsset> sprite;
};

}  // namespace Engine
