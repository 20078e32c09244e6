#include "startup/mode/game_mode_manager.h"

#include "startup/session/session_services.h"

#include <optional>

#include "core/util/debug/debug.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/camera.h"
#include "platform/engine/template.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/deco_layer.h"
#include "field/world/deco_tile.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/camera/se_camera_lobby_curve.h"
#include "core/x/x_curve.h"
#include "platform/rx/frame_sources.h"
#include "startup/mode/game_mode.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/scene_transition.h"
#include "startup/mode/scene_transition_config.h"
#include "field/world/world_manager.h"
#include "field/world/world_markers.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/x/x_camera_rate.h"
#include "ui/widgets/ui_popup_scene_transition.h"

namespace Zov::Scene::Mode {

namespace {

using Kind = ::BundleDefine::bundleKind;
constexpr const char* kUnloadingObjectName = "SceneTransitionUnloading";
constexpr const char* kTransitionObjectName = "SceneTransition";

struct State {
  EGameModeType _currentType = EGameModeType::none;
  Engine::Ref<Mode::GameModeLobby> _gameModeLobby;
  Engine::Ref<Mode::GameModeField> _gameModeField;
  Engine::Ref<GameMode> current;
  std::shared_ptr<Zov::Scene::SceneTransitionConfig> _sceneTransitionConfig;
  bool configRead = false;
  std::optional<Engine::EngineEvent<Engine::Scene, Engine::LoadSceneMode>::Handle> gameSceneLoaded;
  std::optional<Engine::EngineEvent<Engine::Scene, Engine::LoadSceneMode>::Handle> sceneLoaded;
  std::shared_ptr<bool> _uiTransitionFinished;
  // The scene-transition object shown when a departure ends; found once.
  Engine::Ref<Engine::SceneObject> _sceneTransition;
  Engine::EngineEvent<> loadingEnd;
  std::string requested;
  // The switch under way: its clean-up, which then begins the new mode. A
  // later switch, or leaving the session, ends it, so two switches in a row
  // begin one mode once.
  Engine::RoutineHandle switching;
};

void Unsubscribe(std::optional<Engine::EngineEvent<Engine::Scene, Engine::LoadSceneMode>::Handle>& handle) {
  if (handle) Engine::SceneManager::sceneLoaded().RemoveListener(*handle);
  handle.reset();
}

State& S() {
  static Engine::ResettableStatic<State> state("Zov.Scene.Mode.GameModeManager", [](State& s) {
    Unsubscribe(s.gameSceneLoaded);
    Unsubscribe(s.sceneLoaded);
    s = State();
  });
  return *state;
}

// A begin that cannot go on: said in the log and as the run's end.
void Fail(const std::string& why) {
  Debug::LogError("GameModeManager: " + why);
  Zov::Startup::RunReport::DeadEnd(why);
}

void ReportLoading() {
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Trigger::Trigger::Update(std::make_shared<TriggerLocated>("Loading"));
  Zov::Startup::RunReport::Step("trigger Loading");
}

void PostToStore(Data::SourceDatas records) {
  std::string names;
  for (const auto& record : records) {
    for (const auto& key : record->DataKeys()) {
      if (!names.empty()) names += ", ";
      names += key.substr(key.rfind('.') + 1);
    }
  }
  Data::Manager::UpdateSourceData(std::move(records));
  Zov::Startup::RunReport::Step("posted " + names);
}

SceneTransitionConfigValues ValuesFor(EGameModeType type) {
  auto config = GameModeManager::SceneTransitionConfig();
  return config ? config->ValuesFor(type == EGameModeType::GameModeLobby) : SceneTransitionConfigValues();
}

template <class T>
Engine::Ref<T> CreateMode(Kind kind, const char* name) {
  auto op = Assetbundle::ResourceManager::Instance()->LoadAssets(kind, name, false);
  Engine::Ref<Engine::SceneObject> prototype = op ? op->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  if (!prototype) return {};
  auto object = Engine::Instantiate(prototype);
  if (!object) return {};
  auto mode = object->GetComponent<T>();
  if (!mode) Engine::Destroy(object);
  return mode;
}

void StartSwitch(Engine::Routine clear) {
  auto& s = S();
  if (s.switching.IsValid()) Engine::Routines::Stop(s.switching);
  s.switching = Engine::Routines::Start(std::move(clear));
}

void StopSwitch() {
  auto& s = S();
  if (s.switching.IsValid()) Engine::Routines::Stop(s.switching);
  s.switching = {};
}

// A mode's begin belongs to the mode: ending the mode (its object is hidden)
// or destroying it stops the begin where it waits, so an answer it waited
// for cannot carry an ended mode on.
void StartBegin(Engine::Routine begin) { S().current->StartCoroutine(std::move(begin)); }

void EndMode() {
  auto& s = S();
  if (s.current) {
    s.current->OnEndMode();
    s.current->sceneObject()->SetActive(false);
  }
  s._currentType = EGameModeType::none;
}

bool SetCurrentGameMode() {
  auto& s = S();
  if (s._currentType == EGameModeType::GameModeLobby) {
    if (!s._gameModeLobby) s._gameModeLobby = CreateMode<Mode::GameModeLobby>(Kind::scene_gamemodelobby, "GameModeLobby");
    if (!s._gameModeLobby) {
      Fail("the mode template GameModeLobby is missing: the home base cannot begin");
      return false;
    }
    s.current = s._gameModeLobby;
  } else if (s._currentType == EGameModeType::GameModeField) {
    if (!s._gameModeField) s._gameModeField = CreateMode<Mode::GameModeField>(Kind::scene_gamemodefield, "GameModeField");
    if (!s._gameModeField) {
      Fail("the mode template GameModeField is missing: the galaxy map cannot begin");
      return false;
    }
    s.current = s._gameModeField;
  }
  if (!s.current) return false;
  s.current->sceneObject()->SetActive(true);
  return true;
}

// The transition object is found once (inactive ones included) and hidden
// while the mode is shown.
void HideSceneTransition() {
  auto& s = S();
  if (!s._sceneTransition) {
    if (auto marker = Engine::FindObjectOfType<Loading::SceneTransition>(true)) s._sceneTransition = marker->sceneObject();
  }
  if (s._sceneTransition) s._sceneTransition->SetActive(false);
}

void ReportEntered(EGameModeType type) {
  if (type == EGameModeType::GameModeLobby) Zov::Startup::RunReport::Reached("the home base (LoadEnd)");
}

Engine::Routine BeginMode() {
  auto& s = S();
  const EGameModeType type = s._currentType;
  Engine::Ref<GameMode> mode = s.current;
  UI_::OpenMod(type);
  if (!UI_::Mode()) {
    Fail(std::string("the mode page of ") + GameModeTypeName(type) +
         " did not open: nothing would show the main screen");
    co_return;
  }
  Engine::Routine begin = mode->OnBeginMode();
  co_await std::move(begin);
  Engine::Ref<Ui::Content::Popup::UiPopupSceneLoading> loading;
  if (auto system = UI_::System()) loading = system->OpenUiFrame<Ui::Content::Popup::UiPopupSceneLoading>(false);
  co_await Engine::WaitForNextFrame{};
  if (auto root = UI_::RootSystem()) root->SetStatusBarBackground();
  HideSceneTransition();
  const auto values = ValuesFor(type);
  auto finished = std::make_shared<bool>(false);
  S()._uiTransitionFinished = finished;
  auto show = std::make_shared<Data::Source::ShowMainUi>();
  show->Delay = values.UiShowDelay;
  show->OnFinished = [finished] { *finished = true; };
  PostToStore({show, std::make_shared<Data::Source::StartMode>()});
  if (loading) {
    Engine::Routine effect = loading->CameraEffect(type == EGameModeType::GameModeLobby, true, values.CameraDistance,
                                                   values.CameraMoveDuration);
    co_await std::move(effect);
  }
  std::function<bool()> shown = [finished] { return *finished; };
  Engine::WaitUntil untilShown(shown);
  co_await untilShown;
  S()._uiTransitionFinished.reset();
  S().loadingEnd.Invoke();
  PostToStore({std::make_shared<Data::Source::LoadEnd>()});
  ReportEntered(type);
}

// The switch that the opening cinematic ends with: the scene is already
// there, so the frame list is read again and the mode begins without the
// loading flight; LoadEnd follows the main screen's show.
Engine::Routine BeginModeNoLoading() {
  auto& s = S();
  const EGameModeType type = s._currentType;
  Engine::Ref<GameMode> mode = s.current;
  UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName, true);
  UI_::OpenMod(type);
  if (!UI_::Mode()) {
    Fail(std::string("the mode page of ") + GameModeTypeName(type) +
         " did not open: nothing would show the main screen");
    co_return;
  }
  Engine::Routine begin = mode->OnBeginMode();
  co_await std::move(begin);
  if (auto system = UI_::System()) system->OpenUiFrame<Ui::Content::Popup::UiPopupSceneLoading>(false);
  co_await Engine::WaitForNextFrame{};
  if (auto root = UI_::RootSystem()) root->SetStatusBarBackground();
  HideSceneTransition();
  auto show = std::make_shared<Data::Source::ShowMainUi>();
  show->Delay = ValuesFor(type).UiShowDelay;
  show->OnFinished = [type] {
    PostToStore({std::make_shared<Data::Source::LoadEnd>()});
    ReportEntered(type);
  };
  PostToStore({show, std::make_shared<Data::Source::StartMode>()});
}

// Every switch ends with releasing what the left mode no longer holds, then
// the new mode begins (when there is one: after leaving the session there is
// none).
Engine::Routine ClearAssets() {
  co_await Engine::WaitForEndOfFrame{};
  std::shared_ptr<Engine::AsyncOperation> unload = Engine::Resources::UnloadUnusedAssets();
  co_await unload;
  Engine::GC::Collect();
  if (SetCurrentGameMode()) StartBegin(BeginMode());
}

bool OnChangeGameMode(EGameModeType target) {
  auto& s = S();
  if (target == s._currentType) return false;
  StopSwitch();
  EndMode();
  s._currentType = target;
  s.requested = GameModeTypeName(target);
  // Outside patch mode the resource manager loads nothing: the built-in
  // folders stand for the bundles.
  Assetbundle::ResourceManager::Instance()->LoadBundleSync(target == EGameModeType::GameModeField ? Kind::scene_field
                                                                                                  : Kind::scene_lobby);
  ReportLoading();
  return true;
}

}  // namespace

const char* GameModeTypeName(EGameModeType mode) {
  switch (mode) {
    case EGameModeType::none: return "none";
    case EGameModeType::GameModeLobby: return "GameModeLobby";
    case EGameModeType::GameModeField: return "GameModeField";
  }
  return "?";
}

void GameModeManager::ChangeGameMode(EGameModeType target) {
  if (OnChangeGameMode(target)) StartSwitch(ClearAssets());
}

void GameModeManager::ChangeGameModeByScene(EGameModeType target) {
  if (!OnChangeGameMode(target)) return;
  ReportLoading();
  auto& s = S();
  Unsubscribe(s.gameSceneLoaded);
  s.gameSceneLoaded = Engine::SceneManager::sceneLoaded().AddListener([](Engine::Scene, Engine::LoadSceneMode) {
    UI_::Initialize(UI_::kUiFrameBundleKind, UI_::kFrameListName);
    Unsubscribe(S().gameSceneLoaded);
    StartSwitch(ClearAssets());
  });
  Zov::Startup::RunReport::Step(std::string("scene ") + GameModeTypeName(target));
  Engine::SceneManager::LoadScene(GameModeTypeName(target), Engine::LoadSceneMode::Single);
}

void GameModeManager::ChangeGameModeWithoutLoading(EGameModeType target) {
  if (OnChangeGameMode(target) && SetCurrentGameMode()) StartBegin(BeginModeNoLoading());
}

void GameModeManager::ChangeGameModeWithEffect(EGameModeType target) {
  const EGameModeType leaving = S()._currentType;
  const auto values = ValuesFor(leaving);
  auto hide = std::make_shared<Data::Source::HideMainUi>();
  hide->Delay = values.UiHideDelay;
  PostToStore({hide, std::make_shared<Data::Source::EndMode>(), std::make_shared<Data::Source::LoadStart>()});
  Engine::Ref<Engine::SceneObject> unloadingObject;
  for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
    if (root && root->name() == kUnloadingObjectName) {
      unloadingObject = root;
      break;
    }
  }
  auto unloading = unloadingObject ? unloadingObject->GetComponentInChildren<Ui::Content::Popup::SceneTransitionUnloading>(true)
                                   : Engine::Ref<Ui::Content::Popup::SceneTransitionUnloading>();
  auto change = [target, unloadingObject] {
    if (Engine::SystemInfo::systemMemorySize() < 3100) {
      ChangeGameModeByScene(target);
    } else {
      ChangeGameMode(target);
    }
    if (unloadingObject) unloadingObject->SetActive(false);
  };
  if (!unloading) {
    // A scene without its unloading object cannot play the departure: the
    // switch goes on at once rather than leaving the player between modes.
    ZOV_LOG_WARNING("{0}", std::string("GameModeManager: the scene has no ") + kUnloadingObjectName +
                      " object: the switch goes on without the departure");
    change();
    return;
  }
  unloading->Set(S()._sceneTransition, change);
  unloadingObject->SetActive(true);
  if (auto layer = UI_::Uncontrollerble()) {
    if (auto popup = layer->OpenUiFrame<Ui::Content::Popup::UiPopupSceneUnloading>(false)) {
      popup->SetContent(leaving == EGameModeType::GameModeField, false, values.CameraDistance,
                        values.CameraMoveDuration);
    }
  }
  // The unloading object's own animation lasts as long as the departure
  // flight; our scenes draw none, so its end comes after that time.
  Engine::Ref<Ui::Content::Popup::SceneTransitionUnloading> held = unloading;
  Rx::Timer(std::max(0.0f, values.CameraMoveDuration)).Subscribe([held](const int64_t&) {
    if (held) held->OnEnd();
  });
}

void GameModeManager::LoadScene(const std::string& scene) {
  auto& s = S();
  s.requested = scene;
  ReportLoading();
  Unsubscribe(s.sceneLoaded);
  s.sceneLoaded = Engine::SceneManager::sceneLoaded().AddListener([](Engine::Scene, Engine::LoadSceneMode) {
    Unsubscribe(S().sceneLoaded);
    StartSwitch(ClearAssets());
  });
  Zov::Startup::RunReport::Step("scene " + scene);
  Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single);
}

namespace {
bool& RestartProcessing() {
  static bool _isRestartProcessing = false;  // not reset with the state: it guards a call under way
  return _isRestartProcessing;
}

void LeaveSessionFor(std::shared_ptr<Data::ISourceData> notice, const char* scene) {
  if (RestartProcessing()) return;
  RestartProcessing() = true;
  struct Done {
    ~Done() { RestartProcessing() = false; }
  } done;
  Zov::Startup::RunReport::Step(std::string("session left for the ") + scene + " scene");
  Data::Manager::UpdateSourceData({std::move(notice)});
  GameModeManager::OnLeaveGameMode();
  Zov::Startup::RestartSessionIn(scene);
}
}  // namespace

void GameModeManager::GoToIntro() { LeaveSessionFor(std::make_shared<Data::Source::GoToIntroScene>(), "intro"); }
void GameModeManager::GoToPatchAndAuth() {
  LeaveSessionFor(std::make_shared<Data::Source::GoToPatchScene>(), "patch");
}

void GameModeManager::OnLeaveGameMode() {
  StopSwitch();
  EndMode();
  Unsubscribe(S().gameSceneLoaded);
  Unsubscribe(S().sceneLoaded);
}

Engine::Ref<GameMode> GameModeManager::CurrentGameMode() { return S().current; }
EGameModeType GameModeManager::CurrentType() { return S()._currentType; }
bool GameModeManager::IsGameModeLobby() {
  return S().current && S().current.Get() == static_cast<GameMode*>(S()._gameModeLobby.Get());
}
bool GameModeManager::IsGameModeField() {
  return S().current && S().current.Get() == static_cast<GameMode*>(S()._gameModeField.Get());
}
Engine::Ref<Mode::GameModeField> GameModeManager::GameModeField() {
  return IsGameModeField() ? S()._gameModeField : Engine::Ref<Mode::GameModeField>();
}
Engine::Ref<Display::Camera::SECameraGameMod> GameModeManager::FieldCamera() {
  auto field = GameModeField();
  return field ? field->FieldCamera() : Engine::Ref<Display::Camera::SECameraGameMod>();
}
Engine::Ref<Display::Camera::SECameraLobby> GameModeManager::LobbyCamera() {
  auto lobby = GameModeLobby();
  return lobby && lobby->mode_camera ? lobby->mode_camera->GetComponent<Display::Camera::SECameraLobby>()
                                     : Engine::Ref<Display::Camera::SECameraLobby>();
}
Engine::Ref<Mode::GameModeLobby> GameModeManager::GameModeLobby() {
  return IsGameModeLobby() ? S()._gameModeLobby : Engine::Ref<Mode::GameModeLobby>();
}

std::shared_ptr<Zov::Scene::SceneTransitionConfig> GameModeManager::SceneTransitionConfig() {
  auto& s = S();
  if (!s.configRead) {
    s.configRead = true;
    s._sceneTransitionConfig = Zov::Scene::SceneTransitionConfig::Load();
    if (!s._sceneTransitionConfig) Fail("the transition asset SceneTransitionConfig is missing: its defaults are used");
  }
  return s._sceneTransitionConfig;
}

Engine::EngineEvent<>& GameModeManager::LoadingEnd() { return S().loadingEnd; }
const std::string& GameModeManager::Requested() { return S().requested; }

void GameModeManager::RegisterModeScenes() {
  for (auto type : {EGameModeType::GameModeLobby, EGameModeType::GameModeField}) {
    // Every mode scene carries the object that plays the departure and the
    // transition object it shows when it ends.
    Engine::SceneManager::RegisterSceneContent(GameModeTypeName(type), [](Engine::Scene) {
      auto unloading = Engine::SceneObject::Create(kUnloadingObjectName);
      unloading->AddComponent<Ui::Content::Popup::SceneTransitionUnloading>();
      unloading->SetActive(false);
      auto transition = Engine::SceneObject::Create(kTransitionObjectName);
      transition->AddComponent<Loading::SceneTransition>();
      transition->SetActive(false);
    });
  }
}

namespace {
// A transform at a local position.
Engine::TemplateBuilder LobbyRigPoint(const char* name, Engine::Vector3 at) {
  return std::move(Engine::TemplateBuilder(name).Add("Engine.Transform", {{"localPosition", at}}));
}

// The home base's mode and its camera rig. The rig's pivot rides on two
// curves: the first runs across the base (a sideways drag), the second, carried
// along it, runs towards and away from it (an upward or downward drag). Both
// run against the finger, so the base follows the finger as it is dragged.
// The camera looks down on the station from the pivot at the rig's middle.
// The station is laid out for an upright phone of 720 x 1280: on a screen of
// another shape the camera keeps that width in view (its angle widened on a
// taller screen, narrowed on a wider one), so no outer module is cut off.
std::shared_ptr<Engine::Template> LobbyModeTemplate() {
  using Engine::Vector3;
  using Rig = Display::Camera::SECameraLobby_Curve;
  constexpr const char* kRig = "LobbyCamera";
  const std::string rig = kRig;
  return Engine::TemplateBuilder("GameModeLobby")
      .Add<Mode::GameModeLobby>({{"mode_camera", Engine::RefToObject(rig)}})
      .Child(Engine::TemplateBuilder(kRig)
                 // Before the rig, which keeps the camera's angle as it wakes.
                 .Add("XCameraRate", {{"baseWidth", 720.0},
                                      {"baseHeight", 1280.0},
                                      {"_camera", Engine::RefTo<Engine::Camera>(rig + "/pivot/GameCamera")},
                                      {"cameraType", static_cast<int>(XCameraRate::EType::E_FixedWidth_3D)}})
                 .Add<Rig>({{"game_camera", Engine::RefTo<Engine::Camera>(rig + "/pivot/GameCamera")},
                            {"pivot_pos", Engine::RefTo<Engine::Transform>(rig + "/pivot")},
                            {"pivot_zoom", Engine::RefTo<Engine::Transform>(rig + "/pivot")},
                            {"curve_x", Engine::RefTo<XBezier>(rig + "/curve_x")},
                            {"curve_y", Engine::RefTo<XSpline>(rig + "/curve_y")},
                            // Screen pixels to curve rate at the base width.
                            {"touch_move_rate", Vector3(0.0013f, 0.0013f, 1.0f)}})
                 .Child(Engine::TemplateBuilder("curve_x")
                            .Add<XBezier>({{"point_list", std::vector<Engine::TemplateRef>{
                                                              Engine::RefTo<Engine::Transform>(rig + "/curve_x/p0"),
                                                              Engine::RefTo<Engine::Transform>(rig + "/curve_x/p1")}}})
                            .Child(LobbyRigPoint("p0", Vector3(60.0f, 170.0f, -185.0f)))
                            .Child(LobbyRigPoint("p1", Vector3(-60.0f, 170.0f, -185.0f))))
                 .Child(Engine::TemplateBuilder("curve_y")
                            .Add<XSpline>({{"point_list", std::vector<Engine::TemplateRef>{
                                                              Engine::RefTo<Engine::Transform>(rig + "/curve_y/p0"),
                                                              Engine::RefTo<Engine::Transform>(rig + "/curve_y/p1")}}})
                            .Child(LobbyRigPoint("p0", Vector3(0.0f, 0.0f, 40.0f)))
                            .Child(LobbyRigPoint("p1", Vector3(0.0f, 0.0f, -40.0f))))
                 .Child(Engine::TemplateBuilder("pivot")
                            .Add("Engine.Transform", {{"localEulerAngles", Vector3(45.0f, 0.0f, 0.0f)}})
                            .Child(Engine::TemplateBuilder("GameCamera")
                                       .Add<Engine::Camera>({{"fieldOfView", 45.0}, {"farClipPlane", 5000.0}}))))
      .Make();
}
}  // namespace

void GameModeManager::RegisterBuiltInTemplates() {
  Engine::TemplateResources::Register("GameModeLobby", LobbyModeTemplate());
  // The galaxy map's mode: its field camera and its selection marker.
  Engine::TemplateResources::Register(
      "GameModeField",
      Engine::TemplateBuilder("GameModeField")
          .Add<Mode::GameModeField>({{"mode_camera", Engine::RefToObject("FieldCamera")},
                                     {"path_manager", Engine::TemplateRef{"WorldPathManager",
                                                                          Field::WorldPathManager::FullName}},
                                     {"select_marker", Engine::TemplateRef{"WorldSelectMarker",
                                                                           Field::WorldSelectMarker::FullName}}})
          // The map is seen from above at a slant; the view is projected on
          // the map plane to find what is in view.
          .Child(Engine::TemplateBuilder("FieldCamera")
                     .Add("Engine.Transform", {{"localEulerAngles", Engine::Vector3(55.0f, 0.0f, 0.0f)}})
                     .Add<Engine::Camera>({{"fieldOfView", 30.0}, {"farClipPlane", 5000.0}})
                     .Add<Display::Camera::SECameraGameMod>({{"Distance", 175.0}}))
          .Child(Engine::TemplateBuilder("WorldSelectMarker").Active(false).Add<Field::WorldSelectMarker>())
          // The route lines of moving fleets.
          .Child(Engine::TemplateBuilder("WorldPathManager").Add<Field::WorldPathManager>())
          // The backdrop tiles and the decoration layers; the main layer
          // takes the decorations placed at run time.
          .Child(Engine::TemplateBuilder("DecoTileRenderer").Add<Field::Deco::Tile::Renderer>())
          .Child(Engine::TemplateBuilder("DecoManager")
                     .Add<Field::Deco::Manager>({{"_mainLayer", Engine::RefTo<Field::Deco::Renderer>("DecoManager/main")}})
                     .Child(Engine::TemplateBuilder("main").Add<Field::Deco::Renderer>({{"LayerName", std::string("main")}})))
          .Make());
}

}  // namespace Zov::Scene::Mode
