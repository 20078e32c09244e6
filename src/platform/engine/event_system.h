#pragma once
// The UI event system, reduced to what game code calls: the objects under a
// screen point (a raycast that the UI layer, or a test, installs), the
// pointer's position, and typed execution of handler interfaces on an object.
//
// A handler interface derives from IEventSystemHandler; a component that
// implements it handles that event:
//   struct IScrollHandler : Engine::EventSystems::IEventSystemHandler {
//     virtual void OnScroll(PointerEventData* data) = 0;
//   };
//   ExecuteEvents::Execute<IScrollHandler>(obj, &data,
//       [](IScrollHandler* h, BaseEventData* d) { h->OnScroll(static_cast<PointerEventData*>(d)); });
#include <functional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Engine::EventSystems {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class EventSystem;

struct BaseEventData {
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used = false;
  void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
  using BaseEventData::BaseEventData;
  Vector2 position{};
};

struct RaycastResult {
  Ref<SceneObject> sceneObject;
  float distance = 0.0f;
};

class EventSystem {
 public:
  using Raycaster = std::function<std::vector<Ref<SceneObject>>(Vector2 screenPoint)>;

  // The process's event system.
  static EventSystem* current();

  // Every object under the event's position, nearest first; none without a raycaster.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  // Installs what lists the objects under a screen point (none: no hits).
  static void SetRaycaster(Raycaster raycaster);
  // The pointer's current screen position.
  static Vector2 pointerPosition();
  static void SetPointerPosition(Vector2 position);
};

template <class T>
using EventFunction = std::function<void(T* handler, BaseEventData* eventData)>;

class ExecuteEvents {
 public:
  // Runs `functor` on every enabled component of `target` that implements T;
  // true when at least one ran.
  template <class T>
  static bool Execute(const Ref<SceneObject>& target, BaseEventData* eventData, const EventFunction<T>& functor) {
    SceneObject* o = target.Get();
    if (o == nullptr || !functor) return false;
    bool ran = false;
    for (auto& handler : Handlers<T>(*o)) {
      T* h = handler.Get();
      if (h == nullptr) continue;
      functor(h, eventData);
      ran = true;
    }
    return ran;
  }

  // Whether `target` has an enabled component that implements T.
  template <class T>
  static bool CanHandleEvent(const Ref<SceneObject>& target) {
    SceneObject* o = target.Get();
    return o != nullptr && !Handlers<T>(*o).empty();
  }

 private:
  template <class T>
  static std::vector<Ref<T>> Handlers(const SceneObject& o) {
    std::vector<Ref<T>> out;
    for (auto& h : o.GetComponents<T>()) {
      auto c = h.template As<Component>();
      if (c && c->isActiveAndEnabled()) out.push_back(h);
    }
    return out;
  }
};

}  // namespace Engine::EventSystems
