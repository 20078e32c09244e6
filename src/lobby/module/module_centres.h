#pragma once
// The three modules with logic of their own: the laboratory plays its
// research through a sub-state checked once a second, the command centre
// burns while the station is on fire and shows the station shield, the
// control centre shows a waiting rally of the player's guild.
#include <memory>
#include <string>

#include "lobby/module/module_fix.h"

namespace Zov::Scene::Lobby::Module {

using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;

class ModuleLaboratory : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleLaboratory";
  enum class EState : int32_t { None = 0, Start = 1, Loop = 2, End = 3 };
  static constexpr float _FindCoolMAX = 1.0f;
  ModuleLaboratory() = default;
  ModuleLaboratory(const ModuleLaboratory& other) : ModuleFix(other) {}

  EState cur_state = EState::None;
  float waitTime = 1.0f;

  using ModuleFix::SetState;
  // The sub-state and the module state of the same number.
  void SetState(ModuleSubState state);
  // One check against the running research.
  void UpdateStateTask(const std::shared_ptr<Zov::Data::Target::DataTask>& task);

 protected:
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void Update() override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;

 private:
  float _FindCoolTime = 0.0f;
};

class ModuleCommandCenter : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleCommandCenter";
  enum class EState : int32_t { None = 0, Start = 1, Loop = 2, End = 3 };
  ModuleCommandCenter();
  ModuleCommandCenter(const ModuleCommandCenter& other);
  ~ModuleCommandCenter() override;

  EState cur_state = EState::None;

  // Fire while the station burns, else the fixed kind's rule.
  ModuleState NextStateByModuleData() override;
  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  void RefreshModule() override;
  // The shield effect follows the station's shield.
  void OnStationBuffData();
  using ModuleFix::SetState;
  void SetState(EState state);
  bool IsFireEffectPlaying() const;
  bool IsShieldEffectPlaying() const;

 protected:
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;

 private:
  struct Effects;
  std::unique_ptr<Effects> _effects;
};

class ModuleControlcenter : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleControlcenter";
  ModuleControlcenter();
  ModuleControlcenter(const ModuleControlcenter& other);
  ~ModuleControlcenter() override;

  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  // The rally effect follows the guild's waiting rallies.
  void OnChangeBattleInfo();
  bool IsAssembleEffectPlaying() const;

 protected:
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;
  void SetExtraHudContents(UiLobbyModuleCommand& ring) override;

 private:
  struct Effects;
  std::unique_ptr<Effects> _effects;
};

}  // namespace Zov::Scene::Lobby::Module
