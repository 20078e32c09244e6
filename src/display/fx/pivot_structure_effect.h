#pragma once
// The post-process look a home-base module's camera pivot asks for while the
// camera zooms to it: a vignette, on or off, with its power, area and colour.
// The home-base camera blends its own settings towards these.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Display::FX {

class PivotStructureEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.PivotStructureEffect";
  struct StructureEffect {
    static constexpr const char* FullName = "Zov.Scene.Display.FX.PivotStructureEffect.StructureEffect";
    bool vignette = false;
    float vignettePower = 0.22f;
    float vignetteArea = 1.5f;
    Engine::Color vignetteColor{0, 0, 0, 1};
  };

  PivotStructureEffect();
  PivotStructureEffect(const PivotStructureEffect&) = default;

  StructureEffect _Effect;
};

}  // namespace Zov::Scene::Display::FX
