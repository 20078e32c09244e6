/*
 * Fills a row of pooled markers from the events of the controller's current clip and turns touches
 * on a marker into edits of its event. A refresh first binds the pooled markers to events, which
 * clears their lanes, and then places them one after another, so a marker's lane depends on those
 * placed before it. Conversions between clip time, slider rate and position go through the time
 * line, which each marker is handed during the refresh. A finished drag goes to the time line's
 * DropEvent, while the menu and the double click lead to the event popup or the clip record.
 */
#include "core/x/av/x_av_markers.h"

#include <any>
#include <cmath>

#include "core/x/av/x_av_common_popup.h"
#include "core/x/av/x_av_event_popup.h"
#include "core/x/av/x_av_manager.h"
#include "core/x/av/x_av_ui.h"
#include "core/x/av/x_av_time_line.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"

namespace {

// The constant is there for the side effect of its initialiser, which registers the fields and
// message handlers under the given strings.
const bool kAvMarkerTypes = [] {
  Engine::TemplateTypes::Register<XAVUIAnimationEvent_Item>("XAVUIAnimationEvent_Item")
      .Field("label_event", &XAVUIAnimationEvent_Item::label_event)
      .Field("bg", &XAVUIAnimationEvent_Item::bg);
  Engine::TemplateTypes::Register<XAVUIAnimationEvent>("XAVUIAnimationEvent")
      .Field("owner_time_line", &XAVUIAnimationEvent::owner_time_line)
      .Field("sample", &XAVUIAnimationEvent::sample);
  using M = Engine::Messages;
  M::Register<XAVUIAnimationEvent_Item>("OnDragStart", &XAVUIAnimationEvent_Item::OnDragStart);
  M::Register<XAVUIAnimationEvent_Item>("OnDrag", &XAVUIAnimationEvent_Item::OnDrag);
  M::Register<XAVUIAnimationEvent_Item>("OnDragEnd", &XAVUIAnimationEvent_Item::OnDragEnd);
  M::Register<XAVUIAnimationEvent_Item>("OnTooltip", &XAVUIAnimationEvent_Item::OnTooltip);
  M::Register<XAVUIAnimationEvent_Item>("OnDoubleClick", &XAVUIAnimationEvent_Item::OnDoubleClick);
  return true;
}();

// Null when there is no manager, no controller or no current clip, so callers need a single test.
std::shared_ptr<XAVAnimInfo> AvMarkerRecord() {
  auto m = XAVManager::Instance();
  auto c = m ? m->controller() : Engine::Ref<XAVAnimationController>();
  return c ? c->cur_ani_info() : nullptr;
}

float AvClampRate(float r) { return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r); }

}  // namespace

void XAVUIAnimationEvent_Item::Init(const XAVEventRef& event) {
  anim_event = event;
  // A reused marker still carries the lane of its previous event; -1 makes the lane search pass
  // over it until Reposition gives it a new one.
  layer = -1;
  if (label_event) label_event->text(event ? event->functionName : std::string());
}

// Not clamped: a marker standing beyond an end of the track gives a rate below 0 or above 1.
float XAVUIAnimationEvent_Item::GetCurRate() const {
  if (!owner_time_line) return 0.0f;
  return owner_time_line->WorldToRate(transform()->position());
}

std::pair<float, float> XAVUIAnimationEvent_Item::Span() const {
  const float width = bg ? static_cast<float>(bg->width()) : 0.0f;
  // When the body is a child, its own x is added to the marker's; when it sits on the marker's
  // object, adding it would count the same x twice. A marker at 100 with a child body at 10 and a
  // width of 40 spans 90 to 130.
  const float bg_x = bg && bg->sceneObject() != sceneObject() ? bg->transform()->localPosition().x : 0.0f;
  const float left = transform()->localPosition().x + bg_x - width / 2.0f;
  return {left, left + width};
}

bool XAVUIAnimationEvent_Item::IsCollide(const XAVUIAnimationEvent_Item& other) const {
  const auto a = Span(), b = other.Span();
  // The other marker is entered as if it were in lane 0, so the search leaves lane 0 exactly when
  // the two spans overlap; the real lanes play no part.
  return XAVFirstFreeLane(a, {b}, {0}) != 0;
}

Engine::Vector3 XAVUIAnimationEvent_Item::GetLocalPosByTime(float time) const {
  if (!owner_time_line) return {};
  const Engine::Vector3 p = GetLocalPosByWorld(owner_time_line->WorldPosByRate(owner_time_line->TimeToRate(time)));
  // Only x and z come from the track; y is the height of the marker's present lane, which is 0
  // while it has none.
  return {p.x, GetHeight(), p.z};
}

Engine::Vector3 XAVUIAnimationEvent_Item::GetLocalPosByWorld(Engine::Vector3 world) const {
  const auto parent = transform()->parent();
  if (!parent) return world;
  const Engine::Vector3 local = parent->InverseTransformPoint(world);
  return {std::nearbyint(local.x), std::nearbyint(local.y), 0.0f};
}

void XAVUIAnimationEvent_Item::Reposition() {
  if (!anim_event) return;
  const Engine::Vector3 p = GetLocalPosByTime(anim_event->time);
  // The marker has to stand at its new x before Span() is read below, or the lane would be chosen
  // for the old place.
  transform()->localPosition(p);
  // Every marker but this one, as placed so far.
  std::vector<std::pair<float, float>> spans;
  std::vector<int32_t> lanes;
  if (owner) {
    for (const auto& other : owner->items()) {
      if (!other || other.Get() == this) continue;
      spans.push_back(other->Span());
      lanes.push_back(other->layer);
    }
  }
  // Markers still at -1 are in the list but do not block a lane. A result of 2 puts the marker at
  // y = 90, two steps of 45.
  layer = XAVFirstFreeLane(Span(), spans, lanes);
  transform()->localPosition({p.x, static_cast<float>(layer) * height_offset, p.z});
}

float XAVUIAnimationEvent_Item::PointerRate() const {
  const auto* touch = Widgets::UiCamera::currentTouch();
  // Without a current touch the marker's own rate stands in for the pointer's.
  if (!owner_time_line || touch == nullptr) return GetCurRate();
  return owner_time_line->ScreenToRate(touch->pos);
}

// Keeps the gap between marker and pointer, so the marker does not jump to the finger. Grabbed at
// 0.42 while standing at 0.40, the offset is -0.02, and a pointer at 0.62 then puts the marker at
// 0.60.
void XAVUIAnimationEvent_Item::OnDragStart() { offset_rate = GetCurRate() - PointerRate(); }

void XAVUIAnimationEvent_Item::OnDrag(Engine::Vector2 delta) {
  (void)delta;
  if (!owner_time_line) return;
  // Clamped after the offset is added, so the marker stops at the ends of the track even when the
  // pointer goes past them.
  const float rate = AvClampRate(PointerRate() + offset_rate);
  const Engine::Vector3 local = owner_time_line->LocalPosOn(transform()->parent(), rate);
  transform()->localPosition({local.x, static_cast<float>(layer) * height_offset, local.z});
}

// Hands over the same clamped rate that OnDrag shows. The marker is not moved here; DropEvent does
// the rounding to a frame and changes the event's time.
void XAVUIAnimationEvent_Item::OnDragEnd() {
  if (!owner_time_line || !anim_event) return;
  owner_time_line->DropEvent(anim_event, AvClampRate(PointerRate() + offset_rate));
}

void XAVUIAnimationEvent_Item::OnTooltip(bool show) {
  auto ui = XAVUIManager::instance();
  if (!show || !anim_event || !ui || !ui->ui_common_popup) return;
  const Engine::Ref<XAVUIAnimationEvent_Item> self(this);
  ui->ui_common_popup->Show(
      [self](const std::string& value, const std::any& data) {
        // The pointer form of any_cast gives null for data of another type instead of throwing.
        const auto* target = std::any_cast<MenuTarget>(&data);
        if (self && target) self->CallbackPopup(value, *target);
      },
      MenuTarget{anim_event, AvMarkerRecord()}, {"Edit Event", "Delete Event"});
}

void XAVUIAnimationEvent_Item::OnDoubleClick() {
  auto ui = XAVUIManager::instance();
  if (anim_event && ui && ui->ui_event_popup) ui->ui_event_popup->Show_Edit(anim_event);
}

// The compared strings must equal the labels passed to Show in OnTooltip; any other choice does
// nothing.
void XAVUIAnimationEvent_Item::CallbackPopup(const std::string& value, const MenuTarget& target) {
  if (!target.event) return;
  if (value == "Edit Event") {
    auto ui = XAVUIManager::instance();
    if (ui && ui->ui_event_popup) ui->ui_event_popup->Show_Edit(target.event);
  } else if (value == "Delete Event") {
    // The deletion goes to the record captured with the event, not to whichever clip is current by
    // now.
    if (target.record) target.record->DeleteAnimEvent(target.event);
  }
}

void XAVUIAnimationEvent_Item::VisitReferences(Engine::ReferenceVisitor& v) {
  v(owner_time_line);
  v(owner);
  v(label_event);
  v(bg);
}

void XAVUIAnimationEvent::InitializePool() {
  // Both Start and Refresh come through here, and only the first call sets up the pool.
  if (pool_ready_) return;
  pool_ready_ = true;
  item_list.Initialize(transform(), sample);
  if (sample) sample->sceneObject()->SetActive(false);
}

void XAVUIAnimationEvent::Start() { InitializePool(); }

std::vector<Engine::Ref<XAVUIAnimationEvent_Item>> XAVUIAnimationEvent::items() const { return item_list.InUse(); }

void XAVUIAnimationEvent::Refresh() {
  InitializePool();
  auto record = AvMarkerRecord();
  // Without a clip the row shrinks to zero, and the loop below, which reads record, has no slot to
  // visit.
  item_list.Resize(record ? static_cast<int>(record->events.size()) : 0, true);
  const Engine::Ref<XAVUIAnimationEvent> self(this);
  for (int i = 0; i < item_list.Count(); ++i) {
    auto item = item_list[i];
    if (!item) continue;
    item->owner = self;
    item->owner_time_line = owner_time_line;
    item->Init(record->events[static_cast<size_t>(i)]);
  }
  // Placed in pool order, each against the markers placed before it.
  for (const auto& item : items()) item->Reposition();
}

void XAVUIAnimationEvent::VisitReferences(Engine::ReferenceVisitor& v) {
  v(owner_time_line);
  v(sample);
}
