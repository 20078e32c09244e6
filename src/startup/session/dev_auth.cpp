/*
 * Runs a developer's start of the session as a chain of states, from the choice of a server
 * through authentication, server status, patch and session data to the final callback. EnterState
 * waits, records the new state and runs its step; the step, or the callback or coroutine it
 * started, then calls SetNextState. A failure ends in one of three ways: its text goes to
 * lastFailure_ and the chain stops, it is logged and the chain goes on, or the chain enters Error.
 * DevSelectNetwork is the selection screen that the first step adds when the network is not
 * initialised yet.
 */
#include "startup/session/dev_auth.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "startup/assetbundle/asset_bundle_util.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/assetbundle/resource_patch.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "startup/platform/device_gateway_request.h"
#include "startup/platform/platform.h"

namespace Zov::Net::Web::Utility {

using ServerType = Zov::Net::Auth::AuthConnectionService::ServerType;

// Lays the screen out on a grid of 120 by 120 units. On a screen 1200 wide one unit is 10, so
// rect_dev starts at x 400 and is 400 wide. The size is read once, so the rectangles keep the
// values of this moment.
void DevSelectNetwork::Awake() {
  GUI_UNIT_X = static_cast<float>(Engine::Screen::width()) / 120.0f;
  GUI_UNIT_Y = static_cast<float>(Engine::Screen::height()) / 120.0f;
  auto rect = [this](float x, float y, float w, float h) {
    return Engine::Rect(x * GUI_UNIT_X, y * GUI_UNIT_Y, w * GUI_UNIT_X, h * GUI_UNIT_Y);
  };
  rect_dev = rect(40, 40, 40, 12);
  rect_alpha = rect(40, 60, 40, 12);
  rect_test = rect(40, 80, 40, 12);
  rect_qa = rect(40, 100, 40, 12);
  rect_label = rect(20, 10, 20, 5);
  rect_input = rect(40, 10, 40, 5);
  rect_Button = rect(40, 20, 40, 8);
  UUID = Zov::Net::Auth::AuthCertification::UUID();
}

void DevSelectNetwork::OnGUI() {
  // Font sizes are meant for a height of 1280: at a height of 640 the scale is 0.5 and size 20
  // becomes 10. The cast to int drops any fraction.
  const float scale = static_cast<float>(Engine::Screen::height()) / 1280.0f;
  auto style = [scale](float size) {
    Engine::GUIStyle s;
    s.fontSize = static_cast<int>(size * scale);
    return s;
  };
  guistyle_button = style(20);
  Engine::GUI::Label(rect_label, "ACCOUNT ID : ", style(20));
  Engine::GUI::Label(rect_input, UUID, style(24));
  Engine::GUI::Label(rect_Button, "\xEC\xA0\x81\xEC\x9A\xA9", style(24));  // apply
  Engine::GUI::Label(rect_dev, "Dev\n(\xEA\xB0\x9C\xEB\xB0\x9C)", guistyle_button);
  Engine::GUI::Label(rect_alpha, "Alpha\n(\xEC\x95\x8C\xED\x8C\x8C)", guistyle_button);
  Engine::GUI::Label(rect_test, "Test\n(\xED\x85\x8C\xEC\x8A\xA4\xED\x8A\xB8)", guistyle_button);
}

void DevSelectNetwork::ApplyUUID() { Zov::Platform::TypedUUID::Apply(UUID); }

void DevSelectNetwork::OnDev() { Select(static_cast<int32_t>(ServerType::dev)); }
void DevSelectNetwork::OnAlpha() { Select(static_cast<int32_t>(ServerType::alpha)); }
void DevSelectNetwork::OnTest() { Select(static_cast<int32_t>(ServerType::test)); }
void DevSelectNetwork::OnQA() { Select(static_cast<int32_t>(ServerType::qa)); }

void DevSelectNetwork::Select(int32_t serverType) {
  // Only the first choice counts; a second one would initialise the service again and run the
  // callback twice.
  if (_isClicked) return;
  _isClicked = true;
  // The service is initialised before the callback runs, because the callback leads on to the
  // steps that talk to the chosen server.
  Zov::Net::Auth::AuthConnectionService::Instance().InitService(static_cast<ServerType>(serverType));
  // The callback is a member of the component about to be destroyed, so a local copy is what gets
  // called.
  const XCallback_Bool done = callback;
  Engine::Destroy(Engine::Ref<DevSelectNetwork>(this));
  if (done) done(true);
}

}  // namespace Zov::Net::Web::Utility

namespace Zov::Net::Auth {

namespace Protocol = Zov::Net::Web::Protocol;
using State = DevAuth::DevAuthState;

// The switch has no default, which lets a compiler warn about a state without a name. A number
// outside the enum reaches "Unknown".
const char* DevAuthStateName(DevAuth::DevAuthState state) {
  switch (state) {
    case State::None: return "None";
    case State::SelectNetwork: return "SelectNetwork";
    case State::ServerAuth: return "ServerAuth";
    case State::ServerStatus: return "ServerStatus";
    case State::Patch: return "Patch";
    case State::InitBase: return "InitBase";
    case State::ServerData: return "ServerData";
    case State::Finish: return "Finish";
    case State::Error: return "Error";
  }
  return "Unknown";
}

namespace {

template <typename TCall>
std::string FailureOf(const char* step, const TCall& call) {
  // Status 0 stands for no answer at all. A status call whose request could not be built reads
  // "ServerStatus failed: FailBuildRequest, status 0".
  const int status = call.Receive ? call.Receive->status : 0;
  // Appended in place: chained temporaries make g++ 12 at -O2 warn about a
  // string copy out of bounds (-Warray-bounds, a known false positive).
  std::string text(step);
  text.append(" failed: ").append(Web::ProtocolStateName(call.State())).append(", status ");
  text.append(std::to_string(status));
  return text;
}

}  // namespace

// Starts the chain in automatic mode. The callback gets true from Finish and false from Error; a
// step that stops with only lastFailure_ set does not call it.
void DevAuth::BeginDev(XCallback_Bool callback) {
  Zov::Platform::TypedUUID::Allow();
  is_auto = true;
  _callback = std::move(callback);
  lastFailure_.clear();
  StartCoroutine(EnterState(State::SelectNetwork));
}

void DevAuth::SetNextState() {
  if (is_auto) {
    // The next state is the next number, so the order of the enum's values is the order of the
    // steps. A new state must be placed where it is to run.
    SetNextState(static_cast<State>(static_cast<int32_t>(cur_state) + 1));
  } else if (_state_finished_callback) {
    // Outside automatic mode the chain does not advance by itself; the listener learns which state
    // finished and can choose what follows.
    _state_finished_callback(cur_state);
  }
}

void DevAuth::SetNextState(State state) { StartCoroutine(EnterState(state)); }

void DevAuth::SetError(const std::string& text) {
  Debug::LogError(text);
  SetNextState(State::Error);
}

Engine::Routine DevAuth::EnterState(State state) {
  // A request for the current state is dropped. The test comes before the delay and cur_state
  // changes after it, so during the delay cur_state still names the step that is ending.
  if (state == cur_state) co_return;
  co_await Engine::WaitForSeconds(kStateDelay);
  cur_state = state;
  // Runs after cur_state is set, because a step that finishes at once counts its successor from
  // cur_state.
  RunStep();
}

void DevAuth::RunStep() {
  switch (cur_state) {
    case State::SelectNetwork: OnSelectNetwork(); break;
    case State::ServerAuth: OnServerAuth(); break;
    case State::ServerStatus: OnServerStatus(); break;
    case State::Patch: OnPatch(); break;
    case State::InitBase: OnInitBase(); break;
    case State::ServerData: OnServerData(); break;
    case State::Finish: OnFinish(); break;
    case State::Error: OnError(); break;
    case State::None: break;
  }
}

void DevAuth::OnSelectNetwork() {
  // An initialised network needs no choice, so the screen is skipped.
  if (AuthConnectionService::Instance().isInitNetwork) {
    SetNextState();
    return;
  }
  auto screen = sceneObject()->AddComponent<Web::Utility::DevSelectNetwork>();
  // The callback may run after this object is gone, so it holds a Ref and tests it. The web and
  // platform callbacks below do the same.
  Engine::Ref<DevAuth> self(this);
  screen->Init([self](bool selected) {
    if (self) self->OnSelectNetwork_End(selected);
  });
}

void DevAuth::OnSelectNetwork_End(bool) { SetNextState(); }

void DevAuth::OnServerAuth() {
  // Tested before anything is sent. A refusal leaves its reason in lastFailure_ and the chain
  // stays in ServerAuth.
  if (!Zov::Platform::TypedUUID::MayLogin()) {
    lastFailure_ = "ServerAuth failed: " + Zov::Platform::TypedUUID::Refusal();
    return;
  }
  // Comes before the send, since a request with an empty token cannot be built.
  Protocol::EnsurePresetAccessToken();
  Engine::Ref<DevAuth> self(this);
  Web::Manager::Send(std::make_shared<Protocol::GatewayAuthenticate>(Zov::Platform::DeviceGatewayRequest()),
                     [self](Protocol::GatewayAuthenticate& call) {
                       if (!self) return;
                       // A successful call is not enough: the answer must also be out of
                       // maintenance and carry a server_url. A success without any answer object
                       // falls to the third branch, together with a missing server_url.
                       if (call.IsSuccess() && call.Receive && !call.Receive->maintenance && call.Receive->server_url) {
                         self->SetNextState();
                       } else if (call.IsSuccess() && call.Receive && call.Receive->maintenance) {
                         self->lastFailure_ = "ServerAuth failed: the service is in maintenance";
                       } else if (call.IsSuccess()) {
                         // Its success handler installed nothing: there is no game address to go on with.
                         self->lastFailure_ = "ServerAuth failed: the answer has no server_url";
                       } else {
                         self->lastFailure_ = FailureOf("ServerAuth", call);
                       }
                     });
}

void DevAuth::OnServerStatus() {
  Engine::Ref<DevAuth> self(this);
  Web::Manager::Send(std::make_shared<Protocol::GatewayServerStatus>(), [self](Protocol::GatewayServerStatus& call) {
    if (!self) return;
    if (!call.IsSuccess()) {
      self->lastFailure_ = FailureOf("ServerStatus", call);
      return;
    }
    // The platform is initialised only once the status call has succeeded. Its result comes
    // through a second callback, which tests self anew because the object can go away between the
    // two.
    Zov::Platform::Platform::InitializeDefault([self](bool success, const Zov::Platform::Error::ErrorCodePtr&) {
      if (self) self->OnCheckStatus(success);
    });
  });
}

void DevAuth::OnCheckStatus(bool success) {
  if (success) {
    SetNextState();
  } else {
    lastFailure_ = "ServerStatus failed: the platform did not initialise";
  }
}

// Without patch mode no bundle is downloaded; either way the static bundles
// are loaded and the sequence goes on (a failed patch stops it, see below).
void DevAuth::OnPatch() {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  // PatchRoutine uses the manager without a test of its own, so this check is its precondition.
  // Without a manager the step goes straight to Patch_End.
  if (resources && resources->IsPatchMode()) {
    BeginPatch();
    return;
  }
  Patch_End();
}

// The bundles are prepared from the server status's patch addresses, then
// downloaded. This is a developer's sequence: a failed preparation, too
// little free space for the downloads or a failed download is printed, and
// the sequence goes on with the bundles at hand.
void DevAuth::BeginPatch() { StartCoroutine(PatchRoutine()); }

Engine::Routine DevAuth::PatchRoutine() {
  // Every local lives at the routine's top level and every awaited call takes
  // named arguments: GCC 12 mishandles temporaries inside a co_await
  // expression and locals of nested blocks that span one.
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  std::string patchUrl;
  std::string patchList;
  std::string moviesUrl;
  const auto status = Zov::Data::Manager::Common::ServerStatus();
  // Without a server status the three addresses stay empty, and the preparation is still attempted
  // with them.
  if (status && status->serverStatus) {
    patchUrl = status->serverStatus->patch_url;
    patchList = status->serverStatus->patch_list;
    moviesUrl = status->serverStatus->movies_url;
  }
  // Results are kept in shared holders that the callbacks capture by value, so a holder lives as
  // long as a callback that may still write to it.
  auto videoBytes = std::make_shared<int64_t>(0);
  // A negative size counts as 0, so that it cannot lower the space asked for below.
  std::function<void(int64_t)> onVideoSize = [videoBytes](int64_t size) { *videoBytes = std::max<int64_t>(0, size); };
  // The optional tells three cases apart: empty means no answer yet, false a failure, true a
  // success. A preparation that ends without an answer is treated as failed.
  auto prepared = std::make_shared<std::optional<bool>>();
  auto patched = std::make_shared<std::optional<bool>>();
  const std::string manifestName = Zov::Assetbundle::AssetBundleUtil::GetPlatformName().value_or("");
  std::function<void(bool)> onPrepared = [prepared](bool ok) { *prepared = ok; };
  auto patchMessage = std::make_shared<std::string>();
  Zov::Assetbundle::ResourcePatch::PatchCallback onPatched = [patched, patchMessage](bool ok, const std::string& text) {
    *patched = ok;
    *patchMessage = text;
  };
  // The listener is copied, so progress reports do not reach back into this object, and a listener
  // set later is not used for this patch.
  auto listener = onPatchProgress;
  Zov::Assetbundle::ResourcePatch::ProgressDelegate onProgress =
      [listener](Zov::Assetbundle::ResourcePatch::Progress state, int32_t total, int32_t current,
                 const std::string& name, float progress) {
        if (listener) listener(static_cast<int32_t>(state), total, current, name, progress);
      };
  auto patch = Zov::Assetbundle::ResourcePatch::Create();
  {
    auto step = manager->InitAssetBundle(patchUrl, patchList, manifestName, onPrepared);
    co_await std::move(step);
  }
  if (!prepared->value_or(false)) {
    GoOnAfterFailedPatch("the asset bundles could not be prepared");
    co_return;
  }
  // The patch also fetches the tutorial video when it is not here yet.
  if (!manager->HasTutorialVideo()) {
    auto step = manager->GetFileSize(moviesUrl + "/" + Zov::Assetbundle::Downloader::TutorialVideoName(), onVideoSize);
    co_await std::move(step);
  }
  // Bundles and video must fit together: 900 and 200 bytes to fetch with 1000 free ends the patch
  // here, while exactly 1100 free is enough. When the video is already present its share is 0.
  if (Zov::Data::SystemData::GetAvailableSpace() < Zov::Number::Add(manager->GetNeedDownloadSize(), *videoBytes)) {
    GoOnAfterFailedPatch("not enough free space for the downloads");
    co_return;
  }
  {
    auto step = patch->BeginPatch(onPatched, onProgress);
    co_await std::move(step);
  }
  // The end of BeginPatch's routine is not taken as the result; the chain waits until onPatched
  // has stored one. The double dereference below relies on that.
  Engine::WaitUntil until([patched] { return patched->has_value(); });
  co_await until;
  if (!**patched) {
    // The header is not saved, so the next start asks for the same files.
    GoOnAfterFailedPatch("a download failed: " + *patchMessage);
    co_return;
  }
  auto saved = std::make_shared<std::optional<bool>>();
  {
    // Reached only after the patch reported success, so the header is not saved for an incomplete
    // download.
    auto step = manager->SaveHeader(saved);
    co_await std::move(step);
  }
  // The bundles are on the device; only the next start's comparison suffers.
  if (!saved->value_or(false)) Debug::LogError("the bundle header could not be saved: the next start patches again");
  Patch_End();
}

// The failure is only logged: lastFailure_ stays as it was, and the chain goes on exactly as after
// a good patch.
void DevAuth::GoOnAfterFailedPatch(const std::string& failure) {
  Debug::LogError("Patch failed: " + failure + "; the sequence goes on");
  Patch_End();
}

// The common exit of the patch step, whether nothing was to be patched, the patch failed or it
// succeeded. The static bundles are loaded before the next state is requested, so later steps
// start after that call.
void DevAuth::Patch_End() {
  auto resources = Zov::Assetbundle::ResourceManager::Instance();
  if (resources) resources->LoadStaticBundle();
  SetNextState();
}

// Has no work of its own, but the state keeps its number in the sequence and passes straight on.
void DevAuth::OnInitBase() { SetNextState(); }

void DevAuth::OnServerData() { StartCoroutine(ServerDataRoutine()); }

Engine::Routine DevAuth::ServerDataRoutine() {
  // A failed account selection is no finished sequence: it ends in Error.
  auto failed = std::make_shared<bool>(false);
  AuthManager::ErrorDelegate onError = [this, failed](const std::string& text) {
    // Only this one text marks the session as failed. Other errors are passed to onSessionError
    // and the chain still goes on to Finish.
    if (text == AuthManager::kAuthSelectFailed) *failed = true;
    if (onSessionError) onSessionError(text);
  };
  {
    auto step = AuthManager::SectorAuthRoutine(onError, onSessionProgress);
    co_await std::move(step);
  }
  if (*failed) {
    lastFailure_ = AuthManager::kAuthSelectFailed;
    // Goes to Error explicitly, so the callback gets false, unlike the earlier steps that stop
    // with a stored text.
    SetNextState(State::Error);
    co_return;
  }
  SetNextState();
}

// Requests no further state, so the chain ends here.
void DevAuth::OnFinish() {
  if (_callback) _callback(true);
}

// Error is entered by name and has no successor; the reason was stored or logged before.
void DevAuth::OnError() {
  if (_callback) _callback(false);
}

}  // namespace Zov::Net::Auth
