/*
 * Asks the player to confirm one purchase or sale and reports a yes to whoever opened the popup.
 * InitializePage wires the buttons and fixed texts once, while SetContents runs Fill for the given
 * key and then hands out the result as a stream or through a callback. Both action buttons give
 * the same Result::Yes, so the caller has to remember which kind it asked for. No request is sent
 * from here; acting on the yes is left to the caller.
 */
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"

#include <utility>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using CatalyticBuySell = UiPopupCatalyticBuySell;

// The initializer runs during static initialization and registers the class under FullName,
// pairing each string with a member. Renaming a member does not change its string, so the two have
// to be kept in step by hand.
const bool kCatalyticBuySellTypes = [] {
  Engine::TemplateTypes::Register<CatalyticBuySell>(CatalyticBuySell::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &CatalyticBuySell::buttonClose)
      .Field("labelTitle", &CatalyticBuySell::labelTitle)
      .Field("labelName", &CatalyticBuySell::labelName)
      .Field("spriteIcon", &CatalyticBuySell::spriteIcon)
      .Field("widgetBronze", &CatalyticBuySell::widgetBronze)
      .Field("labelBronzePrice", &CatalyticBuySell::labelBronzePrice)
      .Field("widgetSilver", &CatalyticBuySell::widgetSilver)
      .Field("labelSilverPrice", &CatalyticBuySell::labelSilverPrice)
      .Field("widgetGold", &CatalyticBuySell::widgetGold)
      .Field("labelGoldPrice", &CatalyticBuySell::labelGoldPrice)
      .Field("buttonSell", &CatalyticBuySell::buttonSell)
      .Field("labelSellButton", &CatalyticBuySell::labelSellButton)
      .Field("buttonBuy", &CatalyticBuySell::buttonBuy)
      .Field("labelBuyButton", &CatalyticBuySell::labelBuyButton)
      .Field("labelDescription", &CatalyticBuySell::labelDescription);
  return true;
}();

}  // namespace

// _built is not copied and starts false, so a copy wires its own buttons, with handlers bound to
// itself, when its InitializePage runs.
CatalyticBuySell::UiPopupCatalyticBuySell(const UiPopupCatalyticBuySell& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), labelName(other.labelName),
      spriteIcon(other.spriteIcon), widgetBronze(other.widgetBronze), widgetSilver(other.widgetSilver),
      widgetGold(other.widgetGold), labelBronzePrice(other.labelBronzePrice), labelSilverPrice(other.labelSilverPrice),
      labelGoldPrice(other.labelGoldPrice), buttonSell(other.buttonSell), buttonBuy(other.buttonBuy),
      labelSellButton(other.labelSellButton), labelBuyButton(other.labelBuyButton),
      labelDescription(other.labelDescription) {}

CatalyticBuySell::~UiPopupCatalyticBuySell() { (void)kCatalyticBuySellTypes; }

void CatalyticBuySell::InitializePage() {
  PopupContent::InitializePage();
  // The base runs on every call, but the handlers and fixed texts are set on the first one only.
  if (_built) return;
  _built = true;
  Engine::Ref<CatalyticBuySell> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonBuy, [self] { if (self) self->OnReceiveEvent(Result::Yes); });
  X::SetClickEvent(buttonSell, [self] { if (self) self->OnReceiveEvent(Result::Yes); });
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelBuyButton, 101813);
  X::SetLocalized(labelSellButton, 102793);
}

void CatalyticBuySell::Fill(eType type, int32_t catalystKey) {
  // Anything but eBUY takes the second text, while each button below is tied to its own value, so
  // a further eType value would show neither button.
  X::SetLocalized(labelDescription, type == eType::eBUY ? 100798 : 103341);
  Catalytic::NuclearShow(buttonBuy, type == eType::eBUY);
  Catalytic::NuclearShow(buttonSell, type == eType::eSELL);
  const auto* item = Zov::Table::Manager::item_base.GetItem(catalystKey);
  // A key without a row in the item table gives an empty name, which also clears the one left by
  // an earlier Fill.
  X::SetText(labelName, item ? item->NAME() : std::string());
  X::SetIconItem(spriteIcon, catalystKey);
  Catalytic::ShowNuclearCoins(Zov::Table::Manager::store_parts.GetPrice(catalystKey), widgetGold, widgetSilver,
                              labelGoldPrice, labelSilverPrice, labelBronzePrice);
}

Rx::Observable<Result> CatalyticBuySell::SetContents(eType type, int32_t catalystKey) {
  Fill(type, catalystKey);
  return ResultStream();
}

void CatalyticBuySell::SetContents(eType type, int32_t catalystKey, ResultCallback callback) {
  Fill(type, catalystKey);
  SubscribeResult(std::move(callback));
}

// Covers every Engine::Ref member of the class. A new one has to be added here, in the copy
// constructor and in the registration.
void CatalyticBuySell::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(labelName), v(spriteIcon), v(widgetBronze), v(widgetSilver), v(widgetGold);
  v(labelBronzePrice), v(labelSilverPrice), v(labelGoldPrice), v(buttonSell), v(buttonBuy), v(labelSellButton);
  v(labelBuyButton), v(labelDescription);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
