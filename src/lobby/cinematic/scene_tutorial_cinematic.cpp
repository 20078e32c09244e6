/*
 * Runs the cinematic scene from its creation to its exits. Awake takes over the shared state,
 * starts the periodic request and hooks the intro and patch signals; Start then launches
 * OpeningSequence, which opens the frames and sets _opened as its last step. The static exits have
 * no instance to work on, so Release reaches the scene object and the keep-alive through Statics.
 * Both exits call Release before the lobby seam that moves the game on.
 */
#include "lobby/cinematic/scene_tutorial_cinematic.h"

#include <memory>
#include <utility>

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "lobby/cinematic/cinematic_labels.h"
#include "lobby/cinematic/timeline_tracks.h"
#include "lobby/cinematic/ui_tutorial_cinematic.h"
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
#include "ui/framework/ui_roots.h"
#include "ui/widgets/ui_popup_scene_transition.h"
#include "ui/kit/timeline.h"

namespace Zov::Scene::TutorialCinematic {

namespace T = Zov::Data::Target;

namespace {
// Shared by every instance: a later instance takes them over.
struct CinematicStatics {
  // At most one interval is held here: Awake disposes the earlier one before it stores its own.
  Rx::Disposable _disposableKeepAlive;
  // The object of the latest instance to wake. OnDestroy compares against it, so an older instance
  // that goes late does not end its successor's keep-alive.
  Engine::Ref<Engine::SceneObject> _sceneTutorialCinematicObject;
};
CinematicStatics& Statics() {
  static Engine::ResettableStatic<CinematicStatics> statics("Zov.Scene.TutorialCinematic.SceneTutorialCinematic");
  return *statics;
}

void ClearRunningTimeline() {
  if (auto timeline = DevKit_::_Timeline::Timeline::instance()) timeline->Clear();
}

// The pointer opened leads into the component itself, so it may be written only after scene has
// been found alive following the last wait.
Engine::Routine OpeningSequence(Engine::Ref<SceneTutorialCinematic> scene, bool* opened) {
  namespace Main = Zov::Scene::Ui::Content::TutorialCinematic::Main;
  // The game's frame catalogue, as the start-up scenes load it.
  Zov::UI_::Initialize(Zov::UI_::kUiFrameBundleKind, Zov::UI_::kFrameListName);
  if (auto layer = Zov::UI_::Controllable()) {
    layer->OpenUiFrame<Main::UiTutorialCinematic>(false);
    layer->OpenUiFrame<Main::UiTutorialCinematicMain>(false);
  }
  // The guide page and the toasts over the story.
  Zov::UI_::OpenGuideContentsPage();
  Zov::UI_::ToastView();
  // The story's trigger rows react to this fact: they name the first timeline.
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ReportLocated, std::string("Cinematic"));
  if (scene && scene->dummy) Engine::Destroy(scene->dummy->sceneObject());
  co_await Engine::WaitForNextFrame{};
  if (auto root = Zov::UI_::RootSystem()) root->SetStatusBarBackground();
  // With the wait above this makes six frames between opening the UI and hiding the transition.
  for (int i = 0; i < 5; ++i) co_await Engine::WaitForNextFrame{};
  // The component may have been destroyed during the waits; going on would write _opened into
  // freed memory.
  if (!scene) co_return;
  SceneTutorialCinematic::LoadingView(false, nullptr);
  *opened = true;
}
}  // namespace

// Keeps both callback handles, because removal must be given the same ones that were added.
struct SceneTutorialCinematic::Bindings {
  Zov::Data::Callback<T::OnGoToIntroScene> intro;
  Zov::Data::Callback<T::OnGoToPatchScene> patch;
};

// Once OnDestroy has handed the bindings over, the pointer is null and this deletes nothing.
SceneTutorialCinematic::~SceneTutorialCinematic() { delete _bindings; }

void SceneTutorialCinematic::Awake() {
  auto& statics = Statics();
  statics._sceneTutorialCinematicObject = sceneObject();
  statics._disposableKeepAlive.Dispose();
  // The tick holds a reference rather than a bare this, so one that arrives after the component is
  // gone returns without sending.
  Engine::Ref<SceneTutorialCinematic> self(this);
  statics._disposableKeepAlive = Rx::Interval(kKeepAliveSeconds, Rx::Scheduler::MainThreadIgnoreTimeScale)
                          .Subscribe([self](const int64_t&) {
                            if (!self) return;
                            Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetFavoriteCoordinate>(),
                                                    Net::Web::Manager::LockType::None);
                          });
  _bindings = new Bindings;
  // Neither callback captures the component, which lets them run after it is destroyed, up to
  // their removal at the end of the frame.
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
  // The exits destroy the scene object before they announce the patch or
  // intro signal; the callbacks hear it until the frame ends, as the
  // object's removal does, so the running timeline is still cleared.
  std::shared_ptr<Bindings> bindings(_bindings);
  // The shared pointer owns the bindings from here; without this reset the destructor would delete
  // them a second time.
  _bindings = nullptr;
  // The posted lambda keeps its own share, so the handles outlive the component until both
  // removals are done.
  Engine::FrameLoop::Main().Post(Engine::Phase::EndOfFrame, [bindings] {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnGoToIntroScene>(bindings->intro);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnGoToPatchScene>(bindings->patch);
  });
  // The keep-alive ends with the component that started it.
  if (Statics()._sceneTutorialCinematicObject == sceneObject()) Statics()._disposableKeepAlive.Dispose();
}

void SceneTutorialCinematic::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(dummy);
}

// A repeated call finds the keep-alive and the object reference empty and skips the destroy, but
// it still resets the time scale and calls the UI seam.
void SceneTutorialCinematic::Release() {
  Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ReleaseMainUiRoot);
  auto& statics = Statics();
  // Ended here and not left to OnDestroy, whose comparison fails if it runs after the shared
  // reference is cleared below.
  statics._disposableKeepAlive.Dispose();
  statics._disposableKeepAlive = Rx::Disposable();
  if (statics._sceneTutorialCinematicObject) Engine::Destroy(statics._sceneTutorialCinematicObject);
  statics._sceneTutorialCinematicObject = {};
}

void SceneTutorialCinematic::GoToLobbyScene() {
  Release();
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().ChangeToLobbyWithoutLoading);
}

void SceneTutorialCinematic::GoToPatchAndAuth() {
  Release();
  ZOV_CALL_SEAM(Lobby::LobbySeamsOf().GoToPatchAndAuth);
}

// Looks through the root objects of every scene the manager lists and takes the first match for
// each name. Either object may be missing; each use below tests for that.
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
  // Hiding ignores endAction, which is why OpeningSequence can pass null.
  if (!visible) {
    if (transition) transition->SetActive(false);
    if (unloading) unloading->SetActive(false);
    return;
  }
  // The unloading transition plays, then shows the loading one and runs the
  // action at its end.
  using Unloading = Zov::Scene::Ui::Content::Popup::SceneTransitionUnloading;
  auto player = unloading ? unloading->GetComponentInChildren<Unloading>(true) : Engine::Ref<Unloading>();
  // Set comes before the activation below, so the player already has its target and action when
  // its object turns active. The action is moved into the player and therefore runs only if one
  // was found.
  if (player) player->Set(transition, std::move(endAction));
  if (unloading) unloading->SetActive(true);
}

void RegisterTutorialCinematicScene() {
  RegisterCinematicTrackTypes();
  RegisterCinematicLabelTypes();
  Zov::Scene::Ui::Content::TutorialCinematic::Main::LinkCinematicFrameTypes();
  Engine::SceneManager::RegisterSceneContent(SceneTutorialCinematic::kSceneName, [](Engine::Scene) {
    // The placeholder camera stands until the cinematic's UI is up.
    auto camera = Engine::SceneObject::Create("dummy")->AddComponent<Engine::Camera>();
    auto object = Engine::SceneObject::Create("SceneTutorialCinematic");
    // Inactive while it is put together, so that dummy is assigned before the component starts to
    // run.
    object->SetActive(false);
    object->AddComponent<SceneTutorialCinematic>()->dummy = camera;
    object->SetActive(true);
  });
}

}  // namespace Zov::Scene::TutorialCinematic
