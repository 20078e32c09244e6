#include "platform/engine/event_system.h"

#include "platform/engine/frame_loop.h"

namespace Engine::EventSystems {

namespace {
struct State {
  EventSystem system;
  EventSystem::Raycaster raycaster;
  Vector2 pointer{};
};
State& Get() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> state("Engine.EventSystem", [](State& s) {
    s.raycaster = nullptr;
    s.pointer = {};
  });
  return *state;
}
}  // namespace

EventSystem* EventSystem::current() { return &Get().system; }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  auto& raycaster = Get().raycaster;
  if (!raycaster) return;
  for (auto& o : raycaster(eventData.position)) {
    if (o) results.push_back(RaycastResult{o, 0.0f});
  }
}

void EventSystem::SetRaycaster(Raycaster raycaster) { Get().raycaster = std::move(raycaster); }
Vector2 EventSystem::pointerPosition() { return Get().pointer; }
void EventSystem::SetPointerPosition(Vector2 position) { Get().pointer = position; }

}  // namespace Engine::EventSystems
