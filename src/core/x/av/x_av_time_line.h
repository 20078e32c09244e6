#pragma once
// The animation viewer's time line: a slider over the current clip (its
// value is the played rate, 0 to 1), the frame ticks under it and two labels
// with the time and the frame. It converts between rate, seconds and whole
// frames of the current clip; without a current clip every conversion is 0.
#include <cstdint>
#include <vector>

#include "core/x/av/x_av_event.h"
#include "platform/engine/component.h"

namespace Widgets {
class Label;
class ProgressBar;
}  // namespace Widgets
class XAVAnimationController;
class XAVAnimInfo;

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

class XAVUITimeLine : public Engine::Component {
 public:
  Engine::Ref<Widgets::ProgressBar> slider;
  Engine::Ref<Widgets::Label> label_frame;
  Engine::Ref<Widgets::Label> label_time;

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

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<XAVAnimationController> Controller() const;
  std::shared_ptr<XAVAnimInfo> Current() const;
};
