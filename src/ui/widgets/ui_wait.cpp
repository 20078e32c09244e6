#include "ui/widgets/ui_wait.h"

#include <algorithm>

#include "platform/engine/template.h"
#include "ui/framework/ui_framework_seams.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiWait>(UiWait::FullName).Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();
}  // namespace

UiWait::~UiWait() = default;

void UiWait::OnOpen() {
  (void)kTypes;
  ReportTriggerWait("none", true);
  UiFrame::OnOpen();
}

void UiWait::OnClose() {
  // A wait closed early ends its count here: the pooled overlay may be open
  // for another wait by the time the old count would have run out.
  _countdown.Kill();
  ReportTriggerWait("none", false);
  UiFrame::OnClose();
}

void UiWait::OnDestroy() {
  _countdown.Kill();
  UiFrame::OnDestroy();
}

void UiWait::Set(float duration) {
  _countdown.Kill();
  Engine::Ref<UiWait> self(this);
  _countdown = Tweening::Tween::To(
                   [self] { return self ? self->_value : 1.0f; },
                   [self](float value) {
                     if (self) self->_value = value;
                   },
                   1.0f, std::max(0.0f, duration))
                   .SetLink(sceneObject())
                   .OnComplete([self] {
                     if (self && self->IsOpened()) self->Close();
                   });
}

}  // namespace Zov::Scene::Ui::Content
