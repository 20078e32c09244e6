#include "lobby/roaming/roaming_event.h"

namespace Zov::Scene::Lobby::Roaming {
namespace {
bool roamingActivated = false;
}

void Event::OnEnter() { roamingActivated = true; }
void Event::OnLeave() { roamingActivated = false; }
bool Event::IsActivated() { return roamingActivated; }

}  // namespace Zov::Scene::Lobby::Roaming
