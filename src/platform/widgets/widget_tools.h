#pragma once
// Helpers of the widget toolkit: adding children and widgets, the next free
// widget depth, the bounds of widgets and collider sizing.
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/widget.h"

namespace Widgets {

class WidgetTools {
 public:
  // A new child of `parent` on the parent's layer, at local zero, scale one.
  static Engine::Ref<Engine::SceneObject> AddChild(const Engine::Ref<Engine::SceneObject>& parent,
                                                   const std::string& name = "New Object");
  // A new child carrying a T at that depth (the next free depth by default).
  template <class T>
  static Engine::Ref<T> AddWidget(const Engine::Ref<Engine::SceneObject>& parent, int depth) {
    Engine::Ref<Engine::SceneObject> child = AddChild(parent, "Widget");
    if (!child) return {};
    Engine::Ref<T> w = child->AddComponent<T>();
    w->depth(depth);
    return w;
  }
  template <class T>
  static Engine::Ref<T> AddWidget(const Engine::Ref<Engine::SceneObject>& parent) {
    return AddWidget<T>(parent, CalculateNextDepth(parent));
  }
  // One above the highest widget depth in the object's hierarchy (inactive
  // objects included); 0 when it holds no widget.
  static int CalculateNextDepth(const Engine::Ref<Engine::SceneObject>& sceneObject);
  // The box around the active widgets below `content` (its own included), in
  // `relativeTo`'s local space; an empty box at the origin when there is none.
  static Bounds CalculateRelativeWidgetBounds(const Engine::Ref<Engine::Transform>& relativeTo,
                                              const Engine::Ref<Engine::Transform>& content);
  // Sizes the box collider of the object to its widget.
  static void UpdateWidgetCollider(const Engine::Ref<Engine::SceneObject>& sceneObject);
  // A pixel rectangle of a texture (origin at the top left) as texture
  // coordinates (fractions, origin at the bottom left); none for a texture
  // without size.
  static Engine::Rect ConvertToTexCoords(Engine::Rect pixels, int textureWidth, int textureHeight);
};

}  // namespace Widgets
