/*
 * Runs a popup that spends an item, or a watched ad, on one fleet, either to speed it up or to
 * call it back. SetContent picks the form and the fleet, UpdateItemList builds the rows from the
 * consumables table and the inventory, and a tap on a row leads to a use request, with a purchase
 * before it if the item is not owned. While the popup is open and awake it follows the fleet list,
 * which moves the progress bar or closes the popup. One wait flag keeps a second tap from sending
 * again before the answer is in.
 */
#include "ui/widgets/ui_popup_ad_end.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"

#include <algorithm>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/store/store_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/commander/ui_frame_item_boost_or_return.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/widgets/payment.h"
#include "ui/framework/ui_send.h"
#include "ui/framework/send_then.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {

namespace W = Zov::Net::Web::Protocol;
using Self = UiFieldUseFleetBoostOrReturnItem;
using Row = Self::Row;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;

// Runs during static initialisation, so the class is known to templates before any of them is
// loaded. The quoted names are the keys by which a template fills the members; renaming one here
// without changing the templates breaks that link. State such as use_type and entity_id is left
// out because SetContent supplies it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<PopupContent>()
      .Field("TableTitle", &Self::TableTitle)
      .Field("WidgetTitle", &Self::WidgetTitle)
      .Field("LabelTitle", &Self::LabelTitle)
      .Field("FleetMoveInfo", &Self::FleetMoveInfo)
      .Field("ProgressLeftTime", &Self::ProgressLeftTime)
      .Field("widgetFxPivot", &Self::widgetFxPivot)
      .Field("TableItemList", &Self::TableItemList)
      .Field("sampleItem", &Self::sampleItem)
      .Field("adItem", &Self::adItem);
  return true;
}();

template <class T>
bool IsActive(const Engine::Ref<T>& part) {
  return part && part->sceneObject()->activeSelf();
}

bool Owns(int32_t itemId) { return Data::Manager::Common::GetItemCountInInventory(itemId) > 0; }

// Ad first; then by ascending SORT of the items' consumable rows.
bool RowFirst(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
  const auto ra = a ? a->sceneObject()->GetComponent<Row>() : Engine::Ref<Row>();
  const auto rb = b ? b->sceneObject()->GetComponent<Row>() : Engine::Ref<Row>();
  if (ra && ra->IsAd()) return true;
  if (rb && rb->IsAd()) return false;
  const auto* ca = ra ? Self::GetConsumeItem(ra->ItemId()) : nullptr;
  const auto* cb = rb ? Self::GetConsumeItem(rb->ItemId()) : nullptr;
  // Without a consumable row on both sides there is no SORT to compare, so neither is put before
  // the other and no null pointer is read.
  if (!cb || !ca) return false;
  return ca->SORT < cb->SORT;
}

// The use of a bought item for a popup that has closed: the request the form
// sends, with no screen to tell of its answer.
void SendFleetItemUse(const std::string& entityId, int32_t itemId, bool isReturn) {
  if (isReturn) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::ReturnFleet>(entityId, std::to_string(itemId)));
    return;
  }
  W::AccelerateFleet::Request request;
  request.path_entity_id = entityId;
  request.item_id = std::to_string(itemId);
  request.ad = false;
  Zov::Net::Web::Manager::Send(std::make_shared<W::AccelerateFleet>(std::move(request)));
}

// A watched ad's speed-up, then the ad counts again (which rebuilds an open
// popup's rows).
void SendAdRewards(const W::AccelerateFleet::Request& request) {
  Zov::Net::Web::Manager::Send(std::make_shared<W::AccelerateFleet>(request));
  Zov::Net::Web::Manager::Send(std::make_shared<W::CommonAdGet>());
}

}  // namespace

// The function-local static is built on first use, so the static seam group below and the start-up
// code can both reach it whatever order the sources are initialised in.
FleetItemSeamsT& FleetItemSeams() {
  static FleetItemSeamsT seams;
  return seams;
}

namespace {
// Names the members of the struct one by one. A seam added to FleetItemSeamsT stays unlisted until
// it gets its own line here.
void ListFleetItemSeams(Engine::SeamGroup::Visitor& visitor) { ZOV_SEAM_MEMBER(visitor, FleetItemSeams(), WatchAd); }
const Engine::SeamGroup kFleetItemSeamsGroup("Zov::Scene::Ui::Content::Field::FleetItemSeams()", &ListFleetItemSeams,
                                             sizeof(FleetItemSeamsT),
                                             sizeof(std::function<void(std::function<void(int32_t)>)>));
}  // namespace

// Defined here so that the header needs no data store types. The callback object is kept because
// removing the subscription takes the same object that was added.
struct Self::Bindings {
  Data::Callback<Data::Target::FieldOperationSlot> fleets;
};

// Members missing from this list start from their initialisers in the class: the Boost type, no
// fleet, no wait and no rows. A copy gets its ad row and ad binding from its own InitializePage,
// and its fleet subscription from its own Follow.
Self::UiFieldUseFleetBoostOrReturnItem(const UiFieldUseFleetBoostOrReturnItem& other)
    : UiPopupContentSocketResponse(other),
      TableTitle(other.TableTitle),
      WidgetTitle(other.WidgetTitle),
      LabelTitle(other.LabelTitle),
      FleetMoveInfo(other.FleetMoveInfo),
      ProgressLeftTime(other.ProgressLeftTime),
      widgetFxPivot(other.widgetFxPivot),
      TableItemList(other.TableItemList),
      sampleItem(other.sampleItem),
      adItem(other.adItem) {}

// Covers a popup destroyed while still open; after a normal close there are no bindings left and
// the call does nothing.
Self::~UiFieldUseFleetBoostOrReturnItem() { StopFollowing(); }

// Passes on every engine reference the popup holds, including the parked rows, which are not on
// screen but will be used again. A new Ref member or list needs a visit here as well.
void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPopupContentSocketResponse::VisitReferences(v);
  v(TableTitle), v(WidgetTitle), v(LabelTitle), v(FleetMoveInfo), v(ProgressLeftTime), v(widgetFxPivot);
  v(TableItemList), v(sampleItem), v(adItem);
  for (auto& row : visibleItems) v(row);
  for (auto& row : pooledItems) v(row);
}

// Searches by the ITEM column, so it walks the whole table. The first match wins, and an item
// without a consumable row gives null, which callers have to test.
const Table::store_consumeTableItem* Self::GetConsumeItem(int32_t itemId) {
  for (const auto& [key, row] : Table::Manager::store_consume.dicData) {
    if (row && row->ITEM == itemId) return row;
  }
  return nullptr;
}

void Self::InitializePage() {
  UiPopupContentSocketResponse::InitializePage();
  // May find no row; UpdateItemList tests _ad before reading it and then shows no ad.
  _ad = Table::Manager::ad_ui.GetItem(kAdKey);
  // The sample is only a pattern to clone from, so it must not show up as a row itself.
  if (sampleItem) sampleItem->sceneObject()->SetActive(false);
  if (TableItemList) {
    TableItemList->sorting = Widgets::Table::Sorting::Custom;
    TableItemList->onCustomSort = &RowFirst;
  }
  Engine::Ref<Self> self(this);
  // A change of the ad counts rebuilds the rows, which is how the ad row disappears once the
  // allowance is used up. This binding is tied to opening and closing by its last argument, while
  // the fleet subscription is handled by Follow and StopFollowing.
  _adBinding = EventHandlerExtensions::BindEvent<Data::Target::AdInfo>(
      Engine::Ref<UiFrame>(this),
      Data::OnChange<Data::Target::AdInfo>([self](const std::shared_ptr<Data::Target::AdInfo>&) {
        if (self) self->UpdateItemList(Data::Manager::Common::Inventory());
      }),
      EventBind::OpenAndClose);
}

// Drops an earlier subscription first, so opening and then waking, which both come here, never
// leave two callbacks registered.
void Self::Follow() {
  StopFollowing();
  Engine::Ref<Self> self(this);
  if (ProgressLeftTime) {
    // The bar outlives a single opening of the popup. Without clearing, each Follow would add one
    // more listener and the end of the trip would call Close several times.
    ProgressLeftTime->onSlideEnd.RemoveAllListeners();
    ProgressLeftTime->onSlideEnd.AddListener([self] {
      if (self) self->Close();
    });
  }
  _bindings = std::make_unique<Bindings>();
  _bindings->fleets = Data::MakeCallback<Data::Target::FieldOperationSlot>(
      [self](const std::shared_ptr<Data::Target::FieldOperationSlot>& fleets) {
        if (self) self->OnRecvFleetInfoList(fleets);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::FieldOperationSlot>(_bindings->fleets);
}

// Removes the callback before destroying the bindings that hold it. Without bindings it returns at
// once, so OnSleep, OnClose and the destructor may call it one after another.
void Self::StopFollowing() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::FieldOperationSlot>(_bindings->fleets);
  _bindings.reset();
}

void Self::OnOpen() {
  UiPopupContentSocketResponse::OnOpen();
  Follow();
}

void Self::OnClose() {
  UiPopupContentSocketResponse::OnClose();
  StopFollowing();
}

void Self::OnWakeUp() {
  UiPopupContentSocketResponse::OnWakeUp();
  Follow();
}

// A sleeping popup gets no fleet changes; OnWakeUp subscribes again.
void Self::OnSleep() {
  UiPopupContentSocketResponse::OnSleep();
  StopFollowing();
}

namespace {
// A fleet list that has not been loaded counts as not containing the fleet.
bool IsMine(const std::string& entityId) {
  const auto fleets = Data::Manager::Common::FleetInfoList();
  return fleets && fleets->GetFleet(entityId) != nullptr;
}
}  // namespace

// The speed-up form. The fleet and the type are set before UpdateItemList, which filters the table
// by use_type and whose rows act on entity_id when tapped.
void Self::SetContent(const std::string& entityId, const Engine::DateTime& startTime, const Engine::DateTime& endTime) {
  entity_id = entityId;
  use_type = Type::Boost;
  SetShown(WidgetTitle, true);
  SetShown(FleetMoveInfo, true);
  if (TableTitle) TableTitle->Reposition();
  if (LabelTitle) LabelTitle->text(ToLocalize(kTextBoostTitle));
  start_time = startTime;
  end_time = endTime;
  if (IsMine(entityId)) is_my_fleet = true;
  UpdateBoostInfo(startTime, endTime);
  UpdateItemList(Data::Manager::Common::Inventory());
  // The popup object may be reused, so a wait left from an earlier opening is cleared. The buttons
  // are enabled after the rows are built, because SetUseButtonsEnabled walks visibleItems and
  // pooled rows may still have disabled buttons.
  _waitServerRespose = false;
  SetUseButtonsEnabled(true);
}

// The return form: no travel times are taken and the progress part is hidden, so
// OnRecvFleetInfoList leaves the bar alone for this type.
void Self::SetContent(const std::string& entityId) {
  entity_id = entityId;
  use_type = Type::Return;
  SetShown(WidgetTitle, true);
  SetShown(FleetMoveInfo, false);
  if (TableTitle) TableTitle->Reposition();
  if (LabelTitle) LabelTitle->text(ToLocalize(kTextReturnTitle));
  if (IsMine(entityId)) is_my_fleet = true;
  UpdateItemList(Data::Manager::Common::Inventory());
  SetUseButtonsEnabled(true);
  _waitServerRespose = false;
}

// Also called when the fleet list changes, so the bar follows the new arrival time after a
// speed-up.
void Self::UpdateBoostInfo(const Engine::DateTime& startTime, const Engine::DateTime& endTime) {
  if (FleetMoveInfo && !FleetMoveInfo->sceneObject()->activeSelf()) FleetMoveInfo->sceneObject()->SetActive(true);
  start_time = startTime;
  end_time = endTime;
  if (ProgressLeftTime) ProgressLeftTime->Init(startTime, endTime, true);
}

// Parks the shown rows for reuse instead of destroying them. References that have become null are
// dropped, not pooled.
void Self::AllPush() {
  for (const auto& row : visibleItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    pooledItems.push_back(row);
  }
  visibleItems.clear();
}

// Rebuilds all rows from scratch. The argument is not read: Owns asks the data store for the
// current counts.
void Self::UpdateItemList(const std::shared_ptr<Data::Target::Inventory>& /*inventory*/) {
  AllPush();
  Engine::Ref<Self> self(this);
  const auto ads = Data::Manager::Common::AdData();
  if (adItem) {
    // The ad row needs an enabled ad table row, allowance left in the ad data, and the speed-up
    // form; the return form never offers it.
    const bool showAd = _ad && _ad->USE >= 1 && ads && ads->ShouldShowBoostAd() && use_type == Type::Boost;
    if (showAd) {
      Row::Entity ad;
      ad.name = ToLocalize(kTextAdName);
      ad.description = ToLocalize(kTextAdDesc);
      ad.priceItem = std::type_index(typeid(PaymentAd));
      ad.price = 0;
      ad.isBuyAndUse = false;
      ad.isOwned = true;
      ad.click = [self](int32_t id) {
        if (self) self->OnClickShowAd(id);
      };
      adItem->sceneObject()->SetActive(true);
      // The ad row belongs to the template and is not taken from the pool. It carries item id 0,
      // since no inventory item is spent.
      adItem->SetAdItem(0, ad);
      adItem->Refresh();
      adItem->transform()->SetAsFirstSibling();
    } else {
      adItem->sceneObject()->SetActive(false);
    }
  }
  for (const auto& [key, row] : Table::Manager::store_consume.dicData) {
    // KIND is compared with the number behind the enum, so Type's values are table data: Boost
    // lists rows with KIND 14 and Return those with KIND 4. Renumbering the enum would empty the
    // lists.
    if (!row || row->KIND != static_cast<int32_t>(use_type)) continue;
    const int32_t id = row->ITEM;
    const auto* consume = GetConsumeItem(id);
    Row::Entity entity;
    entity.name = consume ? ToLocalize(consume->NAME_) : std::string();
    entity.description = consume ? ToLocalize(consume->DESC_) : std::string();
    entity.priceItem = std::type_index(typeid(PaymentGold));
    entity.price = consume ? consume->CASH : 0;
    entity.isBuyAndUse = consume && consume->IS_SELL == 1;
    entity.isOwned = Owns(id);
    entity.click = [self](int32_t itemId) {
      if (self) self->OnClickBuyOrUse(itemId);
    };
    // An item that is neither owned nor for sale gets no row. With a count of 0 and IS_SELL 1 it
    // is offered for gold; with a count of 2 it is listed whatever IS_SELL says.
    if (!entity.isOwned && !entity.isBuyAndUse) continue;
    Engine::Ref<Row> item;
    // A pooled row may have been destroyed in the meantime, so null references are popped until a
    // live one turns up or the pool is empty. Only then is the sample cloned.
    while (!item && !pooledItems.empty()) {
      item = pooledItems.back();
      pooledItems.pop_back();
    }
    if (!item && sampleItem) {
      item = Engine::Instantiate(sampleItem, TableItemList ? TableItemList->transform() : transform());
    }
    if (!item) continue;
    visibleItems.push_back(item);
    item->transform()->SetParent(TableItemList ? TableItemList->transform() : transform());
    item->transform()->localPosition(Engine::Vector3{0, 0, 0});
    item->transform()->localScale(Engine::Vector3{1, 1, 1});
    // Undoes the ParkOwnClone of AllPush; every row taken from the pool has to pass through here
    // before it is filled.
    DevKit_::UI_::HandOutOwnClone(item);
    item->SetItem(id, entity, use_type == Type::Boost);
    item->Refresh();
  }
  // Comes last because RowFirst reads the item id that SetItem has just stored in each row.
  if (TableItemList) TableItemList->Reposition();
}

// Acts on whichever of the two buttons a row is showing. The ad row is not in visibleItems and is
// not touched.
void Self::SetUseButtonsEnabled(bool value) {
  for (const auto& row : visibleItems) {
    if (!row) continue;
    if (auto use = row->ButtonUse(); IsActive(use)) use->isEnabled(value);
    if (auto buy = row->ButtonBuy(); IsActive(buy)) buy->isEnabled(value);
  }
}

void Self::OnClickBuyOrUse(int32_t itemId) {
  if (_waitServerRespose) return;
  // Ownership is looked up at the moment of the tap, since the inventory may have changed after
  // the row was built.
  if (Owns(itemId)) {
    if (use_type == Type::Return) {
      SendReturnFleet(itemId);
    } else {
      SendAccelerateFleet(itemId);
    }
    return;
  }
  const auto* consume = GetConsumeItem(itemId);
  if (!consume) return;
  Engine::Ref<Self> self(this);
  // Copied out as plain values, because the message box answers later and its callback should not
  // depend on the table row.
  const int32_t key = consume->KEY;
  const int64_t cash = consume->CASH;
  Zov::UI_::OpenMessageboxUseGoldWithCheck(
      ToLocalize(kTextUseGold), cash,
      [self, key, itemId, cash](Result result) {
        if (result != Result::Yes || !self) return;
        auto buy = std::make_shared<W::StoreProductBuy>(kStoreTypeConsume, std::to_string(key), itemId, 1, cash);
        // Used whatever the purchase's outcome (the server refuses a use it
        // cannot cover), also when the popup has closed meanwhile: the player
        // has paid for the use. The open popup sends it with its own wait.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()), buy,
            std::function<void(W::StoreProductBuy&, const Vantel::Framework::UI::Opening&)>(
                [self, itemId, entity = self->entity_id, type = self->use_type](
                    W::StoreProductBuy&, const Vantel::Framework::UI::Opening& opening) {
                  // A live object is not enough: the same popup may have been closed and opened
                  // again for another fleet, and entity_id would then name that one. In that case
                  // the use goes out with the fleet and type captured when the player confirmed.
                  if (self && opening.IsCurrent()) {
                    self->OnRecvSuccessStoreProductBuy(itemId);
                  } else {
                    SendFleetItemUse(entity, itemId, type == Type::Return);
                  }
                }));
        self->SetUseButtonsEnabled(false);
        // The wait covers the purchase too. In the speed-up form it is lifted by the answer to the
        // use request that follows.
        self->_waitServerRespose = true;
      },
      std::string(), std::string(), true, true);
}

// Sends directly instead of going through OnClickBuyOrUse, which would return at once because the
// purchase has left the wait flag set.
void Self::OnRecvSuccessStoreProductBuy(int32_t itemId) {
  if (use_type == Type::Return) {
    SendReturnFleet(itemId);
  } else {
    SendAccelerateFleet(itemId);
  }
}

void Self::SendAccelerateFleet(int32_t itemId) {
  W::AccelerateFleet::Request request;
  request.path_entity_id = entity_id;
  request.item_id = std::to_string(itemId);
  request.ad = false;
  auto call = std::make_shared<W::AccelerateFleet>(std::move(request));
  Engine::Ref<Self> self(this);
  SendAndWait(
      call,
      [self] {
        if (!self) return;
        self->SetUseButtonsEnabled(false);
        self->_waitServerRespose = true;
      },
      [self, call] {
        if (!self) return;
        // The answer is handled before the buttons are enabled, since a success rebuilds the rows
        // and the new ones are those to enable.
        self->OnRecvCallbackAccelerateFleet(*call);
        self->SetUseButtonsEnabled(true);
        self->_waitServerRespose = false;
      });
}

// After a failure, or once the popup is closed, the rows stay as they are and no effect plays. On
// success the rows are rebuilt, so an item whose last piece was used turns into an offer to buy or
// drops out.
void Self::OnRecvCallbackAccelerateFleet(W::AccelerateFleet& protocol) {
  if (!protocol.IsSuccess() || !IsOpened()) return;
  UpdateItemList(Data::Manager::Common::Inventory());
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData>(kBoostEffect, true);
  if (effect && widgetFxPivot) {
    effect->SetParent(widgetFxPivot->transform());
    effect->Play();
    // Done after the effect has been attached, so that its widgets are part of the tree whose
    // depths are adjusted.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(widgetFxPivot->transform());
  }
}

void Self::SendReturnFleet(int32_t itemId) {
  Engine::Ref<Self> self(this);
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::ReturnFleet>(entity_id, std::to_string(itemId)),
                               std::function<void(W::ReturnFleet&)>([self](W::ReturnFleet& call) {
                                 self->OnRecvCallbackReturnFleet(call);
                               }));
}

// A refused return leaves the popup open, so the player can still choose another item.
void Self::OnRecvCallbackReturnFleet(W::ReturnFleet& protocol) {
  if (protocol.IsSuccess()) Close();
}

void Self::OnClickShowAd(int32_t itemId) {
  // The request is the tap's: the ad may answer after this popup has closed
  // or been handed out again for another fleet, and the player has watched
  // it for this one.
  W::AccelerateFleet::Request request;
  request.path_entity_id = entity_id;
  request.item_id = std::to_string(itemId);
  request.ad = true;
  ZOV_CALL_SEAM(FleetItemSeams().WatchAd, std::function<void(int32_t)>([request](int32_t result) {
                  // Result 0 grants at once, and 1 and 2 grant through the waiting popup. Result
                  // 3, an ad closed without a reward, matches neither branch and sends nothing.
                  if (result == 0) {
                    SendAdRewards(request);
                  } else if (result == 1 || result == 2) {
                    // The waiting popup grants it all the same once closed by
                    // its button (a background tap must not lose the grant);
                    // without that popup there was no wait, so no grant.
                    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupAdEnd>(true, false)) {
                      popup->SetContent([request] { SendAdRewards(request); });
                    }
                  }
                }));
}

// The notice serves only as a signal; the list itself is read from the data store. A fleet no
// longer in it has arrived or been removed, so the popup closes.
void Self::OnRecvFleetInfoList(const std::shared_ptr<Data::Target::FieldOperationSlot>& /*fleetInfos*/) {
  if (!is_my_fleet) {
    Close();
    return;
  }
  const auto fleets = Data::Manager::Common::FleetInfoList();
  const auto fleet = fleets ? fleets->GetFleet(entity_id) : nullptr;
  if (!fleet) {
    Close();
    return;
  }
  if (use_type == Type::Boost) UpdateBoostInfo(fleet->StartTime, fleet->EndTime);
}

}  // namespace Zov::Scene::Ui::Content::Field
