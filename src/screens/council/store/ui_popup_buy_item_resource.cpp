// The purchase-count popup of the council store.
#include "screens/council/store/ui_popup_buy_item_resource.h"

#include <string>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using BuyPopup = UiPopupBuyItemResource;

// Runs once at static initialisation and registers the members under their field names; a new
// widget member needs an entry here, in the copy constructor and in VisitReferences. Spellings
// such as "buttonCancle" are part of the registered name, so correcting one changes the key.
const bool kBuyPopupTypes = [] {
  Engine::TemplateTypes::Register<BuyPopup>(BuyPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &BuyPopup::labelTitle)
      .Field("buttonClose", &BuyPopup::buttonClose)
      .Field("labelDesc", &BuyPopup::labelDesc)
      .Field("buttonCancle", &BuyPopup::buttonCancle)
      .Field("labelCancle", &BuyPopup::labelCancle)
      .Field("buttonConfirm", &BuyPopup::buttonConfirm)
      .Field("labelConfirm", &BuyPopup::labelConfirm)
      .Field("slider", &BuyPopup::slider)
      .Field("buttonMax", &BuyPopup::buttonMax)
      .Field("labelMax", &BuyPopup::labelMax)
      .Field("itemIcon", &BuyPopup::itemIcon)
      .Field("labelItemName", &BuyPopup::labelItemName)
      .Field("spriteCost", &BuyPopup::spriteCost)
      .Field("labelCost", &BuyPopup::labelCost);
  return true;
}();

}  // namespace

// Copies the widget references and leaves out the unit price, the limit and the buy callback,
// which a popup receives from SetContent.
BuyPopup::UiPopupBuyItemResource(const UiPopupBuyItemResource& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelDesc(other.labelDesc), labelCancle(other.labelCancle),
      labelConfirm(other.labelConfirm), labelMax(other.labelMax), labelItemName(other.labelItemName),
      labelCost(other.labelCost), buttonClose(other.buttonClose), buttonCancle(other.buttonCancle),
      buttonConfirm(other.buttonConfirm), buttonMax(other.buttonMax), slider(other.slider), itemIcon(other.itemIcon),
      spriteCost(other.spriteCost) {}

void BuyPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kBuyPopupTypes;
  if (slider && slider->Input()) {
    // Every button of the popup may be pressed without ending the count's typing.
    slider->Input()->AddFocusButton(sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
  }
  // The title and the confirm button share one text.
  X::SetLocalized(labelTitle, 101813);
  X::SetLocalized(labelCancle, 101654);
  X::SetLocalized(labelConfirm, 101813);
  X::SetLocalized(labelDesc, 100798);
  Engine::Ref<BuyPopup> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  X::SetClickEvent(buttonCancle, close);
  X::SetClickEvent(buttonClose, close);
  if (slider) {
    slider->AddOnChange([self](int64_t count) {
      // Runs on a change of the count: 3 pieces at 1000000000 each are written as 3000000000, past
      // the int32_t limit of 2147483647.
      if (self) self->ShowCost(count);
    });
  }
  X::SetClickEvent(buttonMax, [self] {
    // The limit is read at the click, through self, so it is the one from the latest SetContent,
    // not the value at the time of binding.
    if (self && self->slider) self->slider->SetValue(self->_max, true);
  });
  X::SetClickEvent(buttonConfirm, [self] {
    // Without a callback, as before SetContent, a press does nothing. Confirming does not close
    // the popup here; the press just hands over the count.
    if (!self || !self->slider || !self->_onClickBuy) return;
    // The slider's range ends at max, an int32_t, so the cast to 32 bits keeps the count.
    self->_onClickBuy(static_cast<int32_t>(self->slider->value()));
  });
}

// The total in 64 bits: a large count of a dear item passes 2^31.
void BuyPopup::ShowCost(int64_t count) { X::SetText(labelCost, std::to_string(count * int64_t{_perCost})); }

void BuyPopup::SetContent(int32_t key, int32_t max, int32_t value, int32_t perCost, Zov::Data::EResourceType resType,
                          std::function<void(int32_t)> onClickBuy) {
  // Price and limit are stored before the slider is set, since a change it reports goes to
  // ShowCost, which multiplies by the stored price; the previous item's price would be used
  // otherwise.
  _perCost = perCost;
  _max = max;
  _onClickBuy = std::move(onClickBuy);
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMaxValue(0, max, value, true);
  }
  if (itemIcon) itemIcon->Set(key);
  const auto* row = Zov::Table::Manager::item_base.GetItem(key);
  // A key without a table row gives an empty name, which also clears the name of the item shown
  // before.
  X::SetText(labelItemName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelCost, std::to_string(perCost));
  X::SetIconResource(spriteCost, resType);
  // The item's icon brings widgets of its own template: numbered anew over the popup.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void BuyPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The braces form a list of one pointer type, so labels and buttons need separate loops.
  for (auto* l : {&labelTitle, &labelDesc, &labelCancle, &labelConfirm, &labelMax, &labelItemName, &labelCost}) v(*l);
  for (auto* b : {&buttonClose, &buttonCancle, &buttonConfirm, &buttonMax}) v(*b);
  v(slider);
  v(itemIcon);
  v(spriteCost);
}

}  // namespace Zov::Scene::Ui::Content::Council
