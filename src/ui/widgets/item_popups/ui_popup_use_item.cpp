/*
 * Drives the two item-use popups from wiring through to the answer. SetContents goes through
 * ShowItem, which fills `_item`, `_shownItemId` and `_itemOpening`; a press on the use button goes
 * through OnClickOk to the facade and comes back in OnReceive. Between those two the use button is
 * disabled and the inventory handler unbound, and OnReceive restores both before it looks at the
 * result. Inventory updates reach the derived OnUpdatedInventory, which swaps `_item` for the
 * inventory's current entry or closes the popup.
 */
#include "ui/widgets/item_popups/ui_popup_use_item.h"

#include <string>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/web_iprotocol.h"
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
// The initializer is there for its side effect: it registers the types during static
// initialization, and the bool itself carries nothing.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupUseItemBase>("Zov.Scene.Ui.Content.Popup.UiPopupUseItemBase")
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupUseItemBase::buttonClose)
      .Field("labelTitle", &UiPopupUseItemBase::labelTitle)
      .Field("widgetItem", &UiPopupUseItemBase::widgetItem)
      .Field("labelName", &UiPopupUseItemBase::labelName)
      .Field("labelQuestion", &UiPopupUseItemBase::labelQuestion)
      .Field("buttonCancel", &UiPopupUseItemBase::buttonCancel)
      .Field("labelCancel", &UiPopupUseItemBase::labelCancel)
      .Field("buttonUse", &UiPopupUseItemBase::buttonUse)
      .Field("labelUse", &UiPopupUseItemBase::labelUse);
  Engine::TemplateTypes::Register<UiPopupUseItem>(UiPopupUseItem::FullName)
      .Inherits<UiPopupUseItemBase>()
      .Field("gridLabelGroup", &UiPopupUseItem::gridLabelGroup)
      .Field("labelQuantity", &UiPopupUseItem::labelQuantity)
      .Field("slider", &UiPopupUseItem::slider);
  Engine::TemplateTypes::Register<UiPopupUseItemSingle>(UiPopupUseItemSingle::FullName)
      .Inherits<UiPopupUseItemBase>();
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;
}  // namespace

// ---- what both share ----

UiPopupUseItemBase::UiPopupUseItemBase(const UiPopupUseItemBase& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      widgetItem(other.widgetItem),
      labelName(other.labelName),
      labelQuestion(other.labelQuestion),
      buttonCancel(other.buttonCancel),
      labelCancel(other.labelCancel),
      buttonUse(other.buttonUse),
      labelUse(other.labelUse) {}

UiPopupUseItemBase::~UiPopupUseItemBase() = default;

// The element references stand in three lists: here, in the copy constructor and in the
// registration above. A new element field belongs in each of them.
void UiPopupUseItemBase::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(widgetItem);
  v(labelName);
  v(labelQuestion);
  v(buttonCancel);
  v(labelCancel);
  v(buttonUse);
  v(labelUse);
}

// Empty until InitializePage has fetched the icon, so callers test the result.
Engine::Ref<UiIconItem> UiPopupUseItemBase::IconItem() const {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

// Builds the key for both ends: item 1203 gives "ItemUsePopup:1203", turned on by SetContents and
// off by the close listener. The two must match exactly, hence one helper.
void UiPopupUseItemBase::ReportOpen(int32_t itemId, bool open) {
  Data::ReportTriggerActivated("ItemUsePopup:" + std::to_string(itemId), open);
}

void UiPopupUseItemBase::InitializePage() {
  PopupContent::InitializePage();
  // Taken before ShowItem writes an item's name over it; ShowItem puts it back when a new opening
  // gets no valid item.
  if (labelName) _madeName = labelName->text();
  _pooledIconItem = UiIconItem::Get();
  if (_pooledIconItem && widgetItem) {
    Utility::Extensions::SetParentFit(_pooledIconItem->Target(), widgetItem->transform());
  }
  // Follows the parenting of the icon, so the hierarchy handed over already holds it.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  SetText(labelQuestion, Zov::Extension::ToLocalize(kTextQuestion));
  // The count popup returns its slider here; the single popup keeps the base's empty answer and
  // skips the block.
  if (auto s = FocusSlider(); s && s->Input()) {
    std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons;
    for (const auto& b : {buttonClose, buttonCancel, buttonUse}) {
      if (b) buttons.push_back(b);
    }
    s->Input()->AddFocusButton(buttons);
  }
  Engine::Ref<UiPopupUseItemBase> self(this);
  // Closes without sending a Result itself, unlike the cancel button below.
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetClickEvent(buttonCancel, [self] {
    if (self) self->OnReceiveEvent(Result::No);
  });
  Extension::SetClickEvent(buttonUse, [self] {
    if (self) self->OnClickOk();
  });
  // The handler is kept because OnClickOk unbinds it for the length of a request and OnReceive
  // binds it again.
  _updateInventoryHandler = EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>& inventory) {
        if (self) self->OnUpdatedInventory(inventory);
      },
      EventBind::WakeUpAndSleep);
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelCancel, Zov::Extension::ToLocalize(kTextCancel));
  SetText(labelUse, Zov::Extension::ToLocalize(kTextUse));
  // Reads the id at closing time, not at wiring time. `_item` can't serve here: OnUpdatedInventory
  // has already cleared it when a vanished item causes the close.
  OnCloseEvent.AddListener([self] {
    if (self) ReportOpen(self->_shownItemId, false);
  });
}

bool UiPopupUseItemBase::ShowItem(const std::shared_ptr<Data::Target::Item>& item, bool activateIcon) {
  const Table::item_baseTableItem* row = item ? Table::Manager::item_base.GetItem(item->Id) : nullptr;
  if (!row) {
    // A stamp that is no longer current means `_item` belongs to an earlier opening. Clearing it
    // also blocks the use button's action, since OnClickOk returns without an item.
    if (_item && !_itemOpening.IsCurrent()) {
      _item = nullptr;
      _shownItemId = 0;
      SetText(labelName, _madeName);
    }
    return false;
  }
  _item = item;
  _shownItemId = item->Id;
  _itemOpening = Vantel::Framework::UI::Opening::Of(*this);
  if (auto icon = IconItem()) {
    icon->Set(*item);
    // With false the icon object's active state is left as it is; the single popup asks for that.
    if (activateIcon) icon->sceneObject()->SetActive(true);
  }
  SetText(labelName, row->NAME());
  return true;
}

void UiPopupUseItemBase::OnClickOk() {
  if (!buttonUse || !buttonUse->isEnabled() || !_item) return;
  // Doubles as the guard against a second press: the test above returns while the button is
  // disabled, until OnReceive enables it.
  buttonUse->isEnabled(false);
  // Using the last one owned could otherwise bring an inventory update before the answer, and that
  // update would close the popup before OnReceive could send Yes.
  if (_updateInventoryHandler) _updateInventoryHandler->Unbind();
  Engine::Ref<UiPopupUseItemBase> self(this);
  UI_::ProcessOnUseItem(Vantel::Framework::UI::Opening::Of(*this), _item->Id, UseCount(), [self](Net::Web::IProtocol* call) {
    if (self) self->OnReceive(call);
  });
}

void UiPopupUseItemBase::OnReceive(Net::Web::IProtocol* call) {
  if (buttonUse) buttonUse->isEnabled(true);
  // The inventory is left unfollowed only while a request is in flight: a use
  // refused before sending (a level the item needs) leaves the popup open, and
  // it must still close when the item goes.
  if (_updateInventoryHandler) _updateInventoryHandler->Bind();
  // No call means there is no result to judge; the popup stays open and the use button works
  // again.
  if (!call) return;
  if (call->IsSuccess()) {
    OnReceiveEvent(Result::Yes);
  } else {
    // Catches up by hand on inventory changes missed while the handler was unbound: the slider
    // gets the present count, or the popup closes if the item is gone.
    OnUpdatedInventory(Data::Manager::Common::Inventory());
  }
}

// ---- the count popup ----

UiPopupUseItem::UiPopupUseItem(const UiPopupUseItem& other)
    : UiPopupUseItemBase(other),
      gridLabelGroup(other.gridLabelGroup),
      labelQuantity(other.labelQuantity),
      slider(other.slider) {}

void UiPopupUseItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPopupUseItemBase::VisitReferences(v);
  v(gridLabelGroup);
  v(labelQuantity);
  v(slider);
}

Engine::Ref<UiPopupUseItem> UiPopupUseItem::SetContents(const std::shared_ptr<Data::Target::Item>& item) {
  // One preselected; a need of 0 clears the needed amount.
  return SetContents(item, 1, 0);
}

Engine::Ref<UiPopupUseItem> UiPopupUseItem::SetContents(const std::shared_ptr<Data::Target::Item>& item,
                                                        int32_t count) {
  return SetContents(item, count, 0);
}

Engine::Ref<UiPopupUseItem> UiPopupUseItem::SetContents(const std::shared_ptr<Data::Target::Item>& item,
                                                        int32_t count, int64_t needQuantity) {
  // On refusal the slider and the needed amount stay untouched and no opening is reported, yet the
  // chain can go on.
  if (!ShowItem(item, true)) return Engine::Ref<UiPopupUseItem>(this);
  // Reads `_item` for the id, so it has to follow ShowItem.
  SetNeedQuantity(needQuantity);
  if (slider) {
    slider->SetMinimumValueOne(true);
    // The range goes in before the value, because the value is clamped against it. With 5 owned, a
    // `count` of 8 becomes 5; in the other order the previous item's range would decide.
    slider->SetMinMax(0, item->Count);
    slider->SetValue(count, true);
  }
  ReportOpen(item->Id, true);
  return Engine::Ref<UiPopupUseItem>(this);
}

Engine::Ref<UiPopupUseItem> UiPopupUseItem::SetNeedQuantity(int64_t needQuantity) {
  // Can be called on its own after SetContents to change just the need; without a held item the id
  // passed is 0.
  _onSliderChange.Set(slider, labelQuantity, gridLabelGroup, _item ? _item->Id : 0, needQuantity);
  return Engine::Ref<UiPopupUseItem>(this);
}

int32_t UiPopupUseItem::UseCount() const { return slider ? static_cast<int32_t>(slider->value()) : 1; }

void UiPopupUseItem::OnUpdatedInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  if (!_item) return;
  // Read before `_item` is replaced, as the comparison below needs the count held so far.
  const int32_t before = _item->Count;
  _item = inventory ? inventory->GetItem(_item->Id) : nullptr;
  // A null inventory, a missing entry and a count of 0 end alike, in a plain close with no Result
  // sent from here.
  if (!_item || _item->Count <= 0) {
    Close();
    return;
  }
  // Updates that leave this item's count alone must not disturb the player's choice.
  if (_item->Count == before || !slider) return;
  slider->SetMinimumValueOne(true);
  slider->SetMinMax(0, _item->Count);
  // Setting the value again fits it to the new range: 7 chosen of 10 becomes 4 when 4 remain, and
  // stays 7 when the count grows to 12.
  slider->SetValue(slider->value(), true);
}

// ---- the single popup ----

Engine::Ref<UiPopupUseItemSingle> UiPopupUseItemSingle::SetContents(const std::shared_ptr<Data::Target::Item>& item) {
  if (ShowItem(item, false)) ReportOpen(item->Id, true);
  return Engine::Ref<UiPopupUseItemSingle>(this);
}

void UiPopupUseItemSingle::OnUpdatedInventory(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  if (!_item) return;
  // There is no slider to adjust, so refreshing the held entry is enough while at least one
  // remains.
  _item = inventory ? inventory->GetItem(_item->Id) : nullptr;
  if (!_item || _item->Count < 1) Close();
}

}  // namespace Zov::Scene::Ui::Content::Popup
