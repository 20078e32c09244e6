/*
 * Shows or hides the waiting icon for a lock, with at most one timer waiting at a time. The short
 * SetLock forms fill in a default and end in the two-argument one, which cancels the old timer
 * before it acts on the new lock type. The timer's callback and the Force case both show the icon
 * through ShowIcon.
 */
#include "ui/kit/x_widget_locker.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<XWidgetLocker>("XWidgetLocker")
      .Field("tweener", &XWidgetLocker::tweener)
      .Field("main_object", &XWidgetLocker::main_object);
  return true;
}();
}  // namespace

XWidgetLocker::XWidgetLocker(const XWidgetLocker& other)
    : Engine::Component(other), tweener(other.tweener), main_object(other.main_object) {}

void XWidgetLocker::VisitReferences(Engine::ReferenceVisitor& v) {
  v(tweener);
  v(main_object);
}

void XWidgetLocker::SetLock(Zov::Scene::Ui::LockType lockType) { SetLock(lockType, DEFAULT_TIME); }

void XWidgetLocker::SetLock(float delay) { SetLock(Zov::Scene::Ui::LockType::Delayed, delay); }

void XWidgetLocker::SetLock(Zov::Scene::Ui::LockType lockType, float delay) {
  using Zov::Scene::Ui::LockType;
  // Comes before the switch for all types: a timer left from an earlier lock could otherwise show
  // the icon during a WithoutUi lock.
  Cancel();
  if (auto object = sceneObject()) object->SetActive(true);
  switch (lockType) {
    case LockType::Force:
      ShowIcon();
      break;
    case LockType::Delayed: {
      HideIcon();
      // Set before subscribing, so a callback that ran straight away would still leave it false.
      _pending = true;
      Engine::Ref<XWidgetLocker> self(this);
      _cancelableDelay = Rx::Timer(delay).Subscribe([self](const int64_t&) {
        if (!self) return;
        self->_pending = false;
        self->ShowIcon();
      });
      break;
    }
    case LockType::WithoutUi:
      HideIcon();
      break;
    case LockType::None:
      break;
  }
}

void XWidgetLocker::ShowIcon() {
  if (main_object) main_object->SetActive(true);
  if (tweener) {
    // Rewinds first, so an animation that has already finished plays again.
    tweener->ResetToBeginning();
    tweener->PlayForward();
  }
}

void XWidgetLocker::HideIcon() {
  if (main_object) main_object->SetActive(false);
}

void XWidgetLocker::Cancel() {
  _pending = false;
  // Moved out first: disposing may release the timer's callback, which holds
  // nothing of ours but must not find the handle half-replaced.
  Rx::Disposable pending = std::move(_cancelableDelay);
  _cancelableDelay = Rx::Disposable();
  pending.Dispose();
}
