/*
 * Projects a target through two cameras to get an integer rectangle in the screen widget's local
 * space. Both traces look up their cameras and their rect or colliders once, in the constructor,
 * log an error when no target camera is found, and try a first CalculateRect before returning.
 * Later calls of CalculateRect follow the target's movement. A false result means either that
 * nothing changed or that nothing could be computed; in both cases Rect keeps its last value.
 */
#include "screens/progress/focus/target_trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {

int32_t TraceFloor(float v) { return Zov::Number::FloorToInt32(v); }

Engine::Ref<Engine::Camera> TraceUiCamera() {
  auto root = Zov::UI_::Root();
  return root ? root->UiCamera : Engine::Ref<Engine::Camera>();
}

// A world point of the UI root's space into the screen widget's local space.
Engine::Vector3 TraceIntoScreen(const Engine::Ref<Widgets::Widget>& screen, Engine::Vector3 world) {
  return screen ? screen->transform()->InverseTransformPoint(world) : world;
}

struct TraceWorldBox {
  Engine::Vector3 min;
  Engine::Vector3 max;
};

// Builds a world-aligned box from all eight corners, since a rotated collider can have its
// extremes at any of them. The bits of i choose the signs: i = 5 (binary 101) is +x, -y, +z.
TraceWorldBox TraceBoundsOf(const Widgets::BoxCollider& box) {
  auto t = box.transform();
  const Engine::Vector3 h{box.size.x * 0.5f, box.size.y * 0.5f, box.size.z * 0.5f};
  TraceWorldBox out{};
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    const Engine::Vector3 local{box.center.x + ((i & 1) ? h.x : -h.x), box.center.y + ((i & 2) ? h.y : -h.y),
                                box.center.z + ((i & 4) ? h.z : -h.z)};
    const Engine::Vector3 p = t ? t->TransformPoint(local) : local;
    // The first corner seeds the box; starting from zeros would pull the world origin into it.
    if (first) {
      out.min = out.max = p;
      first = false;
      continue;
    }
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y), std::min(out.min.z, p.z)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y), std::max(out.max.z, p.z)};
  }
  return out;
}

}  // namespace

// ---- BaseTargetTrace ----

BaseTargetTrace::BaseTargetTrace(Engine::Ref<Engine::SceneObject> target) : TargetSceneObject(std::move(target)) {}
BaseTargetTrace::~BaseTargetTrace() = default;

bool BaseTargetTrace::IsValidate() const { return static_cast<bool>(TargetSceneObject); }

Engine::Ref<Engine::Camera> BaseTargetTrace::FindCamera(int layer) {
  for (const auto& camera : Engine::Camera::allCameras()) {
    // The culling mask holds one bit per layer, so layer 5 is tested with 32. The layer is a shift
    // count and must lie in 0 to 31.
    if (camera && camera->enabled() && (camera->cullingMask & (1 << layer)) != 0) return camera;
  }
  return {};
}

// ---- TargetTraceUI ----

TargetTraceUI::TargetTraceUI(Engine::Ref<Engine::SceneObject> target, Engine::Ref<Widgets::Widget> widgetScreen)
    : BaseTargetTrace(std::move(target)), _widgetScreen(std::move(widgetScreen)) {
  if (TargetSceneObject) _targetUiRect = TargetSceneObject->GetComponent<Widgets::UiRect>();
  // The camera that draws the target is the one of the root its outermost page stands in.
  Engine::Ref<Vantel::Framework::UI::UiPage> outermost;
  if (TargetSceneObject) {
    auto pages = TargetSceneObject->GetComponentsInParent<Vantel::Framework::UI::UiPage>(true);
    // Relies on the list running from the nearest page outwards, so the last entry is the
    // outermost one.
    if (!pages.empty()) outermost = pages.back();
  }
  const int layer = outermost ? outermost->sceneObject()->layer() : -1;
  // The layer >= 0 test keeps the -1 of a target without a page from matching a layer name whose
  // lookup also gave a negative number.
  if (layer >= 0 && layer == Engine::LayerMask::NameToLayer("UI")) {
    _targetCamera = TraceUiCamera();
  } else if (layer >= 0 && layer == Engine::LayerMask::NameToLayer("UI_3D")) {
    auto root3d = Zov::UI_::Root3d();
    if (root3d) _targetCamera = root3d->UiCamera;
  } else {
    Debug::LogErrorFormat("TargetTraceUI : no camera for the target {0} on layer {1}",
                          TargetSceneObject ? TargetSceneObject->name() : std::string("null"), layer);
  }
  _uiRootCamera = TraceUiCamera();
  CalculateRect();
}

// Stricter than the base check: the target also needs a rect to read and a camera to project it
// with.
bool TargetTraceUI::IsValidate() const { return _targetUiRect && _targetCamera; }

bool TargetTraceUI::CalculateRect() {
  if (!IsValidate() || !_uiRootCamera) return false;
  const auto corners = _targetUiRect->worldCorners();
  // Corners run bottom-left, top-left, top-right, bottom-right.
  auto place = [this](Engine::Vector3 world) {
    // The two cameras share screen pixels and not world space, so the point goes from the target's
    // world to the screen, then into the UI root's world, then into the widget.
    const Engine::Vector3 screen = _targetCamera->WorldToScreenPoint(world);
    return TraceIntoScreen(_widgetScreen, _uiRootCamera->ScreenToWorldPoint(screen));
  };
  const Engine::Vector3 bl = place(corners[0]);
  const Engine::Vector3 tr = place(corners[2]);
  // The size is floored from the exact difference, not from the floored corners: x from 10.6 to
  // 20.4 gives x = 10 and width 9, so xMax() is 19.
  const RectInt rect{TraceFloor(bl.x), TraceFloor(bl.y), TraceFloor(tr.x - bl.x), TraceFloor(tr.y - bl.y)};
  const bool changed = rect != Rect;
  Rect = rect;
  return changed;
}

// ---- TargetTrace3D ----

TargetTrace3D::TargetTrace3D(Engine::Ref<Engine::SceneObject> target, Engine::Ref<Widgets::Widget> widgetScreen)
    : BaseTargetTrace(std::move(target)), _widgetScreen(std::move(widgetScreen)) {
  auto onLayer = [this](int layer) {
    std::vector<Engine::Ref<Widgets::BoxCollider>> out;
    if (!TargetSceneObject || layer < 0) return out;
    for (const auto& c : TargetSceneObject->GetComponentsInChildren<Widgets::BoxCollider>(true)) {
      if (c->sceneObject()->layer() == layer) out.push_back(c);
    }
    return out;
  };
  _targetColliders = onLayer(Engine::LayerMask::NameToLayer("ModuleCollider"));
  // The second layer is a fallback for when the first yields nothing; colliders of the two layers
  // are never mixed.
  if (_targetColliders.empty()) _targetColliders = onLayer(Engine::LayerMask::NameToLayer("LensFlareCollider"));
  const std::string name = TargetSceneObject ? TargetSceneObject->name() : std::string("null");
  if (_targetColliders.empty()) Debug::LogErrorFormat("TargetTrace3D : the target {0} has no collider", name);
  // Both the hook and the view it returns may be empty. The camera then stays unset, and
  // IsValidate reports false from then on.
  if (const auto& mode = WorldSeamsOf().CurrentGameMode) {
    if (auto view = mode()) _targetCamera = view->game_camera;
  }
  if (!_targetCamera) {
    Debug::LogErrorFormat("TargetTrace3D : no game camera for the target {0} on layer {1}", name,
                          TargetSceneObject ? TargetSceneObject->layer() : -1);
  }
  _uiRootCamera = TraceUiCamera();
  CalculateRect();
}

bool TargetTrace3D::IsValidate() const { return !_targetColliders.empty() && _targetCamera; }

bool TargetTrace3D::CalculateRect() {
  if (!IsValidate() || !_uiRootCamera) return false;
  TraceWorldBox box{};
  bool first = true;
  for (const auto& collider : _targetColliders) {
    // Colliders can disappear one by one after construction, and the box is built from those that
    // remain. If none does, the call returns false below.
    if (!collider) continue;
    const TraceWorldBox b = TraceBoundsOf(*collider.Get());
    if (first) {
      box = b;
      first = false;
      continue;
    }
    box.min = {std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y), std::min(box.min.z, b.min.z)};
    box.max = {std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y), std::max(box.max.z, b.max.z)};
  }
  if (first) return false;
  const Engine::Vector3 centre{(box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f,
                               (box.min.z + box.max.z) * 0.5f};
  Engine::Vector3 screen = _targetCamera->WorldToScreenPoint(centre);
  // The z of a screen point is its distance from the camera. It is kept for the size calculation
  // and zeroed before the UI camera would take it as a distance of its own.
  const float depth = screen.z;
  screen.z = 0.0f;
  const Engine::Vector3 c = TraceIntoScreen(_widgetScreen, _uiRootCamera->ScreenToWorldPoint(screen));
  float p = 0.0f;
  if (const auto& mode = WorldSeamsOf().CurrentGameMode) {
    // Read again on each call, so the size follows a change of the projection value. Without a
    // view it stays 0 and the width becomes 0.
    if (auto view = mode()) p = view->ViewportProjectionValue;
  }
  const float m = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
  const float scale = depth * p;
  // With m = 4, depth 16 and p = 0.5 the scale is 8, and 4 / 8 * 0.25 * 100 = 12.5 floors to 12; a
  // centre at x = 50 then starts the square at 44. A zero or negative scale, as for a target
  // behind the camera, gives width 0 instead of a division.
  const int32_t width = scale > 0.0f ? TraceFloor(m / scale * VIEWPORT_Z_PER_SIZE * WIDGET_LENGTH) : 0;
  const RectInt rect{TraceFloor(c.x - width * 0.5f), TraceFloor(c.y - width * 0.5f), width, width};
  const bool changed = rect != Rect;
  Rect = rect;
  return changed;
}

}  // namespace Zov::Scene::Ui::Content::Focus
