#pragma once
// The options menu: the account summary at its top, then one button per
// option page and per service link (customer contact, community, terms,
// coupon, help, privacy policy). Buttons the game settings switch off leave
// no gap.
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Option {

class UiOptionMain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionMain";
  static constexpr int32_t kTextTitle = 100498;
  UiOptionMain() = default;
  UiOptionMain(const UiOptionMain&) = default;

  Engine::Ref<Widgets::Table> tableButtons;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotAcccount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAccount, buttonSystem, buttonPush, buttonBlock, buttonLanguage,
      buttonService, buttonCommunity, buttonTerms, buttonCoupon, buttonHelp, buttonPrivatePolicy, buttonDebug;
  Engine::Ref<Widgets::Label> labelAccountButton, labelSystemButton, labelPushButton, labelBlockButton,
      labelLanguageButton, labelServiceButton, labelCommunityButton, labelTermButton, labelCouponButton,
      labelHelpButton, labelPrivatePolicyButton, labelDebugButton;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Option
