#pragma once
// The base of every popup. A popup plays its open sound and open tweens when
// it opens, its close sound when the back key closes it, and answers exactly
// once per wake-up to whoever opened it: the Result its own button gave
// (OnReceiveEvent), or Closed when it went away unanswered.
//
// Callers open the popup first (the wake-up makes its fresh answer stream),
// then call the subclass's set-up, which returns `ResultStream()` or
// subscribes the caller's callback with `SubscribeResult`.
#include <vector>

#include "core/ui/ui_seam.h"
#include "platform/rx/disposable.h"
#include "platform/rx/subject.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Tweener;
}

namespace Zov::Scene::Ui {

class PopupContent : public UiPageForZov {
 public:
  static constexpr int kDefaultAudioKeyOpen = 301004;
  static constexpr int kDefaultAudioKeyClose = 301003;

  PopupContent() = default;
  // A clone starts unanswered, without streams or collected tweeners.
  PopupContent(const PopupContent& other);

  // Template flags; the popup page reads the Property given at open instead.
  bool IsHideBackground = false;
  bool IsCloseOnClickBackground = false;

  // The open tweens started, the longest one ended, and every frame between.
  Engine::EngineEvent<> OnOpenTweenStartEvent;
  Engine::EngineEvent<> OnOpenTweenEndEvent;
  Engine::EngineEvent<> OnOpenTweenUpdateEvent;

  // Key 0 plays nothing.
  virtual int AudioKeyOpen() { return kDefaultAudioKeyOpen; }
  virtual int AudioKeyClose() { return kDefaultAudioKeyClose; }

  void InitializePage() override;
  void OnOpen() override;
  bool Back() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // The tweener that drives OnOpenTweenEndEvent (none without tweeners).
  Engine::Ref<Widgets::Tweener> LastOpenTweener() const { return _lastTweener; }

 protected:
  // Answers the popup: it closes, then `result` goes to the answer stream.
  void OnReceiveEvent(Result result);
  // The answer stream of this wake-up, shared by its subscribers.
  Rx::Observable<Result> ResultStream() const;
  // Follows the answer with `callback` until the popup goes away unanswered.
  void SubscribeResult(ResultCallback callback);

  Rx::Disposable _disposableOnClose;
  Rx::Subject<Result> _sub;
  bool _isEventRecieved = false;
  std::vector<Engine::Ref<Widgets::Tweener>> _uiTweeners;

 private:
  void PlayOpenTweens();

  Engine::Ref<Widgets::Tweener> _lastTweener;
  float _lastTweenSpan = 0;
  std::shared_ptr<Rx::SerialDisposable> _openTweenRun;
};

// Plays a UI sound; key 0 plays nothing.
void PlaySoundUI(int soundKey);

}  // namespace Zov::Scene::Ui
