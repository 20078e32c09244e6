#pragma once
// A reward summary of a timed event: a title, a countdown, a kill count and
// the shared reward bar with its boxes. Each caption shows only with a text;
// the countdown follows a timer of the game clock every second and ends when
// the frame sleeps.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Event {

enum class RewardState : int32_t;
class UiProgressEventReward;

class UiFrameRewardInfoForRescueEvent : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiFrameRewardInfoForRescueEvent";
  UiFrameRewardInfoForRescueEvent() = default;
  UiFrameRewardInfoForRescueEvent(const UiFrameRewardInfoForRescueEvent& other);
  ~UiFrameRewardInfoForRescueEvent() override;

  Engine::Ref<Widgets::Label> labelRewardTitle, labelStaticTime, labelTime, labelStaticCount, labelCount;
  Engine::Ref<UiProgressEventReward> uiprogressReward;

  UiFrameRewardInfoForRescueEvent& SetStaticLabelsText(const std::string& title, const std::string& timeCaption,
                                                       const std::string& countCaption);
  // Every second the time left: days, hours, minutes and seconds without a
  // format, else the format with the seconds left.
  UiFrameRewardInfoForRescueEvent& SetTimer(const Vantel::Utility::ITimerPtr& timer, const std::string& format);
  UiFrameRewardInfoForRescueEvent& SetClickRewardBox(std::function<void(int32_t key, RewardState state)> onClick);
  // The bar's boxes from the event's event_reward_point rows, or from box key to points.
  UiFrameRewardInfoForRescueEvent& SetRewardInfo(int32_t eventCode);
  UiFrameRewardInfoForRescueEvent& SetRewardInfo(const std::map<int32_t, int32_t>& keyToPoints);
  UiFrameRewardInfoForRescueEvent& SetRewardState(size_t position, RewardState state);
  UiFrameRewardInfoForRescueEvent& SetPoint(int64_t points);

  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Rx::Disposable _cancelableTimer;
};

}  // namespace Zov::Scene::Ui::Content::Event
