/*
 * Fills three caches lazily from the engine's accessors and empties them together when the scene
 * object is destroyed. The first successful read of any of them installs one shared destroy
 * listener, which leads to OnDestroyRx; that drops the listener and clears each cache through its
 * virtual setter. Child lookup and recentring go to the engine's accessors directly and leave the
 * caches alone.
 */
#include "core/ui/behaviour_vantel.h"

#include "core/util/debug/debug.h"
#include "core/util/scene/find_object_helper.h"

namespace Vantel::Framework {

// Only the base is copied, so the new object never holds the source's listener handle and its
// destructor cannot remove that listener.
BehaviourVantel::BehaviourVantel(const BehaviourVantel& other) : Engine::Component(other) {}

BehaviourVantel::~BehaviourVantel() { ForgetDestroyHook(); }

Engine::Ref<Engine::SceneObject> BehaviourVantel::sceneObject() {
  if (_isCachedSceneObject) return _sceneObject;
  Engine::Ref<Engine::SceneObject> o = Engine::Component::sceneObject();
  if (IsAlive() && o) {
    _sceneObject = o;
    _isCachedSceneObject = true;
    SetOnDestroyAsObservable();
    return _sceneObject;
  }
  _sceneObject = {};
  return _sceneObject;
}

void BehaviourVantel::sceneObject(const Engine::Ref<Engine::SceneObject>& value) {
  _sceneObject = value;
  // A non-empty value does not set the flag, so unless the cache was already filled, the next read
  // replaces it.
  if (!value) _isCachedSceneObject = false;
}

Engine::Ref<Engine::Transform> BehaviourVantel::transform() {
  if (_isCachedTransform) return _transform;
  Engine::Ref<Engine::SceneObject> o = Engine::Component::sceneObject();
  if (IsAlive() && o) {
    _transform = Engine::Component::transform();
    _isCachedTransform = true;
    SetOnDestroyAsObservable();
  }
  return _transform;
}

void BehaviourVantel::transform(const Engine::Ref<Engine::Transform>& value) {
  _transform = value;
  if (!value) _isCachedTransform = false;
}

Engine::Ref<Engine::RectTransform> BehaviourVantel::rectTransform() {
  if (_isCachedRectTransform) return _rectTransform;
  Engine::Ref<Engine::SceneObject> o = Engine::Component::sceneObject();
  if (IsAlive() && o) {
    Engine::Ref<Engine::RectTransform> rt = o->GetComponent<Engine::RectTransform>();
    if (!rt) {
      Debug::LogError(o->name() + " does not have a RectTransform component.");
      // Nothing is cached here, so every further read searches and logs again.
      return {};
    }
    _rectTransform = rt;
    _isCachedRectTransform = true;
    SetOnDestroyAsObservable();
  }
  return _rectTransform;
}

void BehaviourVantel::rectTransform(const Engine::Ref<Engine::RectTransform>& value) {
  _rectTransform = value;
  if (!value) _isCachedRectTransform = false;
}

void BehaviourVantel::SetOnDestroyAsObservable() {
  // All three getters come through here; the held handle keeps them to one listener.
  if (_onCancelableDestroy) return;
  Engine::Ref<Engine::SceneObject> o = Engine::Component::sceneObject();
  if (!IsAlive() || !o) {
    // Already gone: the notice is due at once.
    OnDestroyRx();
    return;
  }
  // The listener must not prolong this component's life; the lock holds it only for the duration
  // of the call.
  std::weak_ptr<Engine::Object> self = weak_from_this();
  _destroyHookObject = o;
  _onCancelableDestroy = o->onDestroy().AddListener([self] {
    if (auto keep = self.lock()) {
      if (auto* b = dynamic_cast<BehaviourVantel*>(keep.get())) b->OnDestroyRx();
    }
  });
}

void BehaviourVantel::ForgetDestroyHook() {
  if (_onCancelableDestroy) {
    if (Engine::SceneObject* o = _destroyHookObject.Unchecked()) o->onDestroy().RemoveListener(*_onCancelableDestroy);
  }
  _onCancelableDestroy.reset();
  _destroyHookObject = {};
}

void BehaviourVantel::OnDestroyRx() {
  // Dropping the handle first lets a later read install a new hook.
  ForgetDestroyHook();
  sceneObject(Engine::Ref<Engine::SceneObject>());
  transform(Engine::Ref<Engine::Transform>());
  rectTransform(Engine::Ref<Engine::RectTransform>());
}

// Unlike OnDestroyRx, this keeps the destroy hook, so a read after it refills a cache without
// adding a second listener.
void BehaviourVantel::OnApplicationQuit() {
  sceneObject(Engine::Ref<Engine::SceneObject>());
  transform(Engine::Ref<Engine::Transform>());
  rectTransform(Engine::Ref<Engine::RectTransform>());
}

Engine::Ref<Engine::SceneObject> BehaviourVantel::GetTargetObject(const std::string& objectName) {
  if (!_findObjectHelper) {
    Engine::Ref<Engine::SceneObject> o = Engine::Component::sceneObject();
    if (!o) return {};
    _findObjectHelper = o->GetOrAddComponent<Helper::FindObjectHelper>();
  }
  if (!_findObjectHelper) return {};
  return _findObjectHelper->FindTargetObject(objectName);
}

void BehaviourVantel::CenterOnChildren() {
  Engine::Ref<Engine::Transform> t = Engine::Component::transform();
  if (!t) return;
  const int count = t->childCount();
  if (count == 0) return;  // no mean to move to
  Engine::Vector3 sum{};
  for (int i = 0; i < count; ++i) sum += t->GetChild(i)->position();
  const Engine::Vector3 mean = sum / static_cast<float>(count);
  // With the parent at x 0 and children at 2 and 4, mean and offset are 3; moving the parent
  // carries the children to 5 and 7, and subtracting 3 restores 2 and 4.
  const Engine::Vector3 offset = mean - t->position();
  t->position(mean);
  for (int i = 0; i < count; ++i) {
    auto child = t->GetChild(i);
    child->position(child->position() - offset);
  }
}

}  // namespace Vantel::Framework
