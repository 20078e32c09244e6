#pragma once
// A ship factory's launch: takes the finished ship off the build stand and
// flies it out with the factory's launch animation (the animator state of the
// factory's type name), then removes it. The back key skips to the end.
#include "core/data/module_type.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Lobby::Module::Controller {

class SELobbyModuleShipyard_Ship;

class SELobbyModuleShipyard_ShipLaunch : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.SELobbyModuleShipyard_ShipLaunch";
  SELobbyModuleShipyard_ShipLaunch();
  SELobbyModuleShipyard_ShipLaunch(const SELobbyModuleShipyard_ShipLaunch& other);
  ~SELobbyModuleShipyard_ShipLaunch() override;

  // Set on the template.
  Engine::Ref<Engine::Animator> cached_animator;
  Engine::Ref<Engine::Transform> pivot_ship;
  // The ship being launched.
  Engine::Ref<Engine::SceneObject> ship_object;

  // Takes the model over and plays the launch of the factory type.
  void Play(Zov::Data::EModuleType moduleType, const Engine::Ref<SELobbyModuleShipyard_Ship>& ship);
  // Removes the launched ship and goes idle.
  void OnEnd();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace Zov::Scene::Lobby::Module::Controller
