#pragma once
// A point track: one reward per event_reward_point row of the event placed
// along the bar at its share of the largest threshold, and the bar filled
// by the player's points against that largest threshold.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"

namespace Widgets {
class ScrollView;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class EventRewardItem;

class EventProgress : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.EventProgress";
  EventProgress() = default;
  EventProgress(const EventProgress& other);
  ~EventProgress() override;

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarQuestProgress;
  Engine::Ref<EventRewardItem> sample;
  Engine::Ref<Engine::Transform> ParenTransform;
  Engine::Ref<Widgets::ScrollView> ScrollView;

  // The sector's points and the taken rewards do not change what it shows.
  void Set(int32_t eventCode, int64_t myPoints, int64_t sectorPoints, const std::vector<int32_t>& takenKeys);
  const std::vector<Engine::Ref<EventRewardItem>>& Items() const { return _items; }
  float Percent() const { return _percent; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<EventRewardItem>> _items;
  // The fraction last shown; a change of a hundredth or less is not redrawn.
  float _percent = 0.0f;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
