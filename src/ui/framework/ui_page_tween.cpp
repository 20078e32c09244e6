/*
 * Gives a page an in and out animation: each play waits through a per-frame subscription until the
 * root widget has started, runs the pending deferred work, then starts the tweener in the asked
 * direction. InitializePage must run first, since it finds the tweener and resets the measured
 * sizes; without it a play answers false. Wait, result stream and callback are single members, so
 * one play is tracked at a time.
 */
#include "ui/framework/ui_page_tween.h"

#include <utility>

#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPageTween>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("RootWidget", &UiPageTween::RootWidget)
      .Field("StartValue", &UiPageTween::StartValue);
  Engine::TemplateTypes::Register<UiRootFrame>().Inherits<UiPageTween>();
  return true;
}();
}  // namespace

// Only the two template fields are copied. The copy gets its own wait, no stream and no measured
// size, and finds its tweener in its own InitializePage.
UiPageTween::UiPageTween(const UiPageTween& other)
    : UiPageForZov(other), RootWidget(other.RootWidget), StartValue(other.StartValue) {}

void UiPageTween::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(RootWidget);
  v(_contentTweener);
}

void UiPageTween::InitializePage() {
  UiPageForZov::InitializePage();
  _rootWidgetWidth = -1;
  _rootWidgetHeight = -1;
  if (!RootWidget) {
    Engine::Ref<Engine::Transform> content = ContentRoot();
    if (content) RootWidget = content->GetComponent<Widgets::Widget>();
  }
  if (RootWidget) _contentTweener = RootWidget->GetComponent<Widgets::Tweener>();
}

void UiPageTween::OnDestroy() {
  _waitForStart->Dispose();
  UiPageForZov::OnDestroy();
}

Rx::Observable<bool> UiPageTween::PlayForward(std::function<void()> onFinish) { return Play(true, std::move(onFinish)); }
Rx::Observable<bool> UiPageTween::PlayReverse(std::function<void()> onFinish) { return Play(false, std::move(onFinish)); }

Rx::Observable<bool> UiPageTween::Play(bool forward, std::function<void()> onFinish) {
  if (_tweenFinished) {
    _tweenFinished->Dispose();
    _tweenFinished.reset();
  }
  if (!_contentTweener || !RootWidget) return Rx::Return(false);
  onTweenFinished = std::move(onFinish);
  Engine::Ref<UiPageTween> self(this);
  // Held weakly because the disposable owns this subscription: a strong capture would be a cycle
  // that keeps both alive.
  std::weak_ptr<Rx::SerialDisposable> wait = _waitForStart;
  if (forward) _delayedPending = true;
  // Waits for the widget's own Start: a widget enabled in the middle of a
  // frame has not measured itself before then.
  _waitForStart->Set(Rx::EveryUpdate().Subscribe([self, wait, forward](const int64_t&) {
    if (!self || !self->RootWidget || !self->RootWidget->hasStarted()) return;
    // The wait ends before the work below, as deferred work may start another play, whose new wait
    // would be cancelled if this came later.
    if (auto w = wait.lock()) w->Set(Rx::Disposable());
    // A forward play's deferred work runs once its wait ends, also when a
    // later play (a reverse) took that wait over.
    if (std::exchange(self->_delayedPending, false)) self->RegisterDelayed();
    if (forward) {
      self->PlayForwardTweener();
    } else {
      self->PlayReverseTweener();
    }
  }));
  _tweenFinished = Rx::Subject<bool>();
  return _tweenFinished->Share();
}

// Runs the deferred work now and leaves it registered once on its event.
void UiPageTween::RegisterDelayed() {
  if (_OnOpenDelayed) {
    _OnOpenDelayed();
    // Dropping the earlier listener first keeps one per event, however many forward plays there
    // are.
    if (_openDelayedHandle) OnOpenEvent.RemoveListener(*_openDelayedHandle);
    _openDelayedHandle = OnOpenEvent.AddListener([this] {
      if (_OnOpenDelayed) _OnOpenDelayed();
    });
  }
  if (_OnWakeUpDelayed) {
    _OnWakeUpDelayed();
    if (_wakeUpDelayedHandle) OnWakeUpEvent.RemoveListener(*_wakeUpDelayedHandle);
    _wakeUpDelayedHandle = OnWakeUpEvent.AddListener([this] {
      if (_OnWakeUpDelayed) _OnWakeUpDelayed();
    });
  }
}

// Called directly, these two start the tween at once, without the wait, the deferred work or a new
// stream.
void UiPageTween::PlayForwardTweener() { StartTweener(true); }
void UiPageTween::PlayReverseTweener() { StartTweener(false); }

void UiPageTween::StartTweener(bool forward) {
  if (!_contentTweener) return;
  InitTweenValues();
  _contentTweener->Play(forward);
  _contentTweener->ResetToBeginning();
  _contentTweener->onFinished.Set([this] {
    // This play's finish: a subscriber told of the end may start the next
    // play, whose finish waits for its own end.
    const auto finish = onTweenFinished;
    if (_tweenFinished) {
      Rx::Subject<bool> finished = *_tweenFinished;
      // Cleared before the subscribers are told, so that a play started by one of them neither
      // disposes this subject nor loses its own.
      _tweenFinished.reset();
      finished.OnNext(true);
      finished.OnCompleted();
    }
    if (finish) finish();
  });
}

void UiPageTween::InitTweenValues() {
  if (!RootWidget || !_contentTweener) return;
  // Measured once while negative, because the tween itself changes the size and a later reading
  // could catch it halfway. With a width of 400 and a StartValue of -300 each play runs between
  // 100 and 400.
  if (_rootWidgetWidth < 0) _rootWidgetWidth = RootWidget->width();
  if (_rootWidgetHeight < 0) _rootWidgetHeight = RootWidget->height();
  if (auto width = _contentTweener.As<Widgets::TweenWidth>()) {
    width->from = StartValue + _rootWidgetWidth;
    width->to = _rootWidgetWidth;
  } else if (auto height = _contentTweener.As<Widgets::TweenHeight>()) {
    height->from = StartValue + _rootWidgetHeight;
    height->to = _rootWidgetHeight;
  }
}

}  // namespace Zov::Scene::Ui
