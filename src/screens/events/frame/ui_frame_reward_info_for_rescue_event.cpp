/*
 * Fills the rescue event's reward panel: captions, a countdown, a point count and a progress bar
 * with reward boxes. Its setters return the frame itself, so a page can chain them, and those for
 * the bar pass their values on and do nothing when the bar is not set. The countdown is the one
 * lasting piece of work: SetTimer subscribes to a timer, and the subscription ends at the next
 * SetTimer, on sleep or on destruction.
 */
#include "screens/events/frame/ui_frame_reward_info_for_rescue_event.h"

#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

const bool kRescueRewardInfoTypes = [] {
  using Frame = UiFrameRewardInfoForRescueEvent;
  Engine::TemplateTypes::Register<Frame>(Frame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelRewardTitle", &Frame::labelRewardTitle)
      .Field("labelStaticTime", &Frame::labelStaticTime)
      .Field("labelTime", &Frame::labelTime)
      .Field("labelStaticCount", &Frame::labelStaticCount)
      .Field("labelCount", &Frame::labelCount)
      .Field("uiprogressReward", &Frame::uiprogressReward);
  return true;
}();

// An empty text hides the label's whole object and any other text shows it again, so a caption
// hidden by one call can return with the next.
void RescueCaption(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (!label) return;
  label->sceneObject()->SetActive(!text.empty());
  label->text(text);
}

}  // namespace

// The timer subscription is deliberately absent from this list: it belongs to the frame that made
// it, and a copy gets its countdown from its own SetTimer call.
UiFrameRewardInfoForRescueEvent::UiFrameRewardInfoForRescueEvent(const UiFrameRewardInfoForRescueEvent& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelRewardTitle(other.labelRewardTitle),
      labelStaticTime(other.labelStaticTime),
      labelTime(other.labelTime),
      labelStaticCount(other.labelStaticCount),
      labelCount(other.labelCount),
      uiprogressReward(other.uiprogressReward) {}

// Ends the subscription so that the timer does not go on calling a handler for a frame that is
// gone.
UiFrameRewardInfoForRescueEvent::~UiFrameRewardInfoForRescueEvent() { _cancelableTimer.Dispose(); }

void UiFrameRewardInfoForRescueEvent::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelRewardTitle), v(labelStaticTime), v(labelTime), v(labelStaticCount), v(labelCount), v(uiprogressReward);
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetStaticLabelsText(const std::string& title,
                                                                                      const std::string& timeCaption,
                                                                                      const std::string& countCaption) {
  (void)kRescueRewardInfoTypes;
  RescueCaption(labelRewardTitle, title);
  RescueCaption(labelStaticTime, timeCaption);
  RescueCaption(labelStaticCount, countCaption);
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetTimer(const Vantel::Utility::ITimerPtr& timer,
                                                                           const std::string& format) {
  // The old subscription goes first, so two timers never write to labelTime in turn. This also
  // happens for a null timer, which makes passing null the way to stop the countdown; the label
  // then keeps its last text.
  _cancelableTimer.Dispose();
  if (!timer) return *this;
  const Engine::Ref<UiFrameRewardInfoForRescueEvent> self(this);
  _cancelableTimer = timer->ObservableOnEverySecond().Subscribe([self, format](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // An empty format selects the days, hours, minutes and seconds display. Otherwise the format
    // receives the plain number of seconds: "{0}s" with 90 seconds left gives "90s".
    if (format.empty()) {
      Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
    } else if (self->labelTime) {
      self->labelTime->text(Zov::Text::Format(format, t->RemainSeconds()));
    }
  });
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetClickRewardBox(
    std::function<void(int32_t key, RewardState state)> onClick) {
  if (uiprogressReward) uiprogressReward->SetClickRewardEvent(std::move(onClick));
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetRewardInfo(int32_t eventCode) {
  if (uiprogressReward) uiprogressReward->Set(eventCode);
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetRewardInfo(const std::map<int32_t, int32_t>& keyToPoints) {
  // The map yields its pairs by ascending key, not by points: key 2 with 50 points and key 1 with
  // 80 are passed on as key 1, then key 2.
  UiProgressEventReward::PointList points(keyToPoints.begin(), keyToPoints.end());
  if (uiprogressReward) uiprogressReward->Set(points);
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetRewardState(size_t position, RewardState state) {
  // The position is passed on as given, with no range check here.
  if (uiprogressReward) uiprogressReward->SetRewardState(position, state);
  return *this;
}

UiFrameRewardInfoForRescueEvent& UiFrameRewardInfoForRescueEvent::SetPoint(int64_t points) {
  // The label and the bar are fed from the same value so that they agree.
  Zov::Scene::Ui::Extension::SetComma(labelCount, points);
  if (uiprogressReward) uiprogressReward->SetPoint(points);
  return *this;
}

void UiFrameRewardInfoForRescueEvent::OnSleep() {
  // A sleeping frame needs no updates each second, so the subscription is dropped before the base
  // class goes to sleep. A later SetTimer call starts the countdown again.
  _cancelableTimer.Dispose();
  UiFrame::OnSleep();
}

}  // namespace Zov::Scene::Ui::Content::Event
