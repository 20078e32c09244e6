#include "ui/widgets/ui_popup_ad_end.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kAdEndTypes = [] {
  Engine::TemplateTypes::Register<UiPopupAdEnd>(UiPopupAdEnd::FullName)
      .Inherits<PopupContent>()
      .Field("labelMessage", &UiPopupAdEnd::labelMessage)
      .Field("labelCount", &UiPopupAdEnd::labelCount)
      .Field("buttonClose", &UiPopupAdEnd::buttonClose);
  return true;
}();

double PopupAdEndNow() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }

}  // namespace

void UiPopupAdEnd::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelMessage), v(labelCount), v(buttonClose);
}

void UiPopupAdEnd::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupAdEnd> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->OnClickClose();
  });
}

void UiPopupAdEnd::SetContent(std::function<void()> onClosedAction) {
  onClosed = std::move(onClosedAction);
  Extension::SetLocalized(labelMessage, kTextMessage);
  _left = Table::Manager::game_config.GetInt(kWaitSetting);
  _countdown.Dispose();
  ShowLeft();
  if (_left < 1) return;
  // Counted on the real clock, so that neither a long frame nor the game's
  // time scale stretches the wait.
  const double end = PopupAdEndNow() + _left;
  Engine::Ref<UiPopupAdEnd> self(this);
  _countdown = Rx::IntervalFrame(1).Subscribe([self, end](const int64_t&) {
    if (!self) return;
    const int32_t left = static_cast<int32_t>(std::ceil(end - PopupAdEndNow()));
    if (left == self->_left) return;
    self->_left = left;
    self->ShowLeft();
    if (self->_left < 1) self->_countdown.Dispose();
  });
}

void UiPopupAdEnd::ShowLeft() {
  const bool done = _left < 1;
  Extension::SetText(labelCount, done ? std::string() : std::to_string(_left));
  if (buttonClose) buttonClose->sceneObject()->SetActive(done);
}

void UiPopupAdEnd::OnClickClose() {
  if (_left > 0 || _closing) return;
  auto action = std::exchange(onClosed, nullptr);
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
  onClosed = nullptr;
  return false;
}

void UiPopupAdEnd::OnClose() {
  _countdown.Dispose();
  PopupContent::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Popup
