#pragma once
// The development sequence: without the intro and patch scenes, the server
// set is chosen on a bare screen (or was chosen before), then the gateway
// authentication, the server status, the patch step and the session start
// run one after the other.
#include <cstdint>
#include <functional>
#include <string>

#include "core/pool/mono_singleton.h"
#include "core/x/x_callback.h"
#include "net/auth_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/gui.h"
#include "platform/engine/math.h"

namespace Zov::Net::Web::Utility {

// The server selection screen of development builds. Headless, its drawing
// records labels (Engine::GUI); the buttons are its operations.
class DevSelectNetwork : public Engine::Component {
 public:
  XCallback_Bool callback;
  Engine::GUIStyle guistyle_button;
  float GUI_UNIT_X = 1.0f;
  float GUI_UNIT_Y = 1.0f;
  Engine::Rect rect_dev;
  Engine::Rect rect_alpha;
  Engine::Rect rect_qa;
  Engine::Rect rect_test;
  Engine::Rect rect_label;
  Engine::Rect rect_input;
  Engine::Rect rect_Button;
  bool _isClicked = false;
  std::string UUID;

  void Init(XCallback_Bool onSelected) { callback = std::move(onSelected); }

  // The apply button: stores the typed text as the device UUID.
  void ApplyUUID();
  // The server buttons; only the first press of any of them counts.
  void OnDev();
  void OnAlpha();
  void OnTest();
  void OnQA();

 protected:
  void Awake() override;
  void OnGUI() override;

 private:
  void Select(int32_t serverType);
};

}  // namespace Zov::Net::Web::Utility

namespace Zov::Net::Auth {

class DevAuth : public MonoSingleton<DevAuth> {
 public:
  enum class DevAuthState : int32_t {
    None = 0,
    SelectNetwork = 1,
    ServerAuth = 2,
    ServerStatus = 3,
    Patch = 4,
    InitBase = 5,
    ServerData = 6,
    Finish = 7,
    Error = 8,
  };

  DevAuthState cur_state = DevAuthState::None;
  bool is_auto = true;
  XCallback_Bool _callback;
  std::function<void(DevAuthState)> _state_finished_callback;

  // Seconds between a state's request and its step.
  static constexpr double kStateDelay = 0.1;

  void BeginDev(XCallback_Bool callback);
  void SetNextState();
  void SetNextState(DevAuthState state);
  void clear() { cur_state = DevAuthState::None; }
  void SetError(const std::string& text);
  void BundleInitializeResult(bool) {}

  // What the executable shows of the session start: its progress reports and
  // its error texts (neither is given to the session start when unset).
  AuthManager::ProgressDelegate onSessionProgress;
  AuthManager::ErrorDelegate onSessionError;
  // The patch run's progress reports (the patch page's listener), when set.
  std::function<void(int32_t progress_state, int32_t totalCount, int32_t curNum, const std::string& curName,
                     float progress)>
      onPatchProgress;
  // Why the sequence stopped in its current state (empty while it goes on).
  const std::string& LastFailure() const { return lastFailure_; }

 private:
  Engine::Routine EnterState(DevAuthState state);
  void RunStep();
  void OnSelectNetwork();
  void OnSelectNetwork_End(bool selected);
  void OnServerAuth();
  void OnServerStatus();
  void OnCheckStatus(bool success);
  void OnPatch();
  void BeginPatch();
  Engine::Routine PatchRoutine();
  // A developer's sequence is not stopped by a patch that failed: it says
  // what failed and goes on with the bundles it has.
  void GoOnAfterFailedPatch(const std::string& failure);
  void Patch_End();
  void OnInitBase();
  void OnServerData();
  Engine::Routine ServerDataRoutine();
  void OnFinish();
  void OnError();

  std::string lastFailure_;
};

const char* DevAuthStateName(DevAuth::DevAuthState state);

}  // namespace Zov::Net::Auth
