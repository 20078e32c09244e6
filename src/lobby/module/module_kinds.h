#pragma once
// The module kinds whose refinements are small: which buttons their command
// ring gets and what a tap on them does. Each serves one module type, set on
// its template.
#include <memory>
#include <optional>
#include <string>

#include "lobby/module/module_fix.h"
#include "platform/engine/date_time.h"

namespace Zov::Scene::Lobby::Module {

using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;

// ---- modules built by levels ----

class ModuleBlackMarket : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleBlackMarket";
 protected:
  void SetHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleCrafting : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleCrafting";
 protected:
  // A crafting past its end is collected instead of opening the ring.
  void SelectInternal(bool isOpenCommand) override;
  // The crafting's badge, else the upgrade's.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;
  void SetExtraHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleDragonTower : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleDragonTower";
 protected:
  void SelectInternal(bool isOpenCommand) override;
};

class ModuleEmbassy : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleEmbassy";
 protected:
  // With other members' help requests open, a tap helps them all.
  void SelectInternal(bool isOpenCommand) override;
  // Other members' open help requests, while the embassy is built and not upgrading.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;
  void SetExtraHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleExchange : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleExchange";
 protected:
  // Free exchanges left, unless its upgrade may be finished for free now or
  // (in a guild) still waits for its help request.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleRadar : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleRadar";
 protected:
  void SetHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleShelter : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleShelter";
 protected:
  void SetHudContents(UiLobbyModuleCommand& ring) override;
  void SetExtraHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleShipManagement : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleShipManagement";
 protected:
  void SetHudContents(UiLobbyModuleCommand& ring) override;
};

class ModuleShipResearch : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleShipResearch";
};

class ModuleStorage : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleStorage";
};

// ---- facilities that open with the command centre ----

namespace Controller {
class HarborController;
}

// The harbour shows the ships standing by at its berths while its state is
// one of a working facility, and follows the ship list.
class ModuleHarbor : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleHarbor";
  ModuleHarbor();
  ModuleHarbor(const ModuleHarbor& other);
  ~ModuleHarbor() override;
  Engine::Ref<Controller::HarborController> controller;

  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  // The state rules, then the berths of the state (also when it is unchanged).
  void UpdateState() override;
  void RefreshModule() override;
  // Whether the berths show in that state.
  static bool IsShowSlotsState(ModuleState state);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // From its creation on, the berths follow every state the module takes,
  // however it takes it.
  void OnAwake() override;
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

// The fund centre's ring: the events whose rewards wait first, then the
// menu's events by their fund order, then those shown apart, then VIP chat.
class ModuleFundcenter : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleFundcenter";
  ModuleFundcenter();
  ModuleFundcenter(const ModuleFundcenter& other);
  ~ModuleFundcenter() override;
  // Follows the bank list, the menu and the reward list with its badge.
  void Initalize(const std::string& moduleId) override;
  void Clear() override;

 protected:
  // The waiting reward of the lowest fund order, else the menu's default event.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetCommandMenu(UiLobbyModuleCommand& ring) override;
  // A closed-test build answers with a message instead of the ring.
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

// The manufacture module: shows the item being made on its progress pivot,
// completes the task a second after its timer ends, and collects finished
// items on a tap.
class ModuleManufacture : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleManufacture";
  ModuleManufacture();
  ModuleManufacture(const ModuleManufacture& other);
  ~ModuleManufacture() override;
  Engine::Ref<Engine::Transform> PivotProgress;

  void Initalize(const std::string& moduleId) override;
  void Clear() override;
  void RefreshModule() override;
  void RefreshTask();
  void RefreshProgressPrefab();
  const Engine::Ref<Engine::SceneObject>& ProgressItem() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Finished parts at pivot 1, beside whatever the main badge shows (a
  // scenario mark included); none there otherwise.
  Engine::Ref<BaseStateIcon> OnOpenSubState(const Engine::Ref<BaseStateIcon>& opened) override;
  void OnUpdateTaskCreateNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) override;
  void OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                 int32_t reason) override;
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  // A changed module record: the command centre's refreshes the module.
  void OnUpdateCommandCenterModuledata(const std::shared_ptr<Zov::Data::Target::ModuleData>& changed);
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

// The market opens the item, time-capsule and VIP stores.
class ModuleMarket : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleMarket";
  ModuleMarket();
  ModuleMarket(const ModuleMarket& other);
  ~ModuleMarket() override;
  // Follows the time boxes and the end of the capsule that ends first.
  void Initalize(const std::string& moduleId) override;
  void Clear() override;

 protected:
  // A capsule ready to open, else the VIP store open, else a capsule running.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetCommandMenu(UiLobbyModuleCommand& ring) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

class ModuleMotherTower : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleMotherTower";
  ModuleMotherTower();
  ModuleMotherTower(const ModuleMotherTower& other);
  ~ModuleMotherTower() override;
  // Follows the captains, the recruitment and the trainable skills with its badge.
  void Initalize(const std::string& moduleId) override;
  void Clear() override;

 protected:
  // A free recruitment, else a captain to promote, else a new skill to train.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void SetCommandMenu(UiLobbyModuleCommand& ring) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

class ModuleNuclear : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleNuclear";
 protected:
  void SetCommandMenu(UiLobbyModuleCommand& ring) override;
  // Its page opens directly; the ring does not.
  void OnSelectInternal(bool isOpenCommand) override;
};

class ModuleQuiz : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleQuiz";
  // The player's quiz progress: when it starts over and the gifts taken.
  struct QuizData {
    Engine::DateTime reset_time;
    int32_t reward_count = 0;
  };
  using ModuleFixFake::Initalize;
  // The quiz's chance and gift limit from the game settings.
  void Initalize();
  // Without progress the quiz starts from the settings; else Refresh_Quiz.
  void Refresh();
  // Progress past its reset time counts as none taken (-1); below the gift
  // limit the module's animators play again.
  void Refresh_Quiz();
  // Plays the state on the module's state effect, cross-fading over the
  // duration.
  void UpdateStateEffect(ModuleState state, float duration);
  float Percent() const { return _percent; }
  float TransitionDurationMax() const { return _transitiondurationMax; }
  int32_t QuizMax() const { return _quizMax; }
  std::optional<QuizData> _QuizData;

 protected:
  // The camera settles on the module once more; nothing else.
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  float _percent = -1.0f;
  int32_t _quizMax = 0;
  // The longest cross-fade the quiz's look uses.
  float _transitiondurationMax = 0.3f;
};

// The facilities whose tap opens a page of their own (the adventure gate and
// the reward centre keep the facility's default tap until their pages are
// part of the client); the others run the shortcut node of their page, and
// do nothing while it is not there.
class ModuleAdventureGate : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleAdventureGate";
 protected:
  // The gate's page while the gate is open, else a message that it is closed.
  void OnSelectInternal(bool isOpenCommand) override;
  // An exploration event running or coming, while the gate is open.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
};
class ModuleBroadcastCenter : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleBroadcastCenter";
 protected:
  void OnSelectInternal(bool isOpenCommand) override;
};
class ModuleEventcenter : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleEventcenter";
 protected:
  void OnSelectInternal(bool isOpenCommand) override;
};
class ModuleRank : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleRank";
 protected:
  void OnSelectInternal(bool isOpenCommand) override;
};
class ModuleRewardcenter : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleRewardcenter";
 protected:
  // Opens the reward centre's page, titled.
  void OnSelectInternal(bool isOpenCommand) override;
};
class ModuleSectorAchieve : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleSectorAchieve";
  ModuleSectorAchieve();
  ModuleSectorAchieve(const ModuleSectorAchieve& other);
  ~ModuleSectorAchieve() override;
  // Follows the achievement alarm with its badge, and the command centre,
  // whose level opens it.
  void Initalize(const std::string& moduleId) override;
  void Clear() override;

 protected:
  // Unread achievement logs or a reward to claim.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  void OnSelectInternal(bool isOpenCommand) override;

 private:
  struct Watch;
  std::unique_ptr<Watch> _watch;
};

}  // namespace Zov::Scene::Lobby::Module
