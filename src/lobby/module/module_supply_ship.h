#pragma once
// The supply ship: arrives at the station before the server's next supply
// time, waits docked until its reward is collected, then departs. It shows
// the time to the next supply on a 3D text; a tap opens the supply popup.
#include <memory>
#include <string>

#include "lobby/module/module_fix.h"
#include "platform/engine/date_time.h"

namespace Engine {
class TextMesh;
}

namespace Zov::Data::Target {
class SupplyShipData;
}

namespace Zov::Scene::Lobby::Module {

namespace Controller {
class SELobbyModuleShipyard_Ship;
}

class ModuleSupplyShip : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleSupplyShip";
  ModuleSupplyShip();
  ModuleSupplyShip(const ModuleSupplyShip& other);
  ~ModuleSupplyShip() override;

  // Set on the template.
  Engine::Ref<Engine::TextMesh> _textMeshRemainTime;
  Engine::Ref<Engine::Transform> _pivotShip;
  float _workDuration = 15.0f;
  float _workCompleteDuration = 10.0f;

  ModuleState NextStateByModuleData() override;
  void UpdateState() override;
  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  void RefreshModule() override;
  // The ship model of the supply in force (premium or not), made on demand.
  Engine::Ref<Controller::SELobbyModuleShipyard_Ship> Ship();
  void OnWaitTimeEnd();
  void RefreshState();
  const Engine::DateTime& LastRewarableTime() const { return _lastRewarableTime; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The reward badge while the ship is back with it.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  void OnModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& changed);
  void SetPendingTimer(double seconds);
  struct Watches;
  std::unique_ptr<Watches> _watches;
  std::shared_ptr<Zov::Data::Target::SupplyShipData> _supplyShipData;
  Engine::Ref<Controller::SELobbyModuleShipyard_Ship> _ship;
  bool _isStarted = false;
  Engine::DateTime _lastRewarableTime;
};

}  // namespace Zov::Scene::Lobby::Module
