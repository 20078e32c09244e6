/*
 * Creates ship models from bundle templates and switches their renderer, shadow and construction
 * effect. LoadTemplate turns a ship key into a template, and Create instantiates it, adds this
 * component and binds the materials; callers then drive the look through Show, EnableShadow,
 * EnableEffect and SetState. The parts are looked up on first use and cached. Shadow and state
 * requests are remembered even when the model has no part to carry them out.
 */
#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"

#include <string>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "core/x/x_util_scene.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "display/adapter_component.h"
#include "display/material_manager.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace {
// ship_key is the one field a template can set; the parts are found at run time.
const bool kShipModelPartsRegistered = [] {
  Engine::TemplateTypes::Register<Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship>(
      Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship::FullName)
      .Field("ship_key", &Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship::ship_key);
  return true;
}();
}  // namespace

namespace Zov::Scene::Lobby::Module::Controller {

SELobbyModuleShipyard_Ship::SELobbyModuleShipyard_Ship() { (void)kShipModelPartsRegistered; }

// A clone looks its parts up again, on its own object.
SELobbyModuleShipyard_Ship::SELobbyModuleShipyard_Ship(const SELobbyModuleShipyard_Ship& other)
    : Engine::Component(other), ship_key(other.ship_key), _shadowEnabled(other._shadowEnabled), oldState(other.oldState),
      _requested(other._requested) {}

SELobbyModuleShipyard_Ship::~SELobbyModuleShipyard_Ship() = default;

Engine::Ref<QNShipShadowProjector> SELobbyModuleShipyard_Ship::Shadow() {
  // The flag records the search, not its success, so a model without a projector is searched once
  // and a projector added later isn't noticed. Before the component has an object nothing is
  // marked, and a later call tries again. Effect() and MeshRenderer() work the same way.
  if (!_shadowLooked && sceneObject()) {
    _shadowLooked = true;
    _shadow = GetComponentInChildren<QNShipShadowProjector>(true);
  }
  return _shadow;
}

Engine::Ref<QNShipConstructEffect> SELobbyModuleShipyard_Ship::Effect() {
  if (!_effectLooked && sceneObject()) {
    _effectLooked = true;
    _effect = GetComponentInChildren<QNShipConstructEffect>(true);
  }
  return _effect;
}

Engine::Ref<Engine::Renderer> SELobbyModuleShipyard_Ship::MeshRenderer() {
  if (!_rendererLooked && sceneObject()) {
    _rendererLooked = true;
    // Searches this object alone, unlike the shadow and effect, which may sit on a child.
    _meshRenderer = GetComponent<Engine::Renderer>();
  }
  return _meshRenderer;
}

void SELobbyModuleShipyard_Ship::Show(bool isShow) {
  if (auto renderer = MeshRenderer()) renderer->enabled(isShow);
  EnableShadow(isShow);
}

void SELobbyModuleShipyard_Ship::EnableShadow(bool isEnable) {
  // Stored before the lookup, so IsShadowEnabled() reports the request even on a model without a
  // projector.
  _shadowEnabled = isEnable;
  if (auto shadow = Shadow()) shadow->enabled(isEnable);
}

void SELobbyModuleShipyard_Ship::EnableEffect(bool) {
  if (auto effect = Effect()) effect->SetStatus(QNShipConstructEffect::Status::None);
}

void SELobbyModuleShipyard_Ship::SetState(ModuleSubState state) {
  // Kept apart from oldState: _requested changes on each call, while oldState moves only when
  // there is an effect to drive. State() therefore answers correctly for a model without one.
  _requested = state;
  auto effect = Effect();
  // oldState starts at MAX, so the first real state, Normal included, passes this check and sets
  // the effect. Repeating a state doesn't restart the effect.
  if (!effect || state == oldState) return;
  oldState = state;
  switch (state) {
    case ModuleSubState::Normal: effect->SetStatus(QNShipConstructEffect::Status::None); break;
    case ModuleSubState::Work: effect->SetStatus(QNShipConstructEffect::Status::Constructing); break;
    // Both states show the finished ship, so going from Working to WorkCompleted sets the same
    // status again.
    case ModuleSubState::Working:
    case ModuleSubState::WorkCompleted: effect->SetStatus(QNShipConstructEffect::Status::ConstructComplete); break;
    // Other states leave the effect's status as it is, though oldState has already taken the new
    // value.
    default: break;
  }
}

Engine::Ref<Engine::SceneObject> SELobbyModuleShipyard_Ship::LoadTemplate(int32_t shipKey) {
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipKey);
  // An unknown key gives an empty reference, which Create accepts and answers with an empty model,
  // so the two calls can be chained without a check between them.
  if (!row) return {};
  return Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(::BundleDefine::bundleKind::lobbyship),
                                                          row->PREFAB);
}

Engine::Ref<SELobbyModuleShipyard_Ship> SELobbyModuleShipyard_Ship::Create(const Engine::Ref<Engine::SceneObject>& source,
                                                                        const Engine::Ref<Engine::Transform>& parent,
                                                                        int32_t shipKey) {
  if (!source) return {};
  auto instance = XUtil::Instantiate(source, parent);
  if (!instance) return {};
  // Templates wait inactive in their bundle; a model shows.
  instance->SetActive(true);
  // The component is added to the instance here, so the template needn't carry it; its key is
  // filled in below.
  auto model = instance->AddComponent<SELobbyModuleShipyard_Ship>();
  // A model with an adapter is put together by it. Otherwise the atlas named in the ship's table
  // row is applied, and without a row or a material manager the instance keeps its template's
  // materials.
  if (auto adapter = instance->GetComponent<Zov::Scene::Display::Combination::AdapterComponent>()) {
    adapter->MakeCombine(instance->transform());
  } else if (const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipKey)) {
    if (auto materials = Zov::Utility::Matrial::MaterialManager::Instance()) {
      materials->MakeMeshRender(Zov::Utility::Atlas::AtlasDefine::TextureType::ShipLobbyTexture, row->AtlasName(),
                                instance);
    }
  }
  model->ship_key = shipKey;
  instance->name(std::to_string(shipKey));
  // Replaces the pose the template was saved with, so the model sits exactly on its parent.
  instance->transform()->localPosition(Engine::Vector3{});
  instance->transform()->localRotation(Engine::Quaternion::identity());
  return model;
}

void SELobbyModuleShipyard_Ship::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base class reports its own references first. A new Engine::Ref member needs its own line
  // below to reach the visitor.
  Engine::Component::VisitReferences(v);
  v(_shadow);
  v(_effect);
  v(_meshRenderer);
}

}  // namespace Zov::Scene::Lobby::Module::Controller
