#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"

namespace Zov::Scene::Lobby::Module::Controller {

SELobbyModuleShipyard_Ship::~SELobbyModuleShipyard_Ship() = default;

}  // namespace Zov::Scene::Lobby::Module::Controller
