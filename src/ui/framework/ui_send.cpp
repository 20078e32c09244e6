#include "ui/framework/ui_send.h"

#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_popup_page.h"

namespace Zov::Scene::Ui {

Vantel::Framework::UI::Opening OpeningBeneath(const Engine::Component& inPopup) {
  Engine::Ref<Engine::Transform> t = inPopup.transform();
  while (t) {
    if (auto o = t->sceneObject()) {
      if (auto frame = o->GetComponent<Vantel::Framework::UI::UiFrame>()) {
        Engine::Ref<Vantel::Framework::UI::UiPage> page = frame->ParentPage();
        if (page && page.As<UiPopupPage>()) {
          while (page && page.As<UiPopupPage>()) page = page->ParentPage();
          // Nothing beneath: the popup's own opening, never none.
          if (!page) return Vantel::Framework::UI::Opening::Of(*frame.Get());
          return Vantel::Framework::UI::Opening::Of(page.As<Engine::Component>());
        }
      }
    }
    t = t->parent();
  }
  // In no popup: what stays is the owner itself.
  return Vantel::Framework::UI::Opening::Of(inPopup);
}

Vantel::Framework::UI::Opening OpeningOfMode() {
  auto mode = Zov::UI_::Mode();
  if (!mode) return Vantel::Framework::UI::Opening::None();
  return Vantel::Framework::UI::Opening::Of(mode.As<Engine::Component>());
}

bool OpeningGuard::Admit(const Net::Web::IProtocol& call) {
  if (_opening.IsCurrent()) return true;
  if (!_logged) {
    _logged = true;
    Debug::Log(call.Name() + ": answered after the opening that sent it ended; its screen callbacks are dropped");
    if (auto dropped = std::move(_onDropped)) dropped();
  }
  return false;
}

}  // namespace Zov::Scene::Ui
