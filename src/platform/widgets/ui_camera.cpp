#include "platform/widgets/ui_camera.h"

#include <algorithm>

#include "platform/engine/event_system.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiCamera>().Field("eventReceiverMask", &UiCamera::eventReceiverMask);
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

std::vector<RaycastHit> UiCamera::Raycast(Engine::Vector2 screenPoint) const {
  std::vector<RaycastHit> hits;
  Engine::Ref<Engine::Camera> cam = camera();
  if (!cam || !isActiveAndEnabled()) return hits;
  const Engine::Rect view = cam->pixelRect();
  if (screenPoint.x < view.xMin() || screenPoint.x > view.xMax() || screenPoint.y < view.yMin() ||
      screenPoint.y > view.yMax()) {
    return hits;
  }
  const Engine::Vector3 from = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam->nearClipPlane});
  const Engine::Vector3 to = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam->farClipPlane});
  const int mask = cam->cullingMask & eventReceiverMask;
  for (auto& box : Engine::FindObjectsOfType<BoxCollider>()) {
    if (!box->enabled()) continue;
    Engine::Ref<Engine::SceneObject> o = box->sceneObject();
    const int layer = o->layer();
    if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(mask) & (1u << layer)) == 0) continue;
    std::optional<Engine::Vector3> point = box->Raycast(from, to - from);
    if (!point) continue;
    bool shown = true;
    for (auto& panel : o->GetComponentsInParent<Panel>(true)) {
      if (!panel->IsVisible(*point)) {
        shown = false;
        break;
      }
    }
    if (!shown) continue;
    Engine::Ref<Panel> panel = o->GetComponentInParent<Panel>(true);
    hits.push_back(RaycastHit{o, *point, panel ? panel->depth() : 0, WidgetDepthOf(o)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    return a.depth > b.depth;
  });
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

std::vector<Engine::Ref<UiCamera>> UiCamera::list() {
  std::vector<Engine::Ref<UiCamera>> out;
  for (auto& c : Engine::FindObjectsOfType<UiCamera>()) {
    if (c->enabled() && c->camera()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Engine::Ref<UiCamera>& a, const Engine::Ref<UiCamera>& b) {
    return a->camera()->depth > b->camera()->depth;
  });
  return out;
}

Engine::Ref<Engine::Camera> UiCamera::FindCameraForLayer(int layer) {
  for (auto& ui : list()) {
    if (auto cam = ui->camera(); cam && cam->enabled() && Draws(*cam.Get(), layer)) return cam;
  }
  for (auto& cam : Engine::Camera::allCameras()) {
    if (Draws(*cam.Get(), layer)) return cam;
  }
  return {};
}

}  // namespace Widgets
