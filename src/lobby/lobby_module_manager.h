#pragma once
#include "core/pool/x_singleton_scene_object.h"
// The home base's scene services that the home-base mode drives: the module
// manager (the module objects of the base) and the roaming ships. Each holds
// only whether the home base is entered; the module objects and the ships
// they make come with the home-base scene.

namespace Zov::Scene::Lobby::Module {

// The module objects hang under this singleton's own object.
class Manager : public XSingletonSceneObject<Manager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Manager";
  // Entering makes and binds the module objects; leaving releases them.
  static void OnEnter();
  static void OnLeave();
  // True between the entering and the leaving of the home base.
  static bool IsActivated();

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
