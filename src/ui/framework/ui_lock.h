#pragma once
// The input lock and its loading indicator. Lock requests are counted; while
// any is open the loading popup of the system layer swallows touches and its
// spinner appears at once, after a delay, or never, by the strongest level
// asked since the count was last 0. Every web request passes through it (the
// web manager's hooks), as do pages that wait for a socket refresh, camera
// flights and scene changes.
//
// Each raise must meet exactly one lower. `Helper_::Lock` is a raise that
// lowers itself when it is released or destroyed, so a holder that goes away
// (a frame destroyed while it waits) cannot leave the lock raised.
//
// The lower libraries reach the same lock through `Zov::Scene::Ui::Helper`
// (core/ui/ui_seam.h), which forwards here through the UI seam.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/ui_opening.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Ui::Content::Popup {
class UiLoadingPopup;
}
namespace Zov::Data::Target {
class DataTaskBase;
}
namespace Zov::Net::Web {
class IProtocol;
}

namespace Zov::Scene::Ui {

class Helper_ : public Helper {
 public:
  // A delayed lock's spinner waits this long unless a delay is given.
  static constexpr float kDefaultDelay = 1.5f;

  // One lock request at the level's own timing.
  static void ActivateLock(LockType lockType);
  // One Delayed request whose spinner appears after `delay` seconds.
  static void ActivateLock(float delay);
  // The general form: a positive `delay` always times the spinner as a
  // delayed lock with that delay.
  static void ActivateLock(LockType lockType, float delay);
  // Ends one request; the last one closes the popup and resets the level.
  static void DeactivateLock();

  // The counted popup on its own: one more user (none without a main root or
  // a system layer, the user still counted) ...
  static Engine::Ref<Content::Popup::UiLoadingPopup> OpenLoading();
  // ... and one less; true when none is left (also when none was).
  static bool CloseLoading();

  static void EnableLock();
  static void DisableLock();
  // Locking off, every request dropped, the popup closed and the level reset.
  static void DisableLockForce();

  // Finishes a home-base task at once with gold: asks the player (with the
  // gold confirmation's daily check) or sends the player to the gold store;
  // `onSuccess` runs when the finishing call succeeded, while `caller` (the
  // opening of the frame, row or widget that asked) lasts. The call's own
  // handling (the task's records) runs whatever is open.
  static void TaskCompleteWithGold(const Vantel::Framework::UI::Opening& caller,
                                   const std::shared_ptr<Data::Target::DataTaskBase>& task,
                                   std::function<void()> onSuccess);
  // On Yes, sends the finishing call of the task's type for `caller` (other
  // types: nothing).
  static void OnRequestImmediate(const Vantel::Framework::UI::Opening& caller, Result result,
                                 const std::shared_ptr<Data::Target::DataTaskBase>& task,
                                 std::function<void()> onSuccess);
  static void OnReceiveImmediate(Net::Web::IProtocol& protocol, const std::function<void()>& onSuccess);

  // The state, for tests and the look of the indicator.
  static int32_t LoadingRefCount();
  static LockType CurrentLockType();
  static bool IsEnableLock();
  static Engine::Ref<Content::Popup::UiLoadingPopup> Loading();

  // A raise that lowers itself once: on Release, on destruction, or never
  // when it was made while locking was off (it then counted nothing).
  class Lock {
   public:
    Lock() = default;
    explicit Lock(LockType lockType, float delay = -1.0f);
    ~Lock() { Release(); }
    Lock(Lock&& other) noexcept : _held(other._held) { other._held = false; }
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    bool IsHeld() const { return _held; }
    void Release();

   private:
    bool _held = false;
  };
};

}  // namespace Zov::Scene::Ui
