#include "display/display_manager.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Display {

namespace {

Engine::Ref<DisplayManager>& Current() {
  static Engine::ResettableStatic<Engine::Ref<DisplayManager>> current("Zov.Scene.Display.DisplayManager");
  return *current;
}

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<DisplayManager>(DisplayManager::FullName);
  return true;
}();

}  // namespace

Engine::Ref<DisplayManager> DisplayManager::Instance() { return Current(); }

bool DisplayManager::IsValid() { return static_cast<bool>(Current()); }

void DisplayManager::RegisterBuiltInTemplate() {
  (void)kRegistered;
  Engine::TemplateResources::Register(kResourcePath,
                                      Engine::TemplateBuilder("DisplayManager").Add<DisplayManager>().Make());
}

void DisplayManager::Awake() {
  if (Current() && Current().Get() != this) {
    Engine::Destroy(sceneObject());
    return;
  }
  Current() = Engine::Ref<DisplayManager>(this);
  Engine::DontDestroyOnLoad(sceneObject());
}

void DisplayManager::OnDestroy() {
  if (Current().Get() == this) Current() = {};
}

}  // namespace Zov::Scene::Display
