#pragma once
// The base of the framework's own components and of many game components. It
// caches its scene object, transform and rectangle transform on first use and
// hooks the destruction of its scene object, so a subclass drops what it holds
// in one overridable place, OnDestroyRx (which overrides call).
#include <optional>
#include <string>
#include <vector>

#include "core/util/scene/scene_object_extension.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/scene_object.h"

namespace Vantel::Framework {

// The engine's event type, as the framework's listener lists use it.
template <class... Args>
using EngineEvent = Engine::EngineEvent<Args...>;

namespace Helper {
class FindObjectHelper;
}

class BehaviourVantel : public Engine::Component {
 public:
  BehaviourVantel() = default;
  // A copy (a clone) starts with empty caches and no destroy hook.
  BehaviourVantel(const BehaviourVantel& other);
  ~BehaviourVantel() override;

  // Cached on the first read while this component and its object are alive
  // (that read also installs the destroy hook); writing none clears the cache.
  virtual Engine::Ref<Engine::SceneObject> sceneObject();
  virtual void sceneObject(const Engine::Ref<Engine::SceneObject>& value);
  virtual Engine::Ref<Engine::Transform> transform();
  virtual void transform(const Engine::Ref<Engine::Transform>& value);
  // Logs an error naming the object when it has no rectangle transform.
  virtual Engine::Ref<Engine::RectTransform> rectTransform();
  virtual void rectTransform(const Engine::Ref<Engine::RectTransform>& value);

  // Subscribes once to the destruction of this component's scene object,
  // which then calls OnDestroyRx.
  void SetOnDestroyAsObservable();
  // Forgets the destroy subscription and clears the three caches.
  virtual void OnDestroyRx();

  // The descendant named `objectName`, through the child-finder component
  // (added on first use); none when absent.
  Engine::Ref<Engine::SceneObject> GetTargetObject(const std::string& objectName);

  // Every T on this object and its descendants (inactive included): the
  // object's own first, then each child's subtree in child order. None (not
  // an empty list) when there is not one.
  template <class T>
  std::optional<std::vector<Engine::Ref<T>>> GetAllComponentsInHierarchy() {
    std::vector<Engine::Ref<T>> coms;
    Extension::SceneObjectExtension::GatherComponent<T>(Engine::Component::transform(), coms);
    if (coms.empty()) return std::nullopt;
    return coms;
  }

  // Moves this object to the mean world position of its direct children and
  // moves the children back, so they keep their world positions.
  void CenterOnChildren();

 protected:
  void OnApplicationQuit() override;

 private:
  void ForgetDestroyHook();

  Engine::Ref<Engine::SceneObject> _sceneObject;
  bool _isCachedSceneObject = false;
  Engine::Ref<Engine::Transform> _transform;
  bool _isCachedTransform = false;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  bool _isCachedRectTransform = false;
  // The destroy subscription: the object listened to and the listener.
  std::optional<Engine::EngineEvent<>::Handle> _onCancelableDestroy;
  Engine::Ref<Engine::SceneObject> _destroyHookObject;
  Engine::Ref<Helper::FindObjectHelper> _findObjectHelper;
};

}  // namespace Vantel::Framework
