#pragma once
// A general popup for choosing a count of one item: its icon with the owned
// count, name, description, a count slider, a left and a right button that
// each hand on the chosen count, and a price beside one of them. Everything
// comes from the chained setters after the popup is opened; closing forgets
// the callbacks and the count, so a pooled popup never reports its last
// caller's choice.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::VIP {

class UiPopupItemSliderCount : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiPopupItemSliderCount";
  enum class ButtonPosition : int32_t { Left = 0, Right = 1, Center = 2 };
  using OnCount = std::function<void(int64_t count)>;
  using OnCountPopup = std::function<void(int64_t count, const Engine::Ref<UiPopupItemSliderCount>& popup)>;

  UiPopupItemSliderCount() = default;
  UiPopupItemSliderCount(const UiPopupItemSliderCount& other);
  ~UiPopupItemSliderCount() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonLeft, buttonRight;
  Engine::Ref<Widgets::Label> labelTitle, labelName, labelDescription, labelLeftButton, labelRightButton, labelPrice;
  Engine::Ref<Widgets::Widget> widgetIconItem, widgetPrice;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Table> tableLeftButton, tableRightButton;
  Engine::Ref<Widgets::Sprite> spritePriceIcon;

  UiPopupItemSliderCount& SetTitle(const std::string& text);
  UiPopupItemSliderCount& SetItem(int32_t itemId, const std::string& itemName);
  UiPopupItemSliderCount& SetDescription(const std::string& text);
  UiPopupItemSliderCount& SetMin(int32_t min);
  UiPopupItemSliderCount& SetMax(int32_t max);
  UiPopupItemSliderCount& SetMinMax(int32_t min, int32_t max);
  UiPopupItemSliderCount& SetValue(int32_t value);
  UiPopupItemSliderCount& SetLeftButtonText(const std::string& text);
  UiPopupItemSliderCount& SetRightButtonText(const std::string& text);
  // An empty text keeps the button's label.
  UiPopupItemSliderCount& SetOnLeftButton(OnCount callback, const std::string& text);
  UiPopupItemSliderCount& SetOnRightButton(OnCount callback, const std::string& text);
  UiPopupItemSliderCount& SetOnSlideChange(OnCount callback);
  UiPopupItemSliderCount& SetOnSetPopupBySlideChange(OnCountPopup callback);
  UiPopupItemSliderCount& SetPrice(bool isView, Zov::Data::EResourceType priceType, int64_t price,
                                   ButtonPosition position);

  int64_t ItemCount() const { return _itemCount; }
  Engine::Ref<UiIconItem> IconItem() const;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnButton(bool left);

  IconHandle<UiIconItem> _iconItem;
  OnCount _onLeftButton, _onRightButton, _onSlideChange;
  OnCountPopup _onSetPopupBySlideChange;
  int64_t _itemCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::VIP
