#pragma once
// One side's prestige after a dark-zone battle: the value counts from the
// points before the battle to those after it on the frame clock while the
// frame is shown, beside the difference in its own colour.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiFrameDarkZoneResultPrestige : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameDarkZoneResultPrestige";
  static constexpr const char* kColorGain = "FF8E00FF";
  static constexpr const char* kColorLoss = "FF0000FF";

  UiFrameDarkZoneResultPrestige() = default;
  UiFrameDarkZoneResultPrestige(const UiFrameDarkZoneResultPrestige& other);
  ~UiFrameDarkZoneResultPrestige() override;

  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Label> labelAdd;

  UiFrameDarkZoneResultPrestige& SetDuration(float seconds);
  // Shows the difference and, while shown, counts again from `before`.
  UiFrameDarkZoneResultPrestige& SetPrestigePoint(int32_t beforeValue, int32_t afterValue);
  // Counts again from the value before and plays the difference's tween forward.
  void PlayAnimation();
  void StopAnimation();
  bool IsCounting() const { return _counting.IsValid(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Counting();
  void ShowPrestige(int64_t value);

  float _duration = 2.0f;
  int32_t _beforeValue = 0;
  int32_t _afterValue = 0;
  Engine::RoutineHandle _counting;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
