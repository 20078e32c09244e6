#pragma once
// A game mode's environment graphics (sky, lights, the map's backdrop): the
// mode enters it when it begins and leaves it when it ends. What it draws
// joins it with the display services.
#include "platform/engine/component.h"

namespace Zov::Scene {

class EnvironmentManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.EnvironmentManager";
  EnvironmentManager() = default;
  EnvironmentManager(const EnvironmentManager& other) : Engine::Component(other) {}
  ~EnvironmentManager() override;

  void OnEnter();
  void OnLeave();
  bool IsEntered() const { return _entered; }

 private:
  bool _entered = false;
};

}  // namespace Zov::Scene
