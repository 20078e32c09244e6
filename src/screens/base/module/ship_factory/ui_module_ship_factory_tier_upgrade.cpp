// The ship factory's tier upgrade page.
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/common.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

namespace {

using TierUpgrade = UiModuleShipFactoryTierUpgrade;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace TierUpX = Zov::Scene::Ui::Extension;

// Prices and sends the upgrade of waiting ships to the tier of the factory's grade. SetContent
// settles the two tiers and Refresh then works downwards: the ship frames, the slider's range from
// the waiting ships, the four resource rows, and last the buttons, which ask the rows whether they
// are met. A slider change re-enters at the rows, and a data notification re-enters at Refresh.
// The tiers are held as table keys, with 0 for none, and looked up at use. A timed upgrade is one
// call; a gold one is two calls in sequence, with _cashProduct set to refuse a second
// confirmation.
const bool kTierUpgradeTypes = [] {
  Engine::TemplateTypes::Register<TierUpgrade>(TierUpgrade::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiframeShipNow", &TierUpgrade::uiframeShipNow)
      .Field("uiframeShipUpgrade", &TierUpgrade::uiframeShipUpgrade)
      .Field("labelWait", &TierUpgrade::labelWait)
      .Field("labelWaitValue", &TierUpgrade::labelWaitValue)
      .Field("widgetResourceCondition", &TierUpgrade::widgetResourceCondition)
      .Field("slider", &TierUpgrade::slider)
      .Field("labelCondition", &TierUpgrade::labelCondition)
      .Field("uiframeConditionR1", &TierUpgrade::uiframeConditionR1)
      .Field("uiframeConditionR2", &TierUpgrade::uiframeConditionR2)
      .Field("uiframeConditionR3", &TierUpgrade::uiframeConditionR3)
      .Field("uiframeConditionR4", &TierUpgrade::uiframeConditionR4)
      .Field("widgetButtonEnable", &TierUpgrade::widgetButtonEnable)
      .Field("buttonProductionGold", &TierUpgrade::buttonProductionGold)
      .Field("labelProductionGoldNeed", &TierUpgrade::labelProductionGoldNeed)
      .Field("labelProductionGold", &TierUpgrade::labelProductionGold)
      .Field("buttonProduction", &TierUpgrade::buttonProduction)
      .Field("labelProductionTime", &TierUpgrade::labelProductionTime)
      .Field("labelProduction", &TierUpgrade::labelProduction);
  // The handler is bound by this string, so the string, not the method's C++ name, is what a
  // sender has to match.
  Engine::Messages::Register<TierUpgrade>("OnClickContentPageRightTopButton", &TierUpgrade::OnClickContentPageRightTopButton);
  // The value has no use of its own: initialising the constant is what makes the registration run
  // during static initialisation, before a template can ask for the page by name.
  return true;
}();

// Without a resource store the holding counts as 0, so any need above 0 is short.
int64_t TierUpgradeHeld(EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

// Without a ship store nothing waits, and ShipDataRefresh then falls back to a count of one.
int32_t TierUpgradeWaiting(int32_t shipKey) {
  auto ships = Data::Manager::Common::Ships();
  return ships ? ships->GetShipFactoryWaiting(shipKey) : 0;
}

// Greying changes the look only: the buttons stay tappable.
void TierUpgradeGrey(const Engine::Ref<Widgets::Button>& button, bool grey) {
  if (!button) return;
  // A button whose object carries no gray scaler is left as it is.
  if (auto scaler = button->sceneObject()->GetComponent<XUIGrayScaler>()) scaler->SetGrayScale(grey);
}

}  // namespace

// Copies the template's references and none of the working state. The copy starts with keys of 0,
// no module data, no outstanding call and a listener id of -1, so it needs its own InitializePage
// and SetContent. Carrying the listener id over would let the copy's destructor remove a listener
// the copy never added.
TierUpgrade::UiModuleShipFactoryTierUpgrade(const UiModuleShipFactoryTierUpgrade& other)
    : UiPageForZov(other), uiframeShipNow(other.uiframeShipNow), uiframeShipUpgrade(other.uiframeShipUpgrade),
      labelWait(other.labelWait), labelWaitValue(other.labelWaitValue),
      widgetResourceCondition(other.widgetResourceCondition), slider(other.slider),
      labelCondition(other.labelCondition), uiframeConditionR1(other.uiframeConditionR1),
      uiframeConditionR2(other.uiframeConditionR2), uiframeConditionR3(other.uiframeConditionR3),
      uiframeConditionR4(other.uiframeConditionR4), widgetButtonEnable(other.widgetButtonEnable),
      buttonProductionGold(other.buttonProductionGold), labelProductionGoldNeed(other.labelProductionGoldNeed),
      labelProductionGold(other.labelProductionGold), buttonProduction(other.buttonProduction),
      labelProductionTime(other.labelProductionTime), labelProduction(other.labelProduction) {}

TierUpgrade::~UiModuleShipFactoryTierUpgrade() {
  // Ids from 0 upwards are taken as real listeners; -1 marks a page that was never initialised and
  // has nothing to remove.
  if (slider && _sliderListener >= 0) slider->RemoveOnChange(_sliderListener);
}

// The row is looked up anew at each call rather than kept as a pointer, so callers must expect
// null both for key 0 and for a key the table doesn't hold.
const Table::unit_shipTableItem* TierUpgrade::ShipNow() const {
  return _shipNowData ? Table::Manager::unit_ship.GetItem(_shipNowData) : nullptr;
}

const Table::unit_shipTableItem* TierUpgrade::ShipUpgrade() const {
  return _shipUpgradeData ? Table::Manager::unit_ship.GetItem(_shipUpgradeData) : nullptr;
}

bool TierUpgrade::tryProductionShip(const Table::unit_shipTableItem* ship) const {
  // The factory's own grade is included: at grade 3 a ship of grade 3 passes and one of grade 4
  // does not. A null ship or an unset factory row gives false.
  return ship && _shipFactoryData && _shipFactoryData->GRADE_() >= ship->GRADE;
}

// Read live from the slider, so a request carries the count at the moment it is built. Without a
// slider the count is 0, which greys both buttons.
int32_t TierUpgrade::Count() const { return slider ? static_cast<int32_t>(slider->value()) : 0; }

void TierUpgrade::InitializePage() {
  UiPageForZov::InitializePage();
  auto self = Engine::Ref<TierUpgrade>(this);
  if (slider) {
    // The returned id is kept because the destructor needs it to take the listener off again.
    _sliderListener = slider->AddOnChange([self](int64_t value) {
      if (self) self->OnSliderValudeChanged(value);
    });
  }
  TierUpX::SetLocalized(labelWait, kTextWait);
  TierUpX::SetCustomUISound(buttonProduction, kSoundUpgrade);
  TierUpX::SetLocalized(labelCondition, kTextCondition);
  auto frame = Engine::Ref<UiFrame>(this);
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  // These five notifications lead to a full Refresh, since ship and resource changes move the
  // waiting count and the holdings. One that arrives before SetContent has no effect, because
  // Refresh returns while there is no module data.
  EventHandlerExtensions::BindEvent<Data::Target::CouncilAbilityInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilHackingInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, refresh, EventBind::OpenAndClose);
}

void TierUpgrade::OnOpen() {
  UiPageForZov::OnOpen();
  // The cast gives null when the page has no parent or sits in another kind of page; the shell's
  // setup is then skipped and the page still opens.
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents) {
      // The type has to be set before the shell's Refresh below, which is there to make the shell
      // take it up.
      shell->Contents->ContentType = UiContentPage::EContentType::information;
      shell->Refresh();
    }
  }
  OpenUiFrame<UiTopResource>(false);
}

void TierUpgrade::OnClose() {
  // Both ship illustrations are given up before the base class closes the page.
  if (uiframeShipNow) uiframeShipNow->ReleaseShipIlust();
  if (uiframeShipUpgrade) uiframeShipUpgrade->ReleaseShipIlust();
  UiPageForZov::OnClose();
}

void TierUpgrade::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data,
                             const Table::unit_shipTableItem* shipNowData) {
  // Null data leaves the page as it was, including the tiers of an earlier call.
  if (!data) return;
  _moduleData = data;
  _shipFactoryData = Table::Helper::GetModuleShipFactoryTableItem(data->ModuleType(), data->Level());
  // Cleared before the search, so that a factory without a matching ship row ends with no target
  // tier instead of the previous one.
  _shipUpgradeData = 0;
  if (auto ships = Table::Helper::GetShipList(data->ModuleType()); ships && _shipFactoryData) {
    for (const auto* ship : *ships) {
      // The target is the ship row of exactly the factory's grade, not the next tier up: a grade 4
      // factory turns T2 ships into T4 directly. The first match wins.
      if (ship && ship->GRADE == _shipFactoryData->GRADE_()) {
        _shipUpgradeData = ship->KEY;
        break;
      }
    }
  }
  // A null ship becomes key 0, which RefreshButtons shows as no tier to reach.
  _shipNowData = shipNowData ? shipNowData->KEY : 0;
  Refresh();
}

void TierUpgrade::OnClickContentPageRightTopButton() { UI_::OpenPopUp<Popup::UiPopupShipProperty>(); }

void TierUpgrade::Refresh() {
  if (!_moduleData) return;
  // The order matters for the last two steps: ShipDataRefresh sets the slider and the rows, and
  // RefreshButtons reads both.
  ShipModelRefresh();
  ShipDataRefresh();
  RefreshButtons();
}

void TierUpgrade::ShipModelRefresh() {
  if (uiframeShipNow) uiframeShipNow->SetShipData(_moduleData, ShipNow());
  if (uiframeShipUpgrade) uiframeShipUpgrade->SetShipData(_moduleData, ShipUpgrade());
}

void TierUpgrade::ShipDataRefresh() {
  const auto* now = ShipNow();
  const auto* upgrade = ShipUpgrade();
  // Only the lower tier's ships are counted, as these are the ones the upgrade uses up.
  const int32_t waiting = now ? TierUpgradeWaiting(now->KEY) : 0;
  TierUpX::SetText(labelWaitValue, TierUpX::ToNumberWithComma(waiting));
  // The cap comes from the target ship's kind. With 30 ships waiting and a cap of 20 the count is
  // 20; with 5 waiting it is 5; with none waiting it is 1, whatever the cap. With ships waiting
  // but no target tier the cap of 0 makes the count 0.
  const int32_t max = upgrade ? Data::Formula::ShipProduct::CalculateMaxProduct(upgrade->KIND) : 0;
  // The lower bound first: no waiting ships still offer one.
  const int32_t count = waiting < 1 ? 1 : std::min(waiting, max);
  if (!slider) {
    OnSliderValudeChanged(count);
    return;
  }
  slider->SetMinimumValueOne(true);
  slider->SetMinMaxValue(0, count, count, true);
  // Called directly, so the rows and buttons are brought up to date even if setting the range
  // raised no change. The value is read back from the slider, so the rows are priced at what it
  // holds.
  OnSliderValudeChanged(slider->value());
}

void TierUpgrade::OnSliderValudeChanged(int64_t value) {
  // Rows before buttons: RefreshButtons asks the rows IsOk, which would otherwise answer for the
  // previous count.
  RefreshConditions(value);
  RefreshButtons();
}

void TierUpgrade::RefreshConditions(int64_t value) {
  const auto* now = ShipNow();
  const auto* upgrade = ShipUpgrade();
  // Without both tiers nothing is priced: the rows need nothing rather than
  // keep the last upgrade's needs.
  auto need = [value, both = now && upgrade](int32_t target, int32_t current) {
    // The need is the difference per ship times the count. For a target of 500, a current tier of
    // 200 and 10 ships it is 3000. A resource the higher tier uses less of would come out negative
    // and is taken as 0. Widening before the subtraction keeps the product in 64 bits.
    return both ? std::max<int64_t>(0, (int64_t{target} - int64_t{current}) * value) : int64_t{0};
  };
  // The position ties an entry to its row: entry 0 goes to uiframeConditionR1 and entry 3 to
  // uiframeConditionR4, so the two arrays must keep the same order and length.
  const std::pair<EResourceType, int64_t> needs[] = {
      {EResourceType::mineral, need(upgrade ? upgrade->RESOURCES1 : 0, now ? now->RESOURCES1 : 0)},
      {EResourceType::metal, need(upgrade ? upgrade->RESOURCES2 : 0, now ? now->RESOURCES2 : 0)},
      {EResourceType::gas, need(upgrade ? upgrade->RESOURCES3 : 0, now ? now->RESOURCES3 : 0)},
      {EResourceType::silver, need(upgrade ? upgrade->RESOURCES4 : 0, now ? now->RESOURCES4 : 0)}};
  UiModuleUpgradeConditionItem::ResourceNeeds low;
  for (const auto& [type, amount] : needs) {
    // Holding exactly the amount is enough: 3000 held against 3000 needed is not listed, 2999 is.
    if (TierUpgradeHeld(type) < amount) low.emplace_back(type, amount);
  }
  const Engine::Ref<UiModuleUpgradeConditionItem> rows[] = {uiframeConditionR1, uiframeConditionR2,
                                                            uiframeConditionR3, uiframeConditionR4};
  // A second loop, because the rows receive the whole list of shortages and it must be complete
  // before the first row is set. The list is local, so the pointer is good only until this method
  // returns.
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (rows[i]) rows[i]->SetItem(needs[i].first, needs[i].second, &low);
  }
}

void TierUpgrade::RefreshButtons() {
  const auto* now = ShipNow();
  const auto* upgrade = ShipUpgrade();
  if (!now || !upgrade) {
    // No tier to reach: both buttons greyed, priced at nothing and without an
    // action, so that neither keeps the last upgrade's price or target.
    TierUpgradeGrey(buttonProduction, true);
    TierUpgradeGrey(buttonProductionGold, true);
    TierUpX::SetLocalized(labelProduction, kTextUpgrade);
    TierUpX::SetText(labelProductionTime, TierUpX::ToDHMS(Engine::TimeSpan::FromSecondsWhole(0)));
    TierUpX::ClearClickEvent(buttonProduction);
    TierUpX::SetLocalized(labelProductionGold, kTextGold);
    _needGold = 0;
    TierUpX::SetText(labelProductionGoldNeed, TierUpX::ToNumberWithComma(_needGold));
    TierUpX::ClearClickEvent(buttonProductionGold);
    return;
  }
  // The same count feeds the greying, the time and the gold price below, so the three agree with
  // one another.
  const int32_t count = Count();
  bool allOk = true;
  for (const auto& row : {uiframeConditionR1, uiframeConditionR2, uiframeConditionR3, uiframeConditionR4}) {
    // A row missing from the template does not block the upgrade.
    if (row && !row->IsOk()) allOk = false;
  }
  // Unmet rows grey the timed upgrade but not the gold one, whose price already takes in the
  // resources. A count of 0 greys both.
  TierUpgradeGrey(buttonProduction, !allOk || count == 0);
  TierUpgradeGrey(buttonProductionGold, count == 0);
  // Both times are taken for the whole count and then subtracted. If the count takes 1200 seconds
  // at the target tier and 900 at the current one, the upgrade takes 300.
  const int32_t seconds = Data::Formula::ShipProduct::CalculateTime(upgrade->KEY, count) -
                          Data::Formula::ShipProduct::CalculateTime(now->KEY, count);
  TierUpX::SetLocalized(labelProduction, kTextUpgrade);
  TierUpX::SetText(labelProductionTime, TierUpX::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  auto self = Engine::Ref<TierUpgrade>(this);
  TierUpX::SetClickEvent(buttonProduction, [self] {
    if (self) self->SendProduction();
  });
  TierUpX::SetLocalized(labelProductionGold, kTextGold);
  // A row's cost times the count passes 2^31 for the dearest ships: taken
  // in 64 bits, as the resource needs are.
  auto diff = [count](int32_t target, int32_t current) {
    // With a target of 3,000,000, a current cost of 500,000 and 1,000 ships, the products are
    // 3,000,000,000 and 500,000,000, leaving 2,500,000,000. A resource that gets cheaper counts as
    // 0 and does not lower the price of the others.
    return std::max<int64_t>(0, int64_t{target} * count - int64_t{current} * count);
  };
  // The formula is given the full differences and the time, not the shortage against what is held,
  // so stock in hand is not among its inputs.
  _needGold = Data::Formula::Common::CalculateCredit(
      diff(upgrade->RESOURCES1, now->RESOURCES1), diff(upgrade->RESOURCES2, now->RESOURCES2),
      diff(upgrade->RESOURCES3, now->RESOURCES3), diff(upgrade->RESOURCES4, now->RESOURCES4), seconds);
  TierUpX::SetText(labelProductionGoldNeed, TierUpX::ToNumberWithComma(_needGold));
  // The price goes into the handler by value, so the confirmation asks for the amount worked out
  // together with the label.
  const int32_t needGold = _needGold;
  TierUpX::SetClickEvent(buttonProductionGold, [self, needGold] {
    if (self) self->SendProductionCash(needGold);
  });
}

void TierUpgrade::SendProduction() {
  const auto* now = ShipNow();
  const auto* upgrade = ShipUpgrade();
  // Looked up again at the tap, since the rows may no longer be found by then.
  if (!now || !upgrade || !_moduleData) return;
  // A busy factory gets a message and no request is sent; the page stays open with its count.
  if (Data::Helper::IsModuleBusy(_moduleData->ModuleType())) {
    Zov::UI::OpenMessageBoxOk(UiModuleShipFactoryProduction::kBusyText);
    return;
  }
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Net::Web::Protocol::ShipUpgrade>(now->KEY, upgrade->KEY, _moduleData->ModuleId(), Count(), false),
      std::function<void(Net::Web::Protocol::ShipUpgrade&)>([](Net::Web::Protocol::ShipUpgrade& call) {
        // A failed call leaves the page open, so the player can try again.
        if (call.IsSuccess()) Zov::UI::OpenMainPage();
      }));
}

void TierUpgrade::SendProductionCash(int32_t needGold) {
  auto self = Engine::Ref<TierUpgrade>(this);
  UI_::OpenMessageboxUseGoldWithCheck(
      ToLocalize(kTextGoldConfirm), needGold,
      [self](Result result) {
        // The flag is tested at the answer, not when the box opens, so a second Yes while an
        // upgrade is under way sends nothing.
        if (result != Result::Yes || !self || self->_cashProduct) return;
        const auto* now = self->ShipNow();
        const auto* upgrade = self->ShipUpgrade();
        if (!now || !upgrade || !self->_moduleData) return;
        // Set after the checks above, whose early returns would otherwise leave it set, and before
        // the send, so that no confirmation can slip in between.
        self->_cashProduct.Sent(*self.Get());
        // The callbacks run after the reply, so they carry the key and not the row pointer.
        const int32_t nowKey = now->KEY;
        // The upgrade paid with gold is completed whatever is open; what the
        // page shows after it is the page's.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
            std::make_shared<Net::Web::Protocol::ShipUpgrade>(nowKey, upgrade->KEY, self->_moduleData->ModuleId(),
                                                              self->Count(), true),
            std::function<void(Net::Web::Protocol::ShipUpgrade&, const Vantel::Framework::UI::Opening&)>(
                [self, nowKey](Net::Web::Protocol::ShipUpgrade& call, const Vantel::Framework::UI::Opening& opening) {
                  const auto& task = call.Receive ? call.Receive->task : nullptr;
                  // The completion needs the task id from the reply. Without one the chain ends
                  // here, and the last callback clears the flag.
                  if (!call.IsSuccess() || !task) return;
                  Zov::Scene::Ui::SendFor(opening,
                      std::make_shared<Net::Web::Protocol::ShipUpgradeComplete>(task->task_id, false),
                      std::function<void(Net::Web::Protocol::ShipUpgradeComplete&)>(
                          [self, nowKey](Net::Web::Protocol::ShipUpgradeComplete&) {
                            // Every waiting ship of the tier upgraded: nothing is left to show here.
                            if (TierUpgradeWaiting(nowKey) == 0) Zov::UI::OpenMainPage();
                            // The result of the completion is not looked at: its answer ends the
                            // chain either way and allows the next gold upgrade.
                            self->_cashProduct.Clear();
                          }));
                }),
            std::function<void(Net::Web::Protocol::ShipUpgrade&)>([self](Net::Web::Protocol::ShipUpgrade& call) {
              // The condition mirrors the one that stops the chain above. When a completion is on
              // its way the flag must stay set, and clearing it is left to the completion's
              // answer.
              if (!call.IsSuccess() || !call.Receive || !call.Receive->task) self->_cashProduct.Clear();
            }));
      },
      "", "", false, true);
}

// The template fields appear in three places, the registration, the copy constructor and this
// list, and a new reference field has to be added to them together.
void TierUpgrade::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeShipNow);
  v(uiframeShipUpgrade);
  v(labelWait);
  v(labelWaitValue);
  v(widgetResourceCondition);
  v(slider);
  v(labelCondition);
  v(uiframeConditionR1);
  v(uiframeConditionR2);
  v(uiframeConditionR3);
  v(uiframeConditionR4);
  v(widgetButtonEnable);
  v(buttonProductionGold);
  v(labelProductionGoldNeed);
  v(labelProductionGold);
  v(buttonProduction);
  v(labelProductionTime);
  v(labelProduction);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
