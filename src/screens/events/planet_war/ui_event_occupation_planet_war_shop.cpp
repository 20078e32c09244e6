/*
 * Exchanges event points for goods. Opening the page sets up the title and the information frame,
 * but the goods appear only when event data arrives: the update handler then parks the old rows,
 * fills one row per entry of the store table and shows the points. Each row works out its
 * remaining count and whether it can be afforded from the table and the shared event record.
 * Buying and switching the alarm only send requests, and stock and points on screen stay as they
 * are until the next update. InitializePage has to run first, since it connects the events that
 * drive all this.
 */
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/planet_war/planet_war_seams.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using WarData = Zov::Data::Target::EventStructureForOccupationPlanetWarData;
using ShopItem = UiFrameEventOccupationPlanetWarShopItem;
using ShopPage = OccupationPlanet::UiEventOccupationPlanetWarShop;

// The bool exists only so that this lambda runs during static initialization. Each field is tied
// to its template entry by the string, so renaming a member must leave the string as it is.
// Run-time state such as the current table row or the row lists is not registered.
const bool kPlanetWarShopTypes = [] {
  Engine::TemplateTypes::Register<ShopItem>(ShopItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemSlot", &ShopItem::itemSlot)
      .Field("labelName", &ShopItem::labelName)
      .Field("labelCount", &ShopItem::labelCount)
      .Field("labelBuy", &ShopItem::labelBuy)
      .Field("labelPoint", &ShopItem::labelPoint)
      .Field("buttonBuy", &ShopItem::buttonBuy)
      .Field("spriteCover", &ShopItem::spriteCover);
  Engine::TemplateTypes::Register<ShopPage>(ShopPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetShop", &ShopPage::widgetShop)
      .Field("widgetItems", &ShopPage::widgetItems)
      .Field("widgetInformation", &ShopPage::widgetInformation)
      .Field("labelTitle", &ShopPage::labelTitle)
      .Field("labelDesc", &ShopPage::labelDesc)
      .Field("labelAlarm", &ShopPage::labelAlarm)
      .Field("labelPointTitle", &ShopPage::labelPointTitle)
      .Field("labelPoint", &ShopPage::labelPoint)
      .Field("toggleAlarm", &ShopPage::toggleAlarm)
      .Field("scrollviewItems", &ShopPage::scrollviewItems)
      .Field("tableItems", &ShopPage::tableItems)
      .Field("itemTemplate", &ShopPage::itemTemplate);
  // The button belongs to the surrounding content page, which reaches this page by message name
  // and not by a direct call.
  Engine::Messages::Register<ShopPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                       &ShopPage::OnClickContentPageRightTopButton);
  return true;
}();

// A widget reference that is not set is skipped, so callers need no check of their own.
template <class C>
void ShopShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The parent is set first because the local values that follow are relative to it. Without a
// parent the transform stays where it is and still gets its position, rotation and scale reset.
void ShopReset(const Engine::Ref<Engine::Transform>& t, const Engine::Ref<Engine::Transform>& parent) {
  if (!t) return;
  if (parent) t->SetParent(parent, false);
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3(1, 1, 1));
}

// Without an event record the points count as 0, so rows with a cost show as out of reach while
// free rows do not.
int64_t ShopStorePoint() {
  auto data = Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData();
  return data ? data->StorePoint : 0;
}

std::string ShopItemName(int32_t itemKey) {
  const auto* item = Zov::Table::Manager::item_base.GetItem(itemKey);
  return item && item->NAME_ ? ToLocalize(item->NAME_) : std::string();
}

}  // namespace

// ---- goods row ----

ShopItem::UiFrameEventOccupationPlanetWarShopItem(const UiFrameEventOccupationPlanetWarShopItem& other)
    : UiFrame(other), itemSlot(other.itemSlot), labelName(other.labelName), labelCount(other.labelCount),
      labelBuy(other.labelBuy), labelPoint(other.labelPoint), buttonBuy(other.buttonBuy),
      spriteCover(other.spriteCover) {}

// The click handler looks at the row's current goods when it is pressed, not when it is connected.
// That is why connecting it once is enough even though the page reuses this row for other goods.
void ShopItem::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelBuy, 101813);
  Engine::Ref<ShopItem> self(this);
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->OnClickBuy();
  });
}

// Keeps a pointer to the table entry for the later click, so the entry has to outlive the row's
// use of it. Every visible part is rewritten here, which lets a reused row start without clearing.
Engine::Ref<ShopItem> ShopItem::Set(const Zov::Table::store_planet_warTableItem& row) {
  _row = &row;
  if (row.TYPE == kLimited) {
    auto data = Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData();
    // Purchases are looked up by the entry's key and not by its item, so two entries selling the
    // same item are counted apart. No history means nothing bought: a limit of 5 leaves 5. With 3
    // bought it leaves 2, and with 7 bought it leaves 0.
    const auto* bought = data ? data->GetHistoryItem(row.KEY) : nullptr;
    // A history past the limit still leaves nothing, never a negative count.
    // In 64 bits and held to the count's range: the history is the server's.
    _remainCount = Zov::Number::ClampTo<int32_t>(
        std::max<int64_t>(0, int64_t{row.LIMIT} - (bought ? int64_t{bought->count} : 0)));
  } else {
    // This value is later treated as an ordinary count, in the zero test below and in the minimum
    // taken in OnClickBuy, so it has to stay a large positive number for such rows to be sold.
    _remainCount = kUnlimited;
  }
  if (itemSlot) itemSlot->Set(row.ITEM);
  X::SetText(labelName, ShopItemName(row.ITEM));
  // Entries of type 1 show no count. The others show a localized word followed by the number left.
  X::SetText(labelCount, row.TYPE == 1 ? std::string()
                                       : Zov::Text::FormatValues("{0} {1}", ToLocalize(102352), _remainCount));
  const int64_t points = ShopStorePoint();
  // The cost, red while the points fall short of it.
  X::SetNeed(labelPoint, points, row.POINT, 1);
  // The cover appears when not even one piece can be bought. At a cost of 50, 49 points bring it
  // up, and 50 points with 3 left do not.
  ShopShow(spriteCover, points < row.POINT || _remainCount == 0);
  return Engine::Ref<ShopItem>(this);
}

// Tests points and stock again instead of relying on the cover. The points are read afresh, since
// they may have changed after the row was filled, while the remaining count is the one from the
// last Set.
void ShopItem::OnClickBuy() {
  if (!_row) return;
  const int64_t points = ShopStorePoint();
  if (points < _row->POINT || _remainCount < 1) return;
  const auto row = *_row;
  // A row that costs nothing is capped only by what is left.
  const int64_t affordable = row.POINT > 0 ? points / row.POINT : std::numeric_limits<int64_t>::max();
  PlanetWarShopPurchase purchase;
  purchase.itemId = row.ITEM;
  purchase.name = ShopItemName(row.ITEM);
  // The smaller of stock and purse. With 120 points at a cost of 50 the purse allows 2, so 5 left
  // gives a maximum of 2 and 1 left gives 1.
  purchase.max = std::min<int64_t>(_remainCount, affordable);
  purchase.point = row.POINT;
  // Only the key is captured, by value, so the purchase stays the right one even if this row is
  // given other goods while the count dialog is open.
  purchase.onBuy = [key = row.KEY](int64_t count) {
    if (count < 1) return;
    // The request takes a 32-bit quantity, so a larger count is cut to the limit before the cast
    // and cannot wrap round to a negative one.
    const auto quantity = static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventOccupationPlanetWarStoreBuy>(key, quantity),
                                 LockType::Delayed);
  };
  ZOV_CALL_SEAM(PlanetWarSeamsOf().OpenShopItemCount, purchase);
}

// The table entry is a plain pointer into table data and not a Ref, so it is not visited.
void ShopItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot);
  for (auto* ref : {&labelName, &labelCount, &labelBuy, &labelPoint}) v(*ref);
  v(buttonBuy);
  v(spriteCover);
}

// ---- page ----

namespace OccupationPlanet {

// Takes over only the references wired by the template. The row lists, the information frame and
// the setup flag are not copied, so a copy does its own setup and builds its own rows.
ShopPage::UiEventOccupationPlanetWarShop(const UiEventOccupationPlanetWarShop& other)
    : UiPageForZov(other), widgetShop(other.widgetShop), widgetItems(other.widgetItems),
      widgetInformation(other.widgetInformation), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      labelAlarm(other.labelAlarm), labelPointTitle(other.labelPointTitle), labelPoint(other.labelPoint),
      toggleAlarm(other.toggleAlarm), scrollviewItems(other.scrollviewItems), tableItems(other.tableItems),
      itemTemplate(other.itemTemplate) {}

void ShopPage::InitializePage() {
  UiPageForZov::InitializePage();
  // A second pass would add each listener again, and one update or press would then be handled
  // twice. The base call stands before this test and so runs every time.
  if (_built) return;
  _built = true;
  Engine::Ref<ShopPage> self(this);
  OnOpenEvent.AddListener([self] {
    if (self) self->OpenShop();
  });
  OnWakeUpEvent.AddListener([self] {
    // Switched off again only once the record says where the alarm stands.
    if (self && self->toggleAlarm) self->toggleAlarm->SetButtonEnable(false);
  });
  // Hiding the goods here keeps an outdated list from showing at the next wake, since only fresh
  // event data brings the shop back.
  OnSleepEvent.AddListener([self] {
    if (self) ShopShow(self->widgetShop, false);
  });
  EventHandlerExtensions::BindEvent<WarData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<WarData>& data) { if (self && data) self->OnUpdateEventOccupationPlanet(*data); },
      EventBind::WakeUpAndSleep);
  // The template is only the source for clones and must not appear as a row itself.
  ShopShow(itemTemplate, false);
  ShopShow(widgetShop, false);
  X::SetLocalized(labelTitle, 105422);
  // The two configured numbers fill the text's placeholders in this order, so swapping them would
  // swap their places in the sentence.
  X::SetText(labelDesc, Zov::Text::FormatValues(ToLocalize(105423),
                                                Zov::Table::Manager::event_config.GetInt("PLANET_SHOP_P_GET_NEED"),
                                                Zov::Table::Manager::event_config.GetInt("PLANET_SHOP_P_GET")));
  X::SetLocalized(labelPointTitle, 105424);
  X::SetLocalized(labelAlarm, 105850);
  if (toggleAlarm) {
    toggleAlarm->OnToggleChange.AddListener([self](bool) {
      if (self) self->OnToggleAlarm();
    });
  }
}

void ShopPage::OpenShop() {
  // The title is set only when the page sits inside a content page. Elsewhere this part is skipped
  // and the rest still opens.
  if (auto content = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    auto data = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    data->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::information;
    const auto* row = Zov::Table::Manager::event_base.GetItem(kEventCode);
    data->Title = row && row->NAME_ ? ToLocalize(row->NAME_) : std::string();
    content->SetContent(data);
  }
  if (scrollviewItems) scrollviewItems->ResetPosition();
  // Kept in a member so that Refresh can reach the frame later. It is then moved under the page's
  // own holder, if there is one.
  _information = OpenUiFrame<UiFrameEventOccupationPlanetWarInformation>(false);
  if (_information && widgetInformation) _information->transform()->SetParent(widgetInformation->transform(), false);
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
}

void ShopPage::Refresh() {
  if (_information && _information->sceneObject()->activeInHierarchy()) _information->Refresh();
}

void ShopPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kHelpList); }

// Rebuilds the whole list on each update. The old rows must be parked before the loop, or the new
// ones would be added after them and each entry would show twice.
void ShopPage::OnUpdateEventOccupationPlanet(const WarData& data) {
  ShopShow(widgetShop, true);
  AllPush();
  const auto parent = tableItems ? tableItems->transform() : transform();
  for (const auto& entry : Zov::Table::Manager::store_planet_war.dicData) {
    const auto* row = entry.value;
    if (!row) continue;
    Engine::Ref<Item> item;
    // Parked references that no longer point to a live row are thrown away until a usable one
    // turns up. If none does, a new clone is made below.
    while (!item && !_spare.empty()) {
      item = _spare.back();
      _spare.pop_back();
    }
    if (!item && itemTemplate) item = Engine::Instantiate(itemTemplate, parent);
    if (!item) continue;
    _items.push_back(item);
    DevKit_::UI_::HandOutOwnClone(item);
    // A reused row still hangs under the pool, so it has to be moved back into the table before it
    // is laid out.
    ShopReset(item->transform(), parent);
    item->Set(*row);
  }
  // Layout waits until all rows are in place, and depths are adjusted after that, so that rows
  // cloned in this pass are covered too.
  if (tableItems) tableItems->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  X::SetText(labelPoint, X::ToNumberWithComma(data.StorePoint));
  RefreshShopAlarmToggle();
}

// Empties the list from the front and appends to the spares, which are later taken from the back.
// Rows A, B, C parked into an empty pool come out as C, B, A. The order does no harm, because Set
// rewrites a row completely.
void ShopPage::AllPush() {
  const auto pool = widgetItems ? widgetItems->transform() : transform();
  while (!_items.empty()) {
    auto item = _items.front();
    _items.erase(_items.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    if (pool) item->transform()->SetParent(pool, false);
    _spare.push_back(item);
  }
}

// The toggle shows the opposite of the record: with the alarm on it is unset and can be pressed,
// with the alarm off it is set and locked. Without a record the alarm counts as on.
void ShopPage::RefreshShopAlarmToggle() {
  if (!toggleAlarm) return;
  auto data = Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData();
  const bool alarmOn = data ? data->IsOnStoreAlarm : true;
  // The alarm can be switched off here, never back on.
  toggleAlarm->SetToggle(!alarmOn, false);
  toggleAlarm->SetButtonEnable(alarmOn);
}

void ShopPage::OnToggleAlarm() {
  // Locked at once, so a second press cannot open another box while the question is still up.
  if (toggleAlarm) toggleAlarm->SetButtonEnable(false);
  Engine::Ref<ShopPage> self(this);
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(105857), [self](Zov::Scene::Ui::Result result) {
    if (result == Zov::Scene::Ui::Result::Yes) {
      // After a yes the button stays locked. Only the next update, through RefreshShopAlarmToggle,
      // puts it in line with the record.
      Zov::Net::Web::Manager::Send(std::make_shared<W::EventOccupationPlanetWarToggleStoreAlarm>(), LockType::Delayed);
      return;
    }
    // The press has already flipped the toggle on screen, so any other answer sets it back from
    // the record, which has not changed.
    if (self) self->RefreshShopAlarmToggle();
  });
}

void ShopPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetShop);
  v(widgetItems);
  v(widgetInformation);
  for (auto* ref : {&labelTitle, &labelDesc, &labelAlarm, &labelPointTitle, &labelPoint}) v(*ref);
  v(toggleAlarm);
  v(scrollviewItems);
  v(tableItems);
  v(itemTemplate);
  // Both lists are visited, because parked rows still belong to the page and will be handed out
  // again.
  for (auto& item : _items) v(item);
  for (auto& item : _spare) v(item);
  v(_information);
}

}  // namespace OccupationPlanet
}  // namespace Zov::Scene::Ui::Content::Event
