#pragma once
// The two kinds every home-base module derives from. A module built by
// levels (ModuleFix) shows, while locked, whether it can be opened now, is
// one level of its required module short, or further; a facility that opens
// with the command centre's level (ModuleFixFake) shows the same from that
// level. Both apply their state on every refresh and keep the per-frame
// flag of the working states.
#include <string>

#include "lobby/module/lobby_module.h"

namespace Zov::Scene::Lobby::Module {

// Makes the module kinds known to the module templates.
void RegisterModuleKinds();

class ModuleFix : public LobbyModule {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleFix";
  ModuleFix() = default;
  ModuleFix(const ModuleFix& other) = default;

  ModuleState NextStateByModuleData() override;
  void UpdateState() override;

 protected:
  void OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                 int32_t reason) override;
};

class ModuleFixFake : public LobbyModule {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleFixFake";
  ModuleFixFake() = default;
  ModuleFixFake(const ModuleFixFake& other) = default;

  ModuleState NextStateByModuleData() override;
  void UpdateState() override;
};

}  // namespace Zov::Scene::Lobby::Module
