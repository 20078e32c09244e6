#pragma once
// The row pool the X framework's list and table views share: rows given back
// wait inactive under a "removed" holder and are reused before a new copy of
// the template is made. For the views' sources only.
#include <algorithm>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace XUIItemPool {

// The holder of pooled rows under `owner`, made on first use.
Engine::Ref<Engine::Transform> Holder(Engine::Component& owner, Engine::Ref<Engine::Transform>& removed);
// Puts a row under `parent`, active, at position zero and scale one.
void Place(Engine::Component& row, const Engine::Ref<Engine::Transform>& parent);
// Parks a row under the holder, inactive.
void Park(Engine::Component& row, const Engine::Ref<Engine::Transform>& holder);
// A copy of the template's object, as a new root.
Engine::Ref<Engine::SceneObject> Copy(const Engine::Component& sample);
// Destroys every child of `t`.
void DestroyChildren(const Engine::Ref<Engine::Transform>& t);

// The first inactive pooled row, taken out of the pool and its parent; else a
// copy of `sample`; else none. A pooled row something re-activated is left.
template <class Item>
Engine::Ref<Item> Take(std::vector<Engine::Ref<Item>>& dirty, const Engine::Ref<Item>& sample) {
  for (auto it = dirty.begin(); it != dirty.end(); ++it) {
    if (!*it || (*it)->sceneObject()->activeSelf()) continue;
    Engine::Ref<Item> row = *it;
    dirty.erase(it);
    row->transform()->SetParent({}, false);
    return row;
  }
  if (!sample) return {};
  Engine::Ref<Engine::SceneObject> copy = Copy(*sample.Get());
  return copy ? copy->GetComponent<Item>() : Engine::Ref<Item>();
}

template <class Item>
void AddUnique(std::vector<Engine::Ref<Item>>& list, const Engine::Ref<Item>& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class Item>
int IndexOf(const std::vector<Engine::Ref<Item>>& list, const Item* item) {
  if (!item) return -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Get() == item) return static_cast<int>(i);
  return -1;
}

}  // namespace XUIItemPool
