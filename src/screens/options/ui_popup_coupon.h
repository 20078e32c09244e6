#pragma once
// The coupon popup: the code as the player typed it goes to the server; a
// redeemed coupon closes the popup and says so, a refused one leaves the
// popup open with the code (the web pipeline shows the server's reason).
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupCoupon : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCoupon";
  UiPopupCoupon() = default;
  UiPopupCoupon(const UiPopupCoupon&) = default;

  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<Widgets::Label> labelNotice, labelTitle, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickConfirm();
};

}  // namespace Zov::Scene::Ui::Content::Popup
