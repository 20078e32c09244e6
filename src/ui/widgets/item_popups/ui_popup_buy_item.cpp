/*
 * Runs a purchase from choosing a count to the answer for the opener. InitializePage wires the
 * buttons, slider and gold event once; SetContents then stores the item, price and send function
 * and sets the slider's range from the owned gold. Confirm checks the gold and asks, Send starts
 * the opener's call, and AnswerWhenComplete waits for it and either answers Yes or closes.
 * _protocol names the call the popup is still waiting for, and clearing it is how a closed popup
 * disowns that call.
 */
#include "ui/widgets/item_popups/ui_popup_buy_item.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/web_iprotocol.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
constexpr int32_t kCountKMB = 2;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupBuyItem>(UiPopupBuyItem::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupBuyItem::buttonClose)
      .Field("labelTitle", &UiPopupBuyItem::labelTitle)
      .Field("widgetItem", &UiPopupBuyItem::widgetItem)
      .Field("gridLabelGroup", &UiPopupBuyItem::gridLabelGroup)
      .Field("labelName", &UiPopupBuyItem::labelName)
      .Field("labelQuantity", &UiPopupBuyItem::labelQuantity)
      .Field("labelDetail", &UiPopupBuyItem::labelDetail)
      .Field("slider", &UiPopupBuyItem::slider)
      .Field("buttonCancel", &UiPopupBuyItem::buttonCancel)
      .Field("labelCancel", &UiPopupBuyItem::labelCancel)
      .Field("buttonUse", &UiPopupBuyItem::buttonUse)
      .Field("labelUse", &UiPopupBuyItem::labelUse)
      .Field("buttonGold", &UiPopupBuyItem::buttonGold)
      .Field("labelGold", &UiPopupBuyItem::labelGold)
      .Field("labelGoldValue", &UiPopupBuyItem::labelGoldValue);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

// Missing cash data counts as no gold, which makes the slider's maximum 0.
int64_t OwnedGold() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}
}  // namespace

// Copies the widget references only. The item, price, send function, running call and event
// bindings start out empty, so a copy needs its own InitializePage and SetContents.
UiPopupBuyItem::UiPopupBuyItem(const UiPopupBuyItem& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      widgetItem(other.widgetItem),
      gridLabelGroup(other.gridLabelGroup),
      labelName(other.labelName),
      labelQuantity(other.labelQuantity),
      labelDetail(other.labelDetail),
      slider(other.slider),
      buttonCancel(other.buttonCancel),
      labelCancel(other.labelCancel),
      buttonUse(other.buttonUse),
      labelUse(other.labelUse),
      buttonGold(other.buttonGold),
      labelGold(other.labelGold),
      labelGoldValue(other.labelGoldValue) {}

UiPopupBuyItem::~UiPopupBuyItem() = default;

void UiPopupBuyItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(widgetItem);
  v(gridLabelGroup);
  v(labelName);
  v(labelQuantity);
  v(labelDetail);
  v(slider);
  v(buttonCancel);
  v(labelCancel);
  v(buttonUse);
  v(labelUse);
  v(buttonGold);
  v(labelGold);
  v(labelGoldValue);
}

// Empty until InitializePage has taken an icon from the pool, so callers have to test the result.
Engine::Ref<UiIconItem> UiPopupBuyItem::IconItem() const {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

void UiPopupBuyItem::InitializePage() {
  PopupContent::InitializePage();
  if (slider && slider->Input()) {
    std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons;
    for (const auto& b : {buttonClose, buttonCancel, buttonUse, buttonGold}) {
      if (b) buttons.push_back(b);
    }
    slider->Input()->AddFocusButton(buttons);
  }
  _pooledIconItem = UiIconItem::Get();
  if (_pooledIconItem && widgetItem) {
    Utility::Extensions::SetParentFit(_pooledIconItem->Target(), widgetItem->transform());
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  Engine::Ref<UiPopupBuyItem> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetClickEvent(buttonCancel, [self] {
    if (self) self->OnReceiveEvent(Result::No);
  });
  // Both buttons start the same confirmation; nothing further on depends on which one was pressed.
  for (const auto& button : {buttonUse, buttonGold}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Confirm();
    });
  }
  // Added once and kept, unlike the listener in _onSliderChange, which is replaced whenever a
  // needed quantity is set. The two work side by side: this one updates the price, the other the
  // quantity label.
  if (slider) {
    slider->AddOnChange([self](int64_t) {
      if (self) self->RefreshPrice();
    });
  }
  _updateResourceHandler = EventHandlerExtensions::BindEvent<Data::Target::CashData>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CashData>&) {
        if (self) self->OnUpdatedGold();
      },
      EventBind::WakeUpAndSleep);
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextBuy));
  SetText(labelCancel, Zov::Extension::ToLocalize(kTextCancel));
  SetText(labelUse, Zov::Extension::ToLocalize(kTextBuy));
  SetText(labelGold, Zov::Extension::ToLocalize(kTextBuy));
  // The bar and the number field are redrawn while the opening tween moves them.
  OnOpenTweenUpdateEvent.AddListener([self] {
    if (self && self->slider) self->slider->IsRefreshView(true);
  });
}

void UiPopupBuyItem::OnClose() {
  // A call still running belongs to this opening only: a later opening of the
  // pooled popup is not answered by it.
  _protocol = nullptr;
  PopupContent::OnClose();
}

// Integer division drops the remainder: 1000 gold at a price of 300 pays for 3. The result is
// capped before it is narrowed, so 3000000000 gold at a price of 1 gives 2147483647 and does not
// wrap. The price test also keeps the division from a zero divisor.
int32_t UiPopupBuyItem::MaxCount() const {
  if (_price <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(OwnedGold() / _price, INT32_MAX));
}

// Starts at a count of 1 with a need of 0, and a need of 0 hides the quantity label.
Engine::Ref<UiPopupBuyItem> UiPopupBuyItem::SetContents(int32_t itemKey, int32_t price, OnSend onSend,
                                                        const std::string& desc) {
  return SetContents(itemKey, price, std::move(onSend), desc, 1, 0);
}

Engine::Ref<UiPopupBuyItem> UiPopupBuyItem::SetContents(int32_t itemKey, int32_t price, OnSend onSend,
                                                        const std::string& desc, int32_t count) {
  return SetContents(itemKey, price, std::move(onSend), desc, count, 0);
}

Engine::Ref<UiPopupBuyItem> UiPopupBuyItem::SetContents(int32_t itemKey, int32_t price, OnSend onSend,
                                                        const std::string& desc, int32_t count,
                                                        int64_t needQuantity) {
  // The key and price are stored first because the steps below read them: SetNeedQuantity uses
  // _itemKey, MaxCount and RefreshPrice use _price.
  _itemKey = itemKey;
  _price = price;
  _onSend = std::move(onSend);
  if (auto icon = IconItem()) icon->SetHideDetail(itemKey);
  // Only the name comes from the item's row: without one the name is empty,
  // and the rest is still set, so nothing of the last opening shows or is bought.
  const Table::item_baseTableItem* row = Table::Manager::item_base.GetItem(itemKey);
  SetText(labelName, row ? row->NAME() : std::string());
  SetText(labelDetail, desc);
  SetNeedQuantity(needQuantity);
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMax(0, MaxCount());
    // Comes after the range, because the maximum of the last opening no longer applies, and after
    // SetNeedQuantity, so the caller's count replaces the preselected one.
    slider->SetValue(count, true);
  }
  // Called directly, since the price or gold may have changed while the slider's value stayed the
  // same.
  RefreshPrice();
  return Engine::Ref<UiPopupBuyItem>(this);
}

Engine::Ref<UiPopupBuyItem> UiPopupBuyItem::SetNeedQuantity(int64_t needQuantity) {
  _onSliderChange.Set(slider, labelQuantity, gridLabelGroup, _itemKey, needQuantity);
  return Engine::Ref<UiPopupBuyItem>(this);
}

void UiPopupBuyItem::RefreshPrice() {
  // Multiplied in 64 bits: a price of 50000 for 100000 pieces is 5000000000, which does not fit in
  // 32.
  const int64_t total = int64_t{_price} * (slider ? slider->value() : 0);
  Extension::SetNeed(labelGoldValue, OwnedGold(), total, kCountKMB);
}

// Only the range and the price label follow the gold; the opener's starting count is not applied
// again, so the player's choice is not reset to it.
void UiPopupBuyItem::OnUpdatedGold() {
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMax(0, MaxCount());
  }
  RefreshPrice();
}

// Reads the gold again at the click and does not rely on the slider's range. Missing cash data
// takes the same way as too little gold: the gold store prompt opens and nothing is sent.
void UiPopupBuyItem::Confirm() {
  const int64_t total = int64_t{_price} * (slider ? slider->value() : 0);
  auto cash = Data::Manager::Common::Cash();
  if (!cash || !cash->IsEnough(total)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  Engine::Ref<UiPopupBuyItem> self(this);
  // Any answer but Yes leaves this popup open as it is. The count is not captured here; Send reads
  // it from the slider once Yes arrives.
  UI_::OpenMessageBoxYesNo(
      "", Zov::Extension::ToLocalize(kTextConfirm),
      [self](Result result) {
        if (result == Result::Yes && self) self->Send();
      },
      Zov::Extension::ToLocalize(kTextBuy), "", false, true, 0, 0);
}

void UiPopupBuyItem::Send() {
  if (!_onSend) return;
  _protocol = _onSend(slider ? static_cast<int32_t>(slider->value()) : 1);
  // Without a call there is nothing to wait for, so the popup stays open and gives no answer.
  if (!_protocol) return;
  StartCoroutine(AnswerWhenComplete(_protocol));
}

// The call is taken by value, so the coroutine keeps it alive even after OnClose has reset
// _protocol.
Engine::Routine UiPopupBuyItem::AnswerWhenComplete(std::shared_ptr<Net::Web::IProtocol> protocol) {
  Engine::Routine wait = protocol->WaitForComplete();
  co_await std::move(wait);
  // While this waited, the popup may have closed, which resets _protocol, or a newer call may have
  // taken its place. In either case the finished call no longer speaks for the popup and ends
  // without an answer.
  if (_protocol != protocol || !IsOpened()) co_return;
  // Cleared before answering, so whoever hears the answer finds no call still marked as running.
  _protocol = nullptr;
  // Yes tells the opener the purchase went through; a refused or lost call
  // only closes the popup (Closed), the web pipeline shows why.
  if (protocol->IsSuccess()) {
    OnReceiveEvent(Result::Yes);
  } else {
    Close();
  }
}

}  // namespace Zov::Scene::Ui::Content::Popup
