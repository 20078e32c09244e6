#include "ui/framework/ui_camera_extension.h"

#include <cmath>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ray.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::UICameraExtension {

namespace {

constexpr size_t kRaycastHitBufferSize = 50;

struct Hit {
  Engine::Ref<Widgets::BoxCollider> collider;
  Engine::Vector3 point;
};

// Made on first use and reused by every call: a raycast allocates nothing.
std::vector<Hit>& TempRaycastHitBuffer() {
  static std::vector<Hit> buffer = [] {
    std::vector<Hit> b;
    b.reserve(kRaycastHitBufferSize);
    return b;
  }();
  return buffer;
}

struct ColliderQuery {
  const Engine::Ray& ray;
  float distance;
  int mask;
  bool hitTriggers;
  std::vector<Hit>& out;
  size_t limit;
};

void TestCollider(Engine::Component* component, void* context) {
  auto& q = *static_cast<ColliderQuery*>(context);
  if (q.out.size() >= q.limit) return;
  // Only colliders enabled on an active object are visited.
  auto* collider = static_cast<Widgets::BoxCollider*>(component);
  if (collider->isTrigger && !q.hitTriggers) return;
  const int layer = collider->sceneObject()->layer();
  if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(q.mask) & (1u << layer)) == 0) return;
  const auto point = collider->Raycast(q.ray.origin, q.ray.direction);
  if (!point || std::sqrt((*point - q.ray.origin).sqrMagnitude()) > q.distance) return;
  q.out.push_back(Hit{Engine::Ref<Widgets::BoxCollider>(collider), *point});
}

// The colliders the ray meets within `distance` on the layers of `mask`, in
// the order the scene reports them (not by distance), at most `limit`. Only
// the enabled colliders on active objects are visited, in place, not listed
// first: the put-away frames' colliders cost nothing and nothing is allocated.
void RaycastColliders(const Engine::Ray& ray, float distance, int mask, bool hitTriggers, std::vector<Hit>& out,
                      size_t limit) {
  out.clear();
  ColliderQuery query{ray, distance, mask, hitTriggers, out, limit};
  Engine::VisitEnabledObjectsOfType(Engine::ComponentType::Of<Widgets::BoxCollider>(), TestCollider, &query);
}

}  // namespace

Engine::Ref<Engine::SceneObject> Raycast(const Engine::Ref<Widgets::UiCamera>& camera, Engine::Vector2 screenPoint) {
  if (!camera || !camera->enabled() || !camera->sceneObject()->activeInHierarchy()) return {};
  const auto cam = camera->camera();
  if (!cam || cam->targetDisplay != 0) return {};
  const Engine::Vector3 viewport = cam->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
  if (std::isnan(viewport.x) || std::isnan(viewport.y)) return {};
  if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return {};

  const Engine::Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  const int mask = cam->cullingMask & camera->eventReceiverMask;
  const float distance =
      camera->rangeDistance > 0 ? camera->rangeDistance : cam->farClipPlane - cam->nearClipPlane;
  auto& hits = TempRaycastHitBuffer();

  switch (camera->eventType) {
    case Widgets::UiCamera::EventType::UI_3D: {
      RaycastColliders(ray, distance, mask, true, hits, kRaycastHitBufferSize);
      if (hits.empty()) return {};
      const Hit& first = hits.front();
      const auto candidate = first.collider->sceneObject();
      const auto widget = candidate->GetComponent<Widgets::Widget>();
      if (!widget) {
        const auto rect = candidate->GetComponentInParent<Widgets::UiRect>();
        return rect && rect->finalAlpha() < 0.001f ? Engine::Ref<Engine::SceneObject>() : candidate;
      }
      if (!widget->isVisible()) return {};
      if (widget->hitCheck && !widget->hitCheck(first.point)) return {};
      return candidate;
    }
    case Widgets::UiCamera::EventType::World_3D: {
      // The physics ray of a world camera gives its nearest hit.
      RaycastColliders(ray, distance, mask, false, hits, kRaycastHitBufferSize);
      if (hits.empty() || camera->eventsGoToColliders) return {};
      const Hit* nearest = &hits.front();
      for (const Hit& hit : hits) {
        if ((hit.point - ray.origin).sqrMagnitude() < (nearest->point - ray.origin).sqrMagnitude()) nearest = &hit;
      }
      const auto body = nearest->collider->sceneObject()->GetComponentInParent<Engine::Rigidbody>();
      return body ? body->sceneObject() : Engine::Ref<Engine::SceneObject>();
    }
    default:
      return {};
  }
}

}  // namespace Zov::Scene::Ui::UICameraExtension
