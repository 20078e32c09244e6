#pragma once
// A module of the home-base scene: the scene object that shows one module of
// the player's station, and the lookups from module data to it.
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/component.h"

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Lobby::Module {

class LobbyModule : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.LobbyModule";
  LobbyModule() = default;
  LobbyModule(const LobbyModule& other)
      : Engine::Component(other), hud_pivots(other.hud_pivots), _moduleData(other._moduleData) {}
  ~LobbyModule() override;

  // The module data this scene module shows.
  void SetModuleData(std::shared_ptr<Zov::Data::Target::ModuleData> data);
  const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData() const { return _moduleData; }

  // The anchors of the module's HUDs, by HUD index (set on the template).
  std::vector<Engine::Ref<Engine::Transform>> hud_pivots;
  // Where the module's HUDs and effects hang: the first HUD anchor while it
  // lives, else the module object's own transform.
  Engine::Ref<Engine::Transform> HudPivot() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
};

}  // namespace Zov::Scene::Lobby::Module
