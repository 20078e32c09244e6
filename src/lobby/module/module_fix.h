#pragma once
// The two kinds every home-base module derives from. A module built by
// levels (ModuleFix) shows, while locked, whether it can be opened now, is
// one level of its required module short, or further; a facility that opens
// with the command centre's level (ModuleFixFake) shows the same from that
// level. Both apply their state on every refresh and keep the per-frame
// flag of the working states.
#include <memory>
#include <string>

#include "lobby/module/lobby_module.h"

namespace Zov::Net::Web::Protocol {
class ModuleUnlock;
}
namespace Zov::Data::Target {
class OnResponseModuleUpgradeComplete;
}

namespace Zov::Scene::Lobby::Module {

// Makes the module kinds known to the module templates.
void RegisterModuleKinds();
// Each kind's own registration, which RegisterModuleKinds runs.
void RegisterShipFactoryKind();
void RegisterMaintenanceKind();
void RegisterSmallModuleKinds();
void RegisterCentreModuleKinds();
void RegisterMineModuleKinds();
void RegisterSupplyShipKind();
void RegisterTurretKind();

class ModuleFix : public LobbyModule {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleFix";
  ModuleFix() = default;
  ModuleFix(const ModuleFix& other) = default;

  ModuleState NextStateByModuleData() override;
  // The base rule, refined by the home-base camera's zoom on this module.
  ModuleState NextState() override;
  // The zoom looks of a state, zoomed in or not (the ship factories alone
  // have idle zoom looks).
  ModuleState GetStateByCameraFocus(ModuleState state, bool isZoomed) const;
  void UpdateState() override;
  // The base binding, then the upgrade completions are heard.
  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  // The base refresh, then the module's plate.
  void RefreshModule() override;
  // Plays MainState again on the state effect (child included), without a
  // state change.
  void UpdateStateEffect();
  // A completed upgrade of this module: the power and experience it gave
  // rise over the module, then its completion plays.
  void OnModuleUpgradeComplete(const Zov::Data::Target::OnResponseModuleUpgradeComplete& notice);

  // The kind's own progress (a ship build, a repair...).
  virtual ModuleSubState SubState() const { return _subState; }
  virtual void SubState(ModuleSubState value) { _subState = value; }
  // The main state of the same number for the working sub-states, else None.
  static ModuleState GetSubStateToAction(ModuleSubState subState);

  // Completes the module's upgrade for free when its bench slot is inside
  // the free-completion window; whether it asked.
  bool CheckUpgradeFreeTime();

 protected:
  // The module's running upgrade.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                 int32_t reason) override;
  // A task that ended: a cancelled one refreshes again, a completed one
  // shows its completion.
  void GetStateByTaskNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task, int32_t reason);
  // Guild help changes only the module's icon.
  void OnUpdateGuildSupportableTask() override;
  virtual void OnUpgradeCompleteState();
  // Guild help for a running task, a free completion, else the ring; an
  // unbuilt module opens its upgrade page.
  void SelectInternal(bool isOpenCommand) override;
  // Info and the upgrade buttons, then the kind's buttons: its busy list while
  // it is unbuilt or one construction blocks it, else its regular list.
  void SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override;
  virtual void SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand&) {}
  virtual void SetExtraHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand&) {}

 private:
  ModuleSubState _subState = ModuleSubState::Normal;
  bool _reselectingAfterFreeCompletion = false;
  std::shared_ptr<const void> _upgradeCompleteCallback;
};

class ModuleFixFake : public LobbyModule {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleFixFake";
  ModuleFixFake() = default;
  ModuleFixFake(const ModuleFixFake& other) : LobbyModule(other) {}

  ModuleState NextStateByModuleData() override;
  virtual ModuleState NextStateByUnlockCondition();
  void UpdateState() override;
  // Forgets the unlock request, so entering the home base again may send one.
  void Initalize(const std::string& moduleId) override;
  // A facility that opens by itself asks to be unlocked once it may.
  void RefreshModule() override;
  // Asks the server to unlock the facility, once between two Initalize.
  void RequestUnlock();
  bool HasRequestedUnlock() const { return _unlockProtocol != nullptr; }

 protected:
  // An interactable facility still locked asks to be unlocked; else the kind.
  void SelectInternal(bool isOpenCommand) override;
  // The ring of a built facility.
  virtual void OnSelectInternal(bool isOpenCommand);

 private:
  std::shared_ptr<Zov::Net::Web::Protocol::ModuleUnlock> _unlockProtocol;
};

}  // namespace Zov::Scene::Lobby::Module
