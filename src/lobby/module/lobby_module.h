#pragma once
// A module of the home-base scene: the scene object that shows one module of
// the player's station, and the lookups from module data to it.
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "platform/engine/component.h"

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Lobby::Module {

class LobbyModule : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.LobbyModule";
  LobbyModule() = default;
  LobbyModule(const LobbyModule& other) : Engine::Component(other), _moduleData(other._moduleData) {}
  ~LobbyModule() override;

  // The module data this scene module shows.
  void SetModuleData(std::shared_ptr<Zov::Data::Target::ModuleData> data);
  const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData() const { return _moduleData; }

 private:
  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
};

// The modules the home-base scene shows: the live, active module objects of
// the loaded scenes.
class Manager {
 public:
  // The scene module of the data (by its module id); none when not shown.
  static Engine::Ref<LobbyModule> GetModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  static Engine::Ref<LobbyModule> GetModule(const std::string& moduleId);
  // The first scene module of the type; none when there is none.
  static Engine::Ref<LobbyModule> GetUniqueModule(Zov::Data::EModuleType type);
};

}  // namespace Zov::Scene::Lobby::Module
