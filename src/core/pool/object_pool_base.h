#pragma once
// The older pool form: an indexed list of clones under one parent, grown and
// shrunk to a requested count. Slots 0 .. Count()-1 are in use; shrinking
// hides the slots above instead of destroying them. Subclasses decide where
// clones go and how a slot is shown (SetActive).
#include <cstdio>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_object.h"

namespace Vantel::Framework {

template <class T>
class ObjectPoolBase {
 public:
  ObjectPoolBase() = default;
  virtual ~ObjectPoolBase() = default;
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  // Clones made so far.
  int Size() const { return static_cast<int>(list.size()); }
  // The count asked for by the last resize (as far as clones could be made).
  int Count() const { return count; }

  // Stores where clones belong and the template; creates nothing.
  virtual void Initialize(const Engine::Ref<Engine::Transform>& parent_, const Engine::Ref<T>& sample_) {
    parent = parent_;
    sample = sample_;
  }

  // The clone in a slot; none outside 0 .. Size()-1.
  virtual Engine::Ref<T> operator[](int index) const {
    if (index < 0 || index >= Size()) return {};
    return list[static_cast<size_t>(index)];
  }

  // The clones in slots 0 .. Count()-1, in slot order.
  std::vector<Engine::Ref<T>> InUse() const {
    std::vector<Engine::Ref<T>> used;
    used.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count && i < Size(); ++i) {
      if (list[static_cast<size_t>(i)]) used.push_back(list[static_cast<size_t>(i)]);
    }
    return used;
  }

  // Grows with new clones named "<sample>_000", "<sample>_001", ... (not
  // activated), or hides the slots from `count` up. When a clone cannot be
  // made the list stops growing there and Count() is what exists.
  void Resize(int count_) {
    const int size = Size();
    if (count_ > size) {
      for (int i = size; i < count_; ++i) {
        Engine::Ref<T> made = CreateObject();
        if (!made) {
          count_ = Size();
          break;
        }
        char slot[16];
        std::snprintf(slot, sizeof slot, "%03d", i);
        made->name((sample ? sample->name() : std::string()) + "_" + slot);
        list.push_back(made);
      }
    } else if (count_ < size) {
      for (int i = count_; i < size; ++i) SetActive(i, false);
    }
    count = count_ < 0 ? 0 : count_;
  }
  void Resize(int count_, bool forceActive) {
    Resize(count_);
    if (forceActive) SetActiveAll(true);
  }

  // A clone of the sample; "Non Initialized ObjectPool" before Initialize.
  virtual Engine::Ref<T> CreateObject() {
    if (sample && parent) return PoolDetail::Clone(sample);
    Debug::LogError("Non Initialized ObjectPool");
    return {};
  }
  // Shows or hides a slot; nothing here.
  virtual void SetActive(int /*index*/, bool /*active*/) {}
  virtual void SetActiveAll(bool active) {
    for (int i = 0; i < count; ++i) SetActive(i, active);
  }

 protected:
  std::vector<Engine::Ref<T>> list;
  int count = 0;
  Engine::Ref<Engine::Transform> parent;
  Engine::Ref<T> sample;
};

}  // namespace Vantel::Framework
