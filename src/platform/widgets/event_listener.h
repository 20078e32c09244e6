#pragma once
// Touch callbacks on any object: press and release, and drags, without a
// component of one's own there (a bar listens on its handle's object this
// way). The dispatch reaches it by message name, like any receiver.
#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

class EventListener : public Engine::Component {
 public:
  EventListener() = default;
  EventListener(const EventListener&) = default;

  // The object and whether the touch went down.
  Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, bool> onPress;
  // The object and the move in pixels.
  Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, Engine::Vector2> onDrag;

  // The object's listener, added on first use.
  static Engine::Ref<EventListener> Get(const Engine::Ref<Engine::SceneObject>& o);

  void OnPress(bool isDown);
  void OnDrag(Engine::Vector2 delta);
};

}  // namespace Widgets
