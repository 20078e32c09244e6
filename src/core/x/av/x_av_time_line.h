#pragma once
// The animation viewer's time line: a slider over the current clip (its
// value is the played rate, 0 to 1), the frame ticks under it and two labels
// with the time and the frame. It converts between rate, seconds and whole
// frames of the current clip; without a current clip every conversion is 0.
#include <cstdint>
#include <string>
#include <vector>

#include "core/x/av/x_av_event.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class Label;
class ProgressBar;
}  // namespace Widgets
class XAVAnimationController;
class XAVAnimInfo;
class XAVUIAnimationEvent;

// Where the frame ticks go: `count` ticks, tick i (1 .. count) at
// spacing × i; none at the start or the end. A tick per frame under 100
// frames, else a tick per five.
struct XAVFrameTicks {
  int32_t count = 0;
  float spacing = 0.0f;
};
XAVFrameTicks XAVFrameTicksFor(int32_t total_frame, float width);

// The lane (0 = bottom) of each marker, given each marker's body as a closed
// span [left, right]: in order, each takes the lowest lane where it overlaps
// (touching ends count) no marker placed before it.
std::vector<int32_t> XAVMarkerLanes(const std::vector<std::pair<float, float>>& spans);

class XAVUITimeLine;

// The time line's slider. On a touch screen a hold on it opens the context
// menu (where a mouse would click its right button).
class XAVUITimeSlider : public Engine::Component {
 public:
  Engine::Ref<XAVUITimeLine> time_line;
  void OnTooltip(bool show);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XAVUITimeLine : public Engine::Component {
 public:
  Engine::Ref<Widgets::ProgressBar> slider;
  Engine::Ref<Widgets::Label> label_frame;
  Engine::Ref<Widgets::Label> label_time;
  Engine::Ref<XAVUIAnimationEvent> group_event;

  float TimeToRate(float time) const;
  float RateToTime(float rate) const;
  int32_t GetFrame(float rate) const;
  float FrameToTime(int32_t frame) const;

  void UpdateSlider();
  void ForceUpdate() { UpdateSlider(); }
  void UpdateTimeLabel(float time, float total);
  void UpdateFrameLabel(float rate);
  // The slider moved by the player: samples the clip there, only while paused.
  void OnValueChanged();
  // Where a marker let go at `rate` puts its event: the nearest whole frame.
  float DropTime(float rate) const;
  // A marker let go at `rate`: the event moves there (saved, reloaded and
  // announced by the clip record).
  void DropEvent(const XAVEventRef& event, float rate);

  // The slider's track: the world point at a rate (0 .. 1, from the middle
  // of the bar's left edge to the middle of its right edge), that point in
  // the local space of `space` rounded to whole units, and back from a world
  // or screen point to the rate there.
  Engine::Vector3 WorldPosByRate(float rate) const;
  Engine::Vector3 LocalPosOn(const Engine::Ref<Engine::Transform>& space, float rate) const;
  float WorldToRate(Engine::Vector3 world) const;
  float ScreenToRate(Engine::Vector2 screen) const;
  // The viewer's notifications.
  void OnTargetChanged();
  void OnAnimationClipChanaged() { OnTargetChanged(); }
  void OnAnimationEventChanaged();
  // A hold on the slider: the context menu offers "Add Event" at the whole
  // frame under the touch.
  void OnHold(Engine::Vector2 screen);
  void CallbackPopup(const std::string& value, float time);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<XAVAnimationController> Controller() const;
  std::shared_ptr<XAVAnimInfo> Current() const;
};
