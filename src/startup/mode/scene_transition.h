#pragma once
// The marker on a mode scene's transition object: the manager finds the
// object by it once, keeps it hidden while a mode is shown, and hands it to
// the departure, which shows it when its own animation ends.
#include "platform/engine/component.h"

namespace Zov::Scene::Loading {

class SceneTransition : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Loading.SceneTransition";
};

}  // namespace Zov::Scene::Loading
