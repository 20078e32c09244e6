#pragma once
// The UI camera: sits beside an engine camera and finds what a touch at a
// screen point hits. A box collider is hit when it is active and enabled, its
// layer is drawn by the camera and accepted by `eventReceiverMask`, the ray
// through the point crosses it, and every soft-clipping panel above it shows
// the point there. Hits come topmost first: by the depth of their panel, then
// of their widget (the widget on the collider's object, else the deepest
// widget below it).
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/input.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Engine {
struct Ray;  // platform/engine/ray.h
}

namespace Widgets {

class ScrollView;

struct RaycastHit {
  Engine::Ref<Engine::SceneObject> sceneObject;
  Engine::Vector3 point;  // world space
  int panelDepth = 0;
  int depth = 0;  // the widget's
};

// One finger's touch as the UI camera follows it.
struct UiTouch {
  int fingerId = 0;
  Engine::Vector2 pos{};
  Engine::Vector2 delta{};      // since the previous frame
  Engine::Vector2 totalDelta{};  // since the press
  Engine::Ref<Engine::SceneObject> pressed;  // what the press hit (none: nothing)
  Engine::Ref<Engine::SceneObject> current;  // what lies under the finger now
  // What the drag messages go to: the pressed object, or what a handler put
  // in its place (a dragged copy).
  Engine::Ref<Engine::SceneObject> dragged;
  // The scroll view this drag moves for an object that takes no drags of its
  // own (none: the drag moves no scroll view on its behalf).
  Engine::Ref<ScrollView> scrolled;
  bool dragStarted = false;
  bool tooltipShown = false;
  double pressTime = 0.0;  // real time of the press
  // The press hit an object of a UI (below a UI root) and not only the
  // fall-through object.
  bool isOverUI() const;
};

// How the player drives the UI. Only touches reach this client.
enum class ControlScheme { Mouse = 0, Touch = 1, Controller = 2 };

class UiCamera : public Engine::Component {
 public:
  UiCamera() = default;
  UiCamera(const UiCamera&) = default;

  // What the camera's touches hit: the UI layers' colliders (UI_3D) or the
  // world's bodies (World_3D); the 2D types hit nothing here.
  enum class EventType { World_3D = 0, UI_3D = 1, World_2D = 2, UI_2D = 3 };
  EventType eventType = EventType::UI_3D;
  int eventReceiverMask = -1;
  // How far its rays reach; 0 or less: the camera's whole depth.
  float rangeDistance = -1.0f;
  // A world camera hands its hits to the colliders' objects, not their bodies.
  bool eventsGoToColliders = false;

  // The engine camera on this object.
  Engine::Ref<Engine::Camera> camera() const;

  // Every hit at the screen point (pixels from the bottom left), topmost
  // first; none when the point lies outside the camera's viewport.
  std::vector<RaycastHit> Raycast(Engine::Vector2 screenPoint) const;

  // The colliders on the layers of `layerMask` that any camera's ray through
  // the screen point hits between its near and far planes, in the
  // colliders' order; no UI camera needed.
  static std::vector<RaycastHit> RaycastThrough(const Engine::Camera& camera, Engine::Vector2 screenPoint,
                                                int layerMask);

  // The hits of every UI camera, the highest camera depth first. While a UI
  // camera is enabled this is the event system's raycast.
  static std::vector<RaycastHit> RaycastAll(Engine::Vector2 screenPoint);

  // Touch dispatch. The enabled UI camera of the highest camera depth reads
  // the touches of each frame (Engine::Input) and sends named messages
  // (Engine::Messages, no receiver required) to the object whose collider
  // is the top hit: "OnPress"(bool) on press and release, "OnSelect"(bool)
  // when the selection moves to the pressed object, "OnDragStart", then
  // "OnDrag"(Vector2 delta in pixels) on every move once the finger went
  // `touchDragThreshold` pixels from the press, "OnDragOver" / "OnDragOut"
  // (the dragged object) to the objects the finger enters and leaves while
  // dragging, "OnDragEnd" on release, "OnTooltip"(true) once the finger
  // rested `tooltipDelay` seconds without dragging (false on release), and
  // "OnClick" on a release without drag over the pressed object, followed
  // by the global `onClick` notice, and "OnDoubleClick" after it when the
  // same object was clicked less than `doubleClickDelay` seconds before (a
  // third quick click starts a new pair).
  // A drag that starts on an object which takes no drags itself, nor does
  // any object above it up to the nearest scroll view, moves that scroll
  // view as a DragScrollView on the object would: "OnPress" at the start of
  // the drag, each move, the release; a view that cannot move (its content
  // fits) is left alone.
  static float touchDragThreshold;
  static float tooltipDelay;
  static float doubleClickDelay;
  // Every click, after its object's handlers; the argument is the object.
  static Engine::EngineEvent<Engine::Ref<Engine::SceneObject>>& onClick();
  // Every press and release, after the object's handlers: the pressed
  // object (none when the touch hit nothing) and whether it is going down.
  static Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, bool>& onPress();
  // The touch being dispatched (inside a handler), else none.
  static const UiTouch* currentTouch();
  // Inside a drag handler: later drag messages of this touch go to `o`.
  static void SetDragged(const Engine::Ref<Engine::SceneObject>& o);
  // The hovered object: with touches, the object a finger went down on,
  // until that finger lifts; "OnHover"(bool) tells the objects it leaves and
  // enters.
  static Engine::Ref<Engine::SceneObject> hoveredObject();
  // The selection moves on every press; setting it sends "OnSelect" false
  // to the old object and true to the new one, as a press does.
  static Engine::Ref<Engine::SceneObject> selectedObject();
  static void selectedObject(const Engine::Ref<Engine::SceneObject>& o);
  // Where the last touch the dispatch followed was: on the screen (pixels)
  // and on what it hit (world space; kept while it hits nothing).
  static Engine::Vector2 lastTouchPosition();
  static Engine::Vector3 lastWorldPosition();
  static ControlScheme currentScheme();
  // The key the dispatch hands on this frame: the first that went down,
  // else none.
  static Engine::KeyCode currentKey();
  // The camera of the UI camera that dispatched last (none before any).
  static Engine::Ref<Engine::Camera> currentCamera();
  // The pointer's line of sight: through the last touch position from the
  // current camera; a default ray (from the origin along +z) before any.
  static Engine::Ray currentRay();
  // Gamepad and keyboard navigation: the object the controller is on. It
  // moves with key navigation (key_navigation.h); no controller drives it
  // here, so only code sets it.
  struct Controller {
    Engine::Ref<Engine::SceneObject> current;
    // What its press went down on (none: no press).
    Engine::Ref<Engine::SceneObject> pressed;
  };
  static Controller& controller();
  // Gets the touches that hit nothing, as if it were their top hit.
  static Engine::Ref<Engine::SceneObject> fallThrough();
  static void fallThrough(const Engine::Ref<Engine::SceneObject>& o);
  // Whether any touch is dragging.
  static bool isDragging();
  // The touches the dispatch follows now, fingers down first to last.
  static const std::vector<UiTouch>& activeTouches();

  // Enabled UI cameras on active objects, highest camera depth first.
  static std::vector<Engine::Ref<UiCamera>> list();
  // The camera that draws `layer`: a UI camera's first, else any camera's.
  static Engine::Ref<Engine::Camera> FindCameraForLayer(int layer);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Widgets
