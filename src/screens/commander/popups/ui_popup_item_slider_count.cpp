/*
 * Runs a popup whose content comes from callbacks held in an Entity. InitializePage wires the
 * widgets, SetEntity stores the item id and count with the callbacks, and Refresh then pulls
 * texts, range, price and buttons through them. The packet inside the entity is the shared state:
 * a slider change writes the new count there before the change callback runs, so later reads see
 * it. A tap on the left or right button runs the matching callback and closes the popup, and
 * closing drops the entity.
 */
#include "screens/commander/popups/ui_popup_item_slider_count.h"

#include <utility>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/state_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using ItemSlider = UiPopupItemSliderCount;
using SliderPacket = UiPopupItemSliderCount::Packet;

// The bool exists for its initializer, which registers the class and its fields during static
// initialization. Each string is tied to one member pointer, so a renamed or added widget field
// needs its entry here changed too.
const bool kItemSliderTypes = [] {
  Engine::TemplateTypes::Register<ItemSlider>(ItemSlider::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &ItemSlider::buttonClose)
      .Field("labelTitle", &ItemSlider::labelTitle)
      .Field("widgetIconItem", &ItemSlider::widgetIconItem)
      .Field("tableDescription", &ItemSlider::tableDescription)
      .Field("labelName", &ItemSlider::labelName)
      .Field("labelDescriptionFirst", &ItemSlider::labelDescriptionFirst)
      .Field("labelDescriptionSecond", &ItemSlider::labelDescriptionSecond)
      .Field("slider", &ItemSlider::slider)
      .Field("buttonLeft", &ItemSlider::buttonLeft)
      .Field("tableLeftButton", &ItemSlider::tableLeftButton)
      .Field("labelLeftButton", &ItemSlider::labelLeftButton)
      .Field("buttonRight", &ItemSlider::buttonRight)
      .Field("tableRightButton", &ItemSlider::tableRightButton)
      .Field("labelRightButton", &ItemSlider::labelRightButton)
      .Field("widgetPrice", &ItemSlider::widgetPrice)
      .Field("labelPrice", &ItemSlider::labelPrice)
      .Field("widgetPriceIcon", &ItemSlider::widgetPriceIcon)
      .Field("spritePriceIcon", &ItemSlider::spritePriceIcon);
  return true;
}();

// R is deduced from both the callback and the fallback, so the two must agree exactly. That is why
// callers write int64_t{0} or std::string(): a plain 0 beside an int64_t callback would not
// compile.
template <class R>
R Read(const std::function<R(const SliderPacket&)>& callback, const SliderPacket& packet, R otherwise) {
  return callback ? callback(packet) : otherwise;
}

// Item 42 gives "ItemUsePopup:42". SetEntity and OnClose both build the name here, so the open and
// close reports of an item match.
std::string Trigger(int32_t itemId) { return Zov::Text::Format(ItemSlider::kTriggerTarget, itemId); }

// Switches the whole scene object that carries the component, children included; an unbound
// component is skipped.
template <class TComponent>
void ShowObject(const Engine::Ref<TComponent>& component, bool shown) {
  if (component) component->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- entity ----

std::string ItemSlider::Entity::Title() const { return Read(_onTitle, Packet, std::string()); }
std::string ItemSlider::Entity::Name() const { return Read(_onName, Packet, std::string()); }
bool ItemSlider::Entity::IsShowIconItemCount() const { return Read(_onShowIconItemCount, Packet, false); }
std::string ItemSlider::Entity::DescriptionFirst() const { return Read(_onDescriptionFirst, Packet, std::string()); }
std::string ItemSlider::Entity::DescriptionSecond() const { return Read(_onDescriptionSecond, Packet, std::string()); }
int64_t ItemSlider::Entity::Min() const { return Read(_onMin, Packet, int64_t{0}); }
int64_t ItemSlider::Entity::Max() const { return Read(_onMax, Packet, int64_t{0}); }
int64_t ItemSlider::Entity::Vlaue() const { return Read(_onVlaue, Packet, int64_t{0}); }
// Within Entity the bare name PriceViewPosition means this method, so the enum has to be spelled
// through ItemSlider.
ItemSlider::PriceViewPosition ItemSlider::Entity::PriceViewPosition() const {
  return Read(_onPriceViewPosition, Packet, ItemSlider::PriceViewPosition::None);
}
std::optional<std::type_index> ItemSlider::Entity::PriceItem() const {
  return Read(_onPaymentItem, Packet, std::optional<std::type_index>());
}
int64_t ItemSlider::Entity::Price() const { return Read(_onPrice, Packet, int64_t{0}); }
std::string ItemSlider::Entity::PriceUnit() const { return Read(_onPriceUnit, Packet, std::string()); }
int32_t ItemSlider::Entity::ViewButton() const {
  // The fallback is 1 | 2 = 3, both buttons.
  return Read(_onViewButton, Packet, static_cast<int32_t>(ItemSlider::Left | ItemSlider::Right));
}
std::string ItemSlider::Entity::LeftButtonText() const { return Read(_onLeftButtonText, Packet, std::string()); }
std::string ItemSlider::Entity::RightButtonText() const { return Read(_onRightButtonText, Packet, std::string()); }
int32_t ItemSlider::Entity::HasItemCount() const { return Read(_onHasItemCount, Packet, int32_t{0}); }

// The lambda holds a bare this and tests the callback when it runs, so a callback assigned after
// the action was fetched still counts. The caller must keep the entity alive until the action
// returns.
std::function<void()> ItemSlider::Entity::OnSliderChange() const {
  return [this] {
    if (_onSliderChange) _onSliderChange(Packet);
  };
}
std::function<void()> ItemSlider::Entity::OnLeftButtonClick() const {
  return [this] {
    if (_onLeftButtonClick) _onLeftButtonClick(Packet);
  };
}
std::function<void()> ItemSlider::Entity::OnRightButtonClick() const {
  return [this] {
    if (_onRightButtonClick) _onRightButtonClick(Packet);
  };
}

// ---- popup ----

// A copy takes its own icon when its page is set up.
ItemSlider::UiPopupItemSliderCount(const UiPopupItemSliderCount& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      widgetIconItem(other.widgetIconItem), tableDescription(other.tableDescription), labelName(other.labelName),
      labelDescriptionFirst(other.labelDescriptionFirst), labelDescriptionSecond(other.labelDescriptionSecond),
      slider(other.slider), buttonLeft(other.buttonLeft), tableLeftButton(other.tableLeftButton),
      labelLeftButton(other.labelLeftButton), buttonRight(other.buttonRight), tableRightButton(other.tableRightButton),
      labelRightButton(other.labelRightButton), widgetPrice(other.widgetPrice), labelPrice(other.labelPrice),
      widgetPriceIcon(other.widgetPriceIcon), spritePriceIcon(other.spritePriceIcon) {}

ItemSlider::~UiPopupItemSliderCount() = default;

// A new Ref field belongs in three places in this file: this list, the type registration and the
// copy constructor.
void ItemSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(widgetIconItem), v(tableDescription), v(labelName), v(labelDescriptionFirst);
  v(labelDescriptionSecond), v(slider), v(buttonLeft), v(tableLeftButton), v(labelLeftButton), v(buttonRight);
  v(tableRightButton), v(labelRightButton), v(widgetPrice), v(labelPrice), v(widgetPriceIcon), v(spritePriceIcon);
}

// Empty until InitializePage has taken an icon; Refresh then skips the icon and draws the rest.
Engine::Ref<UiIconItem> ItemSlider::IconItem() const { return _iconItem ? _iconItem->Target() : Engine::Ref<UiIconItem>(); }

void ItemSlider::InitializePage() {
  PopupContent::InitializePage();
  // The icon is taken once and kept for later runs. Depths are adjusted after it is parented, so
  // its widgets are already below this transform by then.
  if (!_iconItem) {
    _iconItem = UiIconItem::Get();
    if (_iconItem && widgetIconItem) Utility::Extensions::SetParentFit(_iconItem->Target(), widgetIconItem->transform());
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  // The handlers capture this reference and test it on every call, instead of relying on a bare
  // this.
  Engine::Ref<ItemSlider> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (slider && slider->Input()) {
    slider->Input()->AddFocusButton(sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
  }
  if (slider) {
    slider->AddOnChange([self](int64_t value) {
      if (!self || !self->_entity) return;
      // Held here: the caller's action may close the popup, which drops it.
      const auto entity = self->_entity;
      // The count must be in the packet before the action runs. Moving from 3 to 5 stores 5 first,
      // so a callback that refreshes the price gets the price for 5.
      entity->Packet._itemCount = value;
      entity->OnSliderChange()();
    });
  }
  // Refresh parks the price widget in one of these tables and may hide it, and a hidden child
  // should leave no gap in the row.
  if (tableLeftButton) tableLeftButton->hideInactive = true;
  if (tableRightButton) tableRightButton->hideInactive = true;
  // The buttons read the entity at the tap, so a popup reused without one
  // never runs an action of its last caller.
  if (buttonLeft) {
    buttonLeft->onClick.Set([self] {
      if (self) self->OnClickButton(true);
    });
  }
  if (buttonRight) {
    buttonRight->onClick.Set([self] {
      if (self) self->OnClickButton(false);
    });
  }
}

void ItemSlider::OnClickButton(bool left) {
  // The local copy keeps the entity alive while the action runs, because the action points into it
  // and closing the popup resets _entity.
  if (auto entity = _entity) {
    const auto action = left ? entity->OnLeftButtonClick() : entity->OnRightButtonClick();
    action();
  }
  // Reached with or without an entity, so a tap always ends in Close, after the action has
  // finished.
  Close();
}

void ItemSlider::OnClose() {
  // The report needs the item id, so it comes before the reset. Once the entity is gone, a further
  // OnClose reports nothing.
  if (_entity) {
    Data::ReportTriggerActivated(Trigger(_entity->Packet._itemId), false);
    _entity.reset();
  }
  PopupContent::OnClose();
}

ItemSlider& ItemSlider::SetEntity(const Packet& packet, std::shared_ptr<Entity> entity) {
  // A null entity changes nothing: the previous one stays in place and no open report is sent.
  if (!entity) return *this;
  (*entity)[packet];
  // The parameter is empty after this move, so the report takes the id from packet.
  _entity = std::move(entity);
  Data::ReportTriggerActivated(Trigger(packet._itemId), true);
  return *this;
}

// Updates one line without touching the slider, so a slider-change callback can use it; Refresh
// would set the slider's value again. The description callback runs twice here, once for
// visibility and once for the text, so it should be cheap and free of side effects.
void ItemSlider::RefreshDescriptionFirst() {
  if (!_entity) return;
  if (labelDescriptionFirst) {
    ShowObject(labelDescriptionFirst, _entity->IsDescriptionFirst());
    labelDescriptionFirst->text(_entity->DescriptionFirst());
  }
  if (tableDescription) tableDescription->Reposition();
}

// The unit is appended directly, with no space: 1250000 with unit "P" reads "1,250,000P". The
// color depends on the payment kind, so without one the text changes and the color stays as it
// was.
void ItemSlider::RefreshPrice() {
  if (!_entity || !labelPrice) return;
  const int64_t price = _entity->Price();
  labelPrice->text(Extension::ToNumberWithComma(price) + _entity->PriceUnit());
  if (const auto type = _entity->PriceItem()) {
    if (const auto kind = Payment::Get(*type)) ExtensionUILabel::SetPriceTextColor(labelPrice, kind.get(), price);
  }
}

// The price text joins the table's row, while the icon hangs directly on the button. The icon's
// local position, rotation and scale are set outright so that nothing carries over from its former
// parent.
void ItemSlider::PlacePrice(const Engine::Ref<Widgets::Table>& table,
                      const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  if (widgetPrice && table) widgetPrice->transform()->SetParent(table->transform(), false);
  if (widgetPriceIcon && button) {
    auto t = widgetPriceIcon->transform();
    t->SetParent(button->transform(), false);
    t->localPosition(Engine::Vector3(0, 0, 0));
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3(1, 1, 1));
  }
}

ItemSlider& ItemSlider::Refresh() {
  if (!_entity) return *this;
  // Holds the entity, and with it the packet reference, through the whole draw, since the
  // callbacks and the slider change run outside code that may close the popup.
  const auto entity = _entity;
  const auto& packet = entity->Packet;
  if (labelTitle) labelTitle->text(entity->Title());
  if (auto icon = IconItem()) {
    // The number on the icon is HasItemCount, not the count the slider stands at.
    if (entity->IsShowIconItemCount()) {
      icon->Set(packet._itemId, static_cast<int64_t>(entity->HasItemCount()));
    } else {
      icon->SetHideDetail(packet._itemId);
    }
  }
  if (labelName) labelName->text(entity->Name());
  if (labelDescriptionFirst) {
    ShowObject(labelDescriptionFirst, entity->IsDescriptionFirst());
    labelDescriptionFirst->text(entity->DescriptionFirst());
  }
  if (labelDescriptionSecond) {
    ShowObject(labelDescriptionSecond, entity->IsDescriptionSecond());
    labelDescriptionSecond->text(entity->DescriptionSecond());
  }
  if (tableDescription) tableDescription->Reposition();
  // A value the range moves raises the slider's change, which writes the
  // count into the packet.
  if (slider) slider->SetMinimumValueOne(true).SetMinMax(entity->Min(), entity->Max()).SetValue(entity->Vlaue(), true);

  // Read after the slider is set, because that step can change the packet's count. If a requested
  // 8 is moved to 5 by the range, the price below is the one for 5.
  const auto position = entity->PriceViewPosition();
  const auto priceItem = entity->PriceItem();
  const int64_t price = entity->Price();
  std::shared_ptr<IPaymentItem> kind = priceItem ? Payment::Get(*priceItem) : nullptr;
  bool showPriceIcon = false;
  if (kind) {
    // The sprite name can depend on the price; a missing or empty name hides the icon but not the
    // price text.
    const auto sprite = kind->GetIconSpriteName(price);
    showPriceIcon = sprite && !sprite->empty();
  }
  ShowObject(widgetPrice, position != PriceViewPosition::None);
  ShowObject(widgetPriceIcon, showPriceIcon && position != PriceViewPosition::None);
  // Parenting comes before the tables are laid out below, so the price widget is counted in its
  // new row. Center matches neither side and leaves both widgets under their current parent.
  if (position == PriceViewPosition::Left) PlacePrice(tableLeftButton, buttonLeft);
  if (position == PriceViewPosition::Right) PlacePrice(tableRightButton, buttonRight);
  const auto placeTable = [showPriceIcon, position](const Engine::Ref<Widgets::Table>& table, PriceViewPosition side) {
    if (!table) return;
    // Only the table on the price's side moves, by 16 units to make room for the icon: with Right
    // and an icon, the right table sits at x = 16 and the left at 0. Both tables are handled on
    // each draw, so one that has lost the price returns to 0 and closes up.
    const bool shifted = showPriceIcon && position == side;
    table->transform()->localPosition(Engine::Vector3(shifted ? 16.0f : 0.0f, 0, 0));
    table->Reposition();
  };
  placeTable(tableLeftButton, PriceViewPosition::Left);
  placeTable(tableRightButton, PriceViewPosition::Right);
  if (priceItem) {
    if (kind) ExtensionUISprite::SetIconPaymentItem(spritePriceIcon, kind.get(), price);
    RefreshPrice();
  }

  // Tested bit by bit: 3 shows both buttons, 1 only the left, 2 only the right. With 6, Left gives
  // 0 and is hidden, while Right gives 2 and is shown.
  const int32_t buttons = entity->ViewButton();
  if (labelLeftButton) labelLeftButton->text(entity->LeftButtonText());
  ShowObject(buttonLeft, (buttons & Left) != 0);
  if (labelRightButton) labelRightButton->text(entity->RightButtonText());
  ShowObject(buttonRight, (buttons & Right) != 0);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Commander
