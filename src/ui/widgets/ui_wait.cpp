#include "ui/widgets/ui_wait.h"

#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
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
  UiFrame::OnOpen();
  ReportTriggerWait("none", true);
}

void UiWait::OnClose() {
  _countdown->Set(Rx::Disposable());
  UiFrame::OnClose();
  ReportTriggerWait("none", false);
}

void UiWait::OnDestroy() {
  _countdown->Dispose();
  UiFrame::OnDestroy();
}

void UiWait::Set(float duration) {
  Engine::Ref<UiWait> self(this);
  _countdown->Set(Rx::Timer(std::max(0.0f, duration)).Subscribe([self](const int64_t&) {
    if (self) self->Close();
  }));
}

}  // namespace Zov::Scene::Ui::Content
