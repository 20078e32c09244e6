#pragma once
// The zoom of a map page over its slider, the same on the galaxy map and the
// space map: the minus and plus buttons step by 20 on a click and repeat
// every 0.1 s while held (a slow step for the first repeats, then 5), and
// two fingers move the slider by the change of their distance times the
// page's rate, hiding what a tap would hit while they pinch.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/object.h"

namespace Engine {
class Component;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}

namespace Zov::Scene::Ui::Content::Field {

class MapSliderZoom {
 public:
  struct Repeat {
    int64_t slowStep = 1;
    int64_t slowRepeats = 30;  // 0.1 s each
  };
  static constexpr int64_t kClickStep = 20;
  static constexpr int64_t kFastStep = 5;
  static constexpr double kRepeatPeriod = 0.1;

  MapSliderZoom();
  ~MapSliderZoom();
  MapSliderZoom(const MapSliderZoom&) = delete;
  MapSliderZoom& operator=(const MapSliderZoom&) = delete;

  // Hooks the slider's minus and plus buttons: holds and clicks.
  void Bind(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider, Repeat repeat);
  // The clicks again: the slider's own waking gives its buttons steps of 1,
  // so a page whose slider wakes after it was bound hooks them when it opens.
  void HookClicks();
  void StartRepeat(int32_t direction);
  void StopRepeat();
  // Follows two fingers every frame, or every fixed step, until StopTouch.
  void StartTouch(bool onFixedSteps, std::function<float()> rate, Engine::Ref<Engine::Component> hiddenWhilePinching);
  // Ends the finger watch; a pinch under way ends and the hidden part shows.
  void StopTouch();
  bool IsPinching() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace Zov::Scene::Ui::Content::Field
