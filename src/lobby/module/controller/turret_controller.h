#pragma once
// One turret of the home base's turret module: it deploys when its ability
// becomes active, holds while the ability runs and retracts when the active
// period ends. There is no aiming; the motion is the deploy, hold and
// retract animations of the turret's state effect, and the controller waits
// for the length of the deploy or retract clip before it moves on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "data/state/base/module_data.h"
#include "lobby/module/module_state.h"
#include "platform/engine/component.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Lobby {
class ModuleStateEffect;
}

namespace Zov::Scene::Lobby::Module {
class ModuleTurret;
}

namespace Zov::Scene::Lobby::Module::Controller {

// Makes the controller known to module templates before any is made.
void RegisterTurretControllerType();

class TurretController : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Controller.TurretController";
  TurretController();
  TurretController(const TurretController& other);
  ~TurretController() override;

  // Set on the template.
  Zov::Data::eTurret_Type TurretType = Zov::Data::eTurret_Type::TURRET_ABILITY_1;
  Engine::Ref<Engine::SceneObject> turret;

  // Remaining length of the deploy or retract animation, in seconds.
  float waitTime = 10.0f;
  // The turret waits for data while its record has none.
  bool _bWait = true;

  // Binds the owning module and reads the turret's record; an ability already
  // running shows the turret deployed, without the deploy animation.
  void initalize(const Engine::Ref<ModuleTurret>& module);
  // Ends the timer watch and forgets its callback.
  void Clear();
  // Watches the end of the countdown of `key` (at most one watch at a time)
  // and calls `callback` with the turret's type when it ends.
  void CheckTimer(Zov::TaskTimerKey key, std::function<void(int32_t)> callback);
  // Re-reads the record; a turret whose record has no data keeps waiting.
  void RefreshModule();
  void UpdateState(ModuleSubState state);

  bool IsOpenState() const;
  bool IsCoolState() const;
  ModuleSubState CurState() const { return _CurState; }
  bool IsWatchingTimer() const { return static_cast<bool>(_cancelableEnd); }
  const std::optional<Zov::Data::Target::TurretInfo>& Record() const { return turret_info; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
  void OnDestroy() override;
  void UpdateNormal();
  void UpdateWork();
  void UpdateWoring();
  void UpdateCompleted();

 private:
  void ReadRecord();
  Engine::Ref<ModuleStateEffect> _stateEffect;
  ModuleSubState _CurState = ModuleSubState::Normal;
  Engine::Ref<ModuleTurret> _module;
  std::shared_ptr<Zov::Data::Target::TurretData> turret_module_data;
  // A copy of the record of TurretType: the module data's list is replaced
  // when a new record arrives.
  std::optional<Zov::Data::Target::TurretInfo> turret_info;
  Rx::Disposable _cancelableEnd;
  std::function<void(int32_t)> _callback;
};

}  // namespace Zov::Scene::Lobby::Module::Controller
