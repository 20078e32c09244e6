/*
 * Keeps one counted input lock for the whole program and sends the calls that finish a task with
 * gold. Activating a lock adds a user to the loading popup and may raise the level that times its
 * spinner; deactivating removes one, and the last to go closes the popup and resets the level.
 * Count, level and popup live in one shared state, so every activation that was counted needs its
 * own deactivation.
 */
#include "ui/framework/ui_lock.h"

#include <algorithm>

#include "data/state/base/task_data.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/resettable_static.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/x_widget_locker.h"
#include "ui/widgets/ui_loading_popup.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui {

namespace {

using Content::Popup::UiLoadingPopup;

struct LockState {
  bool _isEnableLock = true;
  Engine::Ref<UiLoadingPopup> _loading;
  int32_t _loadingRefCount = 0;
  LockType _currentLockType = LockType::None;
};

LockState& State() {
  static Engine::ResettableStatic<LockState> state("Zov.Scene.Ui.Helper");
  return *state;
}

}  // namespace

void Helper_::ActivateLock(LockType lockType) { ActivateLock(lockType, -1.0f); }

void Helper_::ActivateLock(float delay) { ActivateLock(LockType::Delayed, delay); }

void Helper_::ActivateLock(LockType lockType, float delay) {
  LockState& s = State();
  // While locking is off a request is not counted, so it must not be matched by a DeactivateLock;
  // Lock keeps track of this by itself.
  if (!s._isEnableLock) return;
  // Read before OpenLoading, which may replace the popup and would make the answer always true.
  const bool wasOpen = s._loading && s._loading->IsOpened();
  Engine::Ref<UiLoadingPopup> loading = OpenLoading();
  // The request is counted even without a popup, and the caller still owes its DeactivateLock; the
  // level stays as it was.
  if (!loading) return;
  // A popup opened while the level is already raised (the last one went
  // with a UI rebuild) takes that level, or it would block without its spinner.
  if (!wasOpen && s._currentLockType != LockType::None && loading->Locker) {
    loading->Locker->SetLock(s._currentLockType);
  }
  // Relies on the order of the LockType values: a stronger level must compare greater.
  if (s._currentLockType >= lockType) {
    // A weaker or equal request never lowers the level nor restarts the timing.
    loading->IsBlockInput(lockType != LockType::None);
    return;
  }
  s._currentLockType = lockType;
  if (auto locker = loading->Locker) {
    if (delay > 0) {
      locker->SetLock(delay);
    } else {
      locker->SetLock(lockType);
    }
  }
  loading->IsBlockInput(true);
}

void Helper_::DeactivateLock() {
  // Example: after two activations the first call takes the count from 2 to 1 and keeps the level;
  // the second reaches 0, closes the popup and resets it.
  if (CloseLoading()) State()._currentLockType = LockType::None;
}

Engine::Ref<UiLoadingPopup> Helper_::OpenLoading() {
  LockState& s = State();
  // Counted before anything can fail, so that each OpenLoading pairs with one CloseLoading
  // whatever it returned.
  ++s._loadingRefCount;
  auto system = Zov::UI_::System();
  if (!Zov::UI_::Root() || !system) {
    s._loading = {};
    return {};
  }
  if (!s._loading || !s._loading->IsOpened()) s._loading = system->OpenUiFrame<UiLoadingPopup>(false);
  return s._loading;
}

bool Helper_::CloseLoading() {
  LockState& s = State();
  // Held at 0, so a surplus close cannot push the count below zero and swallow a later request.
  s._loadingRefCount = std::max(0, s._loadingRefCount - 1);
  if (s._loadingRefCount > 0) return false;
  // A popup destroyed with its root (a UI rebuild) reads as none here.
  if (Zov::UI_::Root() && s._loading && s._loading->IsOpened()) s._loading->Close();
  return true;
}

void Helper_::EnableLock() { State()._isEnableLock = true; }
void Helper_::DisableLock() { State()._isEnableLock = false; }

void Helper_::DisableLockForce() {
  DisableLock();
  // With the count at 0, DeactivateLock takes its last-user path at once; from a count of 3 it
  // would only go down to 2 and leave the popup open.
  State()._loadingRefCount = 0;
  DeactivateLock();
}

int32_t Helper_::LoadingRefCount() { return State()._loadingRefCount; }
LockType Helper_::CurrentLockType() { return State()._currentLockType; }
bool Helper_::IsEnableLock() { return State()._isEnableLock; }
Engine::Ref<UiLoadingPopup> Helper_::Loading() { return State()._loading; }

// ---- finishing a task with gold ----

namespace {
template <class TCall>
void SendImmediate(const Vantel::Framework::UI::Opening& caller, std::shared_ptr<TCall> call,
                   std::function<void()> onSuccess) {
  // SendFor ties the answer to `caller`; onSuccess moves into the callback and lives as long as it
  // does.
  Zov::Scene::Ui::SendFor(caller, std::move(call), [onSuccess = std::move(onSuccess)](TCall& done) {
    Helper_::OnReceiveImmediate(done, onSuccess);
  });
}
}  // namespace

void Helper_::OnRequestImmediate(const Vantel::Framework::UI::Opening& caller, Result result,
                                 const std::shared_ptr<Data::Target::DataTaskBase>& task,
                                 std::function<void()> onSuccess) {
  if (result != Result::Yes || !task) return;
  namespace P = Net::Web::Protocol;
  const std::string id = task->TaskId();
  switch (task->TaskType()) {
    // Upgrading and destroying a module are finished by the same call.
    case Data::ETaskType::upgrade:
    case Data::ETaskType::destroy:
      return SendImmediate(caller, std::make_shared<P::ModuleComplete>(id, true), std::move(onSuccess));
    case Data::ETaskType::build_ship:
      return SendImmediate(caller, std::make_shared<P::ShipComplete>(id, true), std::move(onSuccess));
    case Data::ETaskType::repair_ship:
      return SendImmediate(caller, std::make_shared<P::ShipRepairComplete>(id, true), std::move(onSuccess));
    case Data::ETaskType::crafting:
      return SendImmediate(caller, std::make_shared<P::CraftingComplete>(id, 1), std::move(onSuccess));
    case Data::ETaskType::tech_research: {
      // The research call carries the task type as text, the enum value's name, or an empty string
      // when it has none.
      const auto name = Engine::EnumToName(task->TaskType());
      return SendImmediate(caller, std::make_shared<P::LaboratoryCompleteResearch>(id, std::string(name.value_or("")), true),
                           std::move(onSuccess));
    }
    case Data::ETaskType::upgrade_ship:
      return SendImmediate(caller, std::make_shared<P::ShipUpgradeComplete>(id, true), std::move(onSuccess));
    default:
      return;
  }
}

void Helper_::OnReceiveImmediate(Net::Web::IProtocol& protocol, const std::function<void()>& onSuccess) {
  if (onSuccess && protocol.IsSuccess()) onSuccess();
}

// ---- Lock ----

Helper_::Lock::Lock(LockType lockType, float delay) {
  if (!IsEnableLock()) return;
  ActivateLock(lockType, delay);
  // Held even if no popup could open, since the request was counted all the same.
  _held = true;
}

Helper_::Lock& Helper_::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    // Gives up its own request before taking over the other's. In `lock = Lock(type)` the new
    // request is raised first, so the count goes 1, 2, 1 and the popup does not close in between.
    Release();
    _held = other._held;
    other._held = false;
  }
  return *this;
}

void Helper_::Lock::Release() {
  if (!_held) return;
  // Cleared before lowering, so a Release reached again while the popup closes does not lower the
  // count twice.
  _held = false;
  DeactivateLock();
}

}  // namespace Zov::Scene::Ui
