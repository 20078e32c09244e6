// The VIP product list, its folds of goods for higher grades and one product row.
#include "screens/store/vip/ui_vip_product_list.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/vip.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/extensions_ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using VipData = Zov::Data::Manager::VIP;
using ProductRow = UiFrameScrollViewItemProduct;
using ProductFold = UiFrameScrollViewItemProductFold;
using ProductList = UiFrameVIPProductList;
using CountPopup = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using CountSetUp = Zov::Scene::Ui::Content::Commander::ExtensionsUiPopupItemSliderCount;

// Builds the list of VIP goods for one product type and handles buying or using each of them.
// Rebuild filters the goods with IsView and groups them by the grade they need: groups within the
// player's grade become plain rows, higher ones become folds that hold rows of their own. Rows and
// folds are drawn from pools, so their state has to be set again each time through SetItem or
// UpdateByVIPProductsData. A tap on a row checks credits, grade and VIP status, then opens a count
// popup. When a fold opens or closes it lays itself out first and then tells the list to do the
// same.
constexpr int32_t kVplTextChooseCount = 100798;
constexpr int32_t kVplTextCannotUse = 100928;
constexpr int32_t kVplTextNoCredits = 101493;
constexpr int32_t kVplTextCancel = 101654;
constexpr int32_t kVplTextOk = 101656;
constexpr int32_t kVplTextUse = 101668;
constexpr int32_t kVplTextNotice = 101671;
constexpr int32_t kVplTextHeld = 101754;
constexpr int32_t kVplTextBuy = 101813;
constexpr int32_t kVplTextGo = 101854;
constexpr int32_t kVplTextBuyAndUse = 101898;
constexpr int32_t kVplTextLeft = 102352;
constexpr int32_t kVplTextActivateFirst = 102365;
constexpr int32_t kVplTextGradeTooLow = 102366;
constexpr int32_t kVplTextFoldTitle = 102367;
constexpr int32_t kVplTextBuyQuestion = 103016;

const bool kVipProductListTypes = [] {
  Engine::TemplateTypes::Register<ProductRow>(ProductRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonItem", &ProductRow::buttonItem)
      .Field("iconitem", &ProductRow::iconitem)
      .Field("widgetDiscountRate", &ProductRow::widgetDiscountRate)
      .Field("labelDiscountRate", &ProductRow::labelDiscountRate)
      .Field("labelName", &ProductRow::labelName)
      .Field("buttonGetAndUse", &ProductRow::buttonGetAndUse)
      .Field("widgetGetAndUseEnableButton", &ProductRow::widgetGetAndUseEnableButton)
      .Field("widgetGetAndUseDisableButton", &ProductRow::widgetGetAndUseDisableButton)
      .Field("labelGetAndUseButton", &ProductRow::labelGetAndUseButton)
      .Field("spritePriceItemIcon", &ProductRow::spritePriceItemIcon)
      .Field("labelPrice", &ProductRow::labelPrice)
      .Field("labelDescription", &ProductRow::labelDescription)
      .Field("buttonUse", &ProductRow::buttonUse)
      .Field("labelUseButton", &ProductRow::labelUseButton)
      .Field("widgetSoldOut", &ProductRow::widgetSoldOut);
  // Enters the row among the classes that can be searched for a scene object by id;
  // ProductRow::FindSceneObject answers for it.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<ProductRow>();
  Engine::TemplateTypes::Register<ProductFold>(ProductFold::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeProduct", &ProductFold::uiframeProduct)
      .Field("toggleFold", &ProductFold::toggleFold)
      .Field("labelTitleFold", &ProductFold::labelTitleFold)
      .Field("table", &ProductFold::table)
      .Field("widgetBottom", &ProductFold::widgetBottom);
  Engine::TemplateTypes::Register<ProductList>(ProductList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeProduct", &ProductList::uiframeProduct)
      .Field("uiframeProductFold", &ProductList::uiframeProductFold)
      .Field("uiscrollview", &ProductList::uiscrollview)
      .Field("table", &ProductList::table);
  return true;
}();

template <class C>
void VplShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

int64_t VplCredits() {
  auto cash = Zov::Data::Manager::Common::Cash();
  // Missing cash data counts as 0 credits, so any good with a price is treated as unaffordable.
  return cash ? cash->gold : 0;
}

int64_t VplOwned(int32_t itemId) {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  return inventory ? inventory->GetItemCount(itemId) : 0;
}

bool VplClosedBeta() { return Zov::Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1; }

// No more experience can be gained with this point item.
bool VplExperienceIsFull(int32_t itemId) {
  return VipData::GetCountByMaxGrade(VipData::GetGainVIPExperienceByPointItem(itemId)) < 1;
}

Engine::Ref<CountPopup> VplOpenCountPopup() { return Zov::UI_::OpenPopUp<CountPopup>(false, true); }

// A pooled row or fold back under its list, as the list lays it out.
template <class TFrame>
Engine::Ref<TFrame> VplTake(std::vector<Engine::Ref<TFrame>>& pool, const Engine::Ref<TFrame>& prototype,
                            const Engine::Ref<Widgets::Table>& table) {
  // Takes the last usable frame from the pool, or clones the prototype when none is left. `table`
  // is used without a check, so callers test it and the prototype first.
  Engine::Ref<TFrame> frame;
  // Entries whose object is gone are thrown away on the way, so the pool may shrink by more than
  // one.
  while (!pool.empty() && !frame) {
    frame = pool.back();
    pool.pop_back();
  }
  if (!frame) frame = Engine::Instantiate(prototype, table->transform());
  if (!frame) return {};
  // Done for pooled and new frames alike, as a pooled one may come back with another parent,
  // offset or scale.
  frame->transform()->SetParent(table->transform(), false);
  frame->transform()->localPosition(Engine::Vector3(0, 0, 0));
  frame->transform()->localScale(Engine::Vector3(1, 1, 1));
  // The counterpart of ParkOwnClone in VplPushAll: a frame handed out here is to be parked there
  // before it is reused.
  DevKit_::UI_::HandOutOwnClone(frame);
  return frame;
}

template <class TFrame>
void VplPushAll(std::vector<Engine::Ref<TFrame>>& visible, std::vector<Engine::Ref<TFrame>>& pool) {
  for (auto& frame : visible) {
    // Empty references are dropped rather than pooled.
    if (!frame) continue;
    DevKit_::UI_::ParkOwnClone(frame);
    pool.push_back(frame);
  }
  // Cleared so that no frame is in both lists; otherwise the next VplTake could hand out one still
  // counted as visible.
  visible.clear();
}

}  // namespace

// Decides whether a good is listed. Owned items come first and skip the other tests, so they can
// still be used after their sale has ended or the player's grade has moved on.
bool IsView(const T::VIPProduct& product) {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  if (inventory && inventory->HasItem(product.itemId)) return true;
  if (!product.isSell) return false;
  switch (product.viewType) {
    case T::EnumVIPProductView::None: return true;
    // Grade 10 is the last that sees the VIP goods; from 11 on the SVIP goods take their place.
    case T::EnumVIPProductView::VIP: return VipData::Grade() <= 10;
    case T::EnumVIPProductView::SVIP: return VipData::Grade() > 10;
  }
  // Reached when the view type is none of the cases above; such a good stays hidden.
  return false;
}

// The most that can be bought now, limited by stock and by credits. With a limit of 5, 3 sold,
// 1000 credits and a price of 300, 2 are left and 3 are affordable, giving 2. A sold-out good
// gives 0.
int64_t VipStoreMaxCount(int32_t limitCount, int32_t saleCount, int64_t credits, int32_t price) {
  const int64_t left = int64_t{limitCount} - saleCount;
  // A price of 0 is divided as 1 to avoid a division by zero; the result is then the number of
  // credits, and usually the stock sets the limit.
  const int64_t affordable = credits / (price == 0 ? 1 : int64_t{price});
  return std::min(left, affordable);
}

// ---- one product ----

ProductRow::UiFrameScrollViewItemProduct() { (void)kVipProductListTypes; }
// The product, the created flag and the pooled icon are left out, so a clone sets itself up in its
// own Awake.
ProductRow::UiFrameScrollViewItemProduct(const UiFrameScrollViewItemProduct& other)
    : UiFrame(other), buttonItem(other.buttonItem), buttonGetAndUse(other.buttonGetAndUse), buttonUse(other.buttonUse),
      iconitem(other.iconitem), widgetDiscountRate(other.widgetDiscountRate), widgetSoldOut(other.widgetSoldOut),
      widgetGetAndUseEnableButton(other.widgetGetAndUseEnableButton),
      widgetGetAndUseDisableButton(other.widgetGetAndUseDisableButton), spritePriceItemIcon(other.spritePriceItemIcon),
      labelDiscountRate(other.labelDiscountRate), labelName(other.labelName),
      labelGetAndUseButton(other.labelGetAndUseButton), labelPrice(other.labelPrice),
      labelDescription(other.labelDescription), labelUseButton(other.labelUseButton) {}
ProductRow::~UiFrameScrollViewItemProduct() = default;

// A row without a product sorts as 0.
int32_t ProductRow::SortIndex() const { return _product ? _product->sortIndex : 0; }

void ProductRow::Awake() {
  UiFrame::Awake();
  // SetItem may call Awake before the engine does. The flag keeps the second run from taking
  // another icon.
  if (_created) return;
  _created = true;
  // An icon assigned in the template is used as it is; otherwise one is borrowed and kept in
  // _pooledIcon, while iconitem refers to its target.
  if (!iconitem) {
    _pooledIcon = Zov::Scene::Ui::UiIconItem::Get();
    if (_pooledIcon && buttonItem) {
      iconitem = _pooledIcon->Target();
      Zov::Scene::Ui::Utility::Extensions::SetParentFit(iconitem, buttonItem->transform());
      // The button under the icon takes the taps: the icon's own collider would hide it.
      for (auto& collider : iconitem->sceneObject()->GetComponentsInChildren<Widgets::BoxCollider>(true)) {
        if (collider) collider->enabled(false);
      }
    }
  }
  X::SetLocalized(labelUseButton, kVplTextUse);
  if (spritePriceItemIcon) spritePriceItemIcon->spriteName = "icon_resource_gold";
  Engine::Ref<ProductRow> self(this);
  // The handlers are set once and read _product at the moment of the tap, so a reused row acts on
  // the good it shows now.
  X::SetClickEvent(buttonItem, [self] {
    if (!self || !self->_product) return;
    using ItemInfo = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo;
    if (auto popup = Zov::UI_::OpenPopUp<ItemInfo>(false, true)) {
      popup->SetContents(self->_product->itemId, self->_product->bundleCount);
    }
  });
  X::SetClickEvent(buttonGetAndUse, [self] {
    if (self) self->OnClickGetAndUse();
  });
  X::SetClickEvent(buttonUse, [self] {
    if (self) self->OnClickUse();
  });
}

// Fills the row for one good, replacing all that an earlier good left in it: every widget below is
// set both ways, not just switched on.
Engine::Ref<ProductRow> ProductRow::SetItem(const T::VIPProduct& product) {
  // A row cloned from the hidden prototype may not have been woken yet, and the texts and icon
  // below need its setup.
  if (!_created) Awake();
  // The row keeps a copy of its own, so the caller's list may be changed or freed afterwards.
  _product = std::make_shared<const T::VIPProduct>(product);
  const T::VIPProduct& p = *_product;
  const bool store = p.type == T::EnumVIPProductType::VIPStore;
  X::SetLocalized(labelName, p.name);
  if (iconitem) {
    const auto* item = Zov::Table::Manager::item_base.GetItem(p.itemId);
    // An item without a table row is shown with grade 0.
    iconitem->SetHideDetail(p.icon, item ? item->GRADE : 0);
  }
  VplShow(widgetDiscountRate, p.discountRate > 0);
  X::SetText(labelDiscountRate, Zov::Text::Format("{0}%", p.discountRate));
  std::string description;
  if (store) {
    // Goods left to buy: a limit of 5 with 2 sold shows 3. The subtraction is done in 64 bits so
    // that extreme values cannot overflow.
    description = Zov::Text::Format("{0}{1}", ToLocalize(kVplTextLeft), int64_t{p.limitCount} - p.saleCount);
  } else if (p.isOwned) {
    description = Zov::Text::Format("{0} : {1}", ToLocalize(kVplTextHeld), p.owndedCount);
  } else {
    description = ToLocalize(p.description);
  }
  X::SetText(labelDescription, description + " ");
  X::SetText(labelPrice, X::ToNumberWithComma(int64_t{p.price}));
  // Red when a single unit is out of reach. White is set explicitly, since a reused row may still
  // be red from its last good.
  if (labelPrice) labelPrice->color = VplCredits() < p.price ? Engine::Color(1, 0, 0, 1) : Engine::Color::white();
  X::SetLocalized(labelGetAndUseButton, store ? kVplTextBuy : kVplTextBuyAndUse);
  // One of the two buttons is shown: an owned good is used from the inventory, the others are
  // bought.
  VplShow(buttonGetAndUse, !p.isOwned);
  VplShow(buttonUse, p.isOwned);
  // Only store goods have a stock that can run out; for the other types the mark is hidden.
  VplShow(widgetSoldOut, store && p.saleCount >= p.limitCount);
  bool enabled = true;
  // Store goods need both the grade and an active VIP. This changes the look alone: the button
  // still takes taps, and OnClickGetAndUse then tells the player what is missing.
  if (store) enabled = VipData::Grade() >= p.restrictiveVIPGrade && VipData::IsActive();
  VplShow(widgetGetAndUseEnableButton, enabled);
  VplShow(widgetGetAndUseDisableButton, !enabled);
  return Engine::Ref<ProductRow>(this);
}

// Handles a tap on the buy button. The checks run from general to specific, and the first that
// fails gives its message and ends the tap; the popup opens only when all have passed.
void ProductRow::OnClickGetAndUse() {
  if (!_product) return;
  // A copy, because opening a popup could lead to this row being filled with another good while
  // the switch still needs the old one.
  const T::VIPProduct p = *_product;
  // Compares with the price of one unit; a larger count is limited later, in the popup.
  if (VplCredits() < p.price) {
    // In this mode the player gets a plain message, without the offer to go to the credit store.
    if (VplClosedBeta()) {
      Zov::UI::OpenMessageBoxOk(ToLocalize(kVplTextNoCredits));
      return;
    }
    Zov::UI::OpenMessageBoxYesNo(
        ToLocalize(kVplTextNotice), ToLocalize(kVplTextNoCredits),
        [](Zov::Scene::Ui::Result result) {
          if (result == Zov::Scene::Ui::Result::Yes) StoreBM::OpenUiCreditStore();
        },
        ToLocalize(kVplTextGo), ToLocalize(kVplTextCancel), false, true);
    return;
  }
  switch (p.type) {
    case T::EnumVIPProductType::Point:
      // Checked before the popup opens, so the player does not pay for points that can no longer
      // count.
      if (VplExperienceIsFull(p.itemId)) {
        Zov::UI::ShowToastMessage(ToLocalize(kVplTextCannotUse));
        return;
      }
      // The `false` marks buying, where OnClickUse passes true for items already held. The count
      // starts at 1.
      CountSetUp::SetVIPExperienceItem(VplOpenCountPopup(), false, p.itemId, 1);
      return;
    case T::EnumVIPProductType::Active:
      CountSetUp::SetVIPActiveItem(VplOpenCountPopup(), false, p.itemId, 1);
      return;
    case T::EnumVIPProductType::VIPStore:
      // The grade comes before the active state: activating VIP would not help a player whose
      // grade is too low.
      if (VipData::Grade() < p.restrictiveVIPGrade) {
        Zov::UI::ShowToastMessage(ToLocalize(kVplTextGradeTooLow));
        return;
      }
      if (!VipData::IsActive()) {
        Zov::UI::OpenMessageBoxYesNo(
            ToLocalize(kVplTextNotice), ToLocalize(kVplTextActivateFirst),
            [](Zov::Scene::Ui::Result result) {
              // Yes leads to the page of active-time items. The purchase is not resumed
              // afterwards; the player has to tap the good again.
              if (result == Zov::Scene::Ui::Result::Yes) OpenVipItemPage(T::EnumVIPProductType::Active);
            },
            ToLocalize(kVplTextOk), ToLocalize(kVplTextCancel));
        return;
      }
      OpenVipStorePurchase();
      return;
  }
}

// Sets up the count popup for a store good through an entity of small functions that the popup
// asks for its texts, range and price. They capture copies of single values, not the row, which
// may show another good by the time they run.
void ProductRow::OpenVipStorePurchase() {
  auto popup = VplOpenCountPopup();
  if (!popup || !_product) return;
  const T::VIPProduct p = *_product;
  // Read once, as the popup opens.
  const int64_t max = VipStoreMaxCount(p.limitCount, p.saleCount, VplCredits(), p.price);
  const int64_t unitPrice = p.price;
  using Packet = CountPopup::Packet;
  auto e = std::make_shared<CountPopup::Entity>();
  e->_onTitle = [](const Packet&) { return ToLocalize(kVplTextBuy); };
  const int32_t name = p.name;
  e->_onName = [name](const Packet&) { return ToLocalize(name); };
  // The owned count is left off the icon, as this popup is about buying.
  e->_onShowIconItemCount = [](const Packet&) { return false; };
  e->_onDescriptionFirst = [](const Packet&) { return std::string(); };
  e->_onDescriptionSecond = [](const Packet&) { return ToLocalize(kVplTextChooseCount); };
  // The slider may go down to 0, which is why the buy handler below refuses a count of 0.
  e->_onMin = [](const Packet&) { return int64_t{0}; };
  e->_onMax = [max](const Packet&) { return max; };
  e->_onVlaue = [](const Packet&) { return int64_t{1}; };
  e->_onPriceViewPosition = [](const Packet&) { return CountPopup::PriceViewPosition::Right; };
  e->_onPaymentItem = [](const Packet&) {
    return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold));
  };
  // 64 bits: a count of goods at their price passes 2^31.
  e->_onPrice = [unitPrice](const Packet& packet) { return packet._itemCount * unitPrice; };
  e->_onPriceUnit = [](const Packet&) { return std::string(); };
  // Left and Right are flags joined with a bitwise or, so both buttons appear.
  e->_onViewButton = [](const Packet&) { return static_cast<int32_t>(CountPopup::Left | CountPopup::Right); };
  e->_onLeftButtonText = [](const Packet&) { return ToLocalize(kVplTextCancel); };
  e->_onRightButtonText = [](const Packet&) { return ToLocalize(kVplTextBuy); };
  const std::string metaKey = p.tableKey;
  const int32_t itemId = p.itemId;
  const int32_t price = p.price;
  e->_onRightButtonClick = [metaKey, itemId, price, max](const Packet& packet) {
    // A count the slider could not offer (a sold-out good still starts at
    // one) is never sent.
    if (packet._itemCount <= 0 || packet._itemCount > max) return;
    // The cast loses nothing: `max` is at most the limit less the sold count, which fits in 32
    // bits as long as the sold count is not negative.
    const int32_t count = static_cast<int32_t>(packet._itemCount);
    Zov::UI::OpenMessageBoxYesNo(
        ToLocalize(kVplTextNotice), ToLocalize(kVplTextBuyQuestion),
        [metaKey, itemId, count, price](Zov::Scene::Ui::Result result) {
          if (result != Zov::Scene::Ui::Result::Yes) return;
          // Sends the price of one unit next to the count, not the total. For 3 goods at 200 the
          // request carries 3 and 200.
          Zov::Net::Web::Manager::Send(
              std::make_shared<Zov::Net::Web::Protocol::StoreVIPProductBuy>(metaKey, itemId, count, price),
              LockType::Delayed);
        },
        ToLocalize(kVplTextBuy), ToLocalize(kVplTextCancel));
  };
  popup->SetEntity(Packet(itemId, 1), e).Refresh();
  Engine::Ref<CountPopup> target = popup;
  e->_onSliderChange = [target](const Packet&) {
    // Redraws just the price, so the total follows the slider: at 200 each, moving from 1 to 3
    // changes it from 200 to 600.
    if (target) target->RefreshPrice();
  };
}

// Handles a tap on the use button, for items already held. No credits are needed, so the price is
// not checked.
void ProductRow::OnClickUse() {
  if (!_product) return;
  const T::VIPProduct p = *_product;
  int32_t start = 1;
  const auto* item = Zov::Table::Manager::item_base.GetItem(p.itemId);
  // Items flagged this way in the table start with the whole held amount chosen; the others start
  // at 1.
  if (item && item->UseInInventoryType() == Zov::Table::item_baseTableItem::InventoryUseType::UseDefaultMax) {
    // 37 held items start at 37. The clamp keeps a count above the 32-bit range from wrapping in
    // the cast.
    start = static_cast<int32_t>(std::clamp<int64_t>(VplOwned(p.itemId), 0, INT32_MAX));
  }
  switch (p.type) {
    case T::EnumVIPProductType::Point:
      if (VplExperienceIsFull(p.itemId)) {
        Zov::UI::ShowToastMessage(ToLocalize(kVplTextCannotUse));
        return;
      }
      CountSetUp::SetVIPExperienceItem(VplOpenCountPopup(), true, p.itemId, start);
      return;
    case T::EnumVIPProductType::Active:
      CountSetUp::SetVIPActiveItem(VplOpenCountPopup(), true, p.itemId, start);
      return;
    // Store goods have no use step here, so the tap does nothing.
    case T::EnumVIPProductType::VIPStore:
      return;
  }
}

// Finds the button a guide should point at for an item id, or nothing if this row shows a
// different item.
Engine::Ref<Engine::SceneObject> ProductRow::FindSceneObject(const std::string&, const std::string& id) {
  // The id is a number as a guide writes it ("07001" and " 7001" are item 7001).
  const auto itemId = XUtil::TryParseInvariantInt(id);
  // Text that is not a number yields no value, and testing for that first keeps `*itemId` from
  // reading an empty optional.
  if (!_product || !itemId || *itemId != _product->itemId) return {};
  // Picks by the same rule as SetItem, so the result is the button that is visible.
  const auto& button = _product->isOwned ? buttonUse : buttonGetAndUse;
  return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

void ProductRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* ref : {&buttonItem, &buttonGetAndUse, &buttonUse}) v(*ref);
  v(iconitem);
  v(widgetDiscountRate);
  v(widgetSoldOut);
  for (auto* ref : {&widgetGetAndUseEnableButton, &widgetGetAndUseDisableButton, &spritePriceItemIcon}) v(*ref);
  for (auto* ref : {&labelDiscountRate, &labelName, &labelGetAndUseButton, &labelPrice, &labelDescription,
                    &labelUseButton}) {
    v(*ref);
  }
}

// ---- a fold of goods for a higher grade ----

ProductFold::UiFrameScrollViewItemProductFold() { (void)kVipProductListTypes; }
// The listener ids are not copied: they belong to the other fold, and removing them in this
// destructor could hit the wrong listener.
ProductFold::UiFrameScrollViewItemProductFold(const UiFrameScrollViewItemProductFold& other)
    : UiFrame(other), uiframeProduct(other.uiframeProduct), toggleFold(other.toggleFold),
      labelTitleFold(other.labelTitleFold), table(other.table), widgetBottom(other.widgetBottom) {}
ProductFold::~UiFrameScrollViewItemProductFold() {
  // An id of 0 means the listener was never added. Both widgets are tested as well, since they may
  // be gone before the fold.
  if (toggleFold && _toggleListener != 0) toggleFold->OnToggleChange.RemoveListener(_toggleListener);
  if (table && _repositionListener != 0) table->onReposition.RemoveListener(_repositionListener);
}

void ProductFold::Awake() {
  UiFrame::Awake();
  if (_created) return;
  _created = true;
  _widget = GetComponent<Widgets::Widget>();
  // The prototype is only cloned from, so it is hidden to keep it from showing as an extra row.
  VplShow(uiframeProduct, false);
  Engine::Ref<ProductFold> self(this);
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    // Rows by their order, anything else (the bottom edge) after them.
    table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ra = a ? a->sceneObject()->GetComponent<ProductRow>() : Engine::Ref<ProductRow>();
      auto rb = b ? b->sceneObject()->GetComponent<ProductRow>() : Engine::Ref<ProductRow>();
      // True just when the first is a row and the second is not. Two non-rows count as equal,
      // which a sort comparison must allow to stay consistent.
      if (!ra || !rb) return static_cast<bool>(ra) && !rb;
      return ra->SortIndex() < rb->SortIndex();
    };
    // The height depends on where the bottom edge ends up, so it is measured after each layout
    // rather than when rows are added.
    _repositionListener = table->onReposition.AddListener([self] {
      if (self) self->FitHeight();
    });
  }
  if (toggleFold) {
    // A clone of the fold template copies the template's listeners: start clean.
    toggleFold->OnToggleChange.RemoveAllListeners();
    _toggleListener = toggleFold->OnToggleChange.AddListener([self](bool isOn) {
      if (self) self->OnFoldChange(isOn);
    });
  }
}

void ProductFold::OnDestroy() {
  // Rows are parked before the base class tears the fold down.
  VplPushAll(visibleItem, pool);
  UiFrame::OnDestroy();
}

// Makes the fold's widget as tall as its content, so the outer list can leave enough room for it.
void ProductFold::FitHeight() {
  if (!_widget || !table || !widgetBottom) return;
  // Positions run downwards as negative numbers: a table at -60 with its bottom edge at -240.5
  // gives -300.5, and the height becomes 300.
  const float bottom = table->transform()->localPosition().y + widgetBottom->transform()->localPosition().y;
  _widget->height(Zov::Number::FloorToInt32(-bottom));
}

Engine::Ref<ProductFold> ProductFold::SetGrade(int32_t grade) {
  // A fold just cloned from the hidden prototype may not be awake yet; the same check opens
  // UpdateByVIPProductsData.
  if (!_created) Awake();
  _grade = grade;
  X::SetText(labelTitleFold, Zov::Text::Format(ToLocalize(kVplTextFoldTitle), VipData::GetName(grade)));
  return Engine::Ref<ProductFold>(this);
}

// Gives the fold its goods and the function to call when it is opened or closed. That function is
// not called here; Rebuild lays out the list itself after the last fold.
Engine::Ref<ProductFold> ProductFold::UpdateByVIPProductsData(const std::vector<T::VIPProduct>& products,
                                                              std::function<void()> action) {
  if (!_created) Awake();
  _products = products;
  _onFoldChange = std::move(action);
  // A reused fold may have been left closed, so it is opened again. AllPop below fills the rows
  // directly instead of leaving that to the toggle's listener.
  if (toggleFold) toggleFold->SetToggle(true, false);
  AllPop();
  return Engine::Ref<ProductFold>(this);
}

void ProductFold::AllPop() {
  // Returning the rows first makes a repeated call harmless: the same frames are taken again and
  // nothing appears twice.
  VplPushAll(visibleItem, pool);
  if (uiframeProduct && table) {
    for (const auto& product : _products) {
      auto row = VplTake(pool, uiframeProduct, table);
      if (!row) continue;
      row->SetItem(product);
      visibleItem.push_back(row);
    }
  }
  // Also runs without any goods, because the layout is what triggers FitHeight.
  if (table) table->Reposition();
}

// Closes the fold. The goods stay in _products, so AllPop can show them again without asking the
// list.
void ProductFold::AllPush() {
  VplPushAll(visibleItem, pool);
  if (table) table->Reposition();
}

void ProductFold::OnFoldChange(bool isOn) {
  if (isOn) {
    AllPop();
  } else {
    AllPush();
  }
  // Called last, when the fold already has its new height; earlier, the list would be laid out
  // around the old one.
  if (_onFoldChange) _onFoldChange();
}

void ProductFold::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeProduct);
  v(toggleFold);
  v(labelTitleFold);
  v(table);
  v(widgetBottom);
  v(_widget);
  // Parked rows are visited too, as the pool still owns them and will hand them out again.
  for (auto& row : visibleItem) v(row);
  for (auto& row : pool) v(row);
}

// ---- the list ----

ProductList::UiFrameVIPProductList() { (void)kVipProductListTypes; }
// The rows, folds and pools are not copied: they are clones that belong to the other list.
ProductList::UiFrameVIPProductList(const UiFrameVIPProductList& other)
    : UiFrame(other), uiframeProduct(other.uiframeProduct), uiframeProductFold(other.uiframeProductFold),
      uiscrollview(other.uiscrollview), table(other.table) {}
ProductList::~UiFrameVIPProductList() = default;

void ProductList::Awake() {
  UiFrame::Awake();
  if (_created) return;
  _created = true;
  // Both prototypes are hidden for the same reason as in the fold; VplTake clones them when
  // needed.
  VplShow(uiframeProduct, false);
  VplShow(uiframeProductFold, false);
  Engine::Ref<ProductList> self(this);
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    // Rows by their order, then the folds by grade after every row.
    table->onCustomSort = [self](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      const auto key = [&self](const Engine::Ref<Engine::Transform>& t) -> int64_t {
        if (!t) return 0;
        if (auto row = t->sceneObject()->GetComponent<ProductRow>()) return row->SortIndex();
        if (auto fold = t->sceneObject()->GetComponent<ProductFold>()) {
          // Shifts the folds past the rows. With a largest row index of 7, _productLastIndex is 8,
          // so a fold whose own index is 4 gets the key 12.
          return int64_t{fold->SortIndex()} + (self ? self->_productLastIndex : 0);
        }
        return 0;
      };
      // Equal keys give false both ways, so the comparison sets no order between such entries.
      return key(a) < key(b);
    };
  }
  EventHandlerExtensions::BindEvent<T::VIPProducts>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->Rebuild();
      },
      EventBind::WakeUpAndSleep);
  // Without a type this only empties the list; if SetVIPProductType was called before Awake, its
  // goods appear now.
  Rebuild();
}

void ProductList::OnOpen() {
  UiFrame::OnOpen();
  // A list taken again from the pool shows nothing of its last page until
  // its new page names the type.
  _vipItemType.reset();
  // Clears the rows at once, so the goods of the previous page do not flash up before the type is
  // known.
  ResetProductList();
}

void ProductList::OnDestroy() {
  PushAll();
  UiFrame::OnDestroy();
}

Engine::Ref<ProductList> ProductList::SetParent(const Engine::Ref<Engine::Component>& component) {
  if (component) Zov::Scene::Ui::Utility::Extensions::SetParentFit(Engine::Ref<Engine::Component>(this), component->transform());
  return Engine::Ref<ProductList>(this);
}

void ProductList::PushAll() {
  VplPushAll(visibleProduct, poolProduct);
  VplPushAll(visibleProductFold, poolProductFold);
}

// Empties the list and returns the scroll position to the start, now and once more when the next
// goods arrive.
Engine::Ref<ProductList> ProductList::ResetProductList() {
  PushAll();
  if (uiscrollview) uiscrollview->ResetPosition();
  // Resetting an empty view is not enough, since the content has no size yet; UpdateTable repeats
  // it once something is visible.
  _resetPending = true;
  return Engine::Ref<ProductList>(this);
}

Engine::Ref<ProductList> ProductList::SetVIPProductType(T::EnumVIPProductType type) {
  // Stored before Rebuild, which returns early on a list that is not awake; Awake then rebuilds
  // with this type.
  _vipItemType = type;
  Rebuild();
  return Engine::Ref<ProductList>(this);
}

// Rebuilds the whole list from the current VIP data. At grade 5, goods needing 0, 7, 3 and 7 form
// the groups 0, 7 and 3: the first and last become plain rows, and the two goods for 7 share one
// fold.
void ProductList::Rebuild() {
  if (!_created) return;
  // No type yet means nothing to show, but the table is still laid out so that it closes up.
  if (!_vipItemType) {
    PushAll();
    UpdateTable();
    return;
  }
  std::vector<T::VIPProduct> shown;
  for (auto& product : VipData::GetVipItemsByType(*_vipItemType)) {
    if (IsView(product)) shown.push_back(std::move(product));
  }
  PushAll();
  // Groups by the grade each product needs, in order of first appearance.
  std::vector<std::pair<int32_t, std::vector<T::VIPProduct>>> groups;
  for (auto& product : shown) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&product](const auto& g) { return g.first == product.restrictiveVIPGrade; });
    // First good for this grade: a new group is added at the end and becomes the target for the
    // push below.
    if (group == groups.end()) {
      groups.emplace_back(product.restrictiveVIPGrade, std::vector<T::VIPProduct>{});
      group = std::prev(groups.end());
    }
    group->second.push_back(std::move(product));
  }
  const int32_t grade = VipData::Grade();
  // Holds pointers into `groups`, which is complete by now; adding a group after this point could
  // move its storage and leave them dangling.
  std::vector<const std::pair<int32_t, std::vector<T::VIPProduct>>*> open;
  for (const auto& group : groups) {
    if (group.first <= grade) open.push_back(&group);
  }
  // Orders the open groups by grade; the goods inside each keep their order. The table's own
  // sorting then decides the final place by sort index.
  std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  if (uiframeProduct && table) {
    for (const auto* group : open) {
      for (const auto& product : group->second) {
        auto row = VplTake(poolProduct, uiframeProduct, table);
        // A failed clone leaves out one good and the rest still appear.
        if (!row) continue;
        row->SetItem(product);
        visibleProduct.push_back(row);
      }
    }
  }
  if (uiframeProductFold && table) {
    Engine::Ref<ProductList> self(this);
    for (const auto& group : groups) {
      // The exact opposite of the test for open groups, so no good is shown twice or lost between
      // rows and folds.
      if (group.first <= grade) continue;
      auto fold = VplTake(poolProductFold, uiframeProductFold, table);
      if (!fold) continue;
      fold->SetGrade(group.first);
      fold->UpdateByVIPProductsData(group.second, [self] {
        // When a fold opens or closes, only the layout is redone. A rebuild here would open the
        // fold again straight away, since UpdateByVIPProductsData sets its toggle on.
        if (self) self->UpdateTable();
      });
      visibleProductFold.push_back(fold);
    }
  }
  UpdateTable();
}

// Works out where the folds begin, then lays out the table. It has to run after any change of
// rows, folds or a fold's height.
void ProductList::UpdateTable() {
  if (!table) return;
  if (!table->GetChildList().empty()) {
    _productLastIndex = 0;
    bool anyRow = false;
    int32_t largest = 0;
    // Looks at the table's direct children. Rows inside a fold hang under that fold's own table
    // and so do not raise the index.
    for (const auto& child : table->GetChildList()) {
      auto row = child ? child->sceneObject()->GetComponent<ProductRow>() : Engine::Ref<ProductRow>();
      if (!row) continue;
      // The first row sets the value and the later ones only raise it, so negative indices work
      // too: -5 and -2 give -2, not 0.
      largest = anyRow ? std::max(largest, row->SortIndex()) : row->SortIndex();
      anyRow = true;
    }
    // One past the largest row: indices 3, 7 and 5 give 8. Without rows it stays 0 and the folds
    // sort by their own index alone.
    if (anyRow) _productLastIndex = largest + 1;
  }
  // Comes after the index is set, because the sort function reads _productLastIndex while the
  // table is laid out.
  table->Reposition();
  // Waits until goods are visible and then runs once, so later rebuilds and folding do not throw
  // the player back to the top.
  if (_resetPending && uiscrollview && (!visibleProduct.empty() || !visibleProductFold.empty())) {
    _resetPending = false;
    uiscrollview->ResetPosition();
  }
}

void ProductList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeProduct);
  v(uiframeProductFold);
  v(uiscrollview);
  v(table);
  // Visible and parked frames are both held by the list, so both sets are visited.
  for (auto& row : visibleProduct) v(row);
  for (auto& row : poolProduct) v(row);
  for (auto& fold : visibleProductFold) v(fold);
  for (auto& fold : poolProductFold) v(fold);
}

}  // namespace Zov::Scene::Ui::Content::VIP
