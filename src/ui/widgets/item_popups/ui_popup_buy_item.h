#pragma once
// Asks how many of one item to buy for gold at a fixed unit price. The opener
// gives the send function that builds and sends its own purchase call; the
// popup asks for confirmation, calls it with the chosen count and answers Yes
// once that call has completed (the web pipeline shows a failure). Short gold
// leads to the gold store prompt instead. The slider runs to what the owned
// gold can pay and follows the gold while the popup is awake.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/item_popups/item_need_quantity.h"

namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Net::Web {
class IProtocol;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupBuyItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupBuyItem";
  static constexpr int32_t kTextBuy = 101813;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextConfirm = 103016;
  using OnSend = std::function<std::shared_ptr<Net::Web::IProtocol>(int32_t count)>;

  UiPopupBuyItem() = default;
  UiPopupBuyItem(const UiPopupBuyItem& other);
  ~UiPopupBuyItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetItem;
  Engine::Ref<Widgets::Grid> gridLabelGroup;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelQuantity;
  Engine::Ref<Widgets::Label> labelDetail;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGold;
  Engine::Ref<Widgets::Label> labelGold;
  Engine::Ref<Widgets::Label> labelGoldValue;

  Engine::Ref<UiPopupBuyItem> SetContents(int32_t itemKey, int32_t price, OnSend onSend, const std::string& desc);
  Engine::Ref<UiPopupBuyItem> SetContents(int32_t itemKey, int32_t price, OnSend onSend, const std::string& desc,
                                          int32_t count);
  Engine::Ref<UiPopupBuyItem> SetContents(int32_t itemKey, int32_t price, OnSend onSend, const std::string& desc,
                                          int32_t count, int64_t needQuantity);
  Engine::Ref<UiPopupBuyItem> SetNeedQuantity(int64_t needQuantity);
  // The opener hears Yes (bought), No (cancelled) or Closed.
  using PopupContent::SubscribeResult;

  Engine::Ref<UiIconItem> IconItem() const;
  // The purchase call of the last confirmation while it runs.
  const std::shared_ptr<Net::Web::IProtocol>& Protocol() const { return _protocol; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // What the owned gold can pay at the price; 0 for a price that is not positive.
  int32_t MaxCount() const;
  void RefreshPrice();
  void OnUpdatedGold();
  void Confirm();
  void Send();
  Engine::Routine AnswerWhenComplete(std::shared_ptr<Net::Web::IProtocol> protocol);

  int32_t _itemKey = 0;
  int32_t _price = 0;
  OnSend _onSend;
  std::shared_ptr<Net::Web::IProtocol> _protocol;
  std::shared_ptr<IEventHandler> _updateResourceHandler;
  IconHandle<UiIconItem> _pooledIconItem;
  ItemNeedQuantity _onSliderChange;
};

}  // namespace Zov::Scene::Ui::Content::Popup
