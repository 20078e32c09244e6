/*
 * Plays a finished ship's launch and removes the ship afterwards. Play takes over the ship's
 * object, hangs it on the pivot and starts the animator state of the factory type; Update then
 * watches for the state "End", and OnEnd destroys the ship and switches this object off until the
 * next Play.
 */
#include "lobby/module/controller/se_lobby_module_shipyard_ship_launch.h"

#include <string>

#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "platform/engine/animator.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Lobby::Module::Controller {

namespace {
const bool kShipLaunchRegistered = [] {
  Engine::TemplateTypes::Register<SELobbyModuleShipyard_ShipLaunch>(SELobbyModuleShipyard_ShipLaunch::FullName)
      .Field("cached_animator", &SELobbyModuleShipyard_ShipLaunch::cached_animator)
      .Field("pivot_ship", &SELobbyModuleShipyard_ShipLaunch::pivot_ship);
  return true;
}();
}  // namespace

SELobbyModuleShipyard_ShipLaunch::SELobbyModuleShipyard_ShipLaunch() { (void)kShipLaunchRegistered; }

// ship_object is left out, so a clone starts without a ship and can't destroy the one its source
// is launching.
SELobbyModuleShipyard_ShipLaunch::SELobbyModuleShipyard_ShipLaunch(const SELobbyModuleShipyard_ShipLaunch& other)
    : Engine::Component(other), cached_animator(other.cached_animator), pivot_ship(other.pivot_ship) {}

SELobbyModuleShipyard_ShipLaunch::~SELobbyModuleShipyard_ShipLaunch() = default;

void SELobbyModuleShipyard_ShipLaunch::Play(Zov::Data::EModuleType moduleType,
                                            const Engine::Ref<SELobbyModuleShipyard_Ship>& ship) {
  if (!ship) return;
  // The ship leaves in its plain look, without construction effect or shadow.
  ship->EnableEffect(false);
  ship->EnableShadow(false);
  // A launch still running gives way: its ship goes.
  if (ship_object && ship_object != ship->sceneObject()) Engine::Destroy(ship_object);
  ship_object = ship->sceneObject();
  if (ship_object) {
    // Without a pivot the ship hangs on this object itself.
    ship_object->transform()->SetParent(pivot_ship ? pivot_ship : transform(), false);
    ship_object->transform()->localPosition(Engine::Vector3{});
    ship_object->transform()->localRotation(Engine::Quaternion::identity());
  }
  // OnEnd left the object inactive, so it is switched on before the animator is told to play.
  sceneObject()->SetActive(true);
  // The state's name is the module type's name, so the animator needs a state for each factory
  // type launched; 0.0f starts it from its beginning.
  if (cached_animator) cached_animator->Play(std::string(Zov::Data::ModuleTypeName(moduleType)), -1, 0.0f);
}

void SELobbyModuleShipyard_ShipLaunch::Update() {
  if (!cached_animator) return;
  if (cached_animator->GetCurrentAnimatorStateInfo(0).IsName("End")) {
    OnEnd();
    return;
  }
  // Jumps to "End" rather than calling OnEnd, so a skipped launch finishes through the same check
  // above, in a later Update.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) cached_animator->Play("End", 0, 0.0f);
}

void SELobbyModuleShipyard_ShipLaunch::OnEnd() {
  if (ship_object) Engine::Destroy(ship_object);
  // Dropped after the destroy, so the next Play finds no earlier ship to remove.
  ship_object = Engine::Ref<Engine::SceneObject>();
  sceneObject()->SetActive(false);
}

void SELobbyModuleShipyard_ShipLaunch::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(cached_animator);
  v(pivot_ship);
  v(ship_object);
}

}  // namespace Zov::Scene::Lobby::Module::Controller
