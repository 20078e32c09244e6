#include "lobby/cinematic/scene_tutorial_cinematic.h"

#include <memory>
#include <utility>

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "lobby/cinematic/cinematic_labels.h"
#include "lobby/cinematic/timeline_tracks.h"
#include "lobby/lobby_module_manager.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/rx/frame_sources.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/timeline.h"

namespace Zov::Scene::TutorialCinematic {

namespace T = Zov::Data::Target;

namespace {
// Shared by every instance: a later instance takes them over.
struct CinematicStatics {
  Rx::Disposable keepAlive;
  Engine::Ref<Engine::SceneObject> sceneObject;
};
CinematicStatics& Statics() {
  static Engine::ResettableStatic<CinematicStatics> statics("Zov.Scene.TutorialCinematic.SceneTutorialCinematic");
  return *statics;
}

void ClearRunningTimeline() {
  if (auto timeline = DevKit_::_Timeline::Timeline::instance()) timeline->Clear();
}

Engine::Routine OpeningSequence(Engine::Ref<SceneTutorialCinematic> scene, bool* opened) {
  // The game's frame catalogue, as the start-up scenes load it; the guide
  // page and the toasts over the story.
  Zov::UI_::Initialize(Zov::UI_::kUiFrameBundleKind, Zov::UI_::kFrameListName);
  Zov::UI_::OpenGuideContentsPage();
  Zov::UI_::ToastView();
  // The story's trigger rows react to this fact: they name the first timeline.
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ReportLocated, std::string("Cinematic"));
  co_await Engine::WaitForNextFrame{};
  for (int i = 0; i < 5; ++i) co_await Engine::WaitForNextFrame{};
  if (!scene) co_return;
  SceneTutorialCinematic::LoadingView(false, nullptr);
  *opened = true;
}
}  // namespace

struct SceneTutorialCinematic::Bindings {
  Zov::Data::Callback<T::OnGoToIntroScene> intro;
  Zov::Data::Callback<T::OnGoToPatchScene> patch;
};

SceneTutorialCinematic::~SceneTutorialCinematic() { delete _bindings; }

void SceneTutorialCinematic::Awake() {
  auto& statics = Statics();
  statics.sceneObject = sceneObject();
  statics.keepAlive.Dispose();
  Engine::Ref<SceneTutorialCinematic> self(this);
  statics.keepAlive = Rx::Interval(kKeepAliveSeconds, Rx::Scheduler::MainThreadIgnoreTimeScale)
                          .Subscribe([self](const int64_t&) {
                            if (!self) return;
                            Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetFavoriteCoordinate>(),
                                                    Net::Web::Manager::LockType::None);
                          });
  _bindings = new Bindings;
  _bindings->intro = Zov::Data::MakeCallback<T::OnGoToIntroScene>([](const auto&) { ClearRunningTimeline(); });
  _bindings->patch = Zov::Data::MakeCallback<T::OnGoToPatchScene>([](const auto&) { ClearRunningTimeline(); });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnGoToIntroScene>(_bindings->intro);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnGoToPatchScene>(_bindings->patch);
}

void SceneTutorialCinematic::Start() {
  StartCoroutine(OpeningSequence(Engine::Ref<SceneTutorialCinematic>(this), &_opened));
}

void SceneTutorialCinematic::OnDestroy() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnGoToIntroScene>(_bindings->intro);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnGoToPatchScene>(_bindings->patch);
  // The keep-alive ends with the component that started it.
  if (Statics().sceneObject == sceneObject()) Statics().keepAlive.Dispose();
}

void SceneTutorialCinematic::Release() {
  Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ReleaseMainUiRoot);
  auto& statics = Statics();
  statics.keepAlive.Dispose();
  statics.keepAlive = Rx::Disposable();
  if (statics.sceneObject) Engine::Destroy(statics.sceneObject);
  statics.sceneObject = {};
}

void SceneTutorialCinematic::GoToLobbyScene() {
  Release();
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ChangeToLobbyWithoutLoading);
}

void SceneTutorialCinematic::GoToPatchAndAuth() {
  Release();
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().GoToPatchAndAuth);
}

void SceneTutorialCinematic::LoadingView(bool visible, std::function<void()> endAction) {
  Engine::Ref<Engine::SceneObject> transition;
  Engine::Ref<Engine::SceneObject> unloading;
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
    for (const auto& root : Engine::SceneManager::GetSceneAt(i).GetRootSceneObjects()) {
      if (!root) continue;
      if (!transition && root->name() == "SceneTransition") transition = root;
      if (!unloading && root->name() == "SceneTransitionUnloading") unloading = root;
    }
  }
  if (!visible) {
    if (transition) transition->SetActive(false);
    if (unloading) unloading->SetActive(false);
    return;
  }
  // The cinematic only hides the transition; showing it is the transition's own.
  if (unloading) unloading->SetActive(true);
  if (endAction) endAction();
}

void RegisterTutorialCinematicScene() {
  RegisterCinematicTrackTypes();
  RegisterCinematicLabelTypes();
  Engine::SceneManager::RegisterSceneContent(SceneTutorialCinematic::kSceneName, [](Engine::Scene) {
    Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<SceneTutorialCinematic>();
  });
}

}  // namespace Zov::Scene::TutorialCinematic
