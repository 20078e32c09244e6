#pragma once
// Live components of a class found into a list the caller keeps: a list found
// again after every structure change (the colliders a touch is tested
// against, the cameras) reuses its room instead of asking the heap each time.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace Engine {

// Calls `take` with each live component of the type, in the order
// FindObjectsOfType lists them.
void VisitObjectsOfType(const ComponentType& type, bool includeInactive, void (*take)(Component*, void*),
                        void* context);

// Calls `take` with each live component of the type that is enabled on an
// active object, in the same order, at the cost of what is enabled now (not
// of the pooled and hidden ones). `take` must not enable or disable
// components of the type.
void VisitEnabledObjectsOfType(const ComponentType& type, void (*take)(Component*, void*), void* context);

// What FindObjectsOfType<T> returns, written into `out`.
template <class T>
void FindObjectsOfTypeInto(std::vector<Ref<T>>& out, bool includeInactive = false) {
  out.clear();
  VisitObjectsOfType(
      ComponentType::Of<T>(), includeInactive,
      [](Component* c, void* list) {
        static_cast<std::vector<Ref<T>>*>(list)->push_back(Ref<Component>(c).template As<T>());
      },
      &out);
}

}  // namespace Engine
