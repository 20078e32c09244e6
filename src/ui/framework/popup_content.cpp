/*
 * Ties a popup's sounds, open tweens and answer to the page's life cycle. InitializePage collects
 * the tweeners and hooks the open, wake-up and sleep events. Waking replaces the answer subject,
 * and going to sleep unanswered sends Closed. OnReceiveEvent and the sleep handler share
 * _isEventRecieved, which keeps them from both answering. A subscription attaches to the subject
 * current at that moment, so it has to be made after the wake-up.
 */
#include "ui/framework/popup_content.h"

#include "data/state/state_seams.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<PopupContent>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("IsHideBackground", &PopupContent::IsHideBackground)
      .Field("IsCloseOnClickBackground", &PopupContent::IsCloseOnClickBackground);
  return true;
}();

// The clock a tweener runs on, in seconds.
double ClockOf(const Engine::Ref<Widgets::Tweener>& tweener) {
  const Engine::TimeState& t = Engine::FrameLoop::Main().Time();
  // Asked first, so real time is used even when useFixedUpdate is set as well.
  if (tweener->ignoreTimeScale) return t.realtimeSinceStartup;
  if (tweener->useFixedUpdate) return t.fixedTime;
  return t.time;
}
}  // namespace

void PlaySoundUI(int soundKey) {
  if (soundKey == 0) return;
  Zov::Data::PlaySoundUI(soundKey);
}

PopupContent::PopupContent(const PopupContent& other)
    : UiPageForZov(other),
      IsHideBackground(other.IsHideBackground),
      IsCloseOnClickBackground(other.IsCloseOnClickBackground) {}

// Meant to run once per object: a second call would add the listeners again.
void PopupContent::InitializePage() {
  UiPageForZov::InitializePage();
  // Only the popup's own object: tweens of its children play by themselves.
  _uiTweeners = GetComponents<Widgets::Tweener>();
  if (!_uiTweeners.empty()) {
    float maxDuration = 0;
    for (auto& t : _uiTweeners) maxDuration = std::max(maxDuration, t->delay + t->duration);
    for (auto& t : _uiTweeners) {
      // On a tie the first tweener wins. With delay + duration of 0 + 0.25 and 0.1 + 0.3, the
      // second is taken and the span becomes 0.4 seconds.
      if (t->delay + t->duration >= maxDuration) {
        _lastTweener = t;
        break;
      }
    }
    _lastTweenSpan = _lastTweener->delay + _lastTweener->duration;
    _openTweenRun = std::make_shared<Rx::SerialDisposable>();
    OnOpenEvent.AddListener([this] { PlayOpenTweens(); });
  }
  _isEventRecieved = false;
  OnWakeUpEvent.AddListener([this] {
    _isEventRecieved = false;
    _sub.Dispose();
    _sub = Rx::Subject<Result>();
  });
  OnSleepEvent.AddListener([this] {
    if (_isEventRecieved) return;
    // A local handle, because a subscriber may wake the popup again and so assign _sub while
    // OnNext runs. The callback is disposed only afterwards, or it would miss Closed.
    Rx::Subject<Result> sub = _sub;
    sub.OnNext(Result::Closed);
    _disposableOnClose.Dispose();
    _disposableOnClose = Rx::Disposable();
  });
}

void PopupContent::PlayOpenTweens() {
  OnOpenTweenStartEvent.Invoke();
  _lastTweener->onFinished.Set([this] { OnOpenTweenEndEvent.Invoke(); });
  for (auto& t : _uiTweeners) {
    if (!t) continue;
    t->ResetToBeginning();
    t->PlayForward();
  }
  Engine::Ref<Widgets::Tweener> last = _lastTweener;
  const double start = ClockOf(last);
  const double span = _lastTweenSpan;
  Rx::Observable<int64_t> frames = last->useFixedUpdate ? Rx::EveryFixedUpdate() : Rx::EveryUpdate();
  Engine::Ref<PopupContent> self(this);
  // Weak, because the serial holds the subscription and the subscription holds the lambda: a
  // shared pointer would close a cycle.
  std::weak_ptr<Rx::SerialDisposable> serial = _openTweenRun;
  // Ending the previous run first: a popup reopened mid-tween restarts it.
  _openTweenRun->Set(Rx::Disposable());
  _openTweenRun->Set(frames.Subscribe([self, last, start, span, serial](const int64_t&) {
    // A frame exactly at the span still raises the update event; the first one past it ends the
    // run.
    if (!self || !last || ClockOf(last) - start > span) {
      if (auto s = serial.lock()) s->Set(Rx::Disposable());
      return;
    }
    self->OnOpenTweenUpdateEvent.Invoke();
  }));
}

void PopupContent::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto& t : _uiTweeners) v(t);
  v(_lastTweener);
}

void PopupContent::OnOpen() {
  PlaySoundUI(AudioKeyOpen());
  UiPageForZov::OnOpen();
}

bool PopupContent::Back() {
  PlaySoundUI(AudioKeyClose());
  return UiPageForZov::Back();
}

void PopupContent::OnReceiveEvent(Result result) {
  // Set before Close, so that a sleep event raised by closing does not send Closed ahead of
  // `result`.
  _isEventRecieved = true;
  Rx::Subject<Result> sub = _sub;
  Close();
  sub.OnNext(result);
}

Rx::Observable<Result> PopupContent::ResultStream() const { return _sub.Share(); }

void PopupContent::SubscribeResult(ResultCallback callback) {
  // The previous callback is dropped first, so one at most is attached this way; an empty callback
  // just detaches it.
  _disposableOnClose.Dispose();
  if (!callback) {
    _disposableOnClose = Rx::Disposable();
    return;
  }
  _disposableOnClose = ResultStream().Subscribe([callback](const Result& r) { callback(r); });
}

}  // namespace Zov::Scene::Ui
