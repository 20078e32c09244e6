#pragma once
// The black market: a discount showcase re-picked from the table at a fixed
// interval, the time to the market's next refresh, the refresh button (free
// while free refreshes last, then for credits), and the offers the server
// sent, each with its price, tier and sold-out mark and a buy button that
// opens the purchase popup. The server decides offers, prices and counts.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/base/module_data.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Table {
struct store_blackmarketTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiTopResource;
}

namespace Zov::Scene::Ui::Content::Module::BlackMarket {

using SellItem = Zov::Data::Target::blackmarketData::SellItem;

// The showcase's prices of a row: the unit price cut by `ratePercent` in
// single precision (CASH + rate x CASH / -100), truncated toward zero, times
// the count; and the undiscounted CASH x NUM. Both in 64 bits.
struct ShowcasePrice {
  int64_t discounted = 0;
  int64_t original = 0;
};
ShowcasePrice BlackMarketShowcasePrice(int32_t cash, int32_t num, float ratePercent);

// The currency of a showcase row's SELL_TYPE: 5 credits, 0 one of the five
// resources drawn at random, anything else the resource type of that number.
Zov::Data::EResourceType BlackMarketShowcaseCurrency(int32_t sellType);

// The colour of an offer's tier bar: 0 the best tier, 1 the second, any other
// the ordinary one.
Engine::Color BlackMarketTierColor(int32_t discountRate);

class UiFrameDiscountItemInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.BlackMarket.UiFrameDiscountItemInformation";
  UiFrameDiscountItemInformation();
  UiFrameDiscountItemInformation(const UiFrameDiscountItemInformation& other);
  ~UiFrameDiscountItemInformation() override;

  Engine::Ref<Widgets::Sprite> spriteSellItemGrade, spriteSellItemIcon, spritePriceItemIcon;
  Engine::Ref<Widgets::Label> labelSellItemNameAndCount, labelPriceReal, labelPriceOriginal;
  Engine::Ref<Widgets::Grid> gridPrice;
  Engine::Ref<Widgets::Widget> widgetPriceView;

  void Set(const Zov::Table::store_blackmarketTableItem& row);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameScrollViewItemSellItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.BlackMarket.UiFrameScrollViewItemSellItem";
  static constexpr const char* kEffectFormat = "fx_ui_uiblackmarket_great_{0:00}";
  UiFrameScrollViewItemSellItem();
  UiFrameScrollViewItemSellItem(const UiFrameScrollViewItemSellItem& other);
  ~UiFrameScrollViewItemSellItem() override;

  Engine::Ref<Widgets::Sprite> spriteDiscountGrade, spriteSellItemGrade, spriteSellItemIcon, spritePriceItemIcon;
  Engine::Ref<Widgets::Label> labelSellItemNameAndCount, labelPriceOriginal, labelPriceReal;
  Engine::Ref<Widgets::Widget> widgetFxPivotGreat, widgetPriceView, widgetDiscountGreat, widgetSoldOut;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<Widgets::Grid> gridPrice;

  void Set(const SellItem& item);
  const std::shared_ptr<SellItem>& Item() const { return _item; }
  // Plays the effect of tier `t` (0 or 1) and stops the other; 2 and above
  // play none.
  void PlayTierEffect(int32_t t);
  bool IsTierEffectPlaying(int32_t slot) const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::shared_ptr<SellItem> _item;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _effects[2];
};

class UiFrameScrollViewSellItems : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.BlackMarket.UiFrameScrollViewSellItems";
  UiFrameScrollViewSellItems();
  UiFrameScrollViewSellItems(const UiFrameScrollViewSellItems& other);
  ~UiFrameScrollViewSellItems() override;

  Engine::Ref<UiFrameScrollViewItemSellItem> uiframeSellItem;
  Engine::Ref<Widgets::Grid> gridSellItems;

  void Set(const std::vector<SellItem>& items);
  void ResetScroll();
  // The shown offers in layout order (ascending slot).
  const std::vector<Engine::Ref<UiFrameScrollViewItemSellItem>>& Items() const { return _visible; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Ref<Widgets::ScrollView> ScrollView();
  std::vector<Engine::Ref<UiFrameScrollViewItemSellItem>> _visible;
  std::vector<Engine::Ref<UiFrameScrollViewItemSellItem>> _hidden;
  Engine::Ref<Widgets::ScrollView> _scrollView;
};

class UiBlackMarket : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.BlackMarket.UiBlackMarket";
  static constexpr int32_t kKindShowcase = 5;
  UiBlackMarket();
  UiBlackMarket(const UiBlackMarket& other);
  ~UiBlackMarket() override;

  Engine::Ref<Widgets::Sprite> spriteDiscountGradeTitleBar;
  Engine::Ref<Widgets::Label> labelDiscountItemInformationTitle, labelRefreshLeftTimeTitle, labelRefreshLeftTimeValue,
      labelFreeButton, labelRefreshPrice, labelPayedButton, labelGoToInventoryButton, labelSellItemsTitle;
  Engine::Ref<UiFrameDiscountItemInformation> uiframeDiscountItemInformation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRefresh, buttonInformation, buttonGoToInventory;
  Engine::Ref<Widgets::Widget> widgetFree, widgetPayed;
  Engine::Ref<UiFrameScrollViewSellItems> uiframeSellItems;

  const std::shared_ptr<Zov::Data::Target::blackmarketData>& Data() const { return _data; }
  // Draws the module's refresh counts, showcase and offers; the page's module
  // change callback while it is open.
  void Redraw(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void Refresh();
  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SendRenewal();
  void RestartShowcase();
  Engine::Routine Showcase(std::shared_ptr<Zov::Data::Target::blackmarketData> data);
  void Unsubscribe();

  struct Watch;
  std::shared_ptr<Watch> _watch;
  std::shared_ptr<Zov::Data::Target::blackmarketData> _data;
  Engine::RoutineHandle _showcase;
  Engine::Ref<UiTopResource> _topResource;
};

class UiPopupBuyItem : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.BlackMarket.UiPopupBuyItem";
  UiPopupBuyItem();
  UiPopupBuyItem(const UiPopupBuyItem& other);
  ~UiPopupBuyItem() override;

  Engine::Ref<Widgets::Label> labelTitle, labelPurchaseAgreement, labelItemNameAndCount, labelItemDescription,
      labelCancleButton, labelBuyButton, labelPriceValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancle, buttonBuy;
  Engine::Ref<Widgets::Sprite> spriteSellItemGrade, spriteSellItemIcon, spritePriceItemIcon;

  void Set(const SellItem& item);
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Buy();
  std::shared_ptr<SellItem> _item;
};

}  // namespace Zov::Scene::Ui::Content::Module::BlackMarket
