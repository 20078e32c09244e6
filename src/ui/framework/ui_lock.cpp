#include "ui/framework/ui_lock.h"

#include <algorithm>

#include "platform/engine/resettable_static.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/x_widget_locker.h"
#include "ui/widgets/ui_loading_popup.h"

namespace Zov::Scene::Ui {

namespace {

using Content::Popup::UiLoadingPopup;

struct LockState {
  bool isEnableLock = true;
  Engine::Ref<UiLoadingPopup> loading;
  int32_t loadingRefCount = 0;
  LockType currentLockType = LockType::None;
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
  if (!s.isEnableLock) return;
  const bool wasOpen = s.loading && s.loading->IsOpened();
  Engine::Ref<UiLoadingPopup> loading = OpenLoading();
  if (!loading) return;
  // A popup opened while the level is already raised (the last one went
  // with a UI rebuild) takes that level, or it would block without its spinner.
  if (!wasOpen && s.currentLockType != LockType::None && loading->Locker) {
    loading->Locker->SetLock(s.currentLockType);
  }
  if (s.currentLockType >= lockType) {
    // A weaker or equal request never lowers the level nor restarts the timing.
    loading->IsBlockInput(lockType != LockType::None);
    return;
  }
  s.currentLockType = lockType;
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
  if (CloseLoading()) State().currentLockType = LockType::None;
}

Engine::Ref<UiLoadingPopup> Helper_::OpenLoading() {
  LockState& s = State();
  ++s.loadingRefCount;
  auto system = Zov::UI_::System();
  if (!Zov::UI_::Root() || !system) {
    s.loading = {};
    return {};
  }
  if (!s.loading || !s.loading->IsOpened()) s.loading = system->OpenUiFrame<UiLoadingPopup>(false);
  return s.loading;
}

bool Helper_::CloseLoading() {
  LockState& s = State();
  s.loadingRefCount = std::max(0, s.loadingRefCount - 1);
  if (s.loadingRefCount > 0) return false;
  // A popup destroyed with its root (a UI rebuild) reads as none here.
  if (Zov::UI_::Root() && s.loading && s.loading->IsOpened()) s.loading->Close();
  return true;
}

void Helper_::EnableLock() { State().isEnableLock = true; }
void Helper_::DisableLock() { State().isEnableLock = false; }

void Helper_::DisableLockForce() {
  DisableLock();
  State().loadingRefCount = 0;
  DeactivateLock();
}

int32_t Helper_::LoadingRefCount() { return State().loadingRefCount; }
LockType Helper_::CurrentLockType() { return State().currentLockType; }
bool Helper_::IsEnableLock() { return State().isEnableLock; }
Engine::Ref<UiLoadingPopup> Helper_::Loading() { return State().loading; }

// ---- Lock ----

Helper_::Lock::Lock(LockType lockType, float delay) {
  if (!IsEnableLock()) return;
  ActivateLock(lockType, delay);
  _held = true;
}

Helper_::Lock& Helper_::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    Release();
    _held = other._held;
    other._held = false;
  }
  return *this;
}

void Helper_::Lock::Release() {
  if (!_held) return;
  _held = false;
  DeactivateLock();
}

}  // namespace Zov::Scene::Ui
