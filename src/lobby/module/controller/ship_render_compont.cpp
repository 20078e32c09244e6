/*
 * Stages ship models for a preview in two independent places: preViewShip, filled at once by
 * LoadPreViewShip, and ship, filled across frames by LoadShipRoutine. Both get their model from
 * SetUpModel, which creates it under the pivot and puts it on the preview layer. The old model is
 * destroyed only after the new one exists, so a failed load keeps it.
 */
#include "lobby/module/controller/ship_render_compont.h"

#include "core/util/scene/find.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::Render {

namespace {
const bool kShipRenderRegistered = [] {
  Engine::TemplateTypes::Register<ShipRenderCompont>(ShipRenderCompont::FullName)
      .Field("_RenderCamera", &ShipRenderCompont::_RenderCamera)
      .Field("pivot_ship", &ShipRenderCompont::pivot_ship)
      .Field("Layer", &ShipRenderCompont::Layer);
  return true;
}();
}  // namespace

ShipRenderCompont::ShipRenderCompont() { (void)kShipRenderRegistered; }
// Copies the scene settings but neither model, so a clone doesn't share ships with its source.
ShipRenderCompont::ShipRenderCompont(const ShipRenderCompont& other)
    : MonoSingleton<ShipRenderCompont>(other),
      _RenderCamera(other._RenderCamera),
      pivot_ship(other.pivot_ship),
      Layer(other.Layer) {}
ShipRenderCompont::~ShipRenderCompont() = default;

Engine::Ref<ShipRenderCompont::Ship> ShipRenderCompont::SetUpModel(const Engine::Ref<Engine::SceneObject>& source,
                                                                   int32_t shipKey) {
  auto model = Ship::Create(source, pivot_ship ? pivot_ship : transform(), shipKey);
  if (!model) return {};
  // Ship::Create leaves shadow and effect to its caller; here both are turned off.
  model->EnableShadow(false);
  model->EnableEffect(false);
  model->SetState(Zov::Scene::Lobby::Module::ModuleSubState::Normal);
  // Only the preview camera draws the model.
  Zov::Utility::Find::SetObjectLayerRecursively(model->transform(), Engine::LayerMask::NameToLayer(Layer));
  return model;
}

void ShipRenderCompont::LoadPreViewShip(int32_t shipKey) {
  auto previous = preViewShip;
  auto source = Ship::LoadTemplate(shipKey);
  // Returning before preViewShip is touched keeps the current model for a key without a template.
  if (!source) return;
  auto model = SetUpModel(source, shipKey);
  if (!model) return;
  preViewShip = model;
  if (previous && previous != preViewShip) Engine::Destroy(previous->sceneObject());
}

Engine::Routine ShipRenderCompont::LoadShipRoutine(int32_t shipKey) {
  // Key 0 means no ship: both models go at once, without waiting a frame.
  if (shipKey == 0) {
    DestroyShip();
    co_return;
  }
  auto source = Ship::LoadTemplate(shipKey);
  // Spreads loading and instantiating over two frames. Other code runs in between, so members read
  // before this point may have changed after it.
  co_await Engine::WaitForNextFrame();
  if (!source) co_return;
  // Hidden only once a template is known to exist; a key without one leaves the preview visible.
  PreViewShipShow(false);
  auto model = SetUpModel(source, shipKey);
  if (!model) co_return;
  // The model in place now, not the one before the load: another load may
  // have placed its own meanwhile, and it must not be left behind.
  auto previous = ship;
  ship = model;
  // Example: loads A and B both wait while ship holds X. A resumes, places its model and destroys
  // X; B then finds A's model in `ship` and destroys that one.
  if (previous && previous != ship) Engine::Destroy(previous->sceneObject());
  co_await Engine::WaitForNextFrame();
}

void ShipRenderCompont::PreViewShipShow(bool isShow) {
  if (preViewShip) preViewShip->Show(isShow);
}

void ShipRenderCompont::SetParent(const Engine::Ref<Engine::Transform>& parent) { transform()->SetParent(parent); }

void ShipRenderCompont::DestroyShip() {
  if (preViewShip) Engine::Destroy(preViewShip->sceneObject());
  if (ship) Engine::Destroy(ship->sceneObject());
  // Both references are emptied, so a second call, or a later load, finds nothing left to destroy.
  preViewShip = {};
  ship = {};
}

void ShipRenderCompont::VisitReferences(Engine::ReferenceVisitor& v) {
  MonoSingleton<ShipRenderCompont>::VisitReferences(v);
  v(_RenderCamera);
  v(pivot_ship);
  v(preViewShip);
  v(ship);
}

}  // namespace Zov::Scene::Display::Render
