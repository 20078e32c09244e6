// The store product list's rows and list view.
#include "screens/store/product/ui_store_product_list.h"

#include <memory>
#include <utility>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"

namespace Zov::Scene::Ui::Content::Store {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using ProductRow = UiStoreProductListItem;
using ProductList = UiStoreProductListScroller;
using ResourceProductList = Resource::UiResourceStoreProductListScroller;

// Shows store products as rows that offer either a use button or a buy-and-use button with a
// price. The scroller asks the list for sizes and views by index, and GetItem hands the matching
// entry of ItemDatas to the row's SetData. A row's Awake sets up what stays the same, namely the
// button texts, the icon and the icon's click, while SetData redraws what depends on the entry.
// The two share `_data`, which the icon's click reads when it happens.
const bool kStoreProductListTypes = [] {
  Engine::TemplateTypes::Register<ProductRow>(ProductRow::FullName)
      .Inherits<Vantel::Framework::BehaviourVantel>()
      .Field("IconRoot", &ProductRow::IconRoot)
      .Field("buttonItemIcon", &ProductRow::buttonItemIcon)
      .Field("LabelName", &ProductRow::LabelName)
      .Field("LabelDecription", &ProductRow::LabelDecription)
      .Field("ButtonUse", &ProductRow::ButtonUse)
      .Field("LabelUse", &ProductRow::LabelUse)
      .Field("ButtonBuyAndUse", &ProductRow::ButtonBuyAndUse)
      .Field("LabelBuy", &ProductRow::LabelBuy)
      .Field("LabelPrice", &ProductRow::LabelPrice);
  Engine::TemplateTypes::Register<ProductList>(ProductList::FullName)
      .Inherits<Vantel::Framework::UI::Widget::Scroller::UiScroller>()
      .Field("StoreListItemPrefab", &ProductList::StoreListItemPrefab);
  // Adds no fields of its own, but is registered under its own name with the product list as its
  // base.
  Engine::TemplateTypes::Register<ResourceProductList>(ResourceProductList::FullName).Inherits<ProductList>();
  return true;
}();

template <class W>
void ProductRowShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- row ----

ProductRow::UiStoreProductListItem(const UiStoreProductListItem& other)
    : BehaviourVantel(other), IconRoot(other.IconRoot), buttonItemIcon(other.buttonItemIcon),
      ButtonUse(other.ButtonUse), ButtonBuyAndUse(other.ButtonBuyAndUse), LabelName(other.LabelName),
      LabelDecription(other.LabelDecription), LabelUse(other.LabelUse), LabelBuy(other.LabelBuy),
      LabelPrice(other.LabelPrice) {}

// The row's icon goes back to the pool with the row.
ProductRow::~UiStoreProductListItem() = default;

void ProductRow::Awake() {
  BehaviourVantel::Awake();
  X::SetLocalized(LabelUse, kTextUse);
  X::SetLocalized(LabelBuy, kTextBuy);
  // `_pooledIcon` holds the pool's handle for as long as the row lives, and `_icon` is the
  // reference used for drawing. The pool may give nothing, so later uses check `_icon`.
  _pooledIcon = UiIconItem::Get();
  _icon = _pooledIcon ? _pooledIcon->Target() : Engine::Ref<UiIconItem>();
  if (_icon && IconRoot) Zov::Scene::Ui::Utility::Extensions::SetParentFit(_icon, IconRoot);
  Engine::Ref<ProductRow> self(this);
  // Bound once and reads `_data` at the click, so it opens the popup for the entry shown at that
  // moment. Before the first SetData there is no entry and a click does nothing.
  X::SetClickEvent(buttonItemIcon, [self] {
    if (!self || !self->_data) return;
    using Info = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo;
    if (auto popup = Zov::UI_::OpenPopUp<Info>()) popup->SetContents(self->_data->Item.Id, self->_data->Count);
  });
}

void ProductRow::SetData(const std::shared_ptr<IStoreProductListItemData>& data) {
  // A null entry or one of another type fails the cast, and the row stays as it was.
  auto entry = std::dynamic_pointer_cast<UiStoreProductListItemData>(data);
  if (!entry) return;
  _data = std::move(entry);
  if (_icon) _icon->Set(_data->Item);
  X::SetText(LabelName, _data->Name);
  X::SetText(LabelDecription, _data->Description);
  // The button handlers share ownership of the entry, so its callbacks stay alive even after the
  // list drops it or the row moves on to another one.
  auto data_ = _data;
  // Both branches set both buttons, because a reused row may come from the other kind of entry.
  if (_data->IsBuyAndUse) {
    ProductRowShow(ButtonUse, false);
    ProductRowShow(ButtonBuyAndUse, true);
    X::SetClickEvent(ButtonBuyAndUse, [data_] {
      if (data_->OnBuyAndUse) data_->OnBuyAndUse();
    });
    X::SetText(LabelPrice, X::ToNumberWithComma(static_cast<int64_t>(_data->Price)));
    // Decided when the entry is shown; a page that wants fresh colours refreshes.
    auto cash = Zov::Data::Manager::Common::Cash();
    // Having exactly the price counts as enough: 500 gold covers a price of 500, 499 does not.
    // Without cash data the price is shown as not affordable.
    if (cash && cash->gold >= _data->Price) {
      X::SetColorEnough(LabelPrice);
    } else {
      X::SetColorNotEnough(LabelPrice);
    }
  } else {
    ProductRowShow(ButtonUse, true);
    X::SetClickEvent(ButtonUse, [data_] {
      if (data_->OnUse) data_->OnUse();
    });
    ProductRowShow(ButtonBuyAndUse, false);
  }
}

void ProductRow::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(IconRoot);
  for (auto* r : {&buttonItemIcon, &ButtonUse, &ButtonBuyAndUse}) v(*r);
  for (auto* r : {&LabelName, &LabelDecription, &LabelUse, &LabelBuy, &LabelPrice}) v(*r);
  // The icon comes from the pool and not from a registered template field, but the row holds a
  // reference to it and so reports it too.
  v(_icon);
}

// ---- list ----

ProductList::UiStoreProductListScroller(const UiStoreProductListScroller& other)
    : UiScroller(other), StoreListItemPrefab(other.StoreListItemPrefab) {}

// An index out of range or an empty entry has size 0 instead of failing; otherwise the entry
// itself decides its size.
int ProductList::GetItemDataSize(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(ItemDatas.size())) return 0;
  const auto& entry = ItemDatas[static_cast<size_t>(dataIndex)];
  return entry ? entry->Size() : 0;
}

// Out of range gives an empty view. The check comes first because ItemDatas is indexed below
// without another one.
ProductList::ItemView ProductList::GetItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(ItemDatas.size())) return {};
  auto view = GetItemView(dataIndex, ItemView(StoreListItemPrefab));
  auto row = view.As<ProductRow>();
  // An empty entry can be passed on here, since SetData returns early for it; the view is then
  // returned with whatever it showed before.
  if (row) row->SetData(ItemDatas[static_cast<size_t>(dataIndex)]);
  return view;
}

void ProductList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiScroller::VisitReferences(v);
  v(StoreListItemPrefab);
}

}  // namespace Zov::Scene::Ui::Content::Store
