#include "lobby/lobby_module_manager.h"

namespace Zov::Scene::Lobby::Module {
namespace {
bool activated = false;
}

void Manager::OnEnter() { activated = true; }
void Manager::OnLeave() { activated = false; }
bool Manager::IsActivated() { return activated; }

}  // namespace Zov::Scene::Lobby::Module

namespace Zov::Scene::Lobby::Roaming {
namespace {
bool activated = false;
}

void Event::OnEnter() { activated = true; }
void Event::OnLeave() { activated = false; }
bool Event::IsActivated() { return activated; }

}  // namespace Zov::Scene::Lobby::Roaming
