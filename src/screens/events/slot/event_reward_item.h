#pragma once
// A reward of a point track: its threshold points (and the player's own
// points where the track shows both), its look by state (locked, ready to
// take, taken), the red dot while it is ready, and the arrow to the next
// reward. A tap reports its event_reward_point row and state.
#include <cstdint>
#include <functional>

#include "core/ui/ui_frame.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct event_reward_pointTableItem;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class EventRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.EventRewardItem";
  using eState = Zov::Scene::Ui::Content::Event::RewardState;
  using Row = Zov::Table::event_reward_pointTableItem;
  using OnClick = std::function<void(const Row*, eState)>;

  EventRewardItem() = default;
  EventRewardItem(const EventRewardItem& other);
  ~EventRewardItem() override;

  // Each optional.
  Engine::Ref<Widgets::Widget> widgetIconNormal, widgetIconEnable, widgetIconComplete, reddot, next_arrow;
  Engine::Ref<Widgets::Label> labelPoint, labelPointPersonal;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  void Set(const Row* row, eState state, int64_t points, int64_t personalPoints, OnClick onClick);
  void SetNextArrow(bool show);
  eState State() const { return _state; }
  const Row* TableRow() const { return _row.Get(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Zov::Table::RowRef<Row> _row;
  eState _state = eState::Disable;
  OnClick _onClick;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
