#include "core/ui/ui_frame.h"

#include "core/ui/ui_opening.h"
#include "core/ui/ui_page.h"

namespace Vantel::Framework::UI {

UiFrame::UiFrame(const UiFrame& other)
    : BehaviourVantel(other),
      IUiFrame(other),
      OnOpenEvent(other.OnOpenEvent),
      OnTopEvent(other.OnTopEvent),
      OnWakeUpEvent(other.OnWakeUpEvent),
      OnSleepEvent(other.OnSleepEvent),
      OnCloseEvent(other.OnCloseEvent),
      Title_(other.Title_) {}

bool UiFrame::IsOpened() {
  Engine::Ref<Engine::SceneObject> o = sceneObject();
  return o && o->activeSelf();
}

void UiFrame::OnOpen() { OnOpenEvent.Invoke(); }

void UiFrame::OnTop() { OnTopEvent.Invoke(); }

// The state changes before the listeners hear of it: a listener may put the
// frame to sleep again (or wake it again), and that later step must stand.
void UiFrame::OnWakeUp() {
  if (_isWakedUp) return;
  _isWakedUp = true;
  OnWakeUpEvent.Invoke();
}

void UiFrame::OnSleep() {
  if (!_isWakedUp) return;
  _isWakedUp = false;
  if (sceneObject()) OnSleepEvent.Invoke();
}

void UiFrame::OnClose() {
  // A closed frame's opening is over, however it was closed.
  Opening::End(sceneObject());
  if (sceneObject()) OnCloseEvent.Invoke();
}

void UiFrame::OnRelease() {
  if (!sceneObject()) return;
  // Asleep for good: the opening ends before the last notices go out.
  Opening::End(sceneObject());
  OnSleep();
  OnClose();
}

bool UiFrame::Close() {
  if (!IsOpened() || !ParentPage_) return false;
  Engine::Ref<UiPage> page = ParentPage_;
  Engine::Ref<IUiFrame> top = page->GetTop();
  if (top.IsSet() && top.InstanceId() == GetInstanceID()) return page->BackReverse();
  return page->CloseUiFrame(Id_);
}

}  // namespace Vantel::Framework::UI
