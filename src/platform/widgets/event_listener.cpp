/*
 * Passes an object's press and drag messages on to subscribers together with the object itself, so
 * one handler can serve several objects.
 */
#include "platform/widgets/event_listener.h"

#include "platform/engine/messages.h"

namespace Widgets {

namespace {
const bool kMessages = [] {
  Engine::Messages::Register<EventListener>("OnPress", &EventListener::OnPress);
  Engine::Messages::Register<EventListener>("OnDrag", &EventListener::OnDrag);
  return true;
}();
}  // namespace

Engine::Ref<EventListener> EventListener::Get(const Engine::Ref<Engine::SceneObject>& o) {
  if (!o) return {};
  // An existing listener is reused, so callers asking for one object share its events.
  if (auto l = o->GetComponent<EventListener>()) return l;
  return o->AddComponent<EventListener>();
}

void EventListener::OnPress(bool isDown) { onPress.Invoke(sceneObject(), isDown); }

void EventListener::OnDrag(Engine::Vector2 delta) { onDrag.Invoke(sceneObject(), delta); }

}  // namespace Widgets
