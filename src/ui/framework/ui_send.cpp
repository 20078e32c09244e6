#include "ui/framework/ui_send.h"

#include "core/ui/ui_opening_rows.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "ui/framework/ui_popup_page.h"

namespace Zov::Scene::Ui {

Vantel::Framework::UI::Opening OpeningBeneath(const Vantel::Framework::UI::UiFrame& popup) {
  Engine::Ref<Vantel::Framework::UI::UiPage> page = popup.ParentPage();
  while (page && page.As<UiPopupPage>()) page = page->ParentPage();
  if (!page) return Vantel::Framework::UI::Opening::None();
  return Vantel::Framework::UI::Opening::Of(page.As<Engine::Component>());
}

namespace {

// A popup works for the page it was opened over: what it sends is answered
// for that page's opening, so a purchase confirmed in a popup that closes at
// once still shows its result. Rows and widgets inside the popup the same.
Engine::Ref<Engine::Component> PopupWorksForThePageBeneath(const Engine::Ref<Engine::Component>& owner) {
  Engine::Ref<Engine::Transform> t = owner->transform();
  while (t) {
    if (auto o = t->sceneObject()) {
      if (auto frame = o->GetComponent<Vantel::Framework::UI::UiFrame>()) {
        Engine::Ref<Vantel::Framework::UI::UiPage> parent = frame->ParentPage();
        if (parent && parent.As<UiPopupPage>()) {
          Engine::Ref<Vantel::Framework::UI::UiPage> page = parent;
          while (page && page.As<UiPopupPage>()) page = page->ParentPage();
          return page ? page.As<Engine::Component>() : Engine::Ref<Engine::Component>();
        }
      }
    }
    t = t->parent();
  }
  return {};
}

const bool kPopupRuleInstalled = [] {
  Vantel::Framework::UI::SetOpeningOwnerRule(&PopupWorksForThePageBeneath);
  return true;
}();

}  // namespace

bool OpeningGuard::Admit(const Net::Web::IProtocol& call) {
  if (_opening.IsCurrent()) return true;
  if (!_logged) {
    _logged = true;
    Debug::Log(call.Name() + ": answered after the opening that sent it ended; its screen callbacks are dropped");
  }
  return false;
}

}  // namespace Zov::Scene::Ui
