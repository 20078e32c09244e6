/*
 * Ties the slider, the labels, the frame ticks and the event markers to the controller's current
 * clip. While the clip plays, Update carries its rate to the slider; while it stands still, a
 * change of the slider samples the clip instead. Positions on the track, rates from 0 to 1, frames
 * and seconds are converted here for the markers as well, so drawing and dropping agree. The lane
 * search and the tick layout are free functions that work on plain numbers.
 */
#include "core/x/av/x_av_time_line.h"

#include <cmath>

#include "core/number/number.h"
#include "core/x/av/x_av_common_popup.h"
#include "core/x/av/x_av_event_popup.h"
#include "core/x/av/x_av_manager.h"
#include "core/x/av/x_av_ui.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "core/x/av/x_av_markers.h"
#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "platform/engine/number_format.h"
#include "platform/widgets/label.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"

// Ticks stand between the ends of the track, not on them. Below 100 frames each inner frame gets
// one: 30 frames on a width of 600 give 29 ticks 20 apart. From 100 on, one stands for every fifth
// frame: 120 frames on 600 give 23 ticks 25 apart. Without frames the result is a default
// XAVFrameTicks.
XAVFrameTicks XAVFrameTicksFor(int32_t total_frame, float width) {
  if (total_frame <= 0) return {};
  XAVFrameTicks out;
  if (total_frame < 100) {
    out.count = total_frame - 1;
    out.spacing = width / static_cast<float>(total_frame);
  } else {
    out.count = total_frame / 5 - 1;
    out.spacing = width / static_cast<float>(total_frame) * 5.0f;
  }
  if (out.count < 0) out.count = 0;
  return out;
}

int32_t XAVFirstFreeLane(std::pair<float, float> span, const std::vector<std::pair<float, float>>& spans,
                         const std::vector<int32_t>& lanes) {
  // Starts at the lowest lane and climbs only when a placed marker in that lane overlaps the span;
  // both ends are inclusive, so 0 to 10 and 10 to 20 overlap. Entries with a negative lane are
  // passed over.
  int32_t lane = 0;
  for (size_t j = 0; j < spans.size() && j < lanes.size(); ++j) {
    const bool overlap = span.first <= spans[j].second && spans[j].first <= span.second;
    if (lanes[j] >= 0 && lanes[j] == lane && overlap) {
      ++lane;
      // The increment wraps j back to 0. Earlier markers must be looked at again because they may
      // hold the new lane: with overlapping markers in lanes 1 and 0, in that order, a single pass
      // would stop at 1, though 2 is the first free lane. It ends because the lane only rises and
      // the markers are finite.
      j = static_cast<size_t>(-1);  // scan again from the first marker
    }
  }
  return lane;
}

std::vector<int32_t> XAVMarkerLanes(const std::vector<std::pair<float, float>>& spans) {
  std::vector<int32_t> lanes(spans.size(), -1);
  // A marker's own entry and those after it are still -1, so only earlier ones block it. Spans 0
  // to 10, 5 to 15 and 12 to 20 get lanes 0, 1 and 0.
  for (size_t i = 0; i < spans.size(); ++i) lanes[i] = XAVFirstFreeLane(spans[i], spans, lanes);
  return lanes;
}

Engine::Ref<XAVAnimationController> XAVUITimeLine::Controller() const {
  auto m = XAVManager::Instance();
  return m ? m->controller() : Engine::Ref<XAVAnimationController>();
}

std::shared_ptr<XAVAnimInfo> XAVUITimeLine::Current() const {
  auto c = Controller();
  return c ? c->cur_ani_info() : nullptr;
}

float XAVUITimeLine::TimeToRate(float time) const {
  auto c = Controller();
  if (!c || !c->cur_ani_info()) return 0.0f;
  const float length = c->cur_ani_length();
  if (length <= 0.0f) return 0.0f;
  const float rate = time / length;
  // A time past the end wraps: 5 seconds in a clip of 2 give 2.5 and so 0.5. A rate of exactly 1
  // is kept, so an event at the very end stands at the end of the track and not at its start.
  return rate > 1.0f ? rate - std::trunc(rate) : rate;
}

float XAVUITimeLine::RateToTime(float rate) const {
  auto c = Controller();
  if (!c || !c->cur_ani_info()) return 0.0f;
  return c->cur_ani_length() * rate;
}

// Halves go to the even frame: with 10 frames, 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and
// so 8. Rates 0 to 1 cover 0 to total_frame inclusive.
int32_t XAVUITimeLine::GetFrame(float rate) const {
  auto info = Current();
  if (!info) return 0;
  return Zov::Number::RoundEvenToInt32(static_cast<float>(info->total_frame) * rate);
}

// Goes through the rate: frame 10 of 30 in a clip of 1.5 seconds is at 0.5 seconds. The test on
// total_frame keeps the division from a zero divisor.
float XAVUITimeLine::FrameToTime(int32_t frame) const {
  auto info = Current();
  if (!info || info->total_frame <= 0) return 0.0f;
  return RateToTime(static_cast<float>(frame) / static_cast<float>(info->total_frame));
}

void XAVUITimeLine::UpdateSlider() {
  auto c = Controller();
  if (!c || !c->cur_ani_info()) return;
  float rate = c->cur_ani_rate();
  // A looping clip may report a rate above 1; only the fraction fits the slider, so 2.25 shows as
  // 0.25.
  if (rate > 1.0f) rate -= std::trunc(rate);
  if (slider && slider->value() != rate) slider->Set(rate, false);
  UpdateTimeLabel(c->cur_ani_time(), c->cur_ani_length());
  UpdateFrameLabel(rate);
}

void XAVUITimeLine::UpdateTimeLabel(float time, float total) {
  if (!label_time) return;
  label_time->text("Time : " + Engine::NumberFormat::Format(time, "0.00") + " / " + Engine::NumberFormat::Format(total, "0.00"));
}

void XAVUITimeLine::UpdateFrameLabel(float rate) {
  auto info = Current();
  if (!info || !label_frame) return;
  label_frame->text("Frame : " + std::to_string(GetFrame(rate)) + " / " + std::to_string(info->total_frame));
}

void XAVUITimeLine::OnValueChanged() {
  auto c = Controller();
  // During playback the clip drives the slider, so changes of the slider must not sample the clip
  // in return.
  if (!c || !c->cur_ani_info() || c->IsPlaying() || !slider) return;
  const float rate = slider->value();
  c->Sample(rate * c->cur_ani_length());
  UpdateTimeLabel(c->cur_ani_time(), c->cur_ani_length());
  UpdateFrameLabel(rate);
}

void XAVUITimeLine::Update() {
  auto c = Controller();
  if (c && c->cur_ani_info() && c->IsPlaying()) UpdateSlider();
  // The right button acts when it goes down; a touch's hold does the same.
  const bool right = Engine::Mouse::GetMouseButton(1);
  if (right && !right_held_) OnRightClick(Engine::Mouse::mousePosition());
  // Remembering the state makes a held button count once; without it the menu would be opened
  // again on every update.
  right_held_ = right;
}

void XAVUITimeLine::OnRightClick(Engine::Vector2 screen) {
  const auto hits = Widgets::UiCamera::RaycastAll(screen);
  if (hits.empty() || !hits.front().sceneObject) return;
  const Engine::Ref<Engine::SceneObject> hit = hits.front().sceneObject;
  // The search goes up through the parents, so a hit on a part of a marker, such as its body,
  // still finds the marker. It comes before the slider test, so a marker gets its own menu rather
  // than the one for adding events.
  if (auto marker = hit->GetComponentInParent<XAVUIAnimationEvent_Item>(true)) {
    marker->OnTooltip(true);
    return;
  }
  if (slider && (hit == slider->sceneObject() ||
                 (slider->backgroundWidget && hit == slider->backgroundWidget->sceneObject()))) {
    OnHold(screen);
  }
}

// ---- the slider ----

namespace {
const bool kAvTimeSliderTypes = [] {
  Engine::TemplateTypes::Register<XAVUITimeSlider>("XAVUITimeSlider")
      .Inherits<Widgets::Slider>()
      .Field("time_line", &XAVUITimeSlider::time_line)
      .Field("foreground", &XAVUITimeSlider::foreground)
      .Field("rawValue", &XAVUITimeSlider::rawValue)
      .Field("direction", &XAVUITimeSlider::direction)
      .Field("mInverted", &XAVUITimeSlider::mInverted);
  Engine::Messages::Register<XAVUITimeSlider>("OnTooltip", &XAVUITimeSlider::OnTooltip);
  Engine::TemplateTypes::Register<XAVUIFrameGauge>("XAVUIFrameGauge")
      .Field("slider", &XAVUIFrameGauge::slider)
      .Field("sample", &XAVUIFrameGauge::sample);
  return true;
}();
}  // namespace

// Steps include both ends, so 11 steps make 10 intervals and a rate of 0.5 gives 5. This counts
// slider steps, unlike the time line's GetFrame, which counts the clip's frames.
int32_t XAVUITimeSlider::GetFrame(float rate) const {
  if (numberOfSteps < 1) return 0;
  return Zov::Number::RoundEvenToInt32(static_cast<float>(numberOfSteps - 1) * rate);
}

Engine::Vector3 XAVUITimeSlider::GetWorldPosByRate(float rate) const {
  const Engine::Ref<Widgets::Widget> w = foregroundWidget ? foregroundWidget : backgroundWidget;
  if (!w) return {};
  // Bottom-left, top-left, top-right, bottom-right, inside the border.
  auto c = w->localCorners();
  Engine::Vector4 border{};
  if (const auto sprite = w.As<Widgets::Sprite>()) border = sprite->border();
  // The border is taken off in local units, before the corners are transformed, so it scales with
  // the widget. x and z are the left and right insets, y and w the bottom and top ones.
  c[0].x += border.x, c[1].x += border.x;
  c[2].x -= border.z, c[3].x -= border.z;
  c[0].y += border.y, c[3].y += border.y;
  c[1].y -= border.w, c[2].y -= border.w;
  for (auto& corner : c) corner = w->transform()->TransformPoint(corner);
  const bool horizontal =
      fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  // The track joins the middles of two opposite edges, left to right or bottom to top; a reversed
  // fill is handled by turning the rate round below. On a track from -290 to 290 a rate of 0.25 is
  // at -145, or at 145 when inverted.
  const Engine::Vector3 from = horizontal ? (c[0] + c[1]) * 0.5f : (c[0] + c[3]) * 0.5f;
  const Engine::Vector3 to = horizontal ? (c[2] + c[3]) * 0.5f : (c[1] + c[2]) * 0.5f;
  float t = isInverted() ? 1.0f - rate : rate;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return from + (to - from) * t;
}

bool XAVUITimeSlider::isColliderEnabled() const {
  const auto collider = GetComponent<Widgets::BoxCollider>();
  return collider && collider->enabled();
}

void XAVUITimeSlider::Upgrade() {
  // Converting twice would set the slider back to rawValue, so the Upgraded mark written at the
  // end makes later calls do nothing.
  if (direction == Direction::Upgraded) return;
  if (foreground) foregroundWidget = foreground->GetComponent<Widgets::Widget>();
  Set(rawValue, false);
  if (direction == Direction::Horizontal) {
    fillDirection = mInverted ? FillDirection::RightToLeft : FillDirection::LeftToRight;
  } else {
    fillDirection = mInverted ? FillDirection::TopToBottom : FillDirection::BottomToTop;
  }
  direction = Direction::Upgraded;
}

void XAVUITimeSlider::Start() {
  // Must precede the base start, which then finds the foreground widget, value and fill direction
  // already converted.
  Upgrade();
  Widgets::Slider::Start();
}

void XAVUITimeSlider::OnTooltip(bool show) {
  if (show && time_line) time_line->OnHold(Widgets::UiCamera::lastTouchPosition());
}

void XAVUITimeSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  Widgets::Slider::VisitReferences(v);
  v(time_line);
  v(foreground);
}

// ---- the frame ticks ----

void XAVUIFrameGauge::Start() { frame_list.Initialize(transform(), sample); }

void XAVUIFrameGauge::Refresh() {
  auto m = XAVManager::Instance();
  auto c = m ? m->controller() : Engine::Ref<XAVAnimationController>();
  auto info = c ? c->cur_ani_info() : nullptr;
  // Without a clip the ticks of the last one stay as they are.
  if (!info) return;
  const float width = slider && slider->backgroundWidget ? static_cast<float>(slider->backgroundWidget->width()) : 0.0f;
  const XAVFrameTicks ticks = XAVFrameTicksFor(info->total_frame, width);
  frame_list.Resize(ticks.count, true);
  // Counts from 1 because no tick stands at the start; the slot is i - 1 and the x is i spacings
  // from the gauge's own origin.
  for (int i = 1; i <= frame_list.Count(); ++i) {
    if (auto tick = frame_list[i - 1]) tick->transform()->localPosition({ticks.spacing * static_cast<float>(i), 0, 0});
  }
}

void XAVUIFrameGauge::VisitReferences(Engine::ReferenceVisitor& v) {
  v(slider);
  v(sample);
}

// ---- the track, as the markers use it ----

Engine::Vector3 XAVUITimeLine::WorldPosByRate(float rate) const {
  return slider ? slider->GetWorldPosByRate(rate) : Engine::Vector3{};
}

Engine::Vector3 XAVUITimeLine::LocalPosOn(const Engine::Ref<Engine::Transform>& space, float rate) const {
  const Engine::Vector3 world = WorldPosByRate(rate);
  if (!space) return world;
  const Engine::Vector3 local = space->InverseTransformPoint(world);
  // Rounded to whole units so that a marker sits on the grid of its parent; without a space the
  // world point is returned as it is, unrounded.
  return {std::nearbyint(local.x), std::nearbyint(local.y), 0.0f};
}

float XAVUITimeLine::WorldToRate(Engine::Vector3 world) const {
  if (!slider) return 0.0f;
  const Engine::Vector3 from = slider->GetWorldPosByRate(0.0f);
  const Engine::Vector3 d = slider->GetWorldPosByRate(1.0f) - from;
  const float length2 = d.x * d.x + d.y * d.y + d.z * d.z;
  if (length2 <= 0.0f) return 0.0f;
  const Engine::Vector3 p = world - from;
  // Projects the point on the line from rate 0 to rate 1, so the distance beside the track does
  // not matter: on a track from (0, 0) to (200, 0) the point (50, 30) gives 50 * 200 / 40000 =
  // 0.25. The result is not clamped, and an inverted slider is covered because its end points are
  // already swapped.
  return (p.x * d.x + p.y * d.y + p.z * d.z) / length2;
}

float XAVUITimeLine::ScreenToRate(Engine::Vector2 screen) const {
  return slider ? slider->ScreenToRate(screen) : 0.0f;
}

void XAVUITimeLine::OnHold(Engine::Vector2 screen) {
  auto ui = XAVUIManager::instance();
  if (!ui || !ui->ui_common_popup) return;
  const float rate = ScreenToRate(screen);
  // The time is fixed when the menu opens and snapped to a frame: a rate of 0.34 in a clip of 30
  // frames and 1.5 seconds is frame 10, so 0.5 seconds. It has to stay a float, since the callback
  // asks for exactly that type.
  const float at = FrameToTime(GetFrame(rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate)));
  const Engine::Ref<XAVUITimeLine> self(this);
  ui->ui_common_popup->Show(
      [self](const std::string& value, const std::any& data) {
        const float* t = std::any_cast<float>(&data);
        if (self && t != nullptr) self->CallbackPopup(value, *t);
      },
      at, {"Add Event"});
}

void XAVUITimeLine::CallbackPopup(const std::string& value, float time) {
  if (value != "Add Event") return;
  auto ui = XAVUIManager::instance();
  if (ui && ui->ui_event_popup) ui->ui_event_popup->Show_Add(time);
}

// A new clip changes length, frame count and events, so all three parts follow. With no clip
// UpdateSlider returns early, and the slider and labels keep their last state while the marker row
// empties.
void XAVUITimeLine::OnTargetChanged() {
  UpdateSlider();
  if (frame_gauge) frame_gauge->Refresh();
  if (group_event) group_event->Refresh();
}

// Events affect neither the slider nor the ticks, so only the markers are filled and placed again.
void XAVUITimeLine::OnAnimationEventChanaged() {
  if (group_event) group_event->Refresh();
}

void XAVUITimeLine::VisitReferences(Engine::ReferenceVisitor& v) {
  v(group_event);
  v(frame_gauge);
  v(slider);
  v(label_frame);
  v(label_time);
}

float XAVUITimeLine::DropTime(float rate) const {
  // Clamps first, then rounds to a frame: a rate of 0.52 in a clip of 20 frames and 2 seconds is
  // frame 10, so 1 second. A rate of 1 gives the clip's full length.
  return FrameToTime(GetFrame(rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate)));
}

void XAVUITimeLine::DropEvent(const XAVEventRef& event, float rate) {
  if (auto info = Current()) info->SetAnimEventTime(event, DropTime(rate));
}

void XAVUITimeLine::Start() {
  if (!slider) return;
  Engine::Ref<XAVUITimeLine> self(this);
  // The reference is tested at each call, since the slider's listener list can outlast this
  // component.
  slider->onChange.Add([self] {
    if (self) self->OnValueChanged();
  });
}
