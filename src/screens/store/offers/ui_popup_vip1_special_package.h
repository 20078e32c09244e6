#pragma once
// The one-time VIP1 special box, offered when the package store opens and the
// box is not bought yet: its picture, name and price, and its purchase.
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupVIP1SpecialPackage : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupVIP1SpecialPackage";
  UiPopupVIP1SpecialPackage();
  UiPopupVIP1SpecialPackage(const UiPopupVIP1SpecialPackage& other);

  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimage;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonPackageBuy, buttonBox, buttonConfirm;
  Engine::Ref<Widgets::Label> labelTitle, labelPackageName, labelPackagePrice, labelBuyTitle, labelBuyDesc, labelConfirm;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
