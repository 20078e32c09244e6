/*
 * Registers the component's vignette settings with the template system, so that values stored in a
 * template reach the nested _Effect struct. Registration runs once, during static initialization,
 * through a constant whose initializer is a lambda.
 */
#include "display/fx/pivot_structure_effect.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Display::FX {

namespace {
const bool kPivotStructureEffectTypes = [] {
  using Self = PivotStructureEffect;
  // Each dotted name is a key paired with a setter, because the fields sit inside a nested struct.
  // A new field needs its own entry here.
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Custom("_Effect.vignette",
              [](Self& s, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                s._Effect.vignette = Engine::TemplateValueAs<bool>(v, r);
              })
      .Custom("_Effect.vignettePower",
              [](Self& s, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                s._Effect.vignettePower = Engine::TemplateValueAs<float>(v, r);
              })
      .Custom("_Effect.vignetteArea",
              [](Self& s, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                s._Effect.vignetteArea = Engine::TemplateValueAs<float>(v, r);
              })
      .Custom("_Effect.vignetteColor",
              [](Self& s, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                s._Effect.vignetteColor = Engine::TemplateValueAs<Engine::Color>(v, r);
              });
  return true;
}();
}  // namespace

// Mentions the constant so that it counts as used.
PivotStructureEffect::PivotStructureEffect() { (void)kPivotStructureEffectTypes; }

}  // namespace Zov::Scene::Display::FX
