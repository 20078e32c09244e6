/*
 * Keeps a ship row's slider and its owner in step: a moved slider reaches the owner's callback
 * with the ship id, while values set by code stay silent unless forced. Set can run again to give
 * the row another ship.
 */
#include "ui/field/dispatch/ui_harbor_preset_ship_row.h"

#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {
using Item = UiHarborPresetShipRow;
const bool kItemType = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("iconShip", &Item::iconShip)
      .Field("labelName", &Item::labelName)
      .Field("slider", &Item::slider);
  return true;
}();
}  // namespace

Item::UiHarborPresetShipRow(const UiHarborPresetShipRow& other)
    : UiFrame(other), iconShip(other.iconShip), labelName(other.labelName), slider(other.slider) {}

Item::~UiHarborPresetShipRow() {
  if (slider && _listener >= 0) slider->RemoveOnChange(_listener);
}

void Item::Awake() {
  UiFrame::Awake();
  // Set calls Awake as well, so this guard stops a second listener from being added and each
  // change from being reported twice.
  if (!slider || _listener >= 0) return;
  Engine::Ref<Item> self(this);
  _listener = slider->AddOnChange([self](int64_t value) {
    if (!self || self->_silent) return;
    if (self->_onChange) self->_onChange(self->_shipId, static_cast<int32_t>(value));
  });
}

void Item::Set(int32_t shipId, int32_t count, int32_t max, OnChange onChange, OnFocus onFocus) {
  Awake();
  _shipId = shipId;
  _onChange = std::move(onChange);
  _onFocus = std::move(onFocus);
  if (iconShip) iconShip->Set(shipId);
  if (labelName) {
    const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipId);
    labelName->text(row ? row->NAME() : std::string());
  }
  if (slider) {
    // A new range or count may raise the slider's change event; the flag keeps the owner from
    // taking it for a move.
    _silent = true;
    slider->SetMinMaxValue(0, max, count, true);
    _silent = false;
  }
}

void Item::SetSlider(int32_t value, bool force) {
  if (!slider) return;
  // With SetSlider(5, true) the flag is false and a change event passes 5 to the owner; with false
  // it stops at the flag.
  _silent = !force;
  slider->SetValue(value, true);
  _silent = false;
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(iconShip);
  v(labelName);
  v(slider);
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
