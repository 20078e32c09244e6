#include "platform/widgets/ui_camera.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/event_system.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/ray.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiCamera>()
      .Field("eventType", &UiCamera::eventType)
      .Field("eventReceiverMask", &UiCamera::eventReceiverMask)
      .Field("rangeDistance", &UiCamera::rangeDistance)
      .Field("eventsGoToColliders", &UiCamera::eventsGoToColliders);
  return true;
}();

bool Draws(const Engine::Camera& cam, int layer) {
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cam.cullingMask) & (1u << layer)) != 0;
}

// The widget depth that a hit on this object counts with.
int WidgetDepthOf(const Engine::Ref<Engine::SceneObject>& o) {
  if (auto w = o->GetComponent<Widget>()) return w->depth();
  int deepest = 0;
  bool any = false;
  for (auto& w : o->GetComponentsInChildren<Widget>()) {
    deepest = any ? std::max(deepest, w->depth()) : w->depth();
    any = true;
  }
  return deepest;
}
}  // namespace

Engine::Ref<Engine::Camera> UiCamera::camera() const { return GetComponent<Engine::Camera>(); }

namespace {
// Whether a point on this object shows through every clipping panel above it.
bool ShownThroughPanels(const Engine::SceneObject& o, Engine::Vector3 point) {
  for (Engine::Ref<Engine::Transform> t = o.transform(); t; t = t->parent()) {
    if (auto panel = t->sceneObject()->GetComponent<Panel>(); panel && !panel->IsVisible(point)) return false;
  }
  return true;
}

// Every collider the camera's ray at the point hits, in the colliders' order,
// each given to `hit` (a finger held on a list asks every frame, so nothing
// here makes a list).
// The colliders on the layers of `mask` that the camera's ray at the point
// hits between its near and far planes, each given to `hit`.
template <class Hit>
void VisitCameraRayHits(const Engine::Camera& cam, Engine::Vector2 screenPoint, int mask, Hit&& hit) {
  const Engine::Vector3 from = cam.ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam.nearClipPlane});
  const Engine::Vector3 to = cam.ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam.farClipPlane});
  struct Query {
    Engine::Vector3 from, to;
    int mask;
    Hit& hit;
  } query{from, to, mask, hit};
  // Only the colliders enabled on active objects are visited: those of
  // put-away frames and hidden pages cost nothing.
  const auto test = [](Engine::Component* component, void* context) {
    auto& q = *static_cast<Query*>(context);
    const auto* box = static_cast<const BoxCollider*>(component);
    Engine::Ref<Engine::SceneObject> o = box->sceneObject();
    const int layer = o->layer();
    if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(q.mask) & (1u << layer)) == 0) return;
    std::optional<Engine::Vector3> point = box->Raycast(q.from, q.to - q.from);
    if (!point || !ShownThroughPanels(*o.Get(), *point)) return;
    Engine::Ref<Panel> panel = o->GetComponentInParent<Panel>(true);
    q.hit(RaycastHit{o, *point, panel ? panel->depth() : 0, WidgetDepthOf(o)});
  };
  Engine::VisitEnabledObjectsOfType(Engine::ComponentType::Of<BoxCollider>(), test, &query);
}

template <class Hit>
void VisitRaycastHits(const UiCamera& ui, Engine::Vector2 screenPoint, Hit&& hit) {
  Engine::Ref<Engine::Camera> cam = ui.camera();
  if (!cam || !ui.isActiveAndEnabled()) return;
  const Engine::Rect view = cam->pixelRect();
  if (screenPoint.x < view.xMin() || screenPoint.x > view.xMax() || screenPoint.y < view.yMin() ||
      screenPoint.y > view.yMax()) {
    return;
  }
  VisitCameraRayHits(*cam.Get(), screenPoint, cam->cullingMask & ui.eventReceiverMask, hit);
}

// The order of hits: the higher panel first, then the higher widget.
bool HitsBefore(const RaycastHit& a, const RaycastHit& b) {
  if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
  return a.depth > b.depth;
}
}  // namespace

std::vector<RaycastHit> UiCamera::Raycast(Engine::Vector2 screenPoint) const {
  std::vector<RaycastHit> hits;
  VisitRaycastHits(*this, screenPoint, [&hits](RaycastHit&& hit) { hits.push_back(std::move(hit)); });
  std::stable_sort(hits.begin(), hits.end(), HitsBefore);
  return hits;
}

std::vector<RaycastHit> UiCamera::RaycastThrough(const Engine::Camera& camera, Engine::Vector2 screenPoint,
                                                 int layerMask) {
  std::vector<RaycastHit> hits;
  VisitCameraRayHits(camera, screenPoint, layerMask, [&hits](RaycastHit&& hit) { hits.push_back(std::move(hit)); });
  return hits;
}

std::vector<RaycastHit> UiCamera::RaycastAll(Engine::Vector2 screenPoint) {
  std::vector<RaycastHit> all;
  for (auto& ui : list()) {
    std::vector<RaycastHit> hits = ui->Raycast(screenPoint);
    all.insert(all.end(), hits.begin(), hits.end());
  }
  return all;
}

void UiCamera::OnEnable() {
  Engine::EventSystems::EventSystem::SetRaycaster([](Engine::Vector2 screenPoint) {
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (const auto& hit : RaycastAll(screenPoint)) objects.push_back(hit.sceneObject);
    return objects;
  });
}

namespace {
// Every UI camera, active or not, found again only when the structure
// changed; which of them are active is asked each time (activating an
// object changes no structure).
const std::vector<Engine::Ref<UiCamera>>& AllUiCameras() {
  static uint64_t foundAt = std::numeric_limits<uint64_t>::max();
  static std::vector<Engine::Ref<UiCamera>>* found = new std::vector<Engine::Ref<UiCamera>>();
  if (const uint64_t now = Engine::SceneObject::structureVersion(); now != foundAt) {
    Engine::FindObjectsOfTypeInto(*found, true);
    foundAt = now;
  }
  return *found;
}

bool UiCameraIsLive(const Engine::Ref<UiCamera>& c) {
  return c && c->sceneObject()->activeInHierarchy() && c->enabled() && c->camera();
}

// The first of list(), found without making the list: the deepest live
// camera, the earliest found among equals (list() sorts stably).
UiCamera* TopUiCamera() {
  UiCamera* top = nullptr;
  for (const auto& c : AllUiCameras()) {
    if (UiCameraIsLive(c) && (!top || c->camera()->depth > top->camera()->depth)) top = c.Get();
  }
  return top;
}
}  // namespace

std::vector<Engine::Ref<UiCamera>> UiCamera::list() {
  std::vector<Engine::Ref<UiCamera>> out;
  for (const auto& c : AllUiCameras()) {
    if (UiCameraIsLive(c)) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Engine::Ref<UiCamera>& a, const Engine::Ref<UiCamera>& b) {
    return a->camera()->depth > b->camera()->depth;
  });
  return out;
}

Engine::Ref<Engine::Camera> UiCamera::FindCameraForLayer(int layer) {
  // The first of list() that draws the layer, found without making the list
  // (a drag asks on every move): the deepest live camera, the earliest found
  // among equals.
  UiCamera* first = nullptr;
  for (const auto& c : AllUiCameras()) {
    if (!UiCameraIsLive(c)) continue;
    auto cam = c->camera();
    if (!cam->enabled() || !Draws(*cam.Get(), layer)) continue;
    if (!first || cam->depth > first->camera()->depth) first = c.Get();
  }
  if (first) return first->camera();
  for (auto& cam : Engine::Camera::allCameras()) {
    if (Draws(*cam.Get(), layer)) return cam;
  }
  return {};
}

}  // namespace Widgets

// --- touch dispatch -------------------------------------------------------

namespace Widgets {

float UiCamera::touchDragThreshold = 40.0f;
float UiCamera::tooltipDelay = 1.0f;
float UiCamera::doubleClickDelay = 0.25f;

namespace {
struct Dispatch {
  std::vector<UiTouch> touches;
  Engine::Ref<Engine::SceneObject> selected;
  Engine::Ref<Engine::SceneObject> hovered;
  Engine::Ref<Engine::SceneObject> fallThrough;
  Engine::Ref<Engine::Camera> camera;
  Engine::Vector2 lastTouch{};
  Engine::Vector3 lastWorld{};
  // The last click that may begin a double click, and when it came.
  Engine::Ref<Engine::SceneObject> lastClicked;
  double lastClickTime = 0.0;
  UiTouch* current = nullptr;
  UiCamera::Controller controller;
  Engine::EngineEvent<Engine::Ref<Engine::SceneObject>> onClick;
  Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, bool> onPress;
};
Dispatch*& DispatchPtr() {
  static Dispatch* d = new Dispatch();
  return d;
}
Dispatch& D() {
  static Engine::ResetRegistration reset("Widgets.UiCamera.Dispatch", [] {
    delete DispatchPtr();
    DispatchPtr() = new Dispatch();
    UiCamera::touchDragThreshold = 40.0f;
    UiCamera::tooltipDelay = 1.0f;
    UiCamera::doubleClickDelay = 0.25f;
  });
  (void)reset;
  return *DispatchPtr();
}

constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

void Notify(const Engine::Ref<Engine::SceneObject>& o, const char* name, const std::any& arg = {}) {
  if (o) Engine::Messages::Send(o, name, arg, kOptional);
}

// A message whose argument is an object (the dragged one). An object does not
// fit in std::any's own room, so each new std::any of one would allocate,
// and a finger dragged over a list sends two as it crosses each row: the
// argument goes in one kept std::any instead, assigned in place. A handler
// that sends another such message while one is delivered gets one of its own.
void Notify(const Engine::Ref<Engine::SceneObject>& o, const char* name, const Engine::Ref<Engine::SceneObject>& arg) {
  if (!o) return;
  thread_local std::any kept = Engine::Ref<Engine::SceneObject>();
  thread_local bool inUse = false;
  if (inUse) {
    Engine::Messages::Send(o, name, std::any(arg), kOptional);
    return;
  }
  inUse = true;
  auto& slot = *std::any_cast<Engine::Ref<Engine::SceneObject>>(&kept);
  slot = arg;
  try {
    Engine::Messages::Send(o, name, kept, kOptional);
  } catch (...) {
    slot.Reset();
    inUse = false;
    throw;
  }
  slot.Reset();
  inUse = false;
}

// The first of RaycastAll, found without making its lists: the cameras in
// the order of list() (the deepest first, the earliest found among equals),
// and of the first camera with a hit, its first hit in Raycast's order.
std::optional<RaycastHit> FirstRaycastHit(Engine::Vector2 point) {
  thread_local std::vector<UiCamera*> cameras;
  cameras.clear();
  for (const auto& c : AllUiCameras()) {
    if (!UiCameraIsLive(c)) continue;
    // Placed after every camera at least as deep: a stable order by depth.
    auto at = cameras.end();
    while (at != cameras.begin() && (*(at - 1))->camera()->depth < c->camera()->depth) --at;
    cameras.insert(at, c.Get());
  }
  for (UiCamera* ui : cameras) {
    std::optional<RaycastHit> best;
    VisitRaycastHits(*ui, point, [&best](RaycastHit&& hit) {
      if (!best || HitsBefore(hit, *best)) best = std::move(hit);
    });
    if (best) return best;
  }
  return std::nullopt;
}

Engine::Ref<Engine::SceneObject> TopHit(Engine::Vector2 point) {
  std::optional<RaycastHit> hit = FirstRaycastHit(point);
  Dispatch& d = D();
  d.lastTouch = point;
  // The engine's pointer is where the last touch was looked at.
  Engine::EventSystems::EventSystem::SetPointerPosition(point);
  if (!hit) return d.fallThrough;
  d.lastWorld = hit->point;
  return hit->sceneObject;
}

// With touches there is no pointer in the air: the object a finger went
// down on is the hovered one until that finger lifts.
void Hover(const Engine::Ref<Engine::SceneObject>& o) {
  Dispatch& d = D();
  if (d.hovered == o) return;
  Engine::Ref<Engine::SceneObject> old = d.hovered;
  d.hovered = o;
  Notify(old, "OnHover", false);
  Notify(o, "OnHover", true);
}

void Select(const Engine::Ref<Engine::SceneObject>& o) {
  Dispatch& d = D();
  if (d.selected == o) return;
  Engine::Ref<Engine::SceneObject> old = d.selected;
  d.selected = o;
  Notify(old, "OnSelect", false);
  Notify(o, "OnSelect", true);
}

// Most list rows carry a button or a background collider and nothing that
// scrolls: a drag on one moves the nearest scroll view above it, unless the
// row or an object between it and that view takes drags itself (a slider, a
// drag-and-drop item, a drag surface of its own), or the content fits. A
// view that stays put while its content fits (and a drag surface of such a
// view) passes the drag on to the view around it: a short list inside a
// long one does not stop the finger.
Engine::Ref<ScrollView> ScrollViewTakingDragOf(const Engine::Ref<Engine::SceneObject>& dragged) {
  if (!dragged) return {};
  for (Engine::Ref<Engine::Transform> t = dragged->transform(); t; t = t->parent()) {
    const Engine::Ref<Engine::SceneObject> o = t->sceneObject();
    bool takes = false;
    Engine::Ref<ScrollView> view;
    Engine::Ref<ScrollView> surfaceOf;
    o->ForEachComponent<Engine::Component>([&](const Engine::Ref<Engine::Component>& c) {
      if (!takes && Engine::Messages::Answers(*c.Get(), "OnDrag")) takes = true;
      if (auto sv = c.As<ScrollView>(); sv && !view && sv->isActiveAndEnabled()) view = sv;
      if (auto surface = c.As<DragScrollView>(); surface && !surfaceOf && surface->isActiveAndEnabled()) {
        surfaceOf = surface->Target();
      }
    });
    if (!takes) continue;
    const Engine::Ref<ScrollView> own = view ? view : surfaceOf;
    if (own && own->isActiveAndEnabled() && own->disableDragIfFits && !own->shouldMove()) {
      // On from the view itself when it lies above (a surface names its view).
      const Engine::Ref<Engine::Transform> at = own->transform();
      if (at && at != t && t->IsChildOf(at)) t = at;
      continue;
    }
    if (o == dragged || !view || !view->shouldMove()) return {};
    return view;
  }
  return {};
}

// One frame of one finger; false when the touch is over.
bool Process(UiTouch& t, const Engine::Touch& touch) {
  const double now = Engine::FrameLoop::Main().Time().realtimeSinceStartup;
  t.delta = touch.position - t.pos;
  t.pos = touch.position;
  switch (touch.phase) {
    case Engine::TouchPhase::Began:
      t.pressed = TopHit(t.pos);
      t.current = t.pressed;
      t.dragged = t.pressed;
      t.pressTime = now;
      t.delta = {};
      Hover(t.pressed);
      Notify(t.pressed, "OnPress", true);
      D().onPress.Invoke(t.pressed, true);
      Select(t.pressed);
      return true;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary: {
      t.totalDelta = t.totalDelta + t.delta;
      if (!t.dragStarted && t.pressed && t.totalDelta.magnitude() >= UiCamera::touchDragThreshold) {
        t.dragStarted = true;
        t.scrolled = ScrollViewTakingDragOf(t.dragged);
        if (t.scrolled) t.scrolled->Press(true);
        Notify(t.dragged, "OnDragStart");
      }
      if (t.dragStarted) {
        if (t.delta.x != 0.0f || t.delta.y != 0.0f) {
          Notify(t.dragged, "OnDrag", t.delta);
          if (t.scrolled) t.scrolled->Drag(t.delta);
        }
        Engine::Ref<Engine::SceneObject> over = TopHit(t.pos);
        if (over != t.current) {
          Notify(t.current, "OnDragOut", t.dragged);
          t.current = over;
          Notify(over, "OnDragOver", t.dragged);
        }
      } else if (!t.tooltipShown && t.pressed && now - t.pressTime >= UiCamera::tooltipDelay) {
        t.tooltipShown = true;
        Notify(t.pressed, "OnTooltip", true);
      }
      return true;
    }
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled: {
      const bool ended = touch.phase == Engine::TouchPhase::Ended;
      if (t.tooltipShown) Notify(t.pressed, "OnTooltip", false);
      Notify(t.pressed, "OnPress", false);
      if (t.scrolled) t.scrolled->Press(false);
      D().onPress.Invoke(t.pressed, false);
      if (t.pressed && D().hovered == t.pressed) Hover({});
      if (t.dragStarted) {
        Notify(t.dragged, "OnDragEnd");
      } else if (ended && t.pressed && TopHit(t.pos) == t.pressed) {
        const Engine::Ref<Engine::SceneObject> clicked = t.pressed;
        Notify(clicked, "OnClick");
        if (clicked) D().onClick.Invoke(clicked);
        Dispatch& d = D();
        if (clicked && d.lastClicked == clicked && now - d.lastClickTime < UiCamera::doubleClickDelay) {
          d.lastClicked = {};
          Notify(clicked, "OnDoubleClick");
        } else {
          d.lastClicked = clicked;
          d.lastClickTime = now;
        }
      }
      return false;
    }
  }
  return false;
}
}  // namespace

Engine::EngineEvent<Engine::Ref<Engine::SceneObject>>& UiCamera::onClick() { return D().onClick; }
Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, bool>& UiCamera::onPress() { return D().onPress; }
const UiTouch* UiCamera::currentTouch() { return D().current; }
bool UiTouch::isOverUI() const {
  return pressed && pressed != D().fallThrough && pressed->GetComponentInParent<UiRoot>(true);
}
Engine::Vector2 UiCamera::lastTouchPosition() { return D().lastTouch; }
Engine::Vector3 UiCamera::lastWorldPosition() { return D().lastWorld; }
ControlScheme UiCamera::currentScheme() { return ControlScheme::Touch; }
Engine::KeyCode UiCamera::currentKey() {
  const std::vector<Engine::KeyCode>& down = Engine::Input::keysDown();
  return down.empty() ? Engine::KeyCode::None : down.front();
}
Engine::Ref<Engine::Camera> UiCamera::currentCamera() { return D().camera; }
Engine::Ray UiCamera::currentRay() {
  const Dispatch& d = D();
  if (!d.camera) return {};
  return d.camera->ScreenPointToRay({d.lastTouch.x, d.lastTouch.y, 0});
}
UiCamera::Controller& UiCamera::controller() { return D().controller; }
Engine::Ref<Engine::SceneObject> UiCamera::fallThrough() { return D().fallThrough; }
void UiCamera::fallThrough(const Engine::Ref<Engine::SceneObject>& o) { D().fallThrough = o; }
void UiCamera::SetDragged(const Engine::Ref<Engine::SceneObject>& o) {
  if (D().current != nullptr) D().current->dragged = o;
}
Engine::Ref<Engine::SceneObject> UiCamera::hoveredObject() { return D().hovered; }
Engine::Ref<Engine::SceneObject> UiCamera::selectedObject() { return D().selected; }
void UiCamera::selectedObject(const Engine::Ref<Engine::SceneObject>& o) { Select(o); }
const std::vector<UiTouch>& UiCamera::activeTouches() { return D().touches; }
bool UiCamera::isDragging() {
  for (const auto& t : D().touches) {
    if (t.dragStarted) return true;
  }
  return false;
}

void UiCamera::Update() {
  // One camera dispatches for all, so a touch reaches only the top hit
  // across every UI root.
  // Asked every frame by every UI camera: found without a list.
  if (TopUiCamera() != this) return;
  Dispatch& d = D();
  d.camera = camera();
  // This frame's touches, read into a kept list (a finger is down on most
  // frames of a drag, and the handlers below may change the input's own).
  thread_local std::vector<Engine::Touch> frameTouches;
  frameTouches.clear();
  for (int i = 0, n = Engine::Input::touchCount(); i < n; ++i) frameTouches.push_back(Engine::Input::GetTouch(i));
  for (const Engine::Touch& touch : frameTouches) {
    auto it = std::find_if(d.touches.begin(), d.touches.end(), [&](const UiTouch& t) { return t.fingerId == touch.fingerId; });
    if (it == d.touches.end()) {
      if (touch.phase != Engine::TouchPhase::Began) continue;  // pressed before the camera existed
      UiTouch fresh;
      fresh.fingerId = touch.fingerId;
      fresh.pos = touch.position;
      d.touches.push_back(fresh);
      it = d.touches.end() - 1;
    } else if (touch.phase == Engine::TouchPhase::Stationary && touch.deltaPosition.x == 0.0f &&
               touch.deltaPosition.y == 0.0f && it->tooltipShown) {
      continue;
    }
    // A copy is dispatched: handlers may touch the list (a press that destroys things).
    UiTouch t = *it;
    d.current = &t;
    const bool keep = Process(t, touch);
    d.current = nullptr;
    auto again = std::find_if(d.touches.begin(), d.touches.end(), [&](const UiTouch& x) { return x.fingerId == t.fingerId; });
    if (again == d.touches.end()) continue;
    if (keep) {
      *again = t;
    } else {
      d.touches.erase(again);
    }
  }
}

}  // namespace Widgets
