#pragma once
// Draws one sprite asset in the scene; per-object shader values go through
// its property block.
#include <memory>

#include "platform/engine/material_property_block.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite_asset.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  std::shared_ptr<SpriteAsset> sprite;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

 private:
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace Engine
