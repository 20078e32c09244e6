#pragma once
// Feeds a pattern shader: the base and pattern textures (from a sprite or a
// texture), a rotation and a speed once, and the pattern colour blended
// between two colours every frame, all through the renderer's property
// block so the shared material stays intact.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
class Texture;
struct SpriteAsset;
}  // namespace Engine

namespace QNGraphic {

class UvPanner : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNGraphic.UvPanner";
  enum class eColorMode : int32_t { None = 0, Direct = 1, Smoth = 2 };
  enum class eUVMode : int32_t { None = 0, Sprite = 1, Texture = 2 };

  UvPanner();
  UvPanner(const UvPanner& other);

  eColorMode ColorMode = eColorMode::None;
  float colorOffset = 1;
  float colorSpeed = 0.1f;
  Engine::Color StartColor = Engine::Color::black();
  Engine::Color EndColor = Engine::Color::black();
  eUVMode mode = eUVMode::None;
  std::shared_ptr<Engine::Texture> Pattern;
  std::shared_ptr<Engine::Texture> BaseTexture2D;
  std::shared_ptr<Engine::SpriteAsset> sprite;
  float Rotator = 0;
  float Speed = 0;
  int renderQueue = 0;
  Engine::Ref<Engine::Renderer> rend;
  Engine::MaterialPropertyBlock mpb;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetUp();
  void StepColor();
  bool _hasBlock = false;
};

}  // namespace QNGraphic
