#pragma once
// A module of the home-base scene: the scene object that shows one module of
// the player's station. It binds to the module's record and its running
// tasks, follows their changes and turns them into one visual state, which
// its state effect plays. The next state comes from the tasks first (an
// upgrade running, a ship being built...), else from the record (locked,
// wrecked, idle). Kinds of module refine the rules at the virtual operations.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/util/scene/find_scene_object.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_state.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "lobby/touchable_object.h"
#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"

namespace Zov::Data {
enum class ETaskType : int32_t;
}  // namespace Zov::Data

namespace Zov::Data::Target {
class ModuleData;
class DataTask;
class DataTaskBase;
class TaskCreateNotify;
class TaskDestroyNotify;
}  // namespace Zov::Data::Target

namespace Zov::Data::Source::Packet {
struct TaskBase;
}

namespace Zov::Scene::Lobby {
class ModuleStateEffect;
}

namespace Zov::Scene::Ui::Content::Lobby {
class UiLobbyModuleCommand;
class UiLobbyModuleHud;
}

namespace Zov::Scene::Display::FX {
class PivotStructureEffect;
}

namespace Rx {
class Disposable;
template <class T, class Equal>
class ReactiveProperty;
}  // namespace Rx

namespace Zov::Scene::Lobby::Module {

// Where the home-base camera sits when its zoom onto a module is complete,
// its field of view there, and the vignette it blends to (none: untouched).
struct CameraZoomInfo {
  Engine::Ref<Zov::Scene::Display::FX::PivotStructureEffect> _effect;
  float camera_zoom_fov = 45.0f;
  Engine::Ref<Engine::Transform> camera_zoom_pivot;
};

// A module component's two engine hooks: its creation and its first frame.
class LobbyModuleBase : public Engine::Component {
 public:
  LobbyModuleBase() = default;
  LobbyModuleBase(const LobbyModuleBase& other) = default;

 protected:
  void Awake() override = 0;
  void Start() override = 0;
};

// Guides find a module object by its type's name ("ModuleObject").
class LobbyModule : public LobbyModuleBase,
                    public ITouchableObject,
                    public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::ModuleObject> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.LobbyModule";
  LobbyModule();
  LobbyModule(const LobbyModule& other);
  ~LobbyModule() override;

  // Set on the template.
  Zov::Data::EModuleType moduleType{};
  Engine::Vector3 camera_offset{0, 0, 7};
  // The camera's zoom targets; empty means the module's own transform.
  std::vector<CameraZoomInfo> zoom_info_list;
  Engine::Ref<ModuleStateEffect> module_state_effect;
  std::vector<Engine::Ref<Engine::Transform>> state_pivots;
  // The anchors of the module's HUDs, by HUD index.
  std::vector<Engine::Ref<Engine::Transform>> hud_pivots;
  Engine::Ref<Engine::Transform> construction_site_pivot;

  // Binds the record and registers this object under the record's module id
  // with the manager (what the manager's own binding does on entry).
  void SetModuleData(std::shared_ptr<Zov::Data::Target::ModuleData> data);
  const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData() const { return _moduleData; }
  // The record's module id ("" without one) and type (max without one).
  std::string ModuleId() const;
  Zov::Data::EModuleType ModuleType() const;
  ModuleState MainState() const { return _mainState; }
  // Calls `onState` with MainState now and at each of its changes, until the
  // returned subscription is disposed.
  Rx::Disposable SubscribeModuleState(std::function<void(ModuleState)> onState);
  // When MainState last changed, on the synchronised clock.
  Engine::DateTime StateChangedTime() const { return _stateChangedTime; }
  // Where the module's HUDs and effects hang: the first HUD anchor while it
  // lives, else the module object's own transform.
  Engine::Ref<Engine::Transform> HudPivot() const;
  // Where the module's own effects play: its descendant (or itself) named
  // "fx_pivot", else its own transform; found once.
  Engine::Ref<Engine::Transform> FxPivot();
  // The HUD anchor's world position plus camera_offset.
  Engine::Vector3 CameraClickPosition() const;
  virtual Engine::Vector3 HudOffset() const { return _hudOffset; }

  bool IsInScenario() const { return _isInScenario && _scenarioSubMetaKey > 0; }
  void IsInScenario(bool value);
  int32_t ScenarioSubMetaKey() const { return _scenarioSubMetaKey; }
  void ScenarioSubMetaKey(int32_t key) { _scenarioSubMetaKey = key; }
  // A working state (not None, idle, zoomed idle, docking or wreck cleared).
  bool IsEnableUpdateState() const;
  bool IsEnableUpdateModuleState = false;

  // The state rules. Reading them clears the remembered lock and wreck flags
  // once their change has been seen, so an unlock passes once through Docking.
  ModuleState NextStateByTaskData();
  ModuleState GetStateByTaskType(Zov::Data::ETaskType type, bool isCompleted);
  virtual ModuleState NextStateByModuleData();
  virtual ModuleState NextState();
  // Applies NextState (the kinds refine it).
  virtual void UpdateState();
  // Plays the state; false when it is unchanged (a forced replay plays it
  // again and still answers false) or a holding effect refuses it.
  bool SetState(ModuleState state, bool isIncludeChild, bool isForce);

  // Binds the record and tasks of the id, subscribes to their changes.
  virtual void Initalize(const std::string& moduleId);
  // Ends every subscription, state None; the record stays bound.
  virtual void Clear();
  // Re-reads the record and tasks, then applies the next state.
  virtual void RefreshModule();
  virtual void OnZoomIn() { UpdateState(); }
  virtual void OnZoomOut() { UpdateState(); }

  // A tap picks the module: it selects it with its command ring asked for.
  bool TouchEnabled() const override { return enabled(); }
  void OnTouch() override;
  // Selection: nothing while docking, wreck cleared, unbound or not
  // interactable; else the camera flies to the module (calling `onCameraEnd`
  // when it is there) and the kind reacts.
  void Select(bool isOpenCommand, std::function<void()> onCameraEnd);
  void Select(bool isOpenCommand) { Select(isOpenCommand, nullptr); }
  void Select() { Select(false, nullptr); }
  // How many selections got through to the kind (what the HUD ring reads).
  int32_t SelectCount() const { return _selectCount; }

  // The command ring asks for its buttons: the kind's menu, when a record is bound.
  void SetCommandUI(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring);
  // Opens the command ring for this module. The ring's frame belongs to the
  // home-base HUD; until it is shown, the request is counted.
  void OpenCommand();
  int32_t CommandOpenCount() const { return _commandOpenCount; }
  // The selection highlight, on while the module's ring is open: the state
  // effect shows its selection look.
  virtual void OnSelect(bool isSelect);
  bool IsSelected() const { return _isSelected; }
  // True without a record; else while the module upgrade page is open on
  // the mode page's content root.
  bool IsZoomState() const;
  // The zoom target of the index: entry 0 for an index out of range, the
  // default target (field of view 60, this object) without a list. It lives
  // as long as the module object and its list stay unchanged.
  const CameraZoomInfo* GetZoomInfo(int32_t index) const;

  bool IsRelatedTask(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) const;
  const std::vector<std::string>& TaskIds() const { return _taskIds; }
  Zov::Data::EModuleType ModuleTypeForBuildCondition() const { return _moduleTypeForBuildCondition; }

  // The module's plates on the home-base HUD page, by HUD index. GetHud
  // reopens a known plate or opens a new one; none while the page is closed.
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> GetHud(int32_t index);
  // GetHud, attached over the construction site while the module is locked
  // (when it has one), else over the HUD anchor of the index; none while
  // docking, after an upgrade completed or while a wreck is cleared.
  virtual Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> OpenHud(int32_t index);
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> OpenHud() { return OpenHud(0); }
  void CloseHud(int32_t index);
  // The plate of the index while it is known (opens nothing).
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud> FindHud(int32_t index) const;
  // Its own object when the id is its module type's name (max while unbound).
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void CloseAllHud();
  // How long the wreck gauge fills.
  static constexpr float kWreckRemoveSeconds = 1.5f;

  // The module's state icons on the home-base HUD page, by state pivot.
  // OpenStateIcon shows pivot 0 again: the scenario mark while the module is
  // a scenario target, else (unless it is locked) the kind's main icon. The
  // other openers close the pivot's icon first and open none while the page
  // is closed.
  using StateIcon = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon;
  using BaseStateIcon = Zov::Scene::Ui::Content::Lobby::BaseUiLobbyModuleStateIcon;
  Engine::Ref<BaseStateIcon> OpenStateIcon();
  // The selection sound of a module type (0: none).
  static int32_t GetAudioKeySelectModule(Zov::Data::EModuleType type);
  Engine::Ref<BaseStateIcon> OpenSubState() { return OnOpenSubState({}); }
  void CloseStateIcon(int32_t pivot);
  void CloseAllStateIcon();
  Engine::Ref<StateIcon> OpenTaskState(int32_t pivot, Zov::Data::ETaskType type);
  Engine::Ref<StateIcon> OpenModuleState(int32_t pivot, StateIcon::ModuleType type);
  Engine::Ref<StateIcon> OpenEtcState(int32_t pivot, StateIcon::EtcType type);
  Engine::Ref<StateIcon> OpenStateDefault(int32_t pivot, const std::string& key, const std::string& iconName,
                                          int32_t shortcutKey, const std::vector<std::string>* values);
  Engine::Ref<BaseStateIcon> GetStateIcon(int32_t pivot) const;
  // The mine's collect badge at the pivot, bound to the module's record.
  Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIconMine> OpenMineStateIcon(int32_t pivot);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Creation: the loaded-object registration, then OnAwake; the first
  // frame: OnStart.
  void Awake() override;
  void Start() override { OnStart(); }
  // Registers the object under its template's module type (when it has one).
  virtual void AddToLoadedModules();
  virtual void OnAwake();
  virtual void OnStart() {}
  // Guild help changed: the module shows itself again.
  virtual void OnUpdateGuildSupportableTask() { RefreshModule(); }
  void UpdateModuleData(const std::string& moduleId);
  // A wreck's tap: clears it on a free work bench, else says why not.
  void RequestWreckRemove();
  virtual void SelectInternal(bool isOpenCommand);
  // The kind's ring buttons (none here).
  virtual void SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand&) {}
  // The kind's icons: the main one at pivot 0 (none here) and any others.
  virtual Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) { return opened; }
  virtual Engine::Ref<BaseStateIcon> OnOpenSubState(const Engine::Ref<BaseStateIcon>& opened) { return opened; }
  virtual void OnUpdateTaskCreateNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>&) { RefreshModule(); }
  virtual void OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>&, int32_t) {
    RefreshModule();
  }

  CameraZoomInfo _defaultZoomPivot;
  bool _isCurrentLocked = false;
  bool _isCurrentWrecked = false;

 private:
  struct Subscriptions;
  void Unsubscribe();
  // Subscribes to each task of the record, drops the ones gone (while subscribed).
  void FollowTasks(const std::string& moduleId);
  // The data callbacks: this module's record, a record of the type its build
  // condition names, and its running task each refresh the module.
  void OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& changed);
  void OnUpdateModuleDataForBuildCondition();
  void OnUpdateTask();
  void OnTaskCreateNotify(const std::shared_ptr<Zov::Data::Target::TaskCreateNotify>& notice);
  void OnTaskDestroyNotify(const std::shared_ptr<Zov::Data::Target::TaskDestroyNotify>& notice);

  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
  std::map<int32_t, Engine::Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud>> _lobbyModuleHuds;
  Engine::Ref<StateIcon> NewStateIcon(int32_t pivot);
  Engine::Ref<Engine::Transform> StatePivot(int32_t pivot);
  std::map<int32_t, Engine::Ref<BaseStateIcon>> _stateIcons;
  std::unique_ptr<Subscriptions> _subscriptions;
  std::vector<std::string> _taskIds;
  Zov::Data::EModuleType _moduleTypeForBuildCondition{};
  // MainState and its observable twin, which the kinds and the change time
  // follow.
  void MainState(ModuleState state);
  ModuleState _mainState = ModuleState::None;
  std::unique_ptr<Rx::ReactiveProperty<ModuleState, std::equal_to<ModuleState>>> _reactiveModuleState;
  std::unique_ptr<Rx::Disposable> _stateChangedTimeSubscription;
  Engine::DateTime _stateChangedTime;
  Engine::Vector3 _hudOffset{0, -3, 0};
  Engine::Ref<Engine::Transform> _fxPivot;
  bool _isInScenario = false;
  int32_t _scenarioSubMetaKey = -1;
  int32_t _selectCount = 0;
  int32_t _commandOpenCount = 0;
  bool _isSelected = false;
};

}  // namespace Zov::Scene::Lobby::Module
