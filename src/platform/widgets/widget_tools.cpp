/*
 * Builds child objects with a neutral local transform and derives values from the widgets in a
 * hierarchy. Nothing is stored between calls: depths and bounds are worked out afresh from the
 * widgets found each time.
 */
#include "platform/widgets/widget_tools.h"

#include <algorithm>

namespace Widgets {

Engine::Ref<Engine::SceneObject> WidgetTools::AddChild(const Engine::Ref<Engine::SceneObject>& parent,
                                                       const std::string& name) {
  Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create(name);
  if (parent) {
    // Without a parent the new object is left unparented and keeps the layer it was created with.
    child->transform()->SetParent(parent->transform(), false);
    child->layer(parent->layer());
  }
  child->transform()->localPosition({0, 0, 0});
  child->transform()->localRotation(Engine::Quaternion());
  child->transform()->localScale({1, 1, 1});
  return child;
}

int WidgetTools::CalculateNextDepth(const Engine::Ref<Engine::SceneObject>& sceneObject) {
  if (!sceneObject) return 0;
  int next = 0;
  // Starting from 0 sets a floor: depths 3 and 7 give 8, but a lone widget at -5 gives 0.
  for (auto& w : sceneObject->GetComponentsInChildren<Widget>(true)) next = std::max(next, w->depth() + 1);
  return next;
}

Bounds WidgetTools::CalculateRelativeWidgetBounds(const Engine::Ref<Engine::Transform>& relativeTo,
                                                  const Engine::Ref<Engine::Transform>& content) {
  Bounds b{};
  if (!content) return b;
  bool any = false;
  // A scrolled view asks every frame it moves: the widgets are visited in
  // place (the order and the active ones of GetComponentsInChildren), no list.
  content->sceneObject()->FindComponentInChildren<Widget>(false, [&](const Widget& w) {
    // Returning false continues the search, here and at the end, so it goes on past each widget.
    if (!w.enabled()) return false;
    for (Engine::Vector3 p : w.worldCorners()) {
      if (relativeTo) p = relativeTo->InverseTransformPoint(p);
      // The first corner seeds both ends; growing from the zero box would wrongly take in the
      // origin.
      if (!any) {
        b.min = b.max = p;
        any = true;
      } else {
        b.Encapsulate(p);
      }
    }
    return false;
  });
  return b;
}

void WidgetTools::UpdateWidgetCollider(const Engine::Ref<Engine::SceneObject>& sceneObject) {
  if (!sceneObject) return;
  if (auto w = sceneObject->GetComponent<Widget>()) w->ResizeCollider();
}

Engine::Rect WidgetTools::ConvertToTexCoords(Engine::Rect pixels, int textureWidth, int textureHeight) {
  if (textureWidth <= 0 || textureHeight <= 0) return {};
  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  // The y axis flips, so the rectangle's lower edge gives the new origin: (64, 0, 128, 32) in a
  // 256 x 128 texture becomes (0.25, 0.75, 0.5, 0.25).
  return {pixels.x / w, 1.0f - (pixels.y + pixels.height) / h, pixels.width / w, pixels.height / h};
}

}  // namespace Widgets
