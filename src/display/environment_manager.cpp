#include "display/environment_manager.h"

#include "platform/engine/template.h"

namespace Zov::Scene {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<EnvironmentManager>(EnvironmentManager::FullName);
  return true;
}();
}  // namespace

EnvironmentManager::~EnvironmentManager() = default;
void EnvironmentManager::OnEnter() {
  (void)kTypes;
  _entered = true;
}
void EnvironmentManager::OnLeave() { _entered = false; }

}  // namespace Zov::Scene
