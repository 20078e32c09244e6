#pragma once
// A ship model of the home base (a ship factory's build stand, a supply
// ship, a preview stage): which ship it is, whether it shows and casts its
// shadow, and its construction look, which follows the factory's sub-state.
#include <cstdint>

#include "lobby/module/controller/ship_model_parts.h"
#include "lobby/module/module_state.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Lobby::Module::Controller {

class SELobbyModuleShipyard_Ship : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.SELobbyModuleShipyard_Ship";
  SELobbyModuleShipyard_Ship();
  SELobbyModuleShipyard_Ship(const SELobbyModuleShipyard_Ship& other);
  ~SELobbyModuleShipyard_Ship() override;

  // The key of the ship's unit_ship row.
  int32_t ship_key = 0;

  // The renderer and then the shadow, on or off.
  void Show(bool isShow);
  void EnableShadow(bool isEnable);
  // Resets the construction look (to None, whatever the flag).
  void EnableEffect(bool isEnable);
  // The construction look of the sub-state: building, built, or none.
  void SetState(ModuleSubState state);
  // The last sub-state asked for (the look follows it when there is one).
  ModuleSubState State() const { return _requested; }
  // The last shadow request (the projector, when there is one, follows it).
  bool IsShadowEnabled() const { return _shadowEnabled; }

  // Found on the model's object or below it on first use.
  Engine::Ref<QNShipShadowProjector> Shadow();
  Engine::Ref<QNShipConstructEffect> Effect();
  // The object's own renderer.
  Engine::Ref<Engine::Renderer> MeshRenderer();

  // The ship's template of the ship bundle (its unit_ship row's PREFAB);
  // none without a row or a template.
  static Engine::Ref<Engine::SceneObject> LoadTemplate(int32_t shipKey);
  // A model of the template under `parent`: the ship's parts bound to its
  // materials, named after the key, at the parent's origin. None without a
  // template. The caller sets its shadow, effect and look.
  static Engine::Ref<SELobbyModuleShipyard_Ship> Create(const Engine::Ref<Engine::SceneObject>& source,
                                                        const Engine::Ref<Engine::Transform>& parent, int32_t shipKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<QNShipShadowProjector> _shadow;
  Engine::Ref<QNShipConstructEffect> _effect;
  Engine::Ref<Engine::Renderer> _meshRenderer;
  bool _shadowLooked = false;
  bool _effectLooked = false;
  bool _rendererLooked = false;
  bool _shadowEnabled = true;
  ModuleSubState oldState = ModuleSubState::MAX;
  ModuleSubState _requested = ModuleSubState::MAX;
};

}  // namespace Zov::Scene::Lobby::Module::Controller
