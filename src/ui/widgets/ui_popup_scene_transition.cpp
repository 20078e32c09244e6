/*
 * Moves the game mode's camera along its view axis while an overlay animation plays, and runs a
 * follow-up when that animation ends. The two are independent: Fly is driven by the frame stream
 * and reports through onArrived, while the overlay's tweener starts on each opening and leads to
 * the virtual OnEnd. SetContent keeps its flight in _flight, which ends with the popup;
 * CameraEffect awaits one that is not held there. SceneTransitionUnloading has no flight and only
 * plays a fade.
 */
#include "ui/widgets/ui_popup_scene_transition.h"

#include <algorithm>

#include "data/store/local/local_seams.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/panel.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupSceneTransition>(UiPopupSceneTransition::FullName)
      .Inherits<PopupContent>()
      .Field("Glitch", &UiPopupSceneTransition::Glitch);
  Engine::TemplateTypes::Register<UiPopupSceneLoading>(UiPopupSceneLoading::FullName)
      .Inherits<UiPopupSceneTransition>();
  Engine::TemplateTypes::Register<UiPopupSceneUnloading>(UiPopupSceneUnloading::FullName)
      .Inherits<UiPopupSceneTransition>();
  Engine::TemplateTypes::Register<SceneTransitionUnloading>(SceneTransitionUnloading::FullName)
      .Inherits<PopupContent>();
  return true;
}();

void ListSceneTransitionSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = SceneTransitionSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, GameCameraTransform);
}
const Engine::SeamGroup kSceneTransitionSeamsGroup("Zov::Scene::Ui::Content::Popup::SceneTransitionSeamsOf()",
                                                   &ListSceneTransitionSeams, sizeof(SceneTransitionSeams),
                                                   sizeof(std::function<void()>));

double Now() { return Engine::FrameLoop::Main().Time().time; }

Engine::Ref<Engine::Transform> ModeCamera() {
  return ZOV_CALL_SEAM(SceneTransitionSeamsOf().GameCameraTransform);
}

bool InLobby() { return ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeLobby); }

}  // namespace

SceneTransitionSeams& SceneTransitionSeamsOf() {
  static Engine::ResettableStatic<SceneTransitionSeams> seams("Zov.Scene.Ui.Content.Popup.SceneTransitionSeams");
  return *seams;
}

void UiPopupSceneTransition::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(Glitch);
}

void UiPopupSceneTransition::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Widgets::Tweener> overlay = Glitch ? Glitch->GetComponent<Widgets::Tweener>() : Engine::Ref<Widgets::Tweener>();
  if (!overlay) return;
  overlay->onFinished.Add([this] { OnEnd(); });
  OnOpenEvent.AddListener([overlay] {
    if (!overlay) return;
    overlay->ResetToBeginning();
    overlay->PlayForward();
  });
}

void UiPopupSceneTransition::OnDestroy() {
  // Disposing the serial holder ends the current flight and any that would still be put into it.
  _flight->Dispose();
  PopupContent::OnDestroy();
}

Rx::Disposable UiPopupSceneTransition::Fly(const Engine::Ref<Engine::Transform>& camera, bool isZoomIn, bool isStart,
                                           float distance, float duration, int sound,
                                           std::function<void()> onArrived) {
  struct Flight {
    bool begun = false;
    double startTime = 0;
    Engine::Vector3 from, to;
  };
  auto flight = std::make_shared<Flight>();
  // Shared between the returned handle and the frame callback, so either the owner or the flight
  // itself can end the subscription.
  auto done = std::make_shared<Rx::SerialDisposable>();
  Engine::Ref<UiPopupSceneTransition> self(this);
  done->Set(Rx::EveryUpdate().Subscribe([=](const int64_t&) {
    // The camera can vanish in mid-flight; arrival is still reported, so a caller waiting in
    // CameraEffect is released.
    if (!camera) {
      done->Dispose();
      if (onArrived) onArrived();
      return;
    }
    if (!flight->begun) {
      // The overlay is sized by the popup's own panel once it has started.
      Engine::Ref<Widgets::Panel> panel = self ? self->MyPannel : Engine::Ref<Widgets::Panel>();
      // Until the panel has started, frames pass without the flight beginning: the clock and the
      // camera's position are read later, on the first usable frame.
      if (panel && !panel->hasStarted()) return;
      flight->begun = true;
      if (self && self->Glitch && panel) {
        const Engine::Vector2 view = panel->GetViewSize();
        self->Glitch->transform()->localScale(Engine::Vector3(view.x, view.y, 1));
      }
      flight->startTime = Now();
      const Engine::Vector3 p = camera->position();
      const Engine::Vector3 f = camera->forward();
      // With the camera at z = 10 facing +z and a distance of 4, an arrival runs 6 to 10 zooming
      // in and 14 to 10 zooming out; a departure runs 10 to 14 zooming in and 10 to 6 zooming out.
      if (isStart) {
        flight->from = p + f * (isZoomIn ? -distance : distance);
        flight->to = p;
      } else {
        flight->from = p;
        flight->to = p + f * (isZoomIn ? distance : -distance);
      }
      PlaySoundUI(sound);
    }
    // For a duration of 2, half a second gives 0.25 of the way. A duration of 0 or less takes 2.0,
    // which is past 1, so the camera lands on this same frame without a division by zero.
    const double rate = duration > 0 ? (Now() - flight->startTime) / duration : 2.0;
    if (rate <= 1) {
      const float r = static_cast<float>(std::clamp(rate, 0.0, 1.0));
      camera->position(flight->from + (flight->to - flight->from) * r);
      return;
    }
    camera->position(flight->to);
    done->Dispose();
    if (onArrived) onArrived();
  }));
  return Rx::Disposable(done);
}

void UiPopupSceneTransition::SetContent(bool isZoomIn, bool isStart, float distance, float duration) {
  Engine::Ref<Engine::Transform> camera = ModeCamera();
  if (!camera) return;
  // Only departures sound here; the arrival sound belongs to CameraEffect, and there only in the
  // lobby.
  const int sound = isStart ? 0 : (InLobby() ? kSoundLeaveLobby : kSoundLeaveField);
  // Setting a new flight disposes the one before, so two calls do not pull the camera both ways.
  _flight->Set(Fly(camera, isZoomIn, isStart, distance, duration, sound, nullptr));
}

Engine::Routine UiPopupSceneTransition::CameraEffect(bool isZoomIn, bool isStart, float distance, float duration) {
  Engine::Ref<Engine::Transform> camera = ModeCamera();
  if (!camera) co_return;
  const int sound = isStart && InLobby() ? kSoundArriveLobby : 0;
  auto arrived = std::make_shared<bool>(false);
  // Not tied to the popup: the caller's wait ends when the camera arrives.
  Fly(camera, isZoomIn, isStart, distance, duration, sound, [arrived] { *arrived = true; });
  std::function<bool()> hasArrived = [arrived] { return *arrived; };
  co_await Engine::WaitUntil(hasArrived);
}

void UiPopupSceneLoading::OnEnd() {
  if (auto page = ParentPage()) page->CloseUiFrame(Id());
}

Engine::Ref<SceneTransitionUnloading> SceneTransitionUnloading::Set(const Engine::Ref<Engine::SceneObject>& sceneTransition,
                                                                    std::function<void()> OnCallbackEnd) {
  // To be called before the fade ends: OnEnd uses whatever object and callback are held at that
  // moment.
  _sceneTransition = sceneTransition;
  _onCallbackEnd = std::move(OnCallbackEnd);
  return Engine::Ref<SceneTransitionUnloading>(this);
}

void SceneTransitionUnloading::OnEnd() {
  Close();
  if (_sceneTransition) _sceneTransition->SetActive(true);
  if (_onCallbackEnd) _onCallbackEnd();
}

void SceneTransitionUnloading::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Widgets::Tweener> fade = GetComponentInChildren<Widgets::Tweener>(true);
  if (!fade) return;
  Engine::Ref<SceneTransitionUnloading> self(this);
  fade->onFinished.Add([self] {
    // An end that comes when the popup is no longer open is dropped, so it neither shows the
    // object nor calls back.
    if (self && self->IsOpened()) self->OnEnd();
  });
  OnOpenEvent.AddListener([fade] {
    if (!fade) return;
    fade->ResetToBeginning();
    fade->PlayForward();
  });
}

void SceneTransitionUnloading::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(_sceneTransition);
}

}  // namespace Zov::Scene::Ui::Content::Popup
