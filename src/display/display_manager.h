#pragma once
// The display manager: the one process-wide object of the display, effects
// and graphics services. Process start-up makes it from the built-in resource
// "Scene/DisplayManager"; it lives across scene loads. What it manages (the
// environments, effect pools, materials) joins it with those services.
#include "platform/engine/component.h"

namespace Zov::Scene::Display {

class DisplayManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.DisplayManager";
  // The built-in resource path of its object template.
  static constexpr const char* kResourcePath = "Scene/DisplayManager";

  // The live manager; none before start-up made one.
  static Engine::Ref<DisplayManager> Instance();
  static bool IsValid();

  // Registers the object template under kResourcePath (the build's built-in
  // resource); registering again replaces it with an equal one.
  static void RegisterBuiltInTemplate();

 protected:
  // The first manager keeps its object across scene loads; a second copy
  // removes itself, so there is only ever one.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zov::Scene::Display
