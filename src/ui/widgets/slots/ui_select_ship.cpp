/*
 * Lets the player pick a count per ship kind with a list of slider rows, and separately fills a
 * slot with one pooled ship icon. UiSelectShip::Set makes a row per selection, and Initialize ties
 * that row's slider to the shared Select object. A slider move writes the quantity into that
 * object, then runs the row's wired calls, which reach the list's OnValueChanged message, and the
 * list reports its whole selection. Since rows, list and caller hold the same objects, no step
 * copies a quantity back.
 */
#include "ui/widgets/slots/ui_select_ship.h"

#include <charconv>

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/x/xui_event_fields.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/kit/x/xui_slider.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  auto row = Engine::TemplateTypes::Register<UiShipSlider>(UiShipSlider::FullName)
                 .Field("_slider", &UiShipSlider::_slider)
                 .Field("_iconShip", &UiShipSlider::_iconShip);
  XUIEventFields::Bind(row, "_onChanged", [](UiShipSlider& s) -> XUIEventCalls& { return s._onChanged.calls; });
  Engine::TemplateTypes::Register<UiSelectShip>(UiSelectShip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_listView", &UiSelectShip::_listView);
  // The template refers to this message by its text, so a changed name would break the wiring
  // without any compile error.
  Engine::Messages::Register<UiSelectShip>("OnValueChanged", &UiSelectShip::OnValueChanged);
  Engine::TemplateTypes::Register<UiShip>(UiShip::FullName).Field("IconRoot", &UiShip::IconRoot);
  return true;
}();
}  // namespace

// ---- the selection of one kind ----

UiShipSlider::Select::Select(int32_t id_, int32_t maxCount_, int32_t quantity_)
    : id(id_), maxCount(maxCount_), quantity(quantity_), _tableItem(Table::Manager::unit_ship.GetItem(id_)) {}

// ---- a row ----

UiShipSlider::UiShipSlider(const UiShipSlider& other)
    : Engine::Component(other), _slider(other._slider), _iconShip(other._iconShip) {
  // Without the wired calls a row copied from the template would still move its slider, but the
  // list would never hear of it.
  _onChanged.calls = other._onChanged.calls;
}

void UiShipSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_slider);
  v(_iconShip);
  v(_onChanged.calls.targets);
}

void UiShipSlider::Initialize(const std::shared_ptr<Select>& select) {
  _current = select;
  // A null selection leaves the former icon and range on display; OnValueChanged then ignores the
  // slider because _current is empty.
  if (!select) return;
  if (_iconShip) {
    // A kind the player holds no record of shows the selection's own key:
    // the record, when there is one, carries that same key.
    auto ships = Data::Manager::Common::Ships();
    auto ship = ships ? ships->GetShip(select->id) : std::nullopt;
    _iconShip->Set(ship ? ship->ship_id : select->id);
  }
  if (_slider) {
    // A row the list view hands out again still carries the action of its
    // last selection: setting the range and value must report nothing.
    _slider->onChangeValue = nullptr;
    // The range must come before the value, since the slider clamps to it: a quantity of 30 set
    // while an old range still ended at 10 would be cut to 10.
    _slider->Init(0, select->maxCount);
    _slider->SetValue(select->quantity);
    Engine::Ref<UiShipSlider> self(this);
    _slider->onChangeValue = [self](XUISlider& slider) {
      if (self) self->OnValueChanged(slider);
    };
  }
}

void UiShipSlider::OnValueChanged(XUISlider& slider) {
  if (!_current) return;
  // Stored before the event runs, so whoever listens already reads the new quantity from the
  // shared object.
  _current->quantity = slider.value();
  _onChanged.Invoke(_current);
}

void UiShipSlider::SetValue(int value) {
  if (_slider) _slider->SetValue(value);
}

// ---- the list ----

UiSelectShip::UiSelectShip(const UiSelectShip& other) : UiFrame(other), _listView(other._listView) {}

void UiSelectShip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_listView);
  v(_shipSlider);
}

void UiSelectShip::Set(const Selection& selections) {
  _currentSelection.clear();
  _shipSlider.clear();
  _currentSelection.insert(_currentSelection.end(), selections.begin(), selections.end());
  // The selection is kept even without a list view, so GetProcessedResult still answers from it.
  if (!_listView) return;
  for (const auto& select : _currentSelection) {
    auto item = _listView->NewItem();
    auto row = item ? item->sceneObject()->GetComponent<UiShipSlider>() : Engine::Ref<UiShipSlider>();
    // A selection whose row could not be made stays in _currentSelection, so _shipSlider can be
    // shorter and the two must not be matched by index.
    if (!row) continue;
    row->Initialize(select);
    _shipSlider.push_back(row);
  }
}

UiSelectShip::Selection UiSelectShip::GetProcessedResult() const {
  Selection out;
  for (const auto& select : _currentSelection) {
    // Quantities 5, 0 and 3 give the first and third selection. The entries are the live objects,
    // so a later slider move still changes them.
    if (select && select->quantity != 0) out.push_back(select);
  }
  return out;
}

// The changed entry needs no handling of its own: its quantity already sits in the shared object
// within _currentSelection.
void UiSelectShip::OnValueChanged(std::shared_ptr<Select> /*select*/) { _onChanged.Invoke(_currentSelection); }

// ---- the slot ----

void UiShip::VisitReferences(Engine::ReferenceVisitor& v) {
  v(IconRoot);
  v(_iconShip);
}

Engine::Ref<UiIconShip> UiShip::IconShip() {
  if (_iconShip) return _iconShip;
  _pooledIconShip = UiIconShip::Get();
  // Nothing is cached when the pool gives no icon, so the next call asks again.
  if (!_pooledIconShip) return {};
  _iconShip = _pooledIconShip->Target();
  Utility::Extensions::SetParentFit(_iconShip, IconRoot);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return _iconShip;
}

void UiShip::SetShip(int32_t key) {
  // Undoes an earlier SetEmpty; the slot becomes active even if no icon can be had.
  sceneObject()->SetActive(true);
  if (auto icon = IconShip()) icon->Set(key);
}

void UiShip::SetShip(const std::string& shipKey) {
  int32_t key = 0;
  const char* end = shipKey.data() + shipKey.size();
  auto [ptr, ec] = std::from_chars(shipKey.data(), end, key);
  // "12a" parses as 12 but stops before the end, and "3000000000" is out of range, so both are
  // refused. Returning here also leaves an inactive slot inactive.
  if (shipKey.empty() || ec != std::errc() || ptr != end) return;
  SetShip(key);
}

// The icon stays attached while the slot is inactive, so the next SetShip reuses it.
void UiShip::SetEmpty() { sceneObject()->SetActive(false); }

}  // namespace Zov::Scene::Ui::Content
