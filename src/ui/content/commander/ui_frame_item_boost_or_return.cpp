/*
 * Fills one popup row in two steps. SetItem or SetAdItem stores the item id, the ad flag and a
 * copy of the caller's entity, and draws what comes from tables and inventory. Refresh then draws
 * what the entity holds: name, description, price and which button shows. The setter has to run
 * first, because it also picks the name label that Refresh writes to. Both buttons share one
 * handler that reads the stored entity when it is tapped.
 */
#include "ui/content/commander/ui_frame_item_boost_or_return.h"

#include <utility>

#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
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

// Runs during static initialization, so the type and its fields are registered before main.
// labelName is left out because it is no field of its own: the setters point it at one of the two
// registered name labels.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteItemIcon", &Self::spriteItemIcon)
      .Field("labelItemValue", &Self::labelItemValue)
      .Field("labelItemCount", &Self::labelItemCount)
      .Field("labelDescription", &Self::labelDescription)
      .Field("buttonUse", &Self::buttonUse)
      .Field("labelUse", &Self::labelUse)
      .Field("buttonBuy", &Self::buttonBuy)
      .Field("labelBuy", &Self::labelBuy)
      .Field("spritePriceItem", &Self::spritePriceItem)
      .Field("labelPrice", &Self::labelPrice)
      .Field("spriteBooster", &Self::spriteBooster)
      .Field("labelBoosterName", &Self::labelBoosterName)
      .Field("spriteReturn", &Self::spriteReturn)
      .Field("labelReturnName", &Self::labelReturnName);
  return true;
}();

// A label the template leaves unset is skipped, so callers need no null checks of their own.
void SetText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

constexpr const char* kBoostAdKey = "FLEET_BOOST_TIME_AD";

}  // namespace

// Copies the registered parts only. The item id, ad flag, entity and labelName start at their
// defaults, so a copied row shows no name until SetItem or SetAdItem has run on it.
Self::UiFrameItemBoostOrReturn(const UiFrameItemBoostOrReturn& other)
    : UiFrame(other),
      spriteItemIcon(other.spriteItemIcon),
      labelItemValue(other.labelItemValue),
      labelItemCount(other.labelItemCount),
      labelDescription(other.labelDescription),
      buttonUse(other.buttonUse),
      labelUse(other.labelUse),
      buttonBuy(other.buttonBuy),
      labelBuy(other.labelBuy),
      spritePriceItem(other.spritePriceItem),
      labelPrice(other.labelPrice),
      spriteBooster(other.spriteBooster),
      labelBoosterName(other.labelBoosterName),
      spriteReturn(other.spriteReturn),
      labelReturnName(other.labelReturnName) {}

Self::~UiFrameItemBoostOrReturn() = default;

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteItemIcon), v(labelItemValue), v(labelItemCount), v(labelDescription);
  v(buttonUse), v(labelUse), v(buttonBuy), v(labelBuy), v(spritePriceItem), v(labelPrice);
  v(spriteBooster), v(labelBoosterName), v(spriteReturn), v(labelReturnName), v(labelName);
}

// The handler looks up _entity and _itemId at the tap, not at binding, so it acts on whatever the
// row holds by then. An entity without a click action makes the tap do nothing.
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
  Extension::SetIconItem(spriteItemIcon, itemId);
  const auto* use = Table::Manager::item_use.GetItem(itemId);
  SetText(labelItemValue, use ? use->TEXT : std::string());
  const int32_t owned = Data::Manager::Common::GetItemCountInInventory(itemId);
  // A count of zero is shown as an empty label, not as "0".
  SetText(labelItemCount, owned > 0 ? std::to_string(owned) : std::string());
  SetShown(spriteBooster, isBoost);
  SetShown(spriteReturn, !isBoost);
  labelName = isBoost ? labelBoosterName : labelReturnName;
  BindButtons();
}

void Self::SetAdItem(int32_t itemId, const Entity& entity) {
  _itemId = itemId;
  _isAd = true;
  _entity = entity;
  SetText(labelUse, ToLocalize(kTextAdButton));
  SetText(labelBuy, ToLocalize(kTextAdButton));
  Extension::SetIconItem(spriteItemIcon, kAdIconItem);
  SetText(labelItemValue, ToLocalize(kTextAdValue));
  const auto ads = Data::Manager::Common::AdData();
  const auto* row = Table::Manager::ad_ui.GetItem(kBoostAdKey);
  // With 2 views and a DAILY_LIMIT of 5 this reads "2/5". Without ad data the views count as 0,
  // and without a table row nothing follows the slash.
  SetText(labelItemCount, std::to_string(ads ? ads->GetViewCount(kBoostAdKey) : 0) + "/" +
                          (row ? std::to_string(row->DAILY_LIMIT) : std::string()));
  SetShown(spriteBooster, true);
  SetShown(spriteReturn, false);
  labelName = labelBoosterName;
  BindButtons();
}

void Self::Refresh() {
  SetText(labelName, _entity.name);
  SetText(labelDescription, _entity.description);
  auto payment = Payment::Get(_entity.priceItem);
  if (payment) {
    // A payment kind that has no icon for this price clears the sprite name, so the icon of an
    // earlier price does not stay.
    if (spritePriceItem) spritePriceItem->spriteName = payment->GetIconSpriteName(_entity.price).value_or("");
  }
  // The price against the player's gold: thousands separators, the warning
  // colour while the gold is short.
  const auto cash = Data::Manager::Common::Cash();
  // While the cash data is absent the player counts as having 0 gold.
  Extension::SetNeed(labelPrice, cash ? cash->gold : 0, _entity.price, 1);
  // The two conditions are opposites, so one button shows at a time.
  SetShown(buttonUse, _entity.isOwned);
  SetShown(buttonBuy, !_entity.isOwned);
}

}  // namespace Zov::Scene::Ui::Content::Commander
