/*
 * Fills one reward cell of a point track and passes its taps on. Awake wires the button once, with
 * a handler that reads the stored row, state and callback at the moment of the tap. A later Set
 * therefore changes what a tap reports without touching the button again. The arrow to the next
 * reward stands apart from the fill and changes only through SetNextArrow.
 */
#include "screens/events/slot/event_reward_item.h"

#include "data/tables/event_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

// Initialised for its side effect, the registration. The strings are separate from the C++ names,
// so renaming a member does not rename the registered field.
const bool kEventRewardItemTypes = [] {
  Engine::TemplateTypes::Register<EventRewardItem>(EventRewardItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetIconNormal", &EventRewardItem::widgetIconNormal)
      .Field("widgetIconEnable", &EventRewardItem::widgetIconEnable)
      .Field("widgetIconComplete", &EventRewardItem::widgetIconComplete)
      .Field("reddot", &EventRewardItem::reddot)
      .Field("next_arrow", &EventRewardItem::next_arrow)
      .Field("labelPoint", &EventRewardItem::labelPoint)
      .Field("labelPointPersonal", &EventRewardItem::labelPointPersonal)
      .Field("button", &EventRewardItem::button);
  return true;
}();

// Lets a template leave out any of these parts: an empty reference is skipped.
void RewardItemShow(const Engine::Ref<Widgets::Widget>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// Only the template references are carried over. The copy starts with no row, the Disable state
// and no callback until its own Set.
EventRewardItem::EventRewardItem(const EventRewardItem& other)
    : UiFrame(other),
      widgetIconNormal(other.widgetIconNormal),
      widgetIconEnable(other.widgetIconEnable),
      widgetIconComplete(other.widgetIconComplete),
      reddot(other.reddot),
      next_arrow(other.next_arrow),
      labelPoint(other.labelPoint),
      labelPointPersonal(other.labelPointPersonal),
      button(other.button) {}

EventRewardItem::~EventRewardItem() = default;

void EventRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetIconNormal), v(widgetIconEnable), v(widgetIconComplete), v(reddot), v(next_arrow);
  v(labelPoint), v(labelPointPersonal), v(button);
}

void EventRewardItem::Awake() {
  UiFrame::Awake();
  (void)kEventRewardItemTypes;
  Engine::Ref<EventRewardItem> self(this);
  if (button) {
    Zov::Scene::Ui::Extension::SetClickEvent(button, [self] {
      // A tap before the first Set, or after a Set with an empty callback, does nothing.
      if (self && self->_onClick) self->_onClick(self->_row, self->_state);
    });
  }
}

void EventRewardItem::Set(const Row* row, eState state, int64_t points, int64_t personalPoints, OnClick onClick) {
  _row = row;
  _state = state;
  _onClick = std::move(onClick);
  Zov::Scene::Ui::Extension::SetComma(labelPoint, points);
  Zov::Scene::Ui::Extension::SetComma(labelPointPersonal, personalPoints);
  // The three icons exclude each other: Complete, for instance, shows widgetIconComplete and hides
  // the other two along with the red dot.
  RewardItemShow(widgetIconNormal, state == eState::Disable);
  RewardItemShow(widgetIconEnable, state == eState::Enable);
  RewardItemShow(widgetIconComplete, state == eState::Complete);
  RewardItemShow(reddot, state == eState::Enable);
}

void EventRewardItem::SetNextArrow(bool show) { RewardItemShow(next_arrow, show); }

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
