#pragma once
// How many of one item to buy with a resource: the item, a count slider with
// a maximum button, the total cost and the confirmation. It buys nothing
// itself: the caller's callback receives the count, and the caller closes
// the popup once its purchase completes.
#include <cstdint>
#include <functional>

#include "core/data/module_type.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiPopupBuyItemResource : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupBuyItemResource";

  UiPopupBuyItemResource() = default;
  UiPopupBuyItemResource(const UiPopupBuyItemResource& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelCancle, labelConfirm, labelMax, labelItemName, labelCost;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancle, buttonConfirm, buttonMax;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemIcon;
  Engine::Ref<Widgets::Sprite> spriteCost;

  void SetContent(int32_t key, int32_t max, int32_t value, int32_t perCost, Zov::Data::EResourceType resType,
                  std::function<void(int32_t)> onClickBuy);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowCost(int64_t count);
  int32_t _perCost = 0;
  int32_t _max = 0;
  std::function<void(int32_t)> _onClickBuy;
};

}  // namespace Zov::Scene::Ui::Content::Council
