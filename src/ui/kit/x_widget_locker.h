#pragma once
// The look of the input lock. It sits on the loading popup's object: while a
// lock is active the locker keeps that object shown (so the popup's blocker
// takes the touches) and shows its waiting icon not at all, after a delay, or
// at once, by lock type. Raising the lock calls SetLock again; closing the
// popup deactivates the object, which cancels a pending delayed showing.
#include "core/ui/ui_seam.h"
#include "platform/engine/component.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Tweener;
}

class XWidgetLocker : public Engine::Component {
 public:
  // Seconds before the icon shows for a delayed lock.
  static constexpr float DEFAULT_TIME = 1.5f;

  XWidgetLocker() = default;
  // A clone keeps the icon and its animation, never a pending timer.
  XWidgetLocker(const XWidgetLocker& other);

  // An animation of the icon, restarted each time it shows; may be none.
  Engine::Ref<Widgets::Tweener> tweener;
  // The waiting icon.
  Engine::Ref<Engine::SceneObject> main_object;

  // SetLock(lockType, DEFAULT_TIME).
  void SetLock(Zov::Scene::Ui::LockType lockType);
  // SetLock(Delayed, delay).
  void SetLock(float delay);
  // Cancels a pending showing, activates the locker's object, then: Force
  // shows the icon now; Delayed hides it and shows it after `delay` seconds;
  // WithoutUi hides it; None leaves the icon as it is.
  void SetLock(Zov::Scene::Ui::LockType lockType, float delay);
  // Activates the icon and restarts its animation from the beginning.
  void ShowIcon();

  // Whether a delayed showing is pending.
  bool IsDelayPending() const { return _pending; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override { Cancel(); }
  void OnDestroy() override { Cancel(); }

 private:
  void Cancel();
  void HideIcon();

  Rx::Disposable _cancelableDelay;
  bool _pending = false;
};
