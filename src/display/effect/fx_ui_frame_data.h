#pragma once
// The data components of the UI effect templates: references to the
// template's widgets and the setters that fill them.
#include <cstdint>

#include "display/effect/effect_frame.h"

namespace Widgets {
class Label;
}

namespace Zov::Effect::EffectFrame::FrameData {

// "fx_ui_uitopesource_resources_e01": the amount by which a resource
// counter changed.
class FxUiUiTopResourceResourcesE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiTopResourceResourcesE01";
  FxUiUiTopResourceResourcesE01() = default;
  FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01& other);
  ~FxUiUiTopResourceResourcesE01() override;

  static constexpr const char* kEffectName = "fx_ui_uitopesource_resources_e01";
  static constexpr const char* kStatePlus = "ui_uitopesource_resources_plus";
  static constexpr const char* kStateMinus = "ui_uitopesource_resources_minus";

  // The signed count: "+" before a gain, a loss keeps its minus sign.
  void SetCount(int64_t count);
  // Plays the effect from the pool under `parent`: the plus state for a
  // gain, the minus state otherwise, showing the signed count. The effect
  // goes back to the pool when it ends.
  static void PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count);

  Engine::Ref<Widgets::Label> labelValue;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Effect::EffectFrame::FrameData
