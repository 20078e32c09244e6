#pragma once
// An indexed pool of clones placed under the pool's parent (for components of
// type T, or plain scene objects with QNObjectPool<>): each clone is put at
// local position zero and scale one, on the parent's layer, and a slot is
// shown or hidden through its object's own active flag.
#include <string>

#include "core/pool/object_pool_base.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"

template <class T = Engine::SceneObject>
class QNObjectPool : public Vantel::Framework::ObjectPoolBase<T> {
 public:
  QNObjectPool() = default;

  Engine::Ref<T> CreateObject() override {
    auto sample = this->sample;
    auto parent = this->parent;
    if (!sample || !parent) {
      Debug::LogError("Non Initialized ObjectPool");
      return {};
    }
    return CloneUnder(sample, parent, parent, this->Size());
  }

  void SetActive(int index, bool active) override {
    if (auto o = Vantel::Framework::PoolDetail::SceneObjectOf((*this)[index])) o->SetActive(active);
  }

 protected:
  // A clone of `sample` named "<sample>_<size + 1>" under `under`, at local
  // zero and scale one, on the layer of `layerOf`'s object.
  static Engine::Ref<T> CloneUnder(const Engine::Ref<T>& sample, const Engine::Ref<Engine::Transform>& under,
                                   const Engine::Ref<Engine::Transform>& layerOf, int size) {
    Engine::Ref<Engine::SceneObject> source = Vantel::Framework::PoolDetail::SceneObjectOf(sample);
    if (!source) return {};
    Engine::Ref<Engine::SceneObject> clone = Engine::Instantiate(source);
    if (!clone) return {};
    clone->name(source->name() + "_" + std::to_string(size + 1));
    clone->transform()->SetParent(under, false);
    clone->transform()->localPosition({0, 0, 0});
    clone->transform()->localScale({1, 1, 1});
    if (layerOf) clone->layer(layerOf->sceneObject()->layer());
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
      return clone;
    } else {
      return clone->template GetComponent<T>();
    }
  }
};
