/*
 * Lists the item_swap rows that consume one item and lets the player exchange from them.
 * InitializePage creates the element pool and binds the inventory event, so it has to run before
 * Set, which stores the item and calls Refresh. Refresh returns the old elements to the pool and
 * fills one per matching row. A click only sends the request; the list changes when an inventory
 * event triggers the next Refresh.
 */
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"

#include <algorithm>
#include <string>

#include "core/number/number.h"
#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupExchangeItemElement>(UiPopupExchangeItemElement::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemLeft", &UiPopupExchangeItemElement::itemLeft)
      .Field("labelLeft", &UiPopupExchangeItemElement::labelLeft)
      .Field("itemRight", &UiPopupExchangeItemElement::itemRight)
      .Field("buttonExchange", &UiPopupExchangeItemElement::buttonExchange)
      .Field("labelExchange", &UiPopupExchangeItemElement::labelExchange)
      .Field("labelExchanableCount", &UiPopupExchangeItemElement::labelExchanableCount);
  Engine::TemplateTypes::Register<UiPopupExchangeItem>(UiPopupExchangeItem::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupExchangeItem::buttonClose)
      .Field("labelTitle", &UiPopupExchangeItem::labelTitle)
      .Field("gridElementRoot", &UiPopupExchangeItem::gridElementRoot)
      .Field("elementSample", &UiPopupExchangeItem::elementSample);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

// Item 1234 gives the trigger name "ItemUsePopup:1234". Opening and closing must pass the same id,
// or the two reports name different triggers.
void ReportOpen(int32_t itemId, bool open) {
  Data::ReportTriggerActivated("ItemUsePopup:" + std::to_string(itemId), open);
}

// The values go over as text, the item id first and the amount second.
void OpenItemInfo(int32_t itemId, int32_t amount) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(UiPopupExchangeItemElement::kItemInfoNode),
                std::vector<std::string>{std::to_string(itemId), std::to_string(amount)});
}

// Exchanges made of the row: 0 while the counts have not come.
int32_t ExchangesMade(int32_t key) {
  auto info = Data::Manager::Common::ItemExchangeInfo();
  if (!info || !info->ExchangeInfo) return 0;
  auto found = info->ExchangeInfo->find(key);
  // A row without an entry counts as never exchanged.
  return found == info->ExchangeInfo->end() ? 0 : found->second;
}
// The limit less the server's count of exchanges made, in 64 bits (a count at
// the end of its range does not wrap), never below 0 and held to an int.
int32_t ExchangesLeft(int32_t limit, int32_t made) {
  // A limit of 5 with 2 made leaves 3; with 7 made the difference of -2 is raised to 0.
  return Zov::Number::ClampTo<int32_t>(std::max<int64_t>(0, Zov::Number::Subtract(limit, made)));
}
}  // namespace

// ---- one exchange ----

void UiPopupExchangeItemElement::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemLeft);
  v(labelLeft);
  v(itemRight);
  v(buttonExchange);
  v(labelExchange);
  v(labelExchanableCount);
}

void UiPopupExchangeItemElement::Awake() { SetText(labelExchange, Zov::Extension::ToLocalize(kTextExchange)); }

// Elements come from a pool and may have shown another row, so the label's visibility and the
// button's state are written in both directions and not only when they differ from a default.
Engine::Ref<UiPopupExchangeItemElement> UiPopupExchangeItemElement::Set(
    const std::shared_ptr<Data::Target::Item>& owned, const Table::item_swapTableItem& swapItem,
    OnExchange onExchange) {
  // Without an owned stack the count is 0, but the icon and its info still need an item, so they
  // fall back to the row's own key and required amount.
  const int32_t ownedCount = owned ? owned->Count : 0;
  const int32_t leftKey = owned ? owned->Id : swapItem.ITEM_KEY;
  const int32_t leftAmount = owned ? owned->Count : swapItem.ITEM_NUM;
  if (itemLeft) {
    itemLeft->Set(leftKey);
    itemLeft->OnClickAction([leftKey, leftAmount](int32_t) { OpenItemInfo(leftKey, leftAmount); });
    itemLeft->sceneObject()->SetActive(true);
  }
  const int32_t resultKey = swapItem.RESULT_KEY;
  const int32_t resultNum = swapItem.RESULT_NUM;
  if (itemRight) {
    itemRight->SetCount(resultKey, resultNum);
    itemRight->OnClickAction([resultKey, resultNum](int32_t) { OpenItemInfo(resultKey, resultNum); });
    itemRight->sceneObject()->SetActive(true);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  const bool enough = ownedCount >= swapItem.ITEM_NUM;
  // Owning 3 of 5 gives "[ff0000]3/5[-]" and owning 5 gives "[ffffff]5/5[-]": the leading code
  // colours the text and [-] ends the colour.
  SetText(labelLeft, Text::Format("{0}{1}/{2}[-]", enough ? "[ffffff]" : "[ff0000]", ownedCount, swapItem.ITEM_NUM));
  bool possible = enough;
  // A LIMIT below 1 means no limit: the label is hidden and the owned count alone decides.
  if (swapItem.LIMIT < 1) {
    if (labelExchanableCount) labelExchanableCount->sceneObject()->SetActive(false);
  } else {
    const int32_t made = ExchangesMade(swapItem.KEY);
    if (labelExchanableCount) {
      labelExchanableCount->sceneObject()->SetActive(true);
      labelExchanableCount->text(
          Text::Format(Zov::Extension::ToLocalize(kTextExchangesLeft), ExchangesLeft(swapItem.LIMIT, made)));
    }
    // With a limit of 5 and 5 already made the button is off, however many items are owned.
    possible = enough && made < swapItem.LIMIT;
  }
  if (buttonExchange) {
    if (possible) {
      buttonExchange->SetGrayScaler(false);
      buttonExchange->isEnabled(true);
      // The handler runs long after this call, so it keeps its own copy of the row and passes that
      // on.
      const Table::item_swapTableItem row = swapItem;
      Extension::SetClickEvent(buttonExchange, [onExchange = std::move(onExchange), row] {
        if (onExchange) onExchange(row);
      });
    } else {
      // Grey and deaf: the kit's grey look alone leaves a button clickable.
      buttonExchange->SetGrayScaler(true);
      // A click handler from an earlier use of the element is not removed here; disabling the
      // button is what keeps it from running.
      buttonExchange->isEnabled(false);
    }
  }
  return Engine::Ref<UiPopupExchangeItemElement>(this);
}

// ---- the popup ----

UiPopupExchangeItem::UiPopupExchangeItem(const UiPopupExchangeItem& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      gridElementRoot(other.gridElementRoot),
      elementSample(other.elementSample) {}

UiPopupExchangeItem::~UiPopupExchangeItem() = default;

void UiPopupExchangeItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(gridElementRoot);
  v(elementSample);
  v(_elementsRoot);
  // Holds just the elements now on show; Refresh drops them from this list when they go back to
  // the pool.
  for (auto& e : _elements) v(e);
}

void UiPopupExchangeItem::InitializePage() {
  PopupContent::InitializePage();
  _elementPool = std::make_shared<ElementPool>(elementSample);
  // Without a grid the elements are placed directly under the popup.
  _elementsRoot = gridElementRoot ? gridElementRoot->transform() : transform();
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  Engine::Ref<UiPopupExchangeItem> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  _updateInventoryHandler = EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
  // Reads _itemId when the popup closes, so the report names the item of the latest Set.
  OnCloseEvent.AddListener([self] {
    if (self) ReportOpen(self->_itemId, false);
  });
}

Engine::Ref<UiPopupExchangeItem> UiPopupExchangeItem::Set(int32_t item) {
  // Stored first, because Refresh picks its rows by _itemId.
  _itemId = item;
  ReportOpen(item, true);
  Refresh();
  return Engine::Ref<UiPopupExchangeItem>(this);
}

// All elements go back before any is taken, so the same ones can serve the new rows. Safe to
// repeat: each run starts from an empty list.
void UiPopupExchangeItem::Refresh() {
  for (const auto& e : _elements) {
    if (e && _elementPool) _elementPool->RestoreToPool(e);
  }
  _elements.clear();
  // Looked up once for all rows. It may be null when the item is not in the inventory, and the
  // rows are then still listed with a count of 0.
  const std::shared_ptr<Data::Target::Item> owned = Data::Manager::Common::GetItemFromInventory(_itemId);
  for (const auto& entry : Table::Manager::item_swap.dicData) {
    const Table::item_swapTableItem* row = entry.value;
    if (!row || row->ITEM_KEY != _itemId || !_elementPool) continue;
    auto element = _elementPool->GetReferenceInPool();
    if (!element) continue;
    // A pooled element can still carry the parent and placement of its last use, so both are reset
    // before it is filled.
    element->transform()->SetParent(_elementsRoot, false);
    element->transform()->localPosition({0, 0, 0});
    element->transform()->localRotation(Engine::Quaternion::identity());
    element->transform()->localScale({1, 1, 1});
    element->Set(owned, *row, &UiPopupExchangeItem::OnClickExchange);
    // Shown only after it is filled, so the contents of its last use do not appear.
    element->sceneObject()->SetActive(true);
    _elements.push_back(element);
  }
  // Laid out once at the end, when all the elements are in place, and also when no row matched.
  if (gridElementRoot) gridElementRoot->Reposition();
}

// Uses nothing of the popup, so a handler held by an element can call it without a reference to
// the popup. It changes no count itself.
void UiPopupExchangeItem::OnClickExchange(const Table::item_swapTableItem& swapItem) {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::InventoryCombination>(swapItem.KEY, 1), LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Popup
