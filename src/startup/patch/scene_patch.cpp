/*
 * Takes the start-up from the patch to the game. Start begins the real or simulated patch; its
 * result goes to OnPatchResult, and OnPatchPostProcess then saves the header, loads the static
 * bundles and calls CheckLogin. A sign-in is normally followed by the gateway login, then
 * AuthStart runs the session start and leads to StartGame, whose transition ends in OnStartEnd.
 * The steps are chained by callbacks and routines, which test their reference to the scene before
 * using it, as it may be gone by then. A failed patch, sign-in or session start shows a box that
 * offers another way or ends the run.
 */
#include "startup/patch/scene_patch.h"

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/settings/system_data.h"
#include "data/tables/helper.h"
#include "data/tables/to_localize.h"
#include "net/auth_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "startup/intro/intro_ui.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/platform/platform.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_intro_direct_background.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/ui_popup_scene_transition.h"

namespace Zov::Scene::Patch {

namespace {

namespace IntroUi = Ui::Content::Intro;
using ErrorType = Zov::Platform::Error::ErrorCode::ErrorTypeEnum;
using Zov::Net::Auth::AuthManager;
using Zov::Startup::RunReport;

std::string Text(int id) { return Zov::Extension::ToLocalize(id); }
std::string Alert(int id) { return Zov::Table::Helper::stringAlert().GetText(id); }
std::string MessageOf(const ScenePatch::ErrorPtr& error) { return error ? error->ErrorMessage : std::string(); }
Zov::Platform::Interface::IPlatformInterfacePtr Held() { return Zov::Platform::Platform::CurrnetPlatform(); }

// An OK box after which the scene has no way on.
void DeadEndBox(const std::string& title, const std::string& message, const std::string& why) {
  Zov::UI::OpenMessageBoxOk(title, message, [why](Zov::Scene::Ui::Result) { RunReport::DeadEnd(why); });
}

}  // namespace

// Closes a progress screen and moves it to retired_ instead of destroying it. Creep and FakePatch
// run on the object's plain this pointer and may be in the middle of a wait, so freeing the object
// here would leave them with a dangling pointer. An empty pointer is ignored, so AuthStart can
// call this on a first run as well as on a retry.
template <class T>
void ScenePatch::Retire(std::shared_ptr<T>& screen) {
  if (!screen) return;
  screen->Close();
  retired_.push_back(std::move(screen));
  screen.reset();
}

void ScenePatch::Awake() { Ui::Content::Intro::InitializeIntroUi(); }

void ScenePatch::Start() {
  // Held at -10 while the patch and the login are on screen; StartGame raises it to 100 for the
  // transition.
  if (transitionCamera) transitionCamera->depth = -10.0f;
  AuthManager::ClearNetEvents();
  LoadProgress();
}

void ScenePatch::LoadProgress() {
  Engine::Ref<ScenePatch> self(this);
  auto onResult = [self](bool success, const std::string& message) {
    if (self) self->OnPatchResult(success, message);
  };
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (resources && resources->IsPatchMode()) {
    // The first-patch flag is read twice: here for the background, and in AuthStart for the skip
    // page. It is cleared only there, after a session start that succeeded, so a failed patch or
    // login in between leaves it set.
    if (Zov::Data::SystemData::FirstPatch()) OpenDirectBackground();
    _patchProgress = std::make_shared<PatchProgress>();
    StartCoroutine(_patchProgress->StartPatch(onResult));
  } else {
    // A build without patching is treated as a first patch on each pass, so it also goes through
    // the background and the skip page.
    Zov::Data::SystemData::SetFirstPatch(true);
    OpenDirectBackground();
    _patchProgress = std::make_shared<PatchProgress>();
    StartCoroutine(_patchProgress->FakePatch(onResult));
  }
  // Either way the build's version shows over the patch, as on the intro.
  if (auto root = Zov::UI_::Root()) {
    if (auto page = root->OpenUiFrame<Ui::Content::Intro::UiIntro>(false)) page->SetContent();
  }
}

void ScenePatch::OpenDirectBackground() {
  auto root = Zov::UI_::Root();
  _introDirectBg = root ? root->OpenUiFrame<IntroUi::UiIntroDirectBackground>(false)
                        : Engine::Ref<IntroUi::UiIntroDirectBackground>();
  if (_introDirectBg) RunReport::Step("background opened");
}

void ScenePatch::OnPatchResult(bool success, const std::string& message) {
  if (success) {
    StartCoroutine(OnPatchPostProcess());
    return;
  }
  Engine::Ref<ScenePatch> self(this);
  // Yes runs the patch again with a fresh callback that comes back to this method, so a patch may
  // fail and be retried any number of times. Any other answer leads to the dead end.
  Zov::UI::OpenMessageBoxYesNo("", Text(102186) + "\n\n" + message, [self](Zov::Scene::Ui::Result result) {
    if (!self) return;
    if (result == Zov::Scene::Ui::Result::Yes) {
      auto onResult = [self](bool ok, const std::string& text) {
        if (self) self->OnPatchResult(ok, text);
      };
      auto resources = Zov::Assetbundle::ResourceManager::Instance();
      if (!self->_patchProgress) self->_patchProgress = std::make_shared<PatchProgress>();
      if (resources && resources->IsPatchMode()) {
        // The same frame patches again: what downloaded is current now and is skipped.
        self->StartCoroutine(self->_patchProgress->StartPatch(onResult));
      } else {
        self->StartCoroutine(self->_patchProgress->FakePatch(onResult));
      }
      return;
    }
    DeadEndBox("", Alert(1000007), "the patch failed");
  });
}

Engine::Routine ScenePatch::OnPatchPostProcess() {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (resources && resources->IsPatchMode()) {
    // The downloaded bundles' header is kept, so the next start downloads only what changed.
    auto saved = std::make_shared<std::optional<bool>>();
    {
      auto step = resources->SaveHeader(saved);
      co_await std::move(step);
    }
    // The optional starts empty and counts as not saved if the routine ends without filling it. A
    // failed save does not stop the start-up; the login follows either way.
    if (saved->value_or(false)) {
      // A start that downloaded nothing writes again the header it kept: no
      // news for the player.
      if (_patchProgress && _patchProgress->Downloaded()) RunReport::Step("patch header saved");
    } else {
      // The device keeps its earlier header, so the next start patches again.
      Debug::LogError("the bundle header could not be saved: the next start patches again");
      RunReport::Step("patch header not saved");
    }
  }
  // Done in both modes, after the patch has settled the bundles and before the login begins.
  if (resources) resources->LoadStaticBundle();
  CheckLogin();
  co_return;
}

// Picks the sign-in by the first case that applies: a login the platform already holds goes
// straight to the gateway; no last provider, or guest as the last one, signs in as guest; a
// requested new account also signs in as guest; a provider named in the settings is used next;
// otherwise the last provider is tried again. The order matters, because the two settings flags
// are looked at only when an earlier case has not already decided.
void ScenePatch::CheckLogin() {
  auto platform = Held();
  if (!platform) {
    DeadEndBox(Text(101671), "", "no platform");
    return;
  }
  Engine::Ref<ScenePatch> self(this);
  if (platform->IsLogin()) {
    RunReport::Step("login: the platform holds a login");
    SendGateway();
    return;
  }
  const std::string last = platform->GetLastLoggedInProvider();
  if (last.empty() || last == platform->GUEST()) {
    LoginGuest();
    return;
  }
  if (Zov::Data::SystemData::CreateAccount()) {
    Zov::Data::SystemData::SetCreateAccount(false);
    LoginGuest();
    return;
  }
  auto onLogin = [self](bool success, const ErrorPtr& error) {
    if (!self) return;
    if (success) {
      self->SendGateway();
    } else {
      self->LoginErrorProcess(error);
    }
  };
  if (Zov::Data::SystemData::LastLoginPlatformSpecified()) {
    // Cleared before the attempt so that the choice counts once. If this sign-in fails with an
    // ordinary error, LoginErrorProcess calls CheckLogin again, which then finds the flag down and
    // goes on to the last logged-in provider instead of repeating this one.
    Zov::Data::SystemData::SetLastLoginPlatformSpecified(false);
    const std::string provider = Zov::Data::SystemData::LastLoginPlatform();
    RunReport::Step("login: provider " + provider);
    platform->Login(provider, [onLogin](bool success, const std::string&, const ErrorPtr& error, const InfoPtr&) {
      onLogin(success, error);
    });
    return;
  }
  RunReport::Step("login: last provider " + last);
  platform->LoginForLastLoggedInProvider(
      [onLogin](bool success, const ErrorPtr& error, const InfoPtr&) { onLogin(success, error); });
}

// Must be reached by way of CheckLogin, which has tested that there is a platform; here and in the
// later sign-in steps it is used without a further test.
void ScenePatch::LoginGuest() {
  RunReport::Step("login: guest");
  Engine::Ref<ScenePatch> self(this);
  Held()->LoginWithGuest([self](bool success, const ErrorPtr& error, const InfoPtr&) {
    if (!self) return;
    if (success) {
      self->SendGateway();
      return;
    }
    // The other sign-ins fall back to the guest login, so when that fails there is nothing left to
    // try.
    DeadEndBox(Text(101671), MessageOf(error), "the guest login failed");
  });
}

void ScenePatch::SendGateway() {
  RunReport::Step("gateway login");
  Engine::Ref<ScenePatch> self(this);
  Held()->SendGateway([self](bool success, const ErrorPtr& error) {
    if (self) self->AuthenticateCallback(success, error);
  });
}

void ScenePatch::AuthenticateCallback(bool success, const ErrorPtr& error) {
  if (success) {
    StartCoroutine(AuthStart());
    return;
  }
  DeadEndBox(Text(101671), MessageOf(error), "the gateway login failed");
}

void ScenePatch::LoginErrorProcess(const ErrorPtr& error) {
  // A failure that comes without an error object counts as UNKNOWN: it shows an empty message and
  // goes back to CheckLogin.
  const ErrorType type = error ? error->ErrorType : ErrorType::UNKNOWN;
  if (type == ErrorType::BANNED_MEMBER) {
    UserBanned(error);
    return;
  }
  // After a cancelled sign-in or an invalid token the same provider is not tried again; these two
  // cases continue as guest. Other errors, apart from a ban, show their own message and let
  // CheckLogin choose anew.
  const bool fallBackToGuest =
      type == ErrorType::AUTH_USER_CANCELED || type == ErrorType::AUTH_TOKEN_LOGIN_INVALID_TOKEN_INFO;
  const std::string message = fallBackToGuest ? Text(106022) : MessageOf(error);
  Engine::Ref<ScenePatch> self(this);
  Zov::UI::OpenMessageBoxOk(Text(101671), message, [self, fallBackToGuest](Zov::Scene::Ui::Result) {
    if (!self) return;
    if (fallBackToGuest) {
      self->LoginGuest();
    } else {
      self->CheckLogin();
    }
  });
}

void ScenePatch::UserBanned(const ErrorPtr& error) {
  Engine::Ref<ScenePatch> self(this);
  Zov::UI::OpenMessageBoxYesNo(
      Text(101671), MessageOf(error),
      [self](Zov::Scene::Ui::Result result) {
        if (!self) return;
        // Closed has to be told apart from a refusal, because any other answer than Yes quits the
        // application below.
        if (result == Zov::Scene::Ui::Result::Closed) return;
        if (result != Zov::Scene::Ui::Result::Yes) {
          RunReport::Step("quit");
          Engine::Application::Quit();
          return;
        }
        const auto platform = Engine::Application::platform();
        const char* popup = platform == Engine::RuntimePlatform::Android
                                ? "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformAndroid"
                                : platform == Engine::RuntimePlatform::IPhonePlayer
                                      ? "Zov.Scene.Ui.Content.Option.UiPopupOptionSelectLoginPlatformIOS"
                                      : nullptr;
        // The choice popup answers with the chosen provider. Where no choice
        // can be offered (another platform, or the popup not there) the start-up
        // would wait for ever: the guest sign-in is the other one there is.
        auto onProvider = [self](const std::string& provider) {
          if (self) self->OnLoginSelectProvider(provider);
        };
        if (popup && Zov::UI::OpenLoginProviderChoice(popup, onProvider)) return;
        RunReport::Step("no sign-in to choose from: guest login");
        self->LoginGuest();
      },
      Text(106034), Text(103613), false, true);
}

void ScenePatch::OnLoginSelectProvider(const std::string& provider) {
  Engine::Ref<ScenePatch> self(this);
  Held()->Login(provider, [self](bool success, const std::string& chosen, const ErrorPtr& error, const InfoPtr& info) {
    if (!self) return;
    if (!success) {
      self->LoginErrorProcess(error);
      return;
    }
    // Kept in members because the gateway answers later, in a callback of its own, and AuthCheck
    // needs both values then. Unlike SendGateway, this way goes on to AuthCheck and not to
    // AuthenticateCallback.
    self->_selectLoginProvider = chosen;
    self->_selectLoginAuthToken = info;
    Held()->SendGateway([self](bool ok, const ErrorPtr& gatewayError) {
      if (!self) return;
      if (ok) {
        Held()->AuthCheck(self->_selectLoginProvider, self->_selectLoginAuthToken);
      } else {
        DeadEndBox(Text(101671), MessageOf(gatewayError), "the gateway login failed");
      }
    });
  });
}

Engine::Routine ScenePatch::AuthStart() {
  // Shared by this routine and the error delegate, which may be called while the routine is
  // suspended. Each run has its own flag, so a retry does not start with the error of the run
  // before.
  auto hasException = std::make_shared<bool>(false);
  // On a retry the earlier login bar is closed here before a new one is made. Its Creep sees open_
  // false after its current wait and ends, so it never moves the new bar, which starts from zero.
  Retire(_patchProgress);
  Retire(_authProgress);
  _authProgress = std::make_shared<AuthProgress>();
  StartCoroutine(_authProgress->Creep());
  RunReport::Step("session start");
  Engine::Ref<ScenePatch> self(this);
  AuthManager::ErrorDelegate onError = [self, hasException](const std::string& message) {
    *hasException = true;
    RunReport::Step("session start error: " + message);
    Zov::UI::OpenMessageBoxYesNo("", Text(102186) + "\n\n" + message, [self](Zov::Scene::Ui::Result result) {
      if (!self) return;
      if (result == Zov::Scene::Ui::Result::Yes) {
        self->StartCoroutine(self->AuthStart());
        return;
      }
      DeadEndBox("", Alert(1000007), "the session start failed");
    });
  };
  std::weak_ptr<AuthProgress> progress = _authProgress;
  AuthManager::ProgressDelegate onProgress = [progress](AuthManager::AuthState state, float value) {
    if (auto bar = progress.lock()) bar->ProgressDelegate(static_cast<int32_t>(state), value);
  };
  co_await AuthManager::SectorAuthRoutine(onError, onProgress);
  // After an error the box opened by the delegate decides what follows: Yes starts a new
  // AuthStart, anything else ends the run. Going on here would start the game behind that box.
  if (*hasException) co_return;
  Retire(_authProgress);
  RunReport::Step("session start done");
  if (Zov::Data::SystemData::FirstPatch()) {
    Zov::Data::SystemData::SetFirstPatch(false);
    // Waiting makes sense only while the background is still playing. If it was never opened, or
    // has already shown its last frame, the game starts at once.
    if (_introDirectBg && !_introDirectBg->HasShownLastFrame()) {
      // The skip page and the background's end both lead to the game.
      skipPageOpen = true;
      RunReport::Step("skip page: SKIP >>");
      if (auto root = Zov::UI_::Root()) {
        _patchSkip = root->OpenUiFrame<Ui::Content::Intro::UiPatchSkip>(false);
        if (_patchSkip) {
          _patchSkip->SetContent([self] {
            if (!self) return;
            RunReport::Step("skip tapped");
            self->StartGame();
          });
        }
      }
      // Set whether or not the skip page could be opened, so the game still starts when the
      // background ends without a tap.
      _introDirectBg->SetOnComplete([self] {
        if (self) self->StartGame();
      });
      // The routine ends here without starting the game; that is now left to the two callbacks.
      co_return;
    }
  }
  StartGame();
}

void ScenePatch::StartGame() {
  // A tap on the skip page and the end of the background can both arrive. The first one starts the
  // game and the second returns here, so the teardown and the hand-over run once.
  if (gameStarted_) return;
  gameStarted_ = true;
  skipPageOpen = false;
  _patchSkip = {};  // closed with the main root below
  RunReport::Step("start game");
  if (transitionCamera) transitionCamera->depth = 100.0f;
  if (sceneTransition) sceneTransition->SetActive(false);
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, "data download complete");
  _introDirectBg = {};  // closed with the main root below
  Retire(_patchProgress);
  // The main root goes before the unloading transition is opened, which is placed on the
  // Uncontrollerble layer and not on the main root.
  Ui::Content::Intro::ReleaseMainUiRoot();
  Engine::Ref<ScenePatch> self(this);
  // The unloading transition covers the screen; its end closes it and hands
  // the game over. Without a UI to show it on, the hand-over follows in the
  // next frame.
  auto layer = Zov::UI_::Uncontrollerble();
  auto unloading = layer ? layer->OpenUiFrame<Ui::Content::Popup::SceneTransitionUnloading>(false)
                         : Engine::Ref<Ui::Content::Popup::SceneTransitionUnloading>();
  if (unloading) {
    RunReport::Step("unloading transition");
    unloading->Set(sceneTransition, [self] {
      if (self) self->OnStartEnd();
    });
  } else {
    // The lambda captures nothing and takes the scene as a parameter. A coroutine copies its
    // parameters into its own frame, while captures would stay in the temporary lambda object and
    // be gone by the time the wait is over.
    StartCoroutine([](Engine::Ref<ScenePatch> patch) -> Engine::Routine {
      co_await Engine::WaitForNextFrame();
      if (!patch) co_return;
      // StartGame has hidden the transition object, and with no unloading frame to take charge of
      // it, it is shown here before the hand-over.
      if (patch->sceneTransition) patch->sceneTransition->SetActive(true);
      patch->OnStartEnd();
    }(self));
  }
  Zov::Net::Web::Manager::EnableLog(false);
}

void ScenePatch::OnStartEnd() {
  using Zov::Scene::Mode::GameModeManager;
  // Only the state None leads to the opening cinematic; with any other state of this tutorial the
  // session goes straight to the home base. The cinematic's assets are requested before its scene
  // is loaded.
  if (Zov::Data::Manager::Tutorial::GetState("ForceTutorial") == Zov::Data::Manager::Tutorial::State::None) {
    auto resources = Zov::Assetbundle::ResourceManager::Instance();
    if (resources) resources->LoadAssets(::BundleDefine::bundleKind::scene_tutorialcinematic, "", false);
    GameModeManager::LoadScene("TutorialCinematic");
    return;
  }
  GameModeManager::ChangeGameModeByScene(Zov::Scene::Mode::EGameModeType::GameModeLobby);
}

void RegisterPatchScene() {
  // Registration makes no objects by itself; the callback builds them as the scene's content.
  Engine::SceneManager::RegisterSceneContent(ScenePatch::kSceneName, [](Engine::Scene) {
    // The transition effect has nothing of ours to draw: its camera draws no
    // layer, so no UI layer ever falls back to it.
    auto camera = Engine::SceneObject::Create("TransitionCamera")->AddComponent<Engine::Camera>();
    camera->cullingMask = 0;
    auto transition = Engine::SceneObject::Create("SceneTransition");
    auto patch = Engine::SceneObject::Create("ScenePatch")->AddComponent<ScenePatch>();
    // Both references are set only after AddComponent has returned, so Awake should not count on
    // them; they are first used in Start and StartGame.
    patch->transitionCamera = camera;
    patch->sceneTransition = transition;
  });
}

}  // namespace Zov::Scene::Patch
