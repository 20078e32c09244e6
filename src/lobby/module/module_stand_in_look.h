#pragma once
// The stand-in look of a module object: the flat shape of its model child
// (`Engine::ShapeRenderer`) shows the module's state at a glance, since the
// sample modules have no art whose animations would show it. Its own colour
// is the module kind's; building or upgrading gives it a yellow edge and the
// state's mark, a module on fire turns red, one not yet open is greyed, a
// wreck is dark. It follows the module's state from the time it starts
// until it is disabled.
#include <string>

#include "lobby/module/module_state.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Lobby::Module {

class ModuleStandInLook : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleStandInLook";

  ModuleStandInLook() = default;
  // A clone follows nothing until it starts.
  ModuleStandInLook(const ModuleStandInLook& other) : Engine::Component(other) {}
  ~ModuleStandInLook() override;

  // The look a state gives a shape of the kind's colour and label.
  struct Look {
    Engine::Color color;
    Engine::Color outline;
    std::string label;
  };
  static Look LookOf(ModuleState state, Engine::Color kindColor, const std::string& kindLabel);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  void Show(ModuleState state);

  bool started_ = false;
  bool kindTaken_ = false;
  Engine::Color kindColor_ = Engine::Color::white();
  std::string kindLabel_;
  Rx::Disposable subscription_;
};

}  // namespace Zov::Scene::Lobby::Module
