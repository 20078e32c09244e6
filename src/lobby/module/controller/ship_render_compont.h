#pragma once
// Stages one ship model for a preview: a camera of its own draws the
// "shippreview" layer, where this component puts the model of a ship key,
// idle and without shadow. One model comes at once, another through a
// resumable load; each new model replaces its own kind only once in place.
#include <cstdint>
#include <string>

#include "core/pool/mono_singleton.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Lobby::Module::Controller {
class SELobbyModuleShipyard_Ship;
}

namespace Zov::Scene::Display::Render {

class ShipRenderCompont : public MonoSingleton<ShipRenderCompont> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.Render.ShipRenderCompont";
  using Ship = Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship;
  ShipRenderCompont();
  ShipRenderCompont(const ShipRenderCompont& other);
  ~ShipRenderCompont() override;

  // Set in the scene.
  Engine::Ref<Engine::Camera> _RenderCamera;
  Engine::Ref<Engine::Transform> pivot_ship;
  std::string Layer = "shippreview";

  Engine::Ref<Ship> preViewShip;
  Engine::Ref<Ship> ship;

  void ShowShip(int32_t shipKey) { LoadPreViewShip(shipKey); }
  // Replaces the preview model at once; a key without template keeps the
  // current one.
  void LoadPreViewShip(int32_t shipKey);
  // Replaces the loaded model, hiding the preview model; key 0 removes both.
  Engine::Routine LoadShipRoutine(int32_t shipKey);
  void PreViewShipShow(bool isShow);
  void SetParent(const Engine::Ref<Engine::Transform>& parent);
  void DisableShowShip() { DestroyShip(); }
  void DestroyShip();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Ship> SetUpModel(const Engine::Ref<Engine::SceneObject>& source, int32_t shipKey);
};

}  // namespace Zov::Scene::Display::Render
