// The VIP pages' item-count popup.
#include "screens/store/vip/ui_vip_item_slider_count.h"

#include <string>
#include <utility>

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using VipSlider = UiPopupItemSliderCount;

// Lets the player pick a count of one item with a slider and hands that count to the callback of
// the button pressed. InitializePage wires the controls, and the chained setters then fill in
// texts, range, price and callbacks. The count has one source, the slider's change event, which
// stores it before passing it on. Either button runs its callback and then closes the popup, and
// closing clears the callbacks and the count, so each opening has to set its callbacks again.
const bool kVipSliderTypes = [] {
  Engine::TemplateTypes::Register<VipSlider>(VipSlider::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &VipSlider::buttonClose)
      .Field("labelTitle", &VipSlider::labelTitle)
      .Field("widgetIconItem", &VipSlider::widgetIconItem)
      .Field("labelName", &VipSlider::labelName)
      .Field("labelDescription", &VipSlider::labelDescription)
      .Field("slider", &VipSlider::slider)
      .Field("buttonLeft", &VipSlider::buttonLeft)
      .Field("tableLeftButton", &VipSlider::tableLeftButton)
      .Field("labelLeftButton", &VipSlider::labelLeftButton)
      .Field("buttonRight", &VipSlider::buttonRight)
      .Field("tableRightButton", &VipSlider::tableRightButton)
      .Field("labelRightButton", &VipSlider::labelRightButton)
      .Field("widgetPrice", &VipSlider::widgetPrice)
      .Field("spritePriceIcon", &VipSlider::spritePriceIcon)
      .Field("labelPrice", &VipSlider::labelPrice);
  return true;
}();

// Moves the price into a button's table and lays that table out again, so the price takes its
// place beside the label. Nothing moves if either reference is missing.
void VipSliderMoveUnder(const Engine::Ref<Widgets::Widget>& price, const Engine::Ref<Widgets::Table>& table) {
  if (!price || !table) return;
  price->transform()->SetParent(table->transform(), false);
  table->Reposition();
}

}  // namespace

// Copies the template fields only. The icon, the callbacks and the count belong to one opened
// popup, so a clone starts without them.
VipSlider::UiPopupItemSliderCount(const UiPopupItemSliderCount& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonLeft(other.buttonLeft), buttonRight(other.buttonRight),
      labelTitle(other.labelTitle), labelName(other.labelName), labelDescription(other.labelDescription),
      labelLeftButton(other.labelLeftButton), labelRightButton(other.labelRightButton), labelPrice(other.labelPrice),
      widgetIconItem(other.widgetIconItem), widgetPrice(other.widgetPrice), slider(other.slider),
      tableLeftButton(other.tableLeftButton), tableRightButton(other.tableRightButton),
      spritePriceIcon(other.spritePriceIcon) {
  (void)kVipSliderTypes;
}
VipSlider::~UiPopupItemSliderCount() = default;

// Empty until InitializePage has taken an icon, so callers have to check the result.
Engine::Ref<UiIconItem> VipSlider::IconItem() const {
  return _iconItem ? _iconItem->Target() : Engine::Ref<UiIconItem>();
}

void VipSlider::InitializePage() {
  PopupContent::InitializePage();
  (void)kVipSliderTypes;
  // The icon is kept across later initialisations; without this check each one would take another
  // and place it over the first.
  if (!_iconItem) {
    _iconItem = UiIconItem::Get();
    if (_iconItem && widgetIconItem) Utility::Extensions::SetParentFit(_iconItem->Target(), widgetIconItem->transform());
    // Comes after the icon is in place, so that its widgets are part of the hierarchy being
    // adjusted.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  Engine::Ref<VipSlider> self(this);
  // The handlers test `self` before use, since a click could reach them when the popup is gone.
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(buttonLeft, [self] {
    if (self) self->OnButton(true);
  });
  X::SetClickEvent(buttonRight, [self] {
    if (self) self->OnButton(false);
  });
  if (slider) {
    slider->AddOnChange([self](int64_t value) {
      if (!self) return;
      // Stored before the callbacks run, so one that reads ItemCount() already sees the new
      // number.
      self->_itemCount = value;
      if (self->_onSlideChange) self->_onSlideChange(value);
      // Runs after the plain callback and also receives the popup, so the caller can rewrite its
      // texts or price to suit the count, for example through SetPrice.
      if (self->_onSetPopupBySlideChange) self->_onSetPopupBySlideChange(value, self);
    });
    if (slider->Input()) {
      slider->Input()->AddFocusButton(sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
    }
  }
}

void VipSlider::OnButton(bool left) {
  // Copied first: closing clears the callbacks.
  const OnCount callback = left ? _onLeftButton : _onRightButton;
  // Taken along with the callback because OnClose sets _itemCount to 0. The local copies also keep
  // the call valid if the callback closes the popup itself.
  const int64_t count = _itemCount;
  // A button without a callback simply closes the popup.
  if (callback) callback(count);
  Close();
}

// Dropping the callbacks also releases whatever they captured, so a popup waiting for reuse does
// not hold on to its last caller's objects.
void VipSlider::OnClose() {
  _onLeftButton = nullptr;
  _onRightButton = nullptr;
  _onSlideChange = nullptr;
  _onSetPopupBySlideChange = nullptr;
  // The next opening counts from its own slider.
  _itemCount = 0;
  PopupContent::OnClose();
}

// Returns the popup, like the other setters, so calls can be chained. They are to be called anew
// for each opening, because texts from the last one are not cleared on close.
VipSlider& VipSlider::SetTitle(const std::string& text) {
  X::SetText(labelTitle, text);
  return *this;
}

// Fills in the icon and the name. An empty itemName falls back to the name in the item table, and
// an id without a table row leaves the label blank.
VipSlider& VipSlider::SetItem(int32_t itemId, const std::string& itemName) {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  const bool owned = inventory && inventory->HasItem(itemId);
  // The icon gets the owned count, or -1 when the inventory is missing or lacks the item: 12 owned
  // passes 12, none owned passes -1 rather than 0.
  if (auto icon = IconItem()) icon->Set(itemId, owned ? int64_t{inventory->GetItemCount(itemId)} : int64_t{-1});
  std::string name = itemName;
  if (name.empty()) {
    const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
    name = row ? row->NAME() : std::string();
  }
  X::SetText(labelName, name);
  return *this;
}

VipSlider& VipSlider::SetDescription(const std::string& text) {
  X::SetText(labelDescription, text);
  return *this;
}

// Like the other range setters, does nothing when the template has no slider.
VipSlider& VipSlider::SetMin(int32_t min) {
  if (slider) slider->SetMin(min);
  return *this;
}

VipSlider& VipSlider::SetMax(int32_t max) {
  if (slider) slider->SetMax(max);
  return *this;
}

// Sets both ends in one call, so the slider does not pass through a mix of the old and the new
// range.
VipSlider& VipSlider::SetMinMax(int32_t min, int32_t max) {
  if (slider) slider->SetMinMax(min, max);
  return *this;
}

// Does not write _itemCount itself; the count follows through the change listener added in
// InitializePage. The range should be set first, so the value is judged against the new limits.
VipSlider& VipSlider::SetValue(int32_t value) {
  if (slider) slider->SetValue(value, true);
  return *this;
}

VipSlider& VipSlider::SetLeftButtonText(const std::string& text) {
  X::SetText(labelLeftButton, text);
  return *this;
}

VipSlider& VipSlider::SetRightButtonText(const std::string& text) {
  X::SetText(labelRightButton, text);
  return *this;
}

// Replaces any earlier callback. Passing an empty function leaves a button that only closes, as a
// cancel button needs.
VipSlider& VipSlider::SetOnLeftButton(OnCount callback, const std::string& text) {
  _onLeftButton = std::move(callback);
  if (!text.empty()) X::SetText(labelLeftButton, text);
  return *this;
}

// Works as SetOnLeftButton does, for the other side; OnButton picks between the two.
VipSlider& VipSlider::SetOnRightButton(OnCount callback, const std::string& text) {
  _onRightButton = std::move(callback);
  if (!text.empty()) X::SetText(labelRightButton, text);
  return *this;
}

// A slider change that comes before this call reaches only _itemCount, so set the callback ahead
// of SetValue if the starting value matters to it.
VipSlider& VipSlider::SetOnSlideChange(OnCount callback) {
  _onSlideChange = std::move(callback);
  return *this;
}

VipSlider& VipSlider::SetOnSetPopupBySlideChange(OnCountPopup callback) {
  _onSetPopupBySlideChange = std::move(callback);
  return *this;
}

// Shows or hides the price and places it beside a button. Center moves nothing, so the price stays
// under the parent it has now.
VipSlider& VipSlider::SetPrice(bool isView, Zov::Data::EResourceType priceType, int64_t price, ButtonPosition position) {
  if (widgetPrice) widgetPrice->sceneObject()->SetActive(isView);
  if (position == ButtonPosition::Right) VipSliderMoveUnder(widgetPrice, tableRightButton);
  if (position == ButtonPosition::Left) VipSliderMoveUnder(widgetPrice, tableLeftButton);
  if (spritePriceIcon) {
    // The sprite name is put together from the resource's name: one named "gold" gives
    // "icon_resource_gold". A type without a matching sprite has no icon to show.
    spritePriceIcon->spriteName = "icon_resource_" + std::string(Zov::Data::ResourceTypeName(priceType));
  }
  X::SetKMB(labelPrice, price);
  if (tableLeftButton) tableLeftButton->Reposition();
  return *this;
}

void VipSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // Loops over addresses, because a braced list of the references themselves would hand the
  // visitor copies instead of the members.
  for (auto* ref : {&buttonClose, &buttonLeft, &buttonRight}) v(*ref);
  for (auto* ref : {&labelTitle, &labelName, &labelDescription, &labelLeftButton, &labelRightButton, &labelPrice}) v(*ref);
  v(widgetIconItem);
  v(widgetPrice);
  v(slider);
  v(tableLeftButton);
  v(tableRightButton);
  v(spritePriceIcon);
}

}  // namespace Zov::Scene::Ui::Content::VIP
