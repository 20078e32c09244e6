/*
 * Holds the popup open until a countdown has run, then tells a press of the close button from the
 * back key. OnOpen subscribes to the stream built by CreateCountDownObservable, whose values land
 * in _left and on the wait label and whose end reveals the button. OnClickClose and Back both read
 * _left, so neither closes while it is above 0. The opener's action sits in _onClosed until one of
 * them takes or drops it, and _closing lets Back recognise a close begun by the button.
 */
#include "ui/widgets/ui_popup_ad_end.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/observer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kAdEndTypes = [] {
  Engine::TemplateTypes::Register<UiPopupAdEnd>(UiPopupAdEnd::FullName)
      .Inherits<PopupContent>()
      .Field("labelAdEnd", &UiPopupAdEnd::labelAdEnd)
      .Field("labelWaitTime", &UiPopupAdEnd::labelWaitTime)
      .Field("buttonClose", &UiPopupAdEnd::buttonClose);
  return true;
}();

double PopupAdEndNow() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }

}  // namespace

void UiPopupAdEnd::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelAdEnd), v(labelWaitTime), v(buttonClose);
}

void UiPopupAdEnd::InitializePage() {
  PopupContent::InitializePage();
  // A repeated call stops here, so the wait is not read again and the click is not wired twice.
  if (_built) return;
  _built = true;
  Extension::SetLocalized(labelAdEnd, kTextMessage);
  _waitTime = Table::Manager::game_config.GetInt(kWaitSetting);
  Engine::Ref<UiPopupAdEnd> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->OnClickClose();
  });
}

void UiPopupAdEnd::SetContent(std::function<void()> onClosedAction) { _onClosed = std::move(onClosedAction); }

// Counted on the real clock, so that neither a long frame nor the game's time
// scale stretches the wait.
Rx::Observable<int32_t> UiPopupAdEnd::CreateCountDownObservable(int32_t count) {
  return Rx::Observable<int32_t>([count](const Rx::ObserverPtr<int32_t>& down) -> Rx::Disposable {
    // A count of 0 or less ends the stream without a value, so OnOpen's end handler shows the
    // button straight away.
    if (count < 1) {
      down->OnCompleted();
      return Rx::Disposable();
    }
    down->OnNext(count);
    const double end = PopupAdEndNow() + count;
    auto last = std::make_shared<int32_t>(count);
    return Rx::IntervalFrame(1).Subscribe([down, end, last](const int64_t&) {
      if (*last < 1) return;
      // Rounding up holds a number for its full second: with a count of 3, 0.5 s in gives
      // ceil(2.5) = 3 and emits nothing, 1.2 s in gives 2. A long frame can skip a number: 2.4 s
      // in gives 1 even if 2 was never sent.
      const int32_t left = Zov::Number::CeilToInt32(end - PopupAdEndNow());
      if (left >= *last) return;
      *last = left;
      if (left > 0) {
        down->OnNext(left);
      } else {
        down->OnCompleted();
      }
    });
  });
}

void UiPopupAdEnd::OnOpen() {
  PopupContent::OnOpen();
  _countdown.Dispose();
  _left = _waitTime;
  if (buttonClose) buttonClose->sceneObject()->SetActive(false);
  Engine::Ref<UiPopupAdEnd> self(this);
  _countdown = CreateCountDownObservable(_waitTime)
                   .Subscribe(
                       [self](const int32_t& left) {
                         if (!self) return;
                         self->_left = left;
                         Extension::SetText(self->labelWaitTime, std::to_string(left));
                       },
                       [self] {
                         if (!self) return;
                         self->_left = 0;
                         Extension::SetText(self->labelWaitTime, std::string());
                         if (self->buttonClose) self->buttonClose->sceneObject()->SetActive(true);
                       });
}

void UiPopupAdEnd::OnClickClose() {
  if (_left > 0 || _closing) return;
  // Taken out before closing, so the field is already empty when the action runs and a second
  // press cannot run it again.
  auto action = std::exchange(_onClosed, nullptr);
  // Closing goes through the page's back handling, which asks Back again.
  _closing = true;
  Close();
  _closing = false;
  if (action) action();
}

// Only the close button grants what the advertisement would have: the back
// key waits out the count, then closes the popup without it.
bool UiPopupAdEnd::Back() {
  if (_closing) return false;
  if (_left > 0) return true;
  _onClosed = nullptr;
  return false;
}

void UiPopupAdEnd::OnClose() {
  _countdown.Dispose();
  _countdown = Rx::Disposable();
  PopupContent::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Popup
