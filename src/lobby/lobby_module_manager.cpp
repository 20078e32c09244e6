#include "lobby/lobby_module_manager.h"

namespace Zov::Scene::Lobby::Module {

void Manager::OnEnter() { Instance()->_activated = true; }
void Manager::OnLeave() {
  if (IsValid()) Instance()->_activated = false;
}
bool Manager::IsActivated() { return IsValid() && Instance()->_activated; }

}  // namespace Zov::Scene::Lobby::Module

namespace Zov::Scene::Lobby::Roaming {
namespace {
bool activated = false;
}

void Event::OnEnter() { activated = true; }
void Event::OnLeave() { activated = false; }
bool Event::IsActivated() { return activated; }

}  // namespace Zov::Scene::Lobby::Roaming
