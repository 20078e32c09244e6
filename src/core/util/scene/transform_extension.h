#pragma once
// Searches through the transform tree by name and by component type.
#include <string>

#include "platform/engine/scene_object.h"

namespace Vantel::Framework::Extension {

class TransformExtension {
 public:
  // The first descendant named `aName`: each level checks its direct children
  // (the engine's child lookup, which also takes a "a/b" path) before it
  // descends, and an earlier child's subtree is searched before a later child.
  static Engine::Ref<Engine::Transform> FindDeepChild(const Engine::Ref<Engine::Transform>& aParent,
                                                      const std::string& aName) {
    Engine::Ref<Engine::Transform> found = aParent->Find(aName);
    if (found) return found;
    const int count = aParent->childCount();
    for (int i = 0; i < count; ++i) {
      Engine::Ref<Engine::Transform> r = FindDeepChild(aParent->GetChild(i), aName);
      if (r) return r;
    }
    return {};
  }

  // A T on `parent` or below it, reaching inactive objects too.
  template <class T>
  static Engine::Ref<T> FindDownward(const Engine::Ref<Engine::Transform>& parent) {
    Engine::Ref<T> own = parent->template GetComponent<T>();
    if (own) return own;
    return FindDownwardInternal<T>(parent);
  }

  // The below-only part of FindDownward: the engine's search of active
  // objects first, then each child in child order.
  template <class T>
  static Engine::Ref<T> FindDownwardInternal(const Engine::Ref<Engine::Transform>& parent) {
    Engine::Ref<T> found = parent->template GetComponentInChildren<T>();
    if (found) return found;
    const int count = parent->childCount();
    for (int i = 0; i < count; ++i) {
      Engine::Ref<T> r = FindDownward<T>(parent->GetChild(i));
      if (r) return r;
    }
    return {};
  }

  // A T on `child` or above it; nothing for a transform without a parent.
  template <class T>
  static Engine::Ref<T> FindUpward(const Engine::Ref<Engine::Transform>& child) {
    Engine::Ref<Engine::Transform> parent = child->parent();
    if (!parent) return {};
    Engine::Ref<T> found = child->template GetComponentInParent<T>();
    if (found) return found;
    return FindUpward<T>(parent);
  }

  // A T on `trans` or above it (plain null tests on the lookups).
  template <class T>
  static Engine::Ref<T> FindUpwardIncludeThis(const Engine::Ref<Engine::Transform>& trans) {
    Engine::Ref<T> own = trans->template GetComponent<T>();
    if (own.IsSet()) return own;
    Engine::Ref<Engine::Transform> parent = trans->parent();
    if (!parent) return {};
    Engine::Ref<T> found = trans->template GetComponentInParent<T>();
    if (found.IsSet()) return found;
    return FindUpwardIncludeThis<T>(parent);
  }
};

}  // namespace Vantel::Framework::Extension
