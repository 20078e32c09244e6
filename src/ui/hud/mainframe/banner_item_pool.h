#pragma once
// The carousel banners' items: shown ones under the banner's table, spare
// ones hidden under its pool parent and taken again before a new clone is
// made. The typed shells keep each banner's own item class; what they do to
// an item's object is one piece of code in the .cpp.
#include <vector>

#include "platform/engine/scene_object.h"

namespace Widgets {
class Table;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::MainFrame {

// Puts an item under the table at its origin, at scale one, shown as made
// (nothing of its last banner) in an opening of its own.
void ShowBannerItem(const Engine::Ref<Engine::SceneObject>& item, const Engine::Ref<Widgets::Table>& table);
// Hides an item under the pool parent (where it stays when there is none),
// its opening ended.
void HideBannerItem(const Engine::Ref<Engine::SceneObject>& item, const Engine::Ref<Widgets::Widget>& pooledParent);
// A clone of the sample item's object, none without a sample.
Engine::Ref<Engine::SceneObject> CloneBannerItem(const Engine::Ref<Engine::SceneObject>& sample);

// A spare item, else a clone of `sample`; shown under `table` and added to
// `visible`. None when there is neither.
template <class T>
Engine::Ref<T> PopBannerItem(std::vector<Engine::Ref<T>>& pool, std::vector<Engine::Ref<T>>& visible,
                             const Engine::Ref<T>& sample, const Engine::Ref<Widgets::Table>& table) {
  Engine::Ref<T> item;
  while (!item && !pool.empty()) {
    item = pool.back();
    pool.pop_back();
  }
  if (!item && sample) {
    if (auto made = CloneBannerItem(sample->sceneObject())) item = made->template GetComponent<T>();
  }
  if (!item) return item;
  visible.push_back(item);
  ShowBannerItem(item->sceneObject(), table);
  return item;
}

// Every shown item back to the spares, hidden.
template <class T>
void PushBannerItems(std::vector<Engine::Ref<T>>& visible, std::vector<Engine::Ref<T>>& pool,
                     const Engine::Ref<Widgets::Widget>& pooledParent) {
  for (auto& item : visible) {
    if (!item) continue;
    HideBannerItem(item->sceneObject(), pooledParent);
    pool.push_back(item);
  }
  visible.clear();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
