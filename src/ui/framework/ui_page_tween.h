#pragma once
// A page whose content slides or resizes in and out with one toolkit tween
// (the mode's HUD and root frames). A play waits for the first frame in
// which the root widget is running (laid out), runs the subclass's deferred
// open and wake-up work, then plays the tween; the returned stream yields
// true once when the tween ends. A new play drops the stream of the one
// before it.
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/engine_event.h"
#include "platform/rx/disposable.h"
#include "platform/rx/subject.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Tweener;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiPageTween : public UiPageForZov {
 public:
  UiPageTween() = default;
  UiPageTween(const UiPageTween& other);

  // The widget that moves or resizes (none: the widget on the content root).
  Engine::Ref<Widgets::Widget> RootWidget;
  // Added to the root widget's size to give a size tween's start value.
  int StartValue = 0;

  void InitializePage() override;
  // False at once without a tweener or a root widget (the callback never runs).
  Rx::Observable<bool> PlayForward(std::function<void()> onFinish = nullptr);
  Rx::Observable<bool> PlayReverse(std::function<void()> onFinish = nullptr);
  void PlayForwardTweener();
  void PlayReverseTweener();
  // A width or height tween runs between the first measured size plus
  // StartValue and that size; other tweens keep their template values.
  void InitTweenValues();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

  // Work a subclass wants on the first shown frame of a forward play and
  // then on every open (or wake-up); subclasses chain their actions here.
  std::function<void()> _OnOpenDelayed;
  std::function<void()> _OnWakeUpDelayed;

  Engine::Ref<Widgets::Tweener> _contentTweener;
  std::function<void()> onTweenFinished;
  std::optional<Rx::Subject<bool>> _tweenFinished;
  int _rootWidgetWidth = -1;
  int _rootWidgetHeight = -1;

 private:
  Rx::Observable<bool> Play(bool forward, std::function<void()> onFinish);
  void StartTweener(bool forward);
  void RegisterDelayed();

  std::shared_ptr<Rx::SerialDisposable> _waitForStart = std::make_shared<Rx::SerialDisposable>();
  // A forward play still waiting for the widget's start: a play that
  // replaces its wait runs and registers the deferred work in its place.
  bool _delayedPending = false;
  std::optional<Engine::EngineEvent<>::Handle> _openDelayedHandle;
  std::optional<Engine::EngineEvent<>::Handle> _wakeUpDelayedHandle;
};

// The root frame of a mode's main screen: it never takes the back key.
class UiRootFrame : public UiPageTween {
 public:
  bool IsEnableBackAction() override { return false; }
};

}  // namespace Zov::Scene::Ui
