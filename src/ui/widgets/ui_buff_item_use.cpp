/*
 * Fills an item list frame with the store_buff items of one kind and carries out the tap on a row.
 * SetContent stores the kind and runs RebuildList, which hands the frame the item ids and a set of
 * callbacks that look up name, price and ownership by id; an inventory event runs the same
 * rebuild. A tap reaches OnClickUse, which uses an owned item at once or sends a purchase and uses
 * the item after a successful reply. OnWakeUp has to open the frame first, because RebuildList
 * does nothing without it.
 */
#include "ui/widgets/ui_buff_item_use.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/skin_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content {

namespace {

using Commander::UiFrameItem;
using Commander::UiFrameItemList;
using Zov::Extension::ToLocalize;

constexpr int32_t kTextUsed = 102501;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiBuffItemUse>(UiBuffItemUse::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelItemDesc", &UiBuffItemUse::labelItemDesc);
  return true;
}();

bool Owns(int32_t itemId) {
  auto inventory = Data::Manager::Common::Inventory();
  // A record with a count of 0 does not make the item owned, so a tap on it leads to a purchase.
  if (!inventory || !inventory->HasItem(itemId)) return false;
  auto item = inventory->GetItem(itemId);
  return item && item->Count > 0;
}

}  // namespace

UiBuffItemUse::UiBuffItemUse(const UiBuffItemUse& other) : UiPageForZov(other), labelItemDesc(other.labelItemDesc) {}

UiBuffItemUse::~UiBuffItemUse() = default;

Engine::Ref<UiFrameItemList> UiBuffItemUse::ItemList() const { return _uiframeItemList; }

void UiBuffItemUse::InitializePage() {
  (void)kTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<UiBuffItemUse> self(this);
  // A use or a purchase changes the inventory: a used-up item turns back into a buy row.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->RebuildList();
      },
      EventBind::OpenAndClose);
}

void UiBuffItemUse::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // This only opens the frame; its rows come from SetContent or from the next inventory event.
  _uiframeItemList = OpenUiFrame<UiFrameItemList>(false);
}

void UiBuffItemUse::SetContent(int32_t kind, const std::string& description) {
  // Must be set before the rebuild, which filters by it. Later inventory events reuse it too, so
  // they keep showing the same kind.
  _kind = kind;
  if (labelItemDesc) labelItemDesc->text(description);
  RebuildList();
}

void UiBuffItemUse::RebuildList() {
  auto list = _uiframeItemList;
  if (!list) return;
  list->SetParent(Engine::Ref<Engine::Component>(ContentRoot().Get()));
  std::vector<int32_t> items;
  for (const auto& entry : Table::Manager::store_buff.dicData) {
    if (entry.value->KIND == _kind) items.push_back(entry.value->ITEM);
  }
  Engine::Ref<UiBuffItemUse> self(this);
  auto entity = std::make_shared<UiFrameItemList::Entity>();
  // The callbacks look the row up at each call instead of holding a pointer to it. An id without a
  // row yields an empty text, a price of 0 or a plain false.
  entity->_onName = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? row->NAME() : std::string();
  };
  entity->_onDescription = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? ToLocalize(row->DESC1_) : std::string();
  };
  // The price is in gold for every item, in line with the cash check in OnClickUse.
  entity->_onPriceItem = [](int32_t) { return std::optional<std::type_index>(typeid(PaymentGold)); };
  entity->_onPrice = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? row->CASH : 0;
  };
  entity->_onIsBuyAndUse = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row && row->IS_SELL == 1;
  };
  // Asks the inventory at the time of the call, so the answer is not frozen at the moment of the
  // rebuild.
  entity->_onIsOwned = [](int32_t id) { return Owns(id); };
  // The one callback that needs the page, and so the only one that captures it.
  entity->_onClick = [self](int32_t id) {
    if (self) self->OnClickUse(id);
  };
  list->SetItemList(std::move(items), std::move(entity));
  // Equal SORT values compare as "after", as the store orders them.
  list->SetOnSort([](const Engine::Ref<UiFrameItem>& a, const Engine::Ref<UiFrameItem>& b) {
    const auto* left = a ? GetConsumeItem(a->ItemId()) : nullptr;
    const auto* right = b ? GetConsumeItem(b->ItemId()) : nullptr;
    // SORT 10 against 20 gives -1 and 20 against 10 gives 1; an entry without a row sorts as 0.
    return (left ? left->SORT : 0) < (right ? right->SORT : 0) ? -1 : 1;
  });
  list->Refresh();
}

// The search does not look at KIND. Display, sorting and purchase all resolve an item through this
// method, so the price shown and the price sent come from the same row.
const Table::store_buffTableItem* UiBuffItemUse::GetConsumeItem(int32_t itemId) {
  for (const auto& entry : Table::Manager::store_buff.dicData) {
    if (entry.value->ITEM == itemId) return entry.value;
  }
  return nullptr;
}

void UiBuffItemUse::UseOne(int32_t itemId) {
  UI_::ProcessOnUseItem(itemId, 1);
  const auto* row = GetConsumeItem(itemId);
  UI_::ShowToastMessage(Text::Format(ToLocalize(kTextUsed), row ? row->NAME() : std::string()));
}

void UiBuffItemUse::OnClickUse(int32_t itemId) {
  // Ownership is checked again at the tap, since what counts is the inventory now and not what the
  // row showed when it was drawn.
  if (Owns(itemId)) {
    UseOne(itemId);
    return;
  }
  const auto* row = GetConsumeItem(itemId);
  if (!row) return;
  auto cash = Data::Manager::Common::Cash();
  // Missing cash data is treated like too little gold: the gold store popup opens and no request
  // goes out.
  if (!cash || !cash->IsEnough(row->CASH)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  // The request names the product by the row's KEY as text and carries the item, a count of 1 and
  // the CASH amount that was just checked.
  auto call = std::make_shared<Net::Web::Protocol::StoreProductBuy>(
      static_cast<int32_t>(Data::Source::Packet::EStoreType::Buff), std::to_string(row->KEY), itemId, 1,
      int64_t{row->CASH});
  // Only a purchase that went through is used: a failed one has no item to
  // use, and its error is shown by the web pipeline. The use is what the
  // player paid for, so it goes also when the page has closed meanwhile; the
  // toast that tells of it is the open page's.
  Engine::Ref<UiBuffItemUse> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), call,
      std::function<void(Net::Web::Protocol::StoreProductBuy&, const Vantel::Framework::UI::Opening&)>(
          [self, itemId](Net::Web::Protocol::StoreProductBuy& bought, const Vantel::Framework::UI::Opening& opening) {
            if (!bought.IsSuccess()) return;
            // Either branch uses exactly one item; the first goes through UseOne and therefore
            // also shows the toast.
            if (self && opening.IsCurrent()) {
              self->OnRecvSuccessStoreProductBuy(itemId);
            } else {
              UI_::ProcessOnUseItem(itemId, 1);
            }
          }),
      nullptr, nullptr, nullptr, LockType::Delayed);
}

void UiBuffItemUse::OnRecvSuccessStoreProductBuy(int32_t itemId) { UseOne(itemId); }

void UiBuffItemUse::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelItemDesc);
  v(_uiframeItemList);
}

}  // namespace Zov::Scene::Ui::Content
