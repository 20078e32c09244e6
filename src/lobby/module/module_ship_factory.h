#pragma once
// A ship factory of the home base. While a ship is built or upgraded in it,
// the ship's model stands on the build stand in its construction look; a tap
// collects a finished build; a collected build is launched out of the
// factory. The factory's own progress is its sub-state, stepped every frame
// while the module's state is a working one.
#include <cstdint>
#include <memory>

#include "lobby/module/module_fix.h"
#include "platform/engine/routine.h"

namespace Zov::Data::Target {
class DataTask;
}

namespace Zov::Scene::Lobby::Module {

namespace Controller {
class SELobbyModuleShipyard_Ship;
class SELobbyModuleShipyard_ShipLaunch;
}  // namespace Controller

class ModuleShipFactory : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleShipFactory";
  ModuleShipFactory();
  ModuleShipFactory(const ModuleShipFactory& other);
  ~ModuleShipFactory() override;

  // Set on the template.
  Engine::Ref<Engine::Transform> pivot_ship;
  Engine::Ref<Controller::SELobbyModuleShipyard_ShipLaunch> ship_launch;

  bool is_loading_ship = false;
  Engine::Ref<Controller::SELobbyModuleShipyard_Ship> ship;
  float waitTime = 10.0f;
  bool bCancelWorkShip = false;

  void UpdateEachFrame();
  using ModuleFix::SetState;
  void SetState(ModuleSubState state);
  void UpdateNormal();
  void UpdateBuild();
  void UpdateBuilding();
  void UpdateBuildEnd();
  // Makes sure the model of the key stands on the build stand.
  void BuildShip(int32_t ship_key);
  Engine::Routine LoadShipRoutine(int32_t ship_key);
  void DestroyShip();
  // The intermediate completion was confirmed: launch.
  void MidComplete();
  // Plays the cancel and pauses the per-frame step for three seconds.
  void CancelWorkShip();
  // A build task whose intermediate completion time has passed.
  static bool IsMiddleComplete(const std::shared_ptr<Zov::Data::Target::DataTask>& task);

  void OnZoomIn() override;
  void OnZoomOut() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SelectInternal(bool isOpenCommand) override;
  void OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                 int32_t reason) override;
  void SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The main task of the factory's type when it is a ship build or upgrade,
  // and whether it is ready to collect.
  std::shared_ptr<Zov::Data::Target::DataTask> ShipTask() const;
  static bool IsReady(const std::shared_ptr<Zov::Data::Target::DataTask>& task);
};

}  // namespace Zov::Scene::Lobby::Module
