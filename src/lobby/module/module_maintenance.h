#pragma once
// The maintenance module: repairs destroyed ships. A repair plays on the
// module's child animation through the sub-state (its first five seconds,
// the repair running, the repair done, and back to idle five seconds after);
// a tap completes a finished repair; its ring offers the repair or its
// speed-ups and the guild's repair.
#include <memory>
#include <string>

#include "lobby/module/module_fix.h"

namespace Zov::Scene::Lobby::Module {

class ModuleMaintenance : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleMaintenance";
  ModuleMaintenance();
  ModuleMaintenance(const ModuleMaintenance& other);
  ~ModuleMaintenance() override;

  void UpdateState() override;
  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  using ModuleFix::SubState;
  // Plays the sub-state on the child animation; a finished repair goes back
  // to idle five seconds later.
  void SubState(ModuleSubState value) override;
  // The upgrade's completion plays on the module alone: the child animation
  // keeps showing the repair.
  void OnUpgradeCompleteState() override;

 protected:
  // The upgrade or the repair while guild help can be asked, the repair badge, else the upgrade.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SelectInternal(bool isOpenCommand) override;
  void SetHudContents(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override;

 private:
  // Any change of the ship list refreshes the module.
  void OnRecvShipData();
  struct Watches;
  std::unique_ptr<Watches> _watches;
};

}  // namespace Zov::Scene::Lobby::Module
