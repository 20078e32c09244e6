/*
 * Recolours and relabels a flat shape to match the state of the nearest module above it in the
 * hierarchy. Starting or re-enabling calls Follow, which saves the shape's original look once and
 * subscribes to the module; each state it reports goes through Show to LookOf. The look is
 * computed from the saved original, so states never build on one another.
 */
#include "lobby/module/module_stand_in_look.h"

#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Lobby::Module {

namespace {
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The search begins at the parent, so a module on the starting object itself is not considered.
// The result is empty when the root is passed.
Engine::Ref<LobbyModule> ModuleAbove(const Engine::Transform& from) {
  for (Engine::Ref<Engine::Transform> t = from.parent(); t; t = t->parent()) {
    if (auto module = t->sceneObject()->GetComponent<LobbyModule>()) return module;
  }
  return {};
}
}  // namespace

// The subscribed callback holds a bare this, so it must be dropped before the object goes.
ModuleStandInLook::~ModuleStandInLook() { subscription_.Dispose(); }

ModuleStandInLook::Look ModuleStandInLook::LookOf(ModuleState state, Engine::Color kind, const std::string& label) {
  const Engine::Color edge = Mix(kind, {0, 0, 0, 1}, 0.5f);
  const Engine::Color busy{1.0f, 0.85f, 0.2f, 1};
  switch (state) {
    case ModuleState::Upgradeing:
    case ModuleState::AbleOpen:
    case ModuleState::AbleOpenZoomIn:
      return {kind, busy, label + " ^"};
    case ModuleState::UpgradeCompleted:
    case ModuleState::NotOpenCompleted:
    case ModuleState::WorkCompleted:
    case ModuleState::DestroyCompleted:
      return {kind, {0.3f, 1.0f, 0.4f, 1}, label + " !"};
    case ModuleState::Working:
    case ModuleState::Work:
      return {kind, busy, label + " ~"};
    case ModuleState::Destroying:
      return {Mix(kind, {0.3f, 0.3f, 0.3f, 1}, 0.5f), busy, label + " x"};
    case ModuleState::Fire:
      return {Mix(kind, {0.9f, 0.15f, 0.1f, 1}, 0.7f), {1.0f, 0.4f, 0.1f, 1}, label + " *"};
    case ModuleState::NotOpen:
    case ModuleState::NotOpenZoomIn:
      return {Mix(kind, {0.35f, 0.35f, 0.38f, 1}, 0.7f), {0.5f, 0.5f, 0.55f, 1}, label};
    case ModuleState::Wreck:
    case ModuleState::WreckRemove:
      return {Mix(kind, {0.12f, 0.1f, 0.1f, 1}, 0.75f), {0.35f, 0.3f, 0.3f, 1}, label};
    default:
      return {kind, edge, label};
  }
}

void ModuleStandInLook::Start() {
  started_ = true;
  Follow();
}

void ModuleStandInLook::OnEnable() {
  // The first enabling can come before Start; following then waits for Start, and only later
  // enablings subscribe again here.
  if (started_) Follow();
}

void ModuleStandInLook::OnDisable() {
  subscription_.Dispose();
  subscription_ = {};
}

void ModuleStandInLook::Follow() {
  auto shape = GetComponent<Engine::ShapeRenderer>();
  if (!shape) return;
  // Taken once, because Show overwrites the shape. Taking it again after a disable would turn "Lab
  // ^" into the base label and the next mark would give "Lab ^ ^".
  if (!kindTaken_) {
    kindTaken_ = true;
    kindColor_ = shape->color;
    kindLabel_ = shape->label;
  }
  const Engine::Ref<LobbyModule> module = ModuleAbove(*transform().Get());
  // The former subscription ends before a new one is made, so a state change is never handled
  // twice. Without a module above, the shape keeps its present look.
  subscription_.Dispose();
  subscription_ = {};
  if (!module) return;
  subscription_ = module->SubscribeModuleState([this](ModuleState state) { Show(state); });
}

void ModuleStandInLook::Show(ModuleState state) {
  auto shape = GetComponent<Engine::ShapeRenderer>();
  if (!shape) return;
  const Look look = LookOf(state, kindColor_, kindLabel_);
  shape->color = look.color;
  shape->outline = look.outline;
  shape->label = look.label;
}

}  // namespace Zov::Scene::Lobby::Module
