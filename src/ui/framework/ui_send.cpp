#include "ui/framework/ui_send.h"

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

bool OpeningGuard::Admit(const Net::Web::IProtocol& call) {
  if (_opening.IsCurrent()) return true;
  if (!_logged) {
    _logged = true;
    Debug::Log(call.Name() + ": answered after the opening that sent it ended; its screen callbacks are dropped");
  }
  return false;
}

}  // namespace Zov::Scene::Ui
