/*
 * Copies alpha onto the object's widget, or onto its panel only when there is no widget, both in
 * OnEnable and in each LateUpdate, so enabling applies the value at once.
 */
#include "platform/widgets/animated_alpha.h"

#include "platform/engine/template.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<AnimatedAlpha>().Field("alpha", &AnimatedAlpha::alpha);
  return true;
}();
}  // namespace

void AnimatedAlpha::OnEnable() { Apply(); }

void AnimatedAlpha::LateUpdate() { Apply(); }

void AnimatedAlpha::Apply() {
  if (auto w = GetComponent<Widget>()) {
    w->alpha(alpha);
  } else if (auto p = GetComponent<Panel>()) {
    p->alpha(alpha);
  }
}

}  // namespace Widgets
