#pragma once
// The counter effect ("fx_ui_uitopesource_resources_e01") as its template
// makes it: an animation whose count label is its child "Value". Registered
// under a test's resource name; the test's bundle loader serves it.
#include <string>

#include "display/effect/effect_frame.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace ZovTest {

inline void RegisterCountEffectTemplate(const std::string& resourceName) {
  namespace Fx = Zov::Effect::EffectFrame;
  Engine::TemplateBuilder effect("fx_ui_uitopesource_resources_e01");
  effect.Active(false)
      .Add<Widgets::Widget>()
      .Add<Fx::Frames::EffectAnimation>()
      .Add<Fx::FrameData::FxUiUiTopResourceResourcesE01>({{"labelValue", Engine::RefTo<Widgets::Label>("Value")}})
      .Child(Engine::TemplateBuilder("Value").Add<Widgets::Label>());
  Engine::TemplateResources::Register(resourceName, effect.Make());
}

}  // namespace ZovTest
