#pragma once
// One component found up or down the tree, kept while the scene's structure
// stays as it was (SceneObject::structureVersion): a widget asks for its
// panel and its parent rectangle every frame, and the answer only changes
// when a component is added, a parent changes or something is destroyed.
// A copy keeps nothing, so a clone finds its own answer.
#include <cstdint>
#include <limits>

#include "platform/engine/scene_object.h"

namespace Engine {

template <class T>
class StructureCache {
 public:
  StructureCache() = default;
  StructureCache(const StructureCache&) {}
  StructureCache& operator=(const StructureCache&) {
    version_ = kNever;
    return *this;
  }

  // The kept answer for `key` (what it was found from), or `find()` when the
  // structure changed, the key differs or the kept one no longer lives.
  template <class Find>
  Ref<T> Get(const void* key, Find&& find) const {
    const uint64_t now = SceneObject::structureVersion();
    if (now != version_ || key != key_ || (value_.IsSet() && !value_.Alive())) {
      value_ = find();
      raw_ = value_.Get();
      version_ = now;
      key_ = key;
    }
    return value_;
  }

  // The kept answer as a plain pointer (none as nullptr), no handle made:
  // for the questions asked many times a frame. Every destruction moves the
  // structure's count, so while it stands still the kept answer lives; the
  // key is not asked for, since what it was found from cannot have changed
  // either.
  template <class Find>
  T* Peek(Find&& find) const {
    const uint64_t now = SceneObject::structureVersion();
    if (now != version_) {
      value_ = find();
      raw_ = value_.Get();
      version_ = now;
      key_ = nullptr;
    }
    return raw_;
  }

 private:
  static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
  mutable Ref<T> value_;
  mutable T* raw_ = nullptr;
  mutable uint64_t version_ = kNever;
  mutable const void* key_ = nullptr;
};

}  // namespace Engine
