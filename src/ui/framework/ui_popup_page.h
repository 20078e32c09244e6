#pragma once
// The single page on the controllable layer that hosts every popup, one
// above the other. It keeps one touch blocker directly under the top popup
// (only the top popup takes touches) and one dim background directly under
// the newest popup that asks for it (popups below it are darkened), and
// closes itself when its last popup closes.
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Panel;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiPopupPage : public UiShellPageForZov {
 public:
  // What the facade gives every popup it opens here.
  class Property : public Vantel::Framework::UI::IUiFrameContent {
   public:
    Property(bool isHideBackground, bool isCloseOnBgClick)
        : IsHideBackground(isHideBackground), IsCloseOnClickBackground(isCloseOnBgClick) {}
    // This popup does not ask for the dim background.
    bool IsHideBackground;
    // While this popup is the top one, a click on the background closes it.
    bool IsCloseOnClickBackground;
  };

  UiPopupPage() = default;
  UiPopupPage(const UiPopupPage& other);

  Engine::Ref<Widgets::Panel> panelTouchBackground;
  Engine::Ref<Widgets::Panel> panelBackground;
  Engine::Ref<Widgets::Button> uibuttonBackground;

  void InitializePage() override;
  void OnSetTopUiFrameForm(const std::shared_ptr<HistoryItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<std::shared_ptr<HistoryItem>> _workList;
};

}  // namespace Zov::Scene::Ui
