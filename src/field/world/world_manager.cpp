#include "field/world/world_manager.h"

#include "field/objects/field_object_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<WorldSelectMarker>(WorldSelectMarker::FullName);
  return true;
}();

struct State {
  bool entered = false;
};
State& S() {
  static Engine::ResettableStatic<State> state("Zov.Scene.Field.WorldManager");
  return *state;
}
}  // namespace

void WorldManager::OnEnter() { S().entered = true; }
void WorldManager::OnLeave() { S().entered = false; }
bool WorldManager::IsEntered() { return S().entered; }

WorldSelectMarker::~WorldSelectMarker() = default;

void WorldSelectMarker::Show(const Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable>& selected) {
  (void)kTypes;
  if (!selected) return;
  if (auto t = selected->transform()) Show(t->position().x, t->position().y, t->position().z, true);
}

void WorldSelectMarker::Show(float x, float y, float z, bool) {
  if (auto t = transform()) t->position(Engine::Vector3(x, y, z));
  sceneObject()->SetActive(true);
}

void WorldSelectMarker::Hide() { sceneObject()->SetActive(false); }
bool WorldSelectMarker::IsShown() const { return sceneObject() && sceneObject()->activeSelf(); }
Engine::Vector3 WorldSelectMarker::Position() const { return transform() ? transform()->position() : Engine::Vector3(); }

}  // namespace Zov::Scene::Field
