#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"

#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace {
const bool kShipModelPartsRegistered = [] {
  Engine::TemplateTypes::Register<QNShipConstructEffect>(QNShipConstructEffect::FullName);
  Engine::TemplateTypes::Register<QNShipShadowProjector>(QNShipShadowProjector::FullName);
  Engine::TemplateTypes::Register<Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship>(
      Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship::FullName)
      .Field("ship_key", &Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship::ship_key);
  return true;
}();
}  // namespace

QNShipConstructEffect::QNShipConstructEffect() { (void)kShipModelPartsRegistered; }
QNShipShadowProjector::QNShipShadowProjector() { (void)kShipModelPartsRegistered; }

namespace Zov::Scene::Lobby::Module::Controller {

SELobbyModuleShipyard_Ship::SELobbyModuleShipyard_Ship() { (void)kShipModelPartsRegistered; }

// A clone looks its parts up again, on its own object.
SELobbyModuleShipyard_Ship::SELobbyModuleShipyard_Ship(const SELobbyModuleShipyard_Ship& other)
    : Engine::Component(other), ship_key(other.ship_key), _shadowEnabled(other._shadowEnabled), oldState(other.oldState),
      _requested(other._requested) {}

SELobbyModuleShipyard_Ship::~SELobbyModuleShipyard_Ship() = default;

Engine::Ref<QNShipShadowProjector> SELobbyModuleShipyard_Ship::Shadow() {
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
    _meshRenderer = GetComponent<Engine::Renderer>();
  }
  return _meshRenderer;
}

void SELobbyModuleShipyard_Ship::Show(bool isShow) {
  if (auto renderer = MeshRenderer()) renderer->enabled(isShow);
  EnableShadow(isShow);
}

void SELobbyModuleShipyard_Ship::EnableShadow(bool isEnable) {
  _shadowEnabled = isEnable;
  if (auto shadow = Shadow()) shadow->enabled(isEnable);
}

void SELobbyModuleShipyard_Ship::EnableEffect(bool) {
  if (auto effect = Effect()) effect->SetStatus(QNShipConstructEffect::Status::None);
}

void SELobbyModuleShipyard_Ship::SetState(ModuleSubState state) {
  _requested = state;
  auto effect = Effect();
  if (!effect || state == oldState) return;
  oldState = state;
  switch (state) {
    case ModuleSubState::Normal: effect->SetStatus(QNShipConstructEffect::Status::None); break;
    case ModuleSubState::Work: effect->SetStatus(QNShipConstructEffect::Status::Constructing); break;
    case ModuleSubState::Working:
    case ModuleSubState::WorkCompleted: effect->SetStatus(QNShipConstructEffect::Status::ConstructComplete); break;
    default: break;
  }
}

void SELobbyModuleShipyard_Ship::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_shadow);
  v(_effect);
  v(_meshRenderer);
}

}  // namespace Zov::Scene::Lobby::Module::Controller
