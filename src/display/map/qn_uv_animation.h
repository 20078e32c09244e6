#pragma once
// Scrolls or swings a renderer's main texture offset (with fixed tiling) and
// blends a named colour between two colours, through the renderer's property
// block every frame, so the shared material is never copied.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class Renderer;
}

namespace QNGraphic {

class UVanimation : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNGraphic.UVanimation";
  enum class eUVMode : int {
    None = 0,
    UscrollDirect = 1,
    VscrollDirect = 2,
    AllDirect = 3,
    UscrollSmoth = 4,
    VscrollSmoth = 5,
    AllSmoth = 6,
  };

  UVanimation();
  UVanimation(const UVanimation& other);

  eUVMode mode = eUVMode::None;
  float U_scrollSpeed = 0.5f;
  float V_scrollSpeed = 0.5f;
  int U_Tiling = 1;
  int V_Tiling = 1;
  eUVMode ColorMode = eUVMode::None;
  std::string ColorName;
  float colorSpeed = 0.1f;
  Engine::Color StartColor = Engine::Color::black();
  Engine::Color EndColor = Engine::Color::black();
  Engine::Ref<Engine::Renderer> rend;
  Engine::MaterialPropertyBlock mpb;
  bool hasBlock = false;
  float offsetX = 1;
  float offsetY = 1;
  float colorOffset = 1;

  enum class StepKind { Direct, Smooth, None };
  // One step of an offset or blend value with speed `k` over `dt`, at
  // engine time `time`.
  static float Step(StepKind kind, float value, float k, float dt, float time);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace QNGraphic
