#pragma once
// One fleet's path on the galaxy map: a line from the fleet's start to its
// destination with a sweep and a flowing texture moving along it at a pace
// tied to the fleet's speed, and soft ends. The line's shader animates it
// from four numbers this component recomputes every frame and hands over in
// a per-renderer property block, so every line shares one material.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class LineRenderer;
class Texture2D;
}  // namespace Engine

class QNLine : public Engine::Component {
 public:
  static constexpr Engine::Color GRAY{0.5f, 0.5f, 0.5f, 0.5f};
  static constexpr float FLOW_TEXTURE_SCALE = 0.25f;
  // The widest fade texture made; longer lines stretch it.
  static constexpr int kMaxFadeTextureWidth = 16384;

  QNLine() = default;
  QNLine(const QNLine& other);

  Engine::Ref<Engine::LineRenderer> arrowLineRenderer;
  float length = 0;
  Engine::Vector4 uv;
  Engine::MaterialPropertyBlock mpb;
  std::shared_ptr<Engine::Texture2D> fadeTexture;
  float uv_factor = 2.0f;

  void Init(const std::string& owner_id, const std::vector<Engine::Vector3>& positions, Engine::Color line_color);
  void ResetLineSpeed(float speed);
  const std::string& id() const { return _id; }
  Engine::MaterialPropertyBlock& Mpb();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Initialize();

  std::string _id;
  bool _isInitialized = false;
};
