#pragma once
// The widget-toolkit effect page: its root size is the widget size of the
// root page's content root (the screen's without one), and on open it
// anchors its own rectangle to fill the root page.
#include "core/ui/ui_effect_page.h"
#include "platform/widgets/ui_rect.h"

namespace Vantel::Framework::UI::Widget {

class UiEffectPageForWidget : public UiEffectPage {
 public:
  UiEffectPageForWidget() = default;
  UiEffectPageForWidget(const UiEffectPageForWidget& other) : UiEffectPage(other) {}

  // The rectangle on this object, looked up on first use.
  Engine::Ref<Widgets::UiRect> rect();
  std::pair<int, int> uiRootSize() override;
  void OnOpen() override;

 private:
  Engine::Ref<Widgets::UiRect> _rect;
};

}  // namespace Vantel::Framework::UI::Widget
