/*
 * Shows the goods that can be traded for the event item and sends an exchange call when a row's
 * buy button is clicked. Opening the page asks the server for the store's data and draws the data
 * already held; later changes come through a callback that is registered while the page is awake.
 * Both paths end in RefreshEventData, which gives the old rows back to the pool and builds new
 * ones from the store table. A row in turn borrows a pooled icon, which it returns before the row
 * itself goes back.
 */
#include "screens/events/nocturnfesta/ui_nocturn_festa_store.h"

#include <string>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/data/event_pages.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::NocturnFesta {

namespace {

using Zov::Data::Target::EventStructureForNocturnFestaStore;

// Runs while this file's statics are initialised; the returned true only gives the constant a
// value. A new widget field of either class also needs its line in that class's copy constructor
// and VisitReferences.
const bool kFestaStoreTypes = [] {
  using Item = UiNocturnFestaStoreItem;
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &Item::labelTitle)
      .Field("labelBuy", &Item::labelBuy)
      .Field("labelPrice", &Item::labelPrice)
      .Field("labelBuyCount", &Item::labelBuyCount)
      .Field("itemSlot", &Item::itemSlot)
      .Field("buttonItem", &Item::buttonItem)
      .Field("buttonBuy", &Item::buttonBuy)
      .Field("spriteEventItem", &Item::spriteEventItem);
  using Page = UiNocturnFestaStore;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetBanner", &Page::widgetBanner)
      .Field("scrollview", &Page::scrollview)
      .Field("table", &Page::table)
      .Field("uiframeStoreItem", &Page::uiframeStoreItem);
  return true;
}();

// An id without a table row gives an empty name, so a reused row's title is blanked instead of
// keeping the previous goods' name.
std::string FestaItemName(int32_t itemId) {
  const auto* item = Zov::Table::Manager::item_base.GetItem(itemId);
  return item ? item->NAME() : std::string();
}

}  // namespace

// ---- goods row ----

UiNocturnFestaStoreItem::UiNocturnFestaStoreItem(const UiNocturnFestaStoreItem& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelBuy(other.labelBuy),
      labelPrice(other.labelPrice),
      labelBuyCount(other.labelBuyCount),
      itemSlot(other.itemSlot),
      buttonItem(other.buttonItem),
      buttonBuy(other.buttonBuy),
      spriteEventItem(other.spriteEventItem) {}

UiNocturnFestaStoreItem::~UiNocturnFestaStoreItem() = default;

void UiNocturnFestaStoreItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelBuy), v(labelPrice), v(labelBuyCount), v(itemSlot), v(buttonItem), v(buttonBuy);
  v(spriteEventItem);
}

void UiNocturnFestaStoreItem::Awake() {
  UiFrame::Awake();
  (void)kFestaStoreTypes;
  if (labelBuy) labelBuy->text(Zov::Extension::ToLocalize(kTextBuy));
  const Engine::Ref<UiNocturnFestaStoreItem> self(this);
  if (buttonItem) {
    buttonItem->onClick.Set([self] {
      // An id of 0 marks a cleared row, which has no item to show.
      if (!self || self->_itemId == 0) return;
      ZOV_CALL_SEAM(TimedPageSeamsOf().OpenItemInfo, self->_itemId, int32_t{1});
    });
  }
  if (buttonBuy) {
    // Set once for the row's life: the action is looked up at click time, so Set and Clear can
    // change it without touching the button.
    buttonBuy->onClick.Set([self] {
      if (self && self->_onClickBuy) self->_onClickBuy();
    });
  }
}

void UiNocturnFestaStoreItem::OnDestroy() {
  Clear();
  UiFrame::OnDestroy();
}

void UiNocturnFestaStoreItem::Clear() {
  if (_icon) _icon->RestoreToPool();
  _icon.reset();
  // Dropping the action keeps an idle row from sending the exchange of the goods it last showed.
  _onClickBuy = nullptr;
  _itemId = 0;
}

void UiNocturnFestaStoreItem::Set(int32_t itemId, int32_t exchangeItem, int32_t exchangeItemValue, int64_t limit,
                                  std::function<void()> OnClickBuy) {
  // Has to come before the assignments, as it zeroes the id and drops the action; it also returns
  // the icon left from an earlier use.
  Clear();
  _itemId = itemId;
  _onClickBuy = std::move(OnClickBuy);
  _icon = UiIconItem::Get();
  if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
    icon->sceneObject()->SetActive(true);
    if (itemSlot) Utility::Extensions::SetParentFit(icon, itemSlot->transform());
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    icon->SetHideDetail(itemId);
  }
  Zov::Scene::Ui::Extension::SetIconItem(spriteEventItem, exchangeItem);
  Zov::Scene::Ui::Extension::SetComma(labelPrice, exchangeItemValue);
  if (labelBuyCount) labelBuyCount->text(Zov::Text::Format(Zov::Extension::ToLocalize(kTextBuyCount), limit));
  if (labelTitle) labelTitle->text(FestaItemName(itemId));
}

// ---- store ----

struct UiNocturnFestaStore::Bindings {
  // Kept because removal needs the same callback object that was registered.
  Zov::Data::Callback<EventStructureForNocturnFestaStore> store;
};

UiNocturnFestaStore::UiNocturnFestaStore(const UiNocturnFestaStore& other)
    : UiPageForZov(other),
      widgetBanner(other.widgetBanner),
      scrollview(other.scrollview),
      table(other.table),
      uiframeStoreItem(other.uiframeStoreItem) {}

// Covers a page destroyed while still awake. It is defined here, where Bindings is a complete
// type, as the unique_ptr member requires.
UiNocturnFestaStore::~UiNocturnFestaStore() { Unbind(); }

void UiNocturnFestaStore::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetBanner), v(scrollview), v(table), v(uiframeStoreItem), v(_uiframeBanner);
}

void UiNocturnFestaStore::Awake() {
  UiPageForZov::Awake();
  (void)kFestaStoreTypes;
  // The row in the template is the pool's model and not a row of goods, so it stays hidden.
  if (uiframeStoreItem) uiframeStoreItem->sceneObject()->SetActive(false);
  _itemPool = std::make_shared<Vantel::Framework::ObjectPool<UiNocturnFestaStoreItem, void>>(uiframeStoreItem);
}

void UiNocturnFestaStore::OnOpen() {
  UiPageForZov::OnOpen();
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  // The banner closes with the store, so a store opened again opens it again.
  if (!_uiframeBanner || !_uiframeBanner->IsOpened()) {
    _uiframeBanner = OpenUiFrame<Frame::UiFrameBanner>(false);
    if (_uiframeBanner && widgetBanner) _uiframeBanner->transform()->SetParent(widgetBanner->transform(), false);
  }
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventNocturnFestaStoreInfo>(),
                               Zov::Scene::Ui::LockType::Delayed);
  // Comes after the banner is opened, because the refresh also fills the banner. With nothing
  // held, the rows wait for the callback.
  if (auto held = Zov::Data::Manager::Event::EventStructureForNocturnFesta()) RefreshEventData(held);
}

void UiNocturnFestaStore::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A second wake without a sleep between would otherwise overwrite the bindings and leave the
  // first callback registered with nothing left to remove it by.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiNocturnFestaStore> self(this);
  _bindings->store = Zov::Data::MakeCallback<EventStructureForNocturnFestaStore>(
      [self](const std::shared_ptr<EventStructureForNocturnFestaStore>& data) {
        if (self) self->RefreshEventData(data);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EventStructureForNocturnFestaStore>(_bindings->store);
}

void UiNocturnFestaStore::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

// The header's countdown ends as the header is hidden with the page.
void UiNocturnFestaStore::OnClose() {
  Unbind();
  UiPageForZov::OnClose();
}

void UiNocturnFestaStore::Unbind() {
  if (!_bindings) return;
  // Removal comes first, as the reset destroys the callback it is given.
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EventStructureForNocturnFestaStore>(_bindings->store);
  _bindings.reset();
}

void UiNocturnFestaStore::RestoreItems() {
  // The handles are moved out first, so Items() finds no half-returned rows while they go back.
  auto items = std::move(_items);
  _items.clear();
  for (auto& handle : items) {
    if (!handle) continue;
    // The row's icon goes back to its own pool before the row does; otherwise it would stay
    // attached to an idle row.
    if (auto item = handle->Target()) item->Clear();
    handle->RestoreToPool();
  }
}

// Rebuilds the rows from scratch on each call. The old rows are given back before the check for
// missing data, so a null or foreign event leaves an empty list rather than stale goods.
void UiNocturnFestaStore::RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& pageEvent) {
  _eventData = std::dynamic_pointer_cast<EventStructureForNocturnFestaStore>(pageEvent);
  if (_uiframeBanner) _uiframeBanner->Set(kEventCode, _eventData);
  // The store words its countdown ("Ends in ...") and, unlike the event
  // pages' header, keeps the label shown when the time is up: the timer then
  // stops and the last text stays. This replaces the header's own countdown
  // before its first tick.
  if (_uiframeBanner && _eventData) {
    Zov::Scene::Ui::ExtensionUILabel::SetLeftTime(_uiframeBanner->labelTime, _eventData->end_time,
                                                  Zov::Extension::ToLocalize(kTextTimeLeft), nullptr);
  }
  RestoreItems();
  if (!_eventData) return;
  const int32_t code = _eventData->event_code;
  if (_itemPool) {
    const Engine::Ref<Engine::Transform> parent = table ? table->transform() : transform();
    for (const auto entry : Zov::Table::Manager::store_event_store.dicData) {
      const auto* row = entry.value;
      // Rows for other event codes are passed over; the code comes from the data, not from
      // kEventCode.
      if (!row || row->EVENT_CODE != code) continue;
      auto handle = _itemPool->GetPooledObject(
          [](const Engine::Ref<UiNocturnFestaStoreItem>&) {},
          [parent](const Engine::Ref<UiNocturnFestaStoreItem>& item) {
            item->transform()->SetParent(parent, false);
            item->transform()->localScale({1, 1, 1});
            // A reused row may hold an old place among the siblings, so moving it last is what
            // puts the rows in table order.
            item->transform()->SetAsLastSibling();
          });
      auto item = handle ? handle->Target() : Engine::Ref<UiNocturnFestaStoreItem>();
      if (!item) continue;
      item->sceneObject()->SetActive(true);
      // The same text key looks up the purchases and names the goods in the exchange call. The
      // action holds its own copy, so it does not depend on the table row.
      const std::string key = std::to_string(row->KEY);
      // The count left is worked out in 64 bits: a LIMIT of 5 with 2 already bought gives 3. The
      // click changes nothing on the page by itself; a new count appears with the next refresh.
      item->Set(row->SALES_ITEM_CODE, row->EVENT_ITEM_CODE, row->EVENT_ITEM_NUM,
                int64_t{row->LIMIT} - _eventData->GetBuyRecord(key), [key] {
                  Zov::Net::Web::Manager::Send(
                      std::make_shared<Zov::Net::Web::Protocol::EventNocturnFestaExchangeEventItem>(key),
                      Zov::Scene::Ui::LockType::Delayed);
                });
      _items.push_back(std::move(handle));
    }
  }
  // Laid out once all rows are in, then scrolled back to the start, which also happens when a
  // refresh follows an exchange.
  if (table) table->Reposition();
  if (scrollview) scrollview->ResetPosition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

std::vector<Engine::Ref<UiNocturnFestaStoreItem>> UiNocturnFestaStore::Items() const {
  std::vector<Engine::Ref<UiNocturnFestaStoreItem>> items;
  for (const auto& handle : _items) {
    // Rows whose target is gone are left out, so an index here need not match one in _items.
    if (auto item = handle ? handle->Target() : Engine::Ref<UiNocturnFestaStoreItem>()) items.push_back(item);
  }
  return items;
}

}  // namespace Zov::Scene::Ui::Content::Event::NocturnFesta
