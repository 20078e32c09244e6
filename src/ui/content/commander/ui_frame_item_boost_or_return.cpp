#include "ui/content/commander/ui_frame_item_boost_or_return.h"

#include <utility>

#include "core/util/scene/component_extension.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Self = UiFrameItemBoostOrReturn;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Self::spriteIcon)
      .Field("labelName", &Self::labelName)
      .Field("labelDesc", &Self::labelDesc)
      .Field("labelValue", &Self::labelValue)
      .Field("labelCount", &Self::labelCount)
      .Field("spriteMarker", &Self::spriteMarker)
      .Field("buttonUse", &Self::buttonUse)
      .Field("labelUse", &Self::labelUse)
      .Field("buttonBuy", &Self::buttonBuy)
      .Field("labelBuy", &Self::labelBuy)
      .Field("spritePrice", &Self::spritePrice)
      .Field("labelPrice", &Self::labelPrice);
  return true;
}();

void SetText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

constexpr const char* kBoostAdKey = "FLEET_BOOST_TIME_AD";

}  // namespace

Self::UiFrameItemBoostOrReturn(const UiFrameItemBoostOrReturn& other)
    : UiFrame(other),
      spriteIcon(other.spriteIcon),
      labelName(other.labelName),
      labelDesc(other.labelDesc),
      labelValue(other.labelValue),
      labelCount(other.labelCount),
      spriteMarker(other.spriteMarker),
      buttonUse(other.buttonUse),
      labelUse(other.labelUse),
      buttonBuy(other.buttonBuy),
      labelBuy(other.labelBuy),
      spritePrice(other.spritePrice),
      labelPrice(other.labelPrice) {}

Self::~UiFrameItemBoostOrReturn() = default;

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(labelName), v(labelDesc), v(labelValue), v(labelCount), v(spriteMarker);
  v(buttonUse), v(labelUse), v(buttonBuy), v(labelBuy), v(spritePrice), v(labelPrice);
}

void Self::BindButtons() {
  Engine::Ref<Self> self(this);
  auto click = [self] {
    if (self && self->_entity.click) self->_entity.click(self->_itemId);
  };
  Extension::SetClickEvent(buttonUse, click);
  Extension::SetClickEvent(buttonBuy, click);
}

void Self::SetItem(int32_t itemId, const Entity& entity, bool isBoost) {
  _itemId = itemId;
  _isAd = false;
  _entity = entity;
  SetText(labelUse, ToLocalize(kTextUse));
  SetText(labelBuy, ToLocalize(kTextBuy));
  Extension::SetIconItem(spriteIcon, itemId);
  const auto* use = Table::Manager::item_use.GetItem(itemId);
  SetText(labelValue, use ? use->TEXT : std::string());
  const int32_t owned = Data::Manager::Common::GetItemCountInInventory(itemId);
  SetText(labelCount, owned > 0 ? std::to_string(owned) : std::string());
  if (spriteMarker) spriteMarker->spriteName = isBoost ? "icon_boost" : "icon_return";
  BindButtons();
}

void Self::SetAdItem(int32_t itemId, const Entity& entity) {
  _itemId = itemId;
  _isAd = true;
  _entity = entity;
  SetText(labelUse, ToLocalize(kTextAdButton));
  SetText(labelBuy, ToLocalize(kTextAdButton));
  Extension::SetIconItem(spriteIcon, kAdIconItem);
  SetText(labelValue, ToLocalize(kTextAdValue));
  const auto ads = Data::Manager::Common::AdData();
  const auto* row = Table::Manager::ad_ui.GetItem(kBoostAdKey);
  SetText(labelCount, std::to_string(ads ? ads->GetViewCount(kBoostAdKey) : 0) + "/" +
                          std::to_string(row ? row->DAILY_LIMIT : 0));
  if (spriteMarker) spriteMarker->spriteName = "icon_boost";
  BindButtons();
}

void Self::Refresh() {
  SetText(labelName, _entity.name);
  SetText(labelDesc, _entity.description);
  auto payment = Payment::Get(_entity.priceItem);
  if (payment) {
    if (spritePrice) spritePrice->spriteName = payment->GetIconSpriteName(_entity.price).value_or("");
    const std::string price = payment->GetPriceText(_entity.price).value_or("");
    SetText(labelPrice, payment->IsAvailableForPurchase(_entity.price) ? price : "[ff0000]" + price + "[-]");
  }
  SetShown(buttonUse, _entity.isOwned);
  SetShown(buttonBuy, !_entity.isOwned);
}

}  // namespace Zov::Scene::Ui::Content::Commander
