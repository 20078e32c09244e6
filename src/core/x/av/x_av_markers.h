#pragma once
// The time line's event markers: one per event of the current clip, placed
// at the event's time along the slider, in the lowest lane where it overlaps
// no marker placed before it. A marker dragged along the slider keeps its
// lane and the distance at which it was grabbed; let go, its event moves to
// the nearest whole frame.
#include <memory>
#include <vector>

#include "core/pool/qn_object_pool.h"
#include "core/x/av/x_av_event.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
class XAVUITimeLine;
class XAVUIAnimationEvent;

class XAVUIAnimationEvent_Item : public Engine::Component {
 public:
  static constexpr float height_offset = 45.0f;

  Engine::Ref<XAVUITimeLine> owner_time_line;
  Engine::Ref<XAVUIAnimationEvent> owner;
  Engine::Ref<Widgets::Label> label_event;
  Engine::Ref<Widgets::Widget> bg;
  XAVEventRef anim_event;
  int layer = -1;
  float offset_rate = 0.0f;

  void Init(const XAVEventRef& event);
  float GetHeight() const { return layer < 1 ? 0.0f : static_cast<float>(layer) * height_offset; }
  // The rate at the marker's place on the slider.
  float GetCurRate() const;
  // The marker's body as a span of its parent's x.
  std::pair<float, float> Span() const;
  // Whether the two bodies overlap along the track (touching ends count).
  bool IsCollide(const XAVUIAnimationEvent_Item& other) const;
  // Where the marker stands for a time of the clip, and a world point in
  // the marker's parent space (whole units, z = 0).
  Engine::Vector3 GetLocalPosByTime(float time) const;
  Engine::Vector3 GetLocalPosByWorld(Engine::Vector3 world) const;
  // Places the marker at its event's time, in the lowest lane where it
  // overlaps no marker already placed (those of a lane of 0 or more).
  void Reposition();

  // Touch messages on the marker's body.
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();
  // A hold: the context menu with "Edit Event" and "Delete Event".
  void OnTooltip(bool show);
  // A double tap: the event editor on this event.
  void OnDoubleClick();
  // What the marker's menu acts on, taken when the menu opens: by the time
  // of the choice the pooled marker may show another event (the arrow keys
  // choose another clip while the menu is open, and the row re-fills).
  struct MenuTarget {
    XAVEventRef event;
    std::shared_ptr<XAVAnimInfo> record;
  };
  void CallbackPopup(const std::string& value, const MenuTarget& target);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  float PointerRate() const;
};

class XAVUIAnimationEvent : public Engine::Component {
 public:
  XAVUIAnimationEvent() = default;
  // A copy takes the references; its markers are its own, made as it refreshes.
  XAVUIAnimationEvent(const XAVUIAnimationEvent& other)
      : Engine::Component(other), owner_time_line(other.owner_time_line), sample(other.sample) {}

  Engine::Ref<XAVUITimeLine> owner_time_line;
  Engine::Ref<XAVUIAnimationEvent_Item> sample;
  // The markers, clones of `sample` under the row; slots 0 .. Count()-1 show
  // the current clip's events in their order.
  QNObjectPool<XAVUIAnimationEvent_Item> item_list;

  void Refresh();
  // The markers in use, in pool order.
  std::vector<Engine::Ref<XAVUIAnimationEvent_Item>> items() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  // The pool is set up at the start, or by the first refresh that comes
  // before it (a target loaded in the frame the screens were made).
  void InitializePool();
  bool pool_ready_ = false;
};
