#include "ui/framework/ui_send.h"

#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_content_page.h"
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
  // The main page sits inside the mode page, so its opening holds the mode's too.
  if (auto main = mode->Main(); main && main->IsOpened()) {
    return Vantel::Framework::UI::Opening::Of(main.As<Engine::Component>());
  }
  return Vantel::Framework::UI::Opening::Of(mode.As<Engine::Component>());
}

namespace {
// Whether `component` sits in a popup or a content screen (a shell of the
// content root), rather than on the HUD.
bool InPopupOrContent(const Engine::Component& component) {
  for (Engine::Ref<Engine::Transform> t = component.transform(); t; t = t->parent()) {
    auto o = t->sceneObject();
    if (!o) continue;
    if (o->GetComponent<PopupContent>() || o->GetComponent<UiPopupPage>() || o->GetComponent<UiContentsRoot>()) {
      return true;
    }
  }
  return false;
}
}  // namespace

Vantel::Framework::UI::Opening OpeningOfRun() {
  Widgets::Button* tapped = Widgets::Button::current();
  if (!tapped || InPopupOrContent(*tapped)) return OpeningOfMode();
  // The nearest frame a page opened (a HUD page, a banner, a menu): a row of
  // its lists is handed out again by pushes the player does not cause, which
  // must not drop the run.
  for (Engine::Ref<Engine::Transform> t = tapped->transform(); t; t = t->parent()) {
    auto o = t->sceneObject();
    auto frame = o ? o->GetComponent<Vantel::Framework::UI::UiFrame>() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    if (frame && frame->ParentPage()) return Vantel::Framework::UI::Opening::Of(frame.As<Engine::Component>());
  }
  return OpeningOfMode();
}

bool OpeningGuard::Admit([[maybe_unused]] const Net::Web::IProtocol& call) {
  if (_opening.IsCurrent()) return true;
  if (!_logged) {
    _logged = true;
    ZOV_LOG("{0}", call.Name() + ": answered after the opening that sent it ended; its screen callbacks are dropped");
    if (auto dropped = std::move(_onDropped)) dropped();
  }
  return false;
}

}  // namespace Zov::Scene::Ui
