/*
 * Sizes the effect by the content widget of the root page and stretches its own rectangle over
 * that page. The base OnOpen sets the root page before it asks for uiRootSize, so the override can
 * use it.
 */
#include "core/ui/ui_effect_page_for_widget.h"

#include "core/ui/ui_page.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"

namespace Vantel::Framework::UI::Widget {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiEffectPageForWidget>().Inherits<UiEffectPage>();
  return true;
}();
}  // namespace

Engine::Ref<Widgets::UiRect> UiEffectPageForWidget::rect() {
  // A failed lookup is not remembered, so the next call tries again.
  if (!_rect) _rect = GetComponent<Widgets::UiRect>();
  return _rect;
}

std::pair<int, int> UiEffectPageForWidget::uiRootSize() {
  if (Engine::Ref<UiPage> root = targetRootUiPage()) {
    if (Engine::Ref<Engine::Transform> content = root->ContentRoot()) {
      if (auto w = content->GetComponent<Widgets::Widget>()) return {w->width(), w->height()};
    }
  }
  return {Engine::Screen::width(), Engine::Screen::height()};
}

void UiEffectPageForWidget::OnOpen() {
  UiEffectPage::OnOpen();
  Engine::Ref<UiPage> root = targetRootUiPage();
  // The root is read after the base call because that call finds it.
  if (!root || !root->sceneObject()) return;
  if (Engine::Ref<Widgets::UiRect> r = rect()) r->SetAnchor(root->sceneObject(), 0, 0, 0, 0);
}

}  // namespace Vantel::Framework::UI::Widget
