#pragma once
// Shown in place of an advertisement that failed to load or to play: a
// message and a countdown of the game setting "BROADCASR_BTN_WAIT_TIME"
// seconds, after which the close button appears. Closing by that button runs
// the opener's action, which grants what the advertisement would have;
// closing it any other way grants nothing.
#include <cstdint>
#include <functional>

#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupAdEnd : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupAdEnd";
  static constexpr int32_t kTextMessage = 106081;
  static constexpr const char* kWaitSetting = "BROADCASR_BTN_WAIT_TIME";

  UiPopupAdEnd() = default;
  UiPopupAdEnd(const UiPopupAdEnd&) = default;

  Engine::Ref<Widgets::Label> labelAdEnd;
  Engine::Ref<Widgets::Label> labelWaitTime;
  Engine::Ref<Widgets::Button> buttonClose;

  // The message and the wait (read once); the close button.
  void InitializePage() override;
  // Every opening hides the close button and counts the wait down again.
  void OnOpen() override;
  // What the close button runs after the popup has closed.
  void SetContent(std::function<void()> onClosed);
  // The seconds left: `count` at once, then one less every second of the
  // real clock; the stream ends at the first value that is not above 0.
  static Rx::Observable<int32_t> CreateCountDownObservable(int32_t count);
  // The back key waits for the countdown too, then closes the popup without
  // running the opener's action.
  bool Back() override;
  int32_t SecondsLeft() const { return _left; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  void OnClickClose();
  std::function<void()> _onClosed;
  int32_t _waitTime = 0;
  int32_t _left = 0;
  bool _closing = false;
  bool _built = false;
  Rx::Disposable _countdown;
};

}  // namespace Zov::Scene::Ui::Content::Popup
