#pragma once
// The home base's scene services that the home-base mode drives: the module
// manager (the module objects of the base) and the roaming ships. Each holds
// only whether the home base is entered; the module objects and the ships
// they make come with the home-base scene.
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/object.h"

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Lobby::Module {

class LobbyModule;

// The module objects hang under this singleton's own object.
class Manager : public XSingletonSceneObject<Manager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Manager";
  // Entering makes and binds the module objects; leaving releases them.
  static void OnEnter();
  static void OnLeave();
  // True between the entering and the leaving of the home base.
  static bool IsActivated();

  // The modules the home-base scene shows: the live, active module objects
  // of the loaded scenes. The scene module of the data (by its module id);
  // none when not shown.
  static Engine::Ref<LobbyModule> GetModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  static Engine::Ref<LobbyModule> GetModule(const std::string& moduleId);
  // The first scene module of the type; none when there is none.
  static Engine::Ref<LobbyModule> GetUniqueModule(Zov::Data::EModuleType type);

  void Init() override {}
  void Release() override {}

 private:
  bool _activated = false;
};

}  // namespace Zov::Scene::Lobby::Module

namespace Zov::Scene::Lobby::Roaming {

class Event {
 public:
  // Starts the roaming ships of the home base; leaving stops them.
  static void OnEnter();
  static void OnLeave();
  static bool IsActivated();
};

}  // namespace Zov::Scene::Lobby::Roaming
