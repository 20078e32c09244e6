#pragma once
// Pages drawn with the widget toolkit: a page takes the panel on its own
// object (content constrained to the panel, nothing clipped), stretches
// every child frame over its parent, and re-numbers the panel depths of its
// hierarchy whenever a frame comes to the top, so that the top frame (always
// the last sibling) draws above the others.
#include "core/ui/ui_page.h"
#include "platform/widgets/panel.h"

namespace Vantel::Framework::UI::Widget {

class UiPageForWidget : public UiPage {
 public:
  // The plain form, then the frame's rectangle anchored to fill its parent's
  // (when both carry one) - after the frame's OnOpen.
  class UiFrameFormForWidget : public UiPage::UiFrameForm {
   public:
    UiFrameFormForWidget(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                         const Engine::Ref<Engine::Transform>& parentTransform);
    // The frame goes back to the pool free of this holder: its anchor to the
    // content root is taken away and its own made size put back, so that its
    // next use (a piece in a list, another holder) does not take this one's.
    void OnPopFromStack() override;
  };

  UiPageForWidget() = default;
  UiPageForWidget(const UiPageForWidget& other) : UiPage(other) {}

  // The panel on the page's own object, or none.
  Engine::Ref<Widgets::Panel> MyPannel;

  void InitializePage() override;
  std::shared_ptr<IUiFrameForm> CreateUiFrameForm(std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
                                                  const Engine::Ref<Engine::Transform>& parentTransform) override;
  void OnSetTopUiFrameForm(const std::shared_ptr<HistoryItem>& entry) override;
};

}  // namespace Vantel::Framework::UI::Widget
