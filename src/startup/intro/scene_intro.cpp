#include "startup/intro/scene_intro.h"

#include <optional>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/device/status_bar_manager.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/settings/system_data.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_source.h"
#include "data/tables/to_localize.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/auth_manager.h"
#include "net/error_reactions.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/asset_bundle_util.h"
#include "core/util/game/bundle_define.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "startup/intro/intro_ui.h"
#include "startup/platform/platform.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Intro {

namespace {

namespace Protocol = Zov::Net::Web::Protocol;
using Progress = Ui::Content::Intro::UiIntroProgress;
using ServerType = Zov::Net::Auth::AuthConnectionService::ServerType;

std::string Alert(int id) { return Zov::Table::Helper::stringAlert().GetText(id); }

bool Reachable() {
  return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
}

// The error reaction of the gateway calls reads the error-code table, the
// retry setting and the string table for its texts. Outside patch mode the
// built-in tables are the client's tables, so the intro reads these three
// before its first gateway call; in patch mode they come with the table bundle
// of the intro tables, after the server status.
void LoadErrorReactionTables() {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (!resources || resources->IsPatchMode() || !Zov::Table::Manager::error_code.dicData.Empty()) return;
  resources->LoadStaticBundle();
  for (const char* name : {"error_code", "game_config", "string"}) {
    std::optional<std::string> text = Zov::Table::TableSource::LoadAssetTable(name);
    if (auto* table = Zov::Table::Manager::Find(name); table && text) table->LoadTable(*text, false);
  }
}

}  // namespace

const char* GatewayStepName(SceneIntro::GatewayStep step) {
  using S = SceneIntro::GatewayStep;
  switch (step) {
    case S::NONE: return "NONE";
    case S::CHECK_VERSION: return "CHECK_VERSION";
    case S::CHECK_SERVER_STATUS: return "CHECK_SERVER_STATUS";
    case S::CHECK_INTRO_BUNDLE: return "CHECK_INTRO_BUNDLE";
    case S::CHECK_UUID: return "CHECK_UUID";
    case S::CHECK_TERMS: return "CHECK_TERMS";
    case S::CHECK_PATCH: return "CHECK_PATCH";
  }
  return "?";
}

void SceneIntro::Awake() {
  const Engine::Rect safe = Engine::Screen::safeArea();
  const bool notched = static_cast<float>(Engine::Screen::height()) - safe.height > 10.0f;
  StatusBarManager::Show(notched);
  if (notched) {
    StatusBarManager::BarStyle(1);
    StatusBarManager::BarAnim(2);
  }
  Ui::Content::Intro::InitializeIntroUi();
  Zov::Net::Web::Manager::EnableLog(true);
}

void SceneIntro::Start() {
  if (auto root = Zov::UI_::Root()) {
    if (auto page = root->OpenUiFrame<Ui::Content::Intro::UiIntro>(false)) page->SetContent();
  }
  // The page's label ends in a blank; the step line does not.
  std::string version = Ui::Content::Intro::UiIntro::VersionText();
  while (!version.empty() && version.back() == ' ') version.pop_back();
  Zov::Startup::RunReport::Step("intro version " + version);
  if (Reachable()) {
    StartIntro();
    return;
  }
  alert.Alert(Alert(1000005), Alert(1000002), [self = Engine::Ref<SceneIntro>(this)] {
    if (self) self->RetryInternet();
  });
}

void SceneIntro::StartIntro() {
  Zov::Net::Auth::AuthManager::ClearNetEvents();
  alert.Close();
  GoToStep(GatewayStep::CHECK_VERSION, kStepDelay);
}

void SceneIntro::RetryInternet() {
  ++retryCount;
  if (retryCount < 3) {
    StartCoroutine(CheckInternet());
    return;
  }
  alert.Alert(Alert(1000007), Alert(1000003), [self = Engine::Ref<SceneIntro>(this)] {
    if (self) self->Quit();
  });
}

Engine::Routine SceneIntro::CheckInternet() {
  alert.Desc(Alert(1000006));
  co_await Engine::WaitForSeconds(2.0);
  if (Reachable()) {
    StartIntro();
    co_return;
  }
  alert.Alert(Alert(1000005), Alert(1000002), [self = Engine::Ref<SceneIntro>(this)] {
    if (self) self->RetryInternet();
  });
}

void SceneIntro::Quit() {
  Zov::Startup::RunReport::Step("quit");
  Engine::Application::Quit();
}

void SceneIntro::NextStep(double delay) {
  GoToStep(static_cast<GatewayStep>(static_cast<int32_t>(now_step) + 1), delay);
}

void SceneIntro::GoToStep(GatewayStep step, double delay) {
  now_step = step;
  StartCoroutine(OnStepChanged(delay));
}

Engine::Routine SceneIntro::OnStepChanged(double delay) {
  co_await Engine::WaitForSeconds(delay);
  ++attempt_;
  if (now_step != GatewayStep::NONE && static_cast<int32_t>(now_step) <= 6) {
    Zov::Startup::RunReport::Step(std::string("intro ") + GatewayStepName(now_step));
  }
  switch (now_step) {
    case GatewayStep::CHECK_VERSION: CheckVersion(); break;
    case GatewayStep::CHECK_SERVER_STATUS: CheckServerStatus(); break;
    case GatewayStep::CHECK_INTRO_BUNDLE: CheckIntroBundle(); break;
    case GatewayStep::CHECK_UUID: CheckUUID(); break;
    case GatewayStep::CHECK_TERMS: CheckTerms(); break;
    case GatewayStep::CHECK_PATCH: CheckPatch(); break;
    default: break;
  }
}

bool SceneIntro::IsCurrent(GatewayStep step, int32_t attempt) const { return now_step == step && attempt_ == attempt; }

void SceneIntro::CheckVersion() {
  Engine::Ref<SceneIntro> self(this);
  Zov::Platform::Platform::InitializeSdk([self](bool success, const Zov::Platform::Error::ErrorCodePtr& error) {
    if (self) self->OnCheckVersion(success, error);
  });
}

void SceneIntro::OnCheckVersion(bool success, const std::shared_ptr<Zov::Platform::Error::ErrorCode>&) {
  // Without the platform there is no way on: the platform showed its own
  // message for the launch states that have one, and the scene stays here.
  if (!success) {
    Zov::Startup::RunReport::DeadEnd("the platform did not start");
    return;
  }
  auto platform = Zov::Platform::Platform::CurrnetPlatform();
  if (platform) platform->ShowNotice([] {});
  auto& service = Zov::Net::Auth::AuthConnectionService::Instance();
  if (!service.isInitNetwork) {
    const ServerType type = Zov::Net::Auth::AuthConnectionService::GetServerType();
    if (type == ServerType::real) {
      service.isInitNetwork = true;
      auto info = platform ? platform->GetAuthInfo() : nullptr;
      if (info) Zov::Net::Web::Manager::SetGatewayUrl(info->GetGatewayServerURL());
    } else {
      service.InitService(type);
    }
  }
  NextStep(kStepDelay);
}

void SceneIntro::CheckServerStatus() {
  LoadErrorReactionTables();
  Protocol::EnsurePresetAccessToken();
  Engine::Ref<SceneIntro> self(this);
  const int32_t attempt = attempt_;
  Zov::Net::Web::Manager::Send(
      std::make_shared<Protocol::GatewayServerStatus>(),
      Protocol::GatewayServerStatus::OnComplete([self, attempt](Protocol::GatewayServerStatus& call) {
        if (!self || !self->IsCurrent(GatewayStep::CHECK_SERVER_STATUS, attempt)) return;
        if (call.IsSuccess()) {
          self->NextStep(kStepDelay);
        } else {
          self->OnGatewayCallFailed(call);
        }
      }),
      nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

void SceneIntro::OnGatewayCallFailed(Zov::Net::Web::IProtocol& call) {
  // The session's hooks are off during the intro, so the intro hands its failed
  // call to the error reaction itself. A retry the reaction sends is the same
  // call with the same callback: its success moves the step on.
  if (!Reachable()) {
    alert.Alert(Alert(1000005), Alert(1000002), [self = Engine::Ref<SceneIntro>(this)] {
      if (self) self->RetryInternet();
    });
    return;
  }
  const int32_t code = Zov::Net::Web::ResponseProcess::ReactionCode(call);
  if (!call.IsSuccess() && Zov::Table::Manager::error_code.GetItem(code)) {
    Zov::Net::Web::ResponseProcess::ShowErrorMessageOf(call);
    return;
  }
  // No row to react by (the error-code table comes with the intro tables in
  // patch mode), or an answer without what the step needs: the server cannot
  // be used, and the player is told so instead of facing a still screen.
  ZOV_LOG_WARNING("{0}", "intro: " + call.Name() + " failed with code " + std::to_string(code) +
                    " and the error-code table has no reaction for it");
  alert.Alert(Alert(1000007), Alert(1000003), [self = Engine::Ref<SceneIntro>(this)] {
    if (self) self->Quit();
  });
}

void SceneIntro::SetProgress(Ui::Content::Intro::UiIntroProgress::ProgressState state, const std::string& message) {
  if (_introProgress) _introProgress->SetProgressDelegate(state, message);
  const float value = static_cast<float>(static_cast<int32_t>(state)) / 3.0f;
  Zov::Startup::RunReport::Step("intro progress " + Progress::PercentText(value) + "%" +
                                (message.empty() ? "" : " " + message));
}

void SceneIntro::CheckIntroBundle() { InitializePatchInfo(); }

void SceneIntro::InitializePatchInfo() {
  _introProgress = {};
  if (auto root = Zov::UI_::Root()) _introProgress = root->OpenUiFrame<Progress>(false);
  SetProgress(Progress::ProgressState::BundleInit, Alert(1000008));
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (resources && resources->IsPatchMode()) {
    StartCoroutine(PrepareAssetBundles());
    return;
  }
  StartCoroutine(LoadIntroBundle());
}

Engine::Routine SceneIntro::PrepareAssetBundles() {
  // Locals at the routine's top level, the callback named before the await
  // (see the end of routine.h).
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  std::string patchUrl;
  std::string patchList;
  const auto status = Zov::Data::Manager::Common::ServerStatus();
  if (status && status->serverStatus) {
    patchUrl = status->serverStatus->patch_url;
    patchList = status->serverStatus->patch_list;
  }
  const std::string manifestName = Zov::Assetbundle::AssetBundleUtil::GetPlatformName().value_or("");
  auto reported = std::make_shared<bool>(false);
  Engine::Ref<SceneIntro> self(this);
  std::function<void(bool)> onResult = [self, reported](bool success) {
    *reported = true;
    if (self) self->OnAssetBundleInitialized(success);
  };
  auto step = manager->InitAssetBundle(patchUrl, patchList, manifestName, onResult);
  co_await std::move(step);
  // A preparation that ends without a result (no patch address or manifest
  // name) is a failed one: the player sees the box instead of a still screen.
  if (!*reported) OnAssetBundleInitialized(false);
}

void SceneIntro::OnAssetBundleInitialized(bool success) {
  if (success) {
    StartCoroutine(LoadIntroBundle());
    return;
  }
  Zov::UI::OpenMessageBoxOk(Alert(1000007), [](Zov::Scene::Ui::Result) {
    Zov::Startup::RunReport::DeadEnd("the asset bundles could not be prepared");
  });
}

Engine::Routine SceneIntro::LoadIntroBundle() {
  SetProgress(Progress::ProgressState::TableDownload, Alert(1000009));
  co_await Engine::WaitForNextFrame();
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (resources && resources->IsPatchMode()) {
    // Downloads the table bundle (and what it depends on) when its stored copy is not current.
    const int before = resources->GetPatchFileCount();
    auto loaded = std::make_shared<bool>(false);
    std::function<void(std::shared_ptr<Zov::Assetbundle::BundleInfo>)> onTables =
        [loaded](std::shared_ptr<Zov::Assetbundle::BundleInfo> bundle) { *loaded = bundle != nullptr; };
    auto load = resources->LoadBundleAsync(::BundleDefine::bundleKind::table, onTables);
    co_await std::move(load);
    const int downloaded = before - resources->GetPatchFileCount();
    Zov::Startup::RunReport::Step(std::string(*loaded ? "intro table bundle loaded" : "intro table bundle not loaded") +
                                  ", " + std::to_string(downloaded > 0 ? downloaded : 0) + " downloads");
  }
  // The table texts come from the application's own tables folder.
  if (resources) resources->LoadStaticBundle();
  for (const char* name : {"string", "help_list"}) {
    std::optional<std::string> text = Zov::Table::TableSource::LoadAssetTable(name);
    if (auto* table = Zov::Table::Manager::Find(name); table && text) table->LoadTable(*text, false);
  }
  SetProgress(Progress::ProgressState::End, "");
  co_await Engine::WaitForNextFrame();
  if (_introProgress) _introProgress->Close();
  _introProgress = {};
  NextStep(kStepDelay);
}

void SceneIntro::CheckUUID() {
  if (!Zov::Net::Auth::AuthCertification::UUID().empty()) {
    NextStep(kStepDelay);
    return;
  }
  Engine::Ref<SceneIntro> self(this);
  const int32_t attempt = attempt_;
  Zov::Net::Web::Manager::Send(
      std::make_shared<Protocol::GatewayUUIDGet>(Engine::SystemInfo::deviceUniqueIdentifier()),
      Protocol::GatewayUUIDGet::OnComplete([self, attempt](Protocol::GatewayUUIDGet& call) {
        if (!self || !self->IsCurrent(GatewayStep::CHECK_UUID, attempt)) return;
        if (call.IsSuccess() && call.Receive && !call.Receive->uuid.empty()) {
          Zov::Net::Auth::AuthCertification::UUID(call.Receive->uuid);
          self->NextStep(kStepDelay);
        } else {
          self->OnGatewayCallFailed(call);
        }
      }),
      nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

void SceneIntro::CheckTerms() {
  if (Zov::Data::SystemData::PrivacyAgree() && Zov::Data::SystemData::ServiceAgree()) {
    NextStep(kStepDelay);
    return;
  }
  using Ui::Content::Intro::UiPopupTerms;
  Engine::Ref<SceneIntro> self(this);
  auto answer = [self](bool privacy, bool service, bool advertising) {
    if (self) self->TermsPopupCallback(privacy, service, advertising);
  };
  // Through the UI seam, so that the headless answer policy sees the popup.
  // A UI without the popup's frame answers Ok for "all agreed, then start";
  // the frame itself answers through its start button.
  Zov::UI::OpenPopup(UiPopupTerms::FullName, Zov::Extension::ToLocalize(101030), [answer](Zov::Scene::Ui::Result result) {
    if (result == Zov::Scene::Ui::Result::Ok && !Zov::UI_::GetPopUp<UiPopupTerms>()) answer(true, true, true);
  });
  if (auto popup = Zov::UI_::GetPopUp<UiPopupTerms>()) popup->SetContent(answer);
}

void SceneIntro::TermsPopupCallback(bool privacy, bool service, bool advertising) {
  Zov::Data::SystemData::SetPrivacyAgree(privacy);
  Zov::Data::SystemData::SetServiceAgree(service);
  Zov::Data::SystemData::SetReceiveAdsAgree(advertising);
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, "accept the terms");
  NextStep(kTermsDelay);
}

void SceneIntro::CheckPatch() {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (!resources || !resources->IsPatchMode()) {
    GoToPatchScene();
    return;
  }
  // An app-bundle build would copy the video out of the store's asset pack
  // "tutorialvideo" here; there is no app store on this machine, so the patch
  // downloads the video instead.
  if (Zov::Data::SystemData::GetAvailableSpace() < resources->GetNeedDownloadSize()) {
    Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(101671), Zov::Extension::ToLocalize(100516),
                              [](Zov::Scene::Ui::Result) {
                                Zov::Startup::RunReport::DeadEnd("not enough free space for the downloads");
                              });
    return;
  }
  if (!resources->GetDownloadList().empty() || !resources->HasTutorialVideo()) {
    using Ui::Content::Intro::UiPopupPatch;
    Engine::Ref<SceneIntro> self(this);
    auto answer = [self](bool confirmed) {
      if (self) self->OnPatchCallback(confirmed);
    };
    // Through the UI seam, so that the headless answer policy sees the
    // popup; it opens with the background hidden and no closing on a
    // background tap, and answers only through its OK button.
    Zov::UI::OpenPopup(UiPopupPatch::FullName, Zov::Extension::ToLocalize(UiPopupPatch::kTextTitle), nullptr);
    if (auto popup = Zov::UI_::GetPopUp<UiPopupPatch>()) {
      popup->SetContent(answer);
      return;
    }
    // A UI without the popup's frame cannot ask: going on downloads what is
    // missing, where waiting would leave the intro stuck for good.
    Debug::LogError("SceneIntro: the patch popup could not open; the patch goes on unasked");
    answer(true);
    return;
  }
  GoToPatchScene();
}

void SceneIntro::OnPatchCallback(bool confirmed) {
  if (confirmed) {
    GoToPatchScene();
  } else {
    Quit();
  }
}

void SceneIntro::GoToPatchScene() {
  _introProgress = {};
  Ui::Content::Intro::ReleaseMainUiRoot();
  Zov::Startup::RunReport::Step("intro done: loading the patch scene");
  Engine::SceneManager::LoadScene("patch", Engine::LoadSceneMode::Single);
}

void RegisterIntroScene() {
  Engine::SceneManager::RegisterSceneContent(SceneIntro::kSceneName, [](Engine::Scene) {
    Engine::SceneObject::Create("SceneIntro")->AddComponent<SceneIntro>();
  });
}

}  // namespace Zov::Scene::Intro
