#pragma once
// Dropping the parts a page built itself (its rows, its lists) to build them
// again: each is taken out of its tree at once, so that the table or toggle
// group laid out next finds none of them, and destroyed at the end of the
// frame.
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Ui {

template <class T>
void DestroyParts(std::vector<Engine::Ref<T>>& parts) {
  for (const auto& part : parts) {
    if (!part) continue;
    part->transform()->SetParent({}, false);
    Engine::Destroy(part->sceneObject());
  }
  parts.clear();
}

}  // namespace Zov::Scene::Ui
