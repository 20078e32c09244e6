#pragma once
// A ship model of the home base (the shipyard's ships and the ship shown on a
// model-view stage): which ship it is, whether it casts a shadow and plays its
// effects, and its state. The ship factory's behaviour (launch, repair) grows
// in this class.
#include <cstdint>

#include "lobby/module/module_state.h"
#include "platform/engine/component.h"

namespace Zov::Scene::Lobby::Module::Controller {

class SELobbyModuleShipyard_Ship : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.SELobbyModuleShipyard_Ship";
  SELobbyModuleShipyard_Ship() = default;
  SELobbyModuleShipyard_Ship(const SELobbyModuleShipyard_Ship&) = default;
  ~SELobbyModuleShipyard_Ship() override;

  int32_t ship_key = 0;
  bool EnableShadow = true;
  bool EnableEffect = true;

  void SetState(ModuleSubState state) { _state = state; }
  ModuleSubState State() const { return _state; }

 private:
  ModuleSubState _state = ModuleSubState::Normal;
};

}  // namespace Zov::Scene::Lobby::Module::Controller
