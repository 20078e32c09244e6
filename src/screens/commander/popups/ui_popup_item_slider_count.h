#pragma once
// The general count-picking popup: one item with its icon, name and two
// description lines, a slider for the count, a price, and a left and a
// right button. It knows nothing of what the count means: every text,
// range, price and action comes from an entity of callbacks, each given the
// item id and the count the slider stands at.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "ui/framework/popup_content.h"
#include "ui/kit/ui_object.h"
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
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupItemSliderCount : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupItemSliderCount";
  // The target guides watch while an item-use popup of an item is open.
  static constexpr const char* kTriggerTarget = "ItemUsePopup:{0}";

  struct Packet : DevKit_::UI_::IUiPacket {
    int32_t _itemId = 0;
    int64_t _itemCount = 0;
    Packet() = default;
    Packet(int32_t itemId, int64_t itemCount) : _itemId(itemId), _itemCount(itemCount) {}
  };

  // Flags: which buttons show. Center has no button in this popup.
  enum ViewButton : int32_t { Left = 1, Right = 2, Center = 4 };
  enum class PriceViewPosition : int32_t { None = 0, Left = 1, Right = 2, Center = 3 };

  class Entity : public DevKit_::UI_::BaseEntity<Packet> {
   public:
    using P = UiPopupItemSliderCount::Packet;
    std::function<std::string(const P&)> _onTitle;
    std::function<std::string(const P&)> _onName;
    std::function<bool(const P&)> _onShowIconItemCount;
    std::function<std::string(const P&)> _onDescriptionFirst;
    std::function<std::string(const P&)> _onDescriptionSecond;
    std::function<int64_t(const P&)> _onMin;
    std::function<int64_t(const P&)> _onMax;
    std::function<int64_t(const P&)> _onVlaue;
    std::function<UiPopupItemSliderCount::PriceViewPosition(const P&)> _onPriceViewPosition;
    // The payment kind's type; none for no price icon.
    std::function<std::optional<std::type_index>(const P&)> _onPaymentItem;
    std::function<int64_t(const P&)> _onPrice;
    std::function<std::string(const P&)> _onPriceUnit;
    std::function<int32_t(const P&)> _onViewButton;
    std::function<std::string(const P&)> _onLeftButtonText;
    std::function<std::string(const P&)> _onRightButtonText;
    std::function<int32_t(const P&)> _onHasItemCount;
    std::function<void(const P&)> _onSliderChange;
    std::function<void(const P&)> _onLeftButtonClick;
    std::function<void(const P&)> _onRightButtonClick;

    // Each read calls its callback with the packet as it is now; an unset
    // callback reads as empty, false, 0 or none (the buttons: Left and Right).
    std::string Title() const;
    std::string Name() const;
    bool IsShowIconItemCount() const;
    std::string DescriptionFirst() const;
    bool IsDescriptionFirst() const { return !DescriptionFirst().empty(); }
    std::string DescriptionSecond() const;
    bool IsDescriptionSecond() const { return !DescriptionSecond().empty(); }
    int64_t Min() const;
    int64_t Max() const;
    int64_t Vlaue() const;
    UiPopupItemSliderCount::PriceViewPosition PriceViewPosition() const;
    std::optional<std::type_index> PriceItem() const;
    int64_t Price() const;
    std::string PriceUnit() const;
    int32_t ViewButton() const;
    std::string LeftButtonText() const;
    std::string RightButtonText() const;
    int32_t HasItemCount() const;
    // Actions that call the stored one (when set) with the packet as it is
    // when they run. They read this entity: run them while it lives.
    std::function<void()> OnSliderChange() const;
    std::function<void()> OnLeftButtonClick() const;
    std::function<void()> OnRightButtonClick() const;
  };

  UiPopupItemSliderCount() = default;
  UiPopupItemSliderCount(const UiPopupItemSliderCount& other);
  ~UiPopupItemSliderCount() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetIconItem;
  Engine::Ref<Widgets::Table> tableDescription;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescriptionFirst;
  Engine::Ref<Widgets::Label> labelDescriptionSecond;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft;
  Engine::Ref<Widgets::Table> tableLeftButton;
  Engine::Ref<Widgets::Label> labelLeftButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRight;
  Engine::Ref<Widgets::Table> tableRightButton;
  Engine::Ref<Widgets::Label> labelRightButton;
  Engine::Ref<Widgets::Widget> widgetPrice;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Widget> widgetPriceIcon;
  Engine::Ref<Widgets::Sprite> spritePriceIcon;

  // Stores the packet into the entity and the entity; reports the item's
  // item-use popup as open. Draws nothing.
  UiPopupItemSliderCount& SetEntity(const Packet& packet, std::shared_ptr<Entity> entity);
  // Draws the whole popup from the entity; nothing without one.
  UiPopupItemSliderCount& Refresh();
  void RefreshDescriptionFirst();
  void RefreshPrice();

  const std::shared_ptr<Entity>& GetEntity() const { return _entity; }
  Engine::Ref<UiIconItem> IconItem() const;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickButton(bool left);
  void PlacePrice(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<DevKit_::Button_::ElementButton>& button);

  IconHandle<UiIconItem> _iconItem;
  std::shared_ptr<Entity> _entity;
};

}  // namespace Zov::Scene::Ui::Content::Commander
