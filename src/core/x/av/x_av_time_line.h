#pragma once
// The animation viewer's time line: a slider over the current clip (its
// value is the played rate, 0 to 1), the frame ticks under it and two labels
// with the time and the frame. It converts between rate, seconds and whole
// frames of the current clip; without a current clip every conversion is 0.
#include <cstdint>
#include <string>
#include <vector>

#include "core/x/av/x_av_event.h"
#include "core/pool/qn_object_pool.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/widgets/progress_bar.h"

namespace Widgets {
class Label;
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
// The lowest lane for `span` among markers placed in `lanes` (a lane below 0
// is a marker not placed yet, which counts for nothing).
int32_t XAVFirstFreeLane(std::pair<float, float> span, const std::vector<std::pair<float, float>>& spans,
                         const std::vector<int32_t>& lanes);

class XAVUITimeLine;

// The time line's slider: the toolkit's slider over the clip's rate, with the
// conversions the markers use. On a touch screen a hold on it opens the
// context menu (where a mouse would click its right button).
class XAVUITimeSlider : public Widgets::Slider {
 public:
  // The layout of an older slider, kept in stored scenes and read once by
  // the upgrade when the slider starts.
  enum class Direction { Horizontal = 0, Vertical = 1, Upgraded = 2 };
  Engine::Ref<Engine::Transform> foreground;
  float rawValue = 1.0f;
  Direction direction = Direction::Upgraded;
  bool mInverted = false;

  Engine::Ref<XAVUITimeLine> time_line;

  // Obsolete: use value().
  float sliderValue() const { return value(); }
  void sliderValue(float v) { value(v); }
  // Obsolete: use fillDirection. Setting it changes nothing.
  bool inverted() const { return isInverted(); }
  void inverted(bool) {}

  // The rate under a screen point (with the offset at which the thumb was
  // grabbed) or at a point local to the bar.
  float ScreenToRate(Engine::Vector2 screen) { return dragOffset_ + ScreenToValue(screen); }
  float LocalToRate(Engine::Vector3 local) { return LocalToValue(local); }
  // The step nearest `rate` (halves to the even one); 0 without steps.
  int32_t GetFrame(float rate) const;
  // The world point of the track at `rate`: from the middle of the bar's left
  // edge to the middle of its right edge (bottom to top when vertical),
  // inside the widget's border, reversed when the bar is inverted.
  Engine::Vector3 GetWorldPosByRate(float rate) const;
  bool isColliderEnabled() const;
  // Moves the older layout's fields into the current ones, once.
  void Upgrade();

  void OnTooltip(bool show);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  float dragOffset_ = 0.0f;
};

// The frame ticks under the slider: clones of `sample`, one per frame (one
// per five from 100 frames), none at the start or the end.
class XAVUIFrameGauge : public Engine::Component {
 public:
  XAVUIFrameGauge() = default;
  // A copy takes the references; its ticks are its own, made when it starts.
  XAVUIFrameGauge(const XAVUIFrameGauge& other) : Engine::Component(other), slider(other.slider), sample(other.sample) {}

  Engine::Ref<XAVUITimeSlider> slider;
  Engine::Ref<Engine::SceneObject> sample;
  QNObjectPool<> frame_list;

  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

class XAVUITimeLine : public Engine::Component {
 public:
  Engine::Ref<XAVUITimeSlider> slider;
  Engine::Ref<XAVUIFrameGauge> frame_gauge;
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
  // Kept for the screens that call it; the ticks follow the clip by
  // themselves.
  void RefreshFrameLine() {}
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
  // A click of the desktop's right button where the pointer is: on the
  // slider the context menu with "Add Event", on a marker its own menu.
  void OnRightClick(Engine::Vector2 screen);
  void CallbackPopup(const std::string& value, float time);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<XAVAnimationController> Controller() const;
  std::shared_ptr<XAVAnimInfo> Current() const;
  bool right_held_ = false;
};
