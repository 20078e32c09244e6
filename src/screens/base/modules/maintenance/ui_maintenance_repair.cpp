// The maintenance bay's repair page and its ship rows.
#include "screens/base/modules/maintenance/ui_maintenance_repair.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_page.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/value_format.h"
#include "data/records/module_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/base/ship_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/base_keypad_ui.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "data/state/social/council_targets.h"
#include "platform/widgets/scroll_view.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Maintenance {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Page = UiMaintenanceRepair;
using Item = UiMaintenanceRepairItem;
using Zov::Data::EResourceType;
using Formula = Zov::Data::Formula::Maintenance;

// Runs when the constant is initialised and registers the row and the page by FullName. The field
// strings are the names the templates know, so the spellings widgetEmtpy and widgetWarrning have
// to stay as they are in both places.
const bool kMaintenanceTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Field("scrollviewitem", &Item::scrollviewitem)
      .Field("widgetIcon", &Item::widgetIcon)
      .Field("labelName", &Item::labelName)
      .Field("slider", &Item::slider)
      .Field("buttonDestroy", &Item::buttonDestroy);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelRepairRequire", &Page::labelRepairRequire)
      .Field("labelRepairCount", &Page::labelRepairCount)
      .Field("labelSelectShipCount", &Page::labelSelectShipCount)
      .Field("labelSelectShip", &Page::labelSelectShip)
      .Field("widgetEmtpy", &Page::widgetEmtpy)
      .Field("labelEmpty", &Page::labelEmpty)
      .Field("scrollview", &Page::scrollview)
      .Field("scrollviewitem", &Page::scrollviewitem)
      .Field("widgetWarrning", &Page::widgetWarrning)
      .Field("labelCondition", &Page::labelCondition)
      .Field("uiframeMineral", &Page::uiframeMineral)
      .Field("uiframeGas", &Page::uiframeGas)
      .Field("uiframeMetal", &Page::uiframeMetal)
      .Field("uiframeSilver", &Page::uiframeSilver)
      .Field("buttonSelect", &Page::buttonSelect)
      .Field("labelSelect", &Page::labelSelect)
      .Field("buttonRepairGold", &Page::buttonRepairGold)
      .Field("labelRepairGoldValue", &Page::labelRepairGoldValue)
      .Field("labelRepairGold", &Page::labelRepairGold)
      .Field("buttonRepair", &Page::buttonRepair)
      .Field("labelRepairTime", &Page::labelRepairTime)
      .Field("labelRepair", &Page::labelRepair);
  return true;
}();

std::string Count(int64_t v) { return Zov::Text::FormatValues("{0:N0}", v); }

// Without a resource record the amount counts as 0, so any positive need then shows as a shortage.
int64_t Held(EResourceType type) {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

// Gives null for an id the table does not have; the callers test for that and fall back to an
// empty name or to zeros.
const Zov::Table::unit_shipTableItem* MaintenanceRepairShipRow(int32_t id) { return Zov::Table::Manager::unit_ship.GetItem(id); }

}  // namespace

// ---- row ----

Item::UiMaintenanceRepairItem(const UiMaintenanceRepairItem& other)
    : IScrollViewItem(other), scrollviewitem(other.scrollviewitem), widgetIcon(other.widgetIcon),
      labelName(other.labelName), slider(other.slider), buttonDestroy(other.buttonDestroy) {}

// Returns an empty reference before Awake has taken an icon from the pool, so callers test the
// result.
Engine::Ref<UiIconShip> Item::IconShip() const {
  return _pooledIconShip ? _pooledIconShip->Target() : Engine::Ref<UiIconShip>();
}

void Item::Awake() {
  IScrollViewItem::Awake();
  // A second pass would take another icon from the pool and add a second change listener to the
  // slider. The copy constructor leaves this flag out, so a cloned row goes through its own setup.
  if (_woken) return;
  _woken = true;
  _pooledIconShip = UiIconShip::Get();
  if (_pooledIconShip && _pooledIconShip->Target() && widgetIcon) {
    // The pooled icon is fitted into its holder first, and the depths are adjusted afterwards so
    // that the adjustment includes it.
    Utility::Extensions::SetParentFit(_pooledIconShip->Target(), widgetIcon->transform());
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  // Every button of the page keeps a count being typed in its edit: a press
  // on select or repair acts with the keypad still up, instead of ending the
  // edit first.
  if (slider && slider->Input()) {
    if (auto page = GetComponentInParent<Vantel::Framework::UI::UiPage>(true)) {
      slider->Input()->AddFocusButton(page->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
    }
  }
  auto self = Engine::Ref<Item>(this);
  if (slider) {
    // The listener reads the ship and the callback at the moment of the change. A row that is
    // filled again for another ship therefore reports the new one without subscribing again.
    slider->AddOnChange([self](int64_t) {
      if (self && self->_callback) self->_callback(self->_selectShip, self->slider);
    });
  }
  if (buttonDestroy) {
    X::SetClickEvent(buttonDestroy, [self] {
      if (self) self->OnClickDestroy();
    });
  }
}

// Fills the row for one ship. The id and the callback are stored first because the slider call at
// the end raises a change notice, which would otherwise report the previous ship to the previous
// callback. With 30 destroyed and 12 chosen, the slider runs from 0 to 30 and stands at 12.
void Item::Set(int32_t shipId, int32_t maximum, int32_t selected, Callback callback) {
  _selectShip = shipId;
  _callback = std::move(callback);
  const auto* row = MaintenanceRepairShipRow(shipId);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  if (auto icon = IconShip()) icon->Set(shipId);
  // The change notice passes the count through the page's capacity rule.
  if (slider) slider->SetMinMaxValue(0, maximum, selected, true);
}

// Opens a slider popup to choose how many of the destroyed ships to scrap, then asks for a
// confirmation before sending. The count comes from the store at the time of the press, not from
// the slider's maximum, which dates from the last fill.
void Item::OnClickDestroy() {
  auto ships = Zov::Data::Manager::Common::Ships();
  int32_t destroyed = 0;
  if (ships) {
    for (const auto& ship : ships->ship_list) {
      if (ship.ship_id == _selectShip) destroyed = ship.destroyed;
    }
  }
  // The popup's range starts at 1, so it needs at least one destroyed ship.
  if (destroyed <= 0) return;
  auto popup = Zov::UI_::OpenPopUp<Content::Popup::UiPopupSlider>();
  if (!popup) return;
  // Copied because the row may be filled for another ship while the popup is open; the request
  // must name the ship that was pressed.
  const int32_t shipId = _selectShip;
  popup->SetAutoClose(true)
      ->SetLabelTitle(ToLocalize(101773))
      ->SetLabelContents(ToLocalize(103335))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(102472))
      ->SetSliderContentsMinMaxValue(1, destroyed)
      ->SetSliderContentsValue(1)
      ->AddOnButtonRightClick([shipId](int32_t count) {
        // The chosen count goes no further unless this second question is answered with Yes.
        Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(102471), [shipId, count](Result result) {
          if (result != Result::Yes) return;
          // Nothing is changed locally after sending. The page's list follows when a ShipData
          // event arrives.
          Zov::Net::Web::Manager::Send(std::make_shared<W::ShipDisuse>(true, shipId, count), LockType::Delayed);
        });
      });
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem);
  v(widgetIcon);
  v(labelName);
  v(slider);
  v(buttonDestroy);
}

// ---- page ----

Page::UiMaintenanceRepair(const UiMaintenanceRepair& other)
    : UiPageForZov(other), IScrollViewController(other), labelRepairRequire(other.labelRepairRequire),
      labelRepairCount(other.labelRepairCount), labelSelectShipCount(other.labelSelectShipCount),
      labelSelectShip(other.labelSelectShip), widgetEmtpy(other.widgetEmtpy), labelEmpty(other.labelEmpty),
      scrollview(other.scrollview), scrollviewitem(other.scrollviewitem), widgetWarrning(other.widgetWarrning),
      labelCondition(other.labelCondition), uiframeMineral(other.uiframeMineral), uiframeGas(other.uiframeGas),
      uiframeMetal(other.uiframeMetal), uiframeSilver(other.uiframeSilver), buttonSelect(other.buttonSelect),
      labelSelect(other.labelSelect), buttonRepairGold(other.buttonRepairGold),
      labelRepairGoldValue(other.labelRepairGoldValue), labelRepairGold(other.labelRepairGold),
      buttonRepair(other.buttonRepair), labelRepairTime(other.labelRepairTime), labelRepair(other.labelRepair) {}

// InitializePage handed this page to the scroll view as its controller. Detaching here keeps the
// scroll view from calling a page that no longer exists.
Page::~UiMaintenanceRepair() {
  if (scrollview) scrollview->SetController(nullptr);
}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  _lowResources.clear();
  auto self = Engine::Ref<Page>(this);
  if (buttonSelect) X::SetClickEvent(buttonSelect, [self] { if (self) self->OnClickSelect(); });
  if (buttonRepairGold) X::SetClickEvent(buttonRepairGold, [self] { if (self) self->OnClickRepairInstant(); });
  if (buttonRepair) {
    X::SetClickEvent(buttonRepair, [self] { if (self) self->OnClickRepair(); });
    X::SetCustomUISound(buttonRepair, kSoundRepair);
  }
  X::SetText(labelRepairRequire, ToLocalize(102752));
  X::SetText(labelCondition, ToLocalize(103331));
  X::SetText(labelEmpty, ToLocalize(102260));
  X::SetText(labelRepairGold, ToLocalize(100288));
  X::SetText(labelRepair, ToLocalize(100180));
  X::SetText(labelSelectShip, ToLocalize(103266));
  // Saved before RefreshInfo can tint the price, so that the template's own colour can be put back
  // once there is enough gold.
  if (labelRepairGoldValue) _colorRepairInstantOrigin = labelRepairGoldValue->color;
  // The template row is hidden; the scroll view builds the list from it through
  // OnBuildScrollViewData.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
  auto frame = Engine::Ref<UiFrame>(this);
  // A change of resources leaves the rows as they are, so it is enough to recompute the costs and
  // the buttons.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      frame, [self](const std::shared_ptr<Zov::Data::Target::Resources>&) { if (self) self->RefreshInfo(); },
      EventBind::OpenAndClose);
  // The set of rows can change here, so the list is rebuilt. Keep preserves what the player has
  // chosen for ships that are still listed.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::ShipData>(
      frame, [self](const std::shared_ptr<Zov::Data::Target::ShipData>&) { if (self) self->RefreshShipList(ESelect::Keep); },
      EventBind::OpenAndClose);
  // Council abilities change the repair's costs and times.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilAbilityInfo>(
      frame, [self](const std::shared_ptr<Zov::Data::Target::CouncilAbilityInfo>&) { if (self) self->RefreshInfo(); },
      EventBind::OpenAndClose);
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  // Armed once per opening. The next RefreshInfo uses it up, whether or not it reports anything.
  _triggerSelectId = kTriggerSelect;
  ReportTriggerUI("UiMaintenanceRepair", true);
}

void Page::OnClose() {
  ReportTriggerUI("UiMaintenanceRepair", false);
  UiPageForZov::OnClose();
}

// Subscribes to the keypad, reads the module again and starts a new selection. The capacity must
// be set before the list is refreshed, since the automatic selection takes it as its limit.
void Page::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Clears leftovers first, so waking twice without a sleep in between does not leave two sets of
  // listeners.
  UnsubscribeKeypad();
  _keypad = Zov::UI_::NumberKeypad();
  if (_keypad) {
    auto self = Engine::Ref<Page>(this);
    _keypadOpened = _keypad->OnOpenedComplete.AddListener([self](const auto&) {
      if (self) self->OnKeypadOpened();
    });
    _keypadClosed = _keypad->OnClosedComplete.AddListener([self](const auto&) {
      if (self) self->OnKeypadClosed();
    });
  }
  _moduleData = Zov::Data::Manager::Module::GetUnique<Zov::Data::Target::MaintenanceData>();
  // Without module data the capacity is 0, and OnSliderCallback then holds each slider at 0.
  _maxShip = _moduleData ? Formula::CalculateMaxShip(_moduleData->ModuleKey()) : 0;
  // Each wake-up replaces the earlier selection with one computed from the formula; the player's
  // own counts are not kept across a sleep.
  RefreshShipList(ESelect::SelectWithinResource);
}

void Page::OnSleep() {
  UnsubscribeKeypad();
  UiPageForZov::OnSleep();
}

// Removes the listeners from the keypad they were added to, then forgets it along with any row
// waiting for focus. A second call finds no keypad and does no harm, which OnWakeUp relies on.
void Page::UnsubscribeKeypad() {
  if (_keypad) {
    _keypad->OnOpenedComplete.RemoveListener(_keypadOpened);
    _keypad->OnClosedComplete.RemoveListener(_keypadClosed);
  }
  _keypad = {};
  _selectFocus = {};
}

// Centres the row whose count is being typed. While the keypad is moving the row is only
// remembered, and OnKeypadOpened does the scrolling once the movement has ended. One row is held
// at a time, so a later focus replaces an earlier one.
void Page::OnRowFocus(const Engine::Ref<Engine::Transform>& row) {
  auto keypad = Zov::UI_::NumberKeypad();
  if (keypad && keypad->IsAnimation()) {
    _selectFocus = row;
    return;
  }
  if (scrollview) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollview->ScrollView(), row, false,
                                                                    Zov::Scene::Ui::ExtensionUIScrollView::Location::Center);
  }
}

void Page::OnKeypadOpened() {
  // Empty when the focus came with the keypad at rest, in which case OnRowFocus has already
  // scrolled.
  if (!_selectFocus) return;
  if (scrollview) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollview->ScrollView(), _selectFocus, false,
                                                                    Zov::Scene::Ui::ExtensionUIScrollView::Location::Center);
  }
  // Forgotten after use, so the next opening does not scroll back to an old row.
  _selectFocus = {};
}

// Centring a row for the keypad can leave the list beyond its ends, so it is brought back within
// its bounds when the keypad has gone.
void Page::OnKeypadClosed() {
  if (!scrollview) return;
  if (auto view = scrollview->ScrollView()) view->RestrictWithinBounds(false);
}

// Collects the ships with losses, orders them, sets the selection according to the mode, and then
// updates the totals and the rows. The rows come last because the scroll view's callbacks read
// both _destroyShipList and _dicSelectShips.
void Page::RefreshShipList(ESelect mode) {
  auto ships = Zov::Data::Manager::Common::Ships();
  // These pointers lead into the store's own list and are used within this call alone; what
  // outlasts it is kept as ids in _destroyShipList.
  std::vector<const Zov::Data::Target::ShipData::Ship*> destroyed;
  if (ships) {
    for (const auto& ship : ships->ship_list) {
      if (ship.destroyed > 0) destroyed.push_back(&ship);
    }
  }
  // Higher GRADE comes first, then lower KIND, and equal ships keep the store's order. Ships with
  // grade and kind 3/2, 5/4 and 3/1 end up as 5/4, 3/1, 3/2. A ship without a table row counts as
  // 0 for both.
  std::stable_sort(destroyed.begin(), destroyed.end(), [](const auto* a, const auto* b) {
    const auto* ra = MaintenanceRepairShipRow(a->ship_id);
    const auto* rb = MaintenanceRepairShipRow(b->ship_id);
    const int32_t ga = ra ? ra->GRADE : 0, gb = rb ? rb->GRADE : 0;
    if (ga != gb) return ga > gb;
    return (ra ? ra->KIND : 0) < (rb ? rb->KIND : 0);
  });
  _destroyShipList.clear();
  for (const auto* ship : destroyed) _destroyShipList.push_back(ship->ship_id);
  switch (mode) {
    case ESelect::SelectWithinResource:
      _dicSelectShips.clear();
      Formula::CalculateMaximumRepairShips(_dicSelectShips, _maxShip);
      break;
    case ESelect::SelectAll:
      _dicSelectShips.clear();
      // Takes the full number of losses without looking at the capacity. The limit comes in when a
      // row is filled, as the slider's change notice runs through OnSliderCallback.
      for (const auto* ship : destroyed) _dicSelectShips[ship->ship_id] = ship->destroyed;
      break;
    case ESelect::DeselectAll:
      _dicSelectShips.clear();
      break;
    case ESelect::Keep:
      // Drops the ships that no longer have losses. The iterator moves on through the result of
      // erase, since the erased one is no longer valid.
      for (auto it = _dicSelectShips.begin(); it != _dicSelectShips.end();) {
        const bool listed = std::find(_destroyShipList.begin(), _destroyShipList.end(), it->first) != _destroyShipList.end();
        it = listed ? std::next(it) : _dicSelectShips.erase(it);
      }
      break;
  }
  RefreshInfo();
  if (scrollview) {
    scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
    ExtensionUIScrollView::ResetPositionDelayed(scrollview->ScrollView());
  }
}

// Recomputes the totals, costs, labels and buttons from the selection and the store. It changes
// neither the selection nor a slider, so it can follow any change, including one reported by a
// slider, without setting off another.
void Page::RefreshInfo() {
  _totalSelectCount = 0;
  for (const auto& [id, count] : _dicSelectShips) _totalSelectCount += count;
  _totalBrokenShips = 0;
  if (auto ships = Zov::Data::Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) _totalBrokenShips += ship.destroyed;
  }
  // Decides what the select button does next. With 10 broken ships and 4 chosen it selects all;
  // with all 10 chosen it clears them. With nothing broken it stays on select all.
  _isButtonModeSelectAll = _totalBrokenShips == 0 || _totalSelectCount < _totalBrokenShips;
  _lowResources.clear();
  // The index order is mineral, metal, gas, silver. The credit formula and the four cost frames
  // below pick their values by these positions, so the types array cannot be reordered alone.
  int64_t need[4] = {0, 0, 0, 0};
  const EResourceType types[4] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                  EResourceType::silver};
  for (int i = 0; i < 4; ++i) {
    need[i] = Formula::CalculateRepairResources(&_dicSelectShips, types[i]);
    // Holding exactly the amount needed is enough: 100 held against 100 needed is no shortage, 99
    // is.
    if (Held(types[i]) < need[i]) _lowResources.emplace_back(types[i], need[i]);
  }
  _totalSeconds = Formula::CalculateRepairTime(&_dicSelectShips);
  // Priced from the whole need and the whole repair time, not from the part the player lacks.
  _repairInstantCost = Zov::Data::Formula::Common::CalculateCredit(need[0], need[1], need[2], need[3], _totalSeconds);
  if (labelRepairCount) {
    // The broken count is coloured when it exceeds what one repair can take: 70 broken with room
    // for 50 gives [FFDB41]70[-] / 50, where [-] ends the colour.
    labelRepairCount->text(_totalBrokenShips > _maxShip
                               ? "[FFDB41]" + Count(_totalBrokenShips) + "[-] / " + Count(_maxShip)
                               : Count(_totalBrokenShips) + " / " + Count(_maxShip));
  }
  X::SetText(labelSelectShipCount, Count(_totalSelectCount));
  if (uiframeMineral) uiframeMineral->UpdateUi(need[0], _lowResources);
  if (uiframeMetal) uiframeMetal->UpdateUi(need[1], _lowResources);
  if (uiframeGas) uiframeGas->UpdateUi(need[2], _lowResources);
  if (uiframeSilver) uiframeSilver->UpdateUi(need[3], _lowResources);
  // The text names what the next press will do, matching the choice made in OnClickSelect.
  X::SetText(labelSelect, ToLocalize(_isButtonModeSelectAll ? 101620 : 102522));
  const int64_t gold = Held(EResourceType::gold);
  X::SetNeed(labelRepairGoldValue, gold, _repairInstantCost, 1);
  if (labelRepairGoldValue) {
    // Set on each refresh in both directions, otherwise the warning colour would remain after the
    // gold had become sufficient.
    labelRepairGoldValue->color = gold < _repairInstantCost ? XUIColorList::SharedColor(0) : _colorRepairInstantOrigin;
  }
  X::SetText(labelRepairTime, _totalSeconds > 0 ? X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(_totalSeconds)) : "");
  const bool none = _totalBrokenShips == 0;
  if (buttonSelect) buttonSelect->SetGrayScaler(none);
  if (buttonRepairGold) buttonRepairGold->SetGrayScaler(none || _totalSelectCount == 0);
  // A shortage of resources greys this button alone. The instant repair stays lit, as its price in
  // credit is worked out from the same needs.
  if (buttonRepair) buttonRepair->SetGrayScaler(none || _totalSelectCount == 0 || !_lowResources.empty());
  // Reports only a selection that exists and can be paid for with the resources held.
  if (_totalSelectCount > 0 && !none && _lowResources.empty() && !_triggerSelectId.empty()) {
    ReportTriggerSelect(_triggerSelectId);
  }
  // Cleared even when nothing was reported, so later slider moves during the same opening do not
  // trigger the report.
  _triggerSelectId.clear();
}

void Page::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // Updated before the template check, so the empty notice is right even when there is no row
  // template.
  if (widgetEmtpy) widgetEmtpy->sceneObject()->SetActive(_destroyShipList.empty());
  if (!scrollviewitem) return;
  // Adds the same template once per ship. Which ship a row shows is settled later, by its index,
  // in OnUpdateScrollViewInstance.
  for (size_t i = 0; i < _destroyShipList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

// Fills one row from the ship at the same index in _destroyShipList. An item of another type or an
// index outside the list is ignored.
void Page::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<Item>();
  if (!row || index < 0 || index >= static_cast<int>(_destroyShipList.size())) return;
  const int32_t shipId = _destroyShipList[static_cast<size_t>(index)];
  // Stays 0 if the ship has left the store, which gives the slider a range of 0 to 0.
  int32_t destroyed = 0;
  if (auto ships = Zov::Data::Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) {
      if (ship.ship_id == shipId) destroyed = ship.destroyed;
    }
  }
  auto it = _dicSelectShips.find(shipId);
  auto self = Engine::Ref<Page>(this);
  if (row->slider) {
    if (auto input = row->slider->Input()) {
      Engine::Ref<Engine::Transform> place = row->transform();
      // Set again at each fill with the row's own transform, and it acts on gaining focus, not on
      // losing it.
      input->SetFocusEvent([self, place](bool focused) {
        if (self && focused) self->OnRowFocus(place);
      });
    }
  }
  row->Set(shipId, destroyed, it == _dicSelectShips.end() ? 0 : it->second,
           [self](int32_t id, const Engine::Ref<DevKit_::Slider_::ElementSlider>& s) {
             if (self) self->OnSliderCallback(id, s);
           });
}

// Applies the repair capacity across all rows: a ship may take what the others leave free. With a
// capacity of 50 and 30 chosen elsewhere, sliding to 40 gives 20.
void Page::OnSliderCallback(int32_t shipId, const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider) {
  if (!slider) return;
  int64_t others = 0;
  for (const auto& [id, count] : _dicSelectShips) {
    if (id != shipId) others += count;
  }
  // The lower bound of 0 matters when the others already exceed the capacity, for instance just
  // after select all; a negative limit would make the range given to clamp invalid.
  const int64_t allowed = std::max<int64_t>(0, _maxShip - others);
  const auto value = static_cast<int32_t>(std::clamp<int64_t>(slider->value(), 0, allowed));
  // A ship slid back to 0 keeps an entry of 0, which adds nothing to the total.
  _dicSelectShips[shipId] = value;
  // The last argument suppresses the change notice, so correcting the slider does not lead back
  // into this callback.
  if (slider->value() != value) slider->SetValue(value, false);
  RefreshInfo();
}

void Page::OnSelectShipsChanged(int32_t /*value*/) { RefreshInfo(); }

// Relies on the mode computed by the last RefreshInfo, the same one the button's text was chosen
// from.
void Page::OnClickSelect() { RefreshShipList(_isButtonModeSelectAll ? ESelect::SelectAll : ESelect::DeselectAll); }

// Sends the selection as a normal timed repair, with false as the last argument of the call. It
// needs the module data read at wake-up and does nothing without it.
void Page::OnClickRepair() {
  if (!_moduleData) return;
  Zov::X::IntDict<int32_t> selection;
  for (const auto& [id, count] : _dicSelectShips) selection[id] = count;
  auto self = Engine::Ref<Page>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::ShipRepairProduce>(_moduleData->ModuleId(), selection, false),
      [self](W::ShipRepairProduce& call) {
        // The page closes on success; after a failure it stays open with the selection unchanged.
        if (call.IsSuccess()) self->Close();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Asks for confirmation of the credit price, then sends the same request with true for an instant
// repair.
void Page::OnClickRepairInstant() {
  if (!_moduleData) return;
  Zov::X::IntDict<int32_t> selection;
  for (const auto& [id, count] : _dicSelectShips) selection[id] = count;
  // The module id and the selection are copied into the handler, so the order sent is the one that
  // was priced, even if the page changes while the question is open. The handler needs no
  // reference to the page.
  const std::string moduleId = _moduleData->ModuleId();
  Zov::UI_::OpenConfirmCreditOrStoreWithCheck(
      _repairInstantCost,
      [moduleId, selection](Result result) {
        if (result != Result::Yes) return;
        Zov::Net::Web::Manager::Send(std::make_shared<W::ShipRepairProduce>(moduleId, selection, true),
                                     LockType::Delayed);
      },
      std::nullopt, true, false);
}

// Covers the template fields and two references gained at run time, the waiting focus row and the
// keypad.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* r : {&labelRepairRequire, &labelRepairCount, &labelSelectShipCount, &labelSelectShip, &labelEmpty,
                  &labelCondition, &labelSelect, &labelRepairGoldValue, &labelRepairGold, &labelRepairTime,
                  &labelRepair}) {
    v(*r);
  }
  v(widgetEmtpy);
  v(widgetWarrning);
  v(scrollview);
  v(_selectFocus);
  v(_keypad);
  v(scrollviewitem);
  for (auto* r : {&uiframeMineral, &uiframeGas, &uiframeMetal, &uiframeSilver}) v(*r);
  for (auto* r : {&buttonSelect, &buttonRepairGold, &buttonRepair}) v(*r);
}

}  // namespace Zov::Scene::Ui::Content::Module::Maintenance
