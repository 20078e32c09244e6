#include "core/ui/ui_page.h"

namespace Vantel::Framework::UI {

Engine::Ref<IUiFrame> UiPage::GetTop() { return {}; }

bool UiPage::BackReverse() {
  Engine::Ref<UiPage> parent = ParentPage();
  if (parent) {
    Engine::Ref<IUiFrame> top = parent->GetTop();
    if (top.IsSet() && top.InstanceId() == GetInstanceID()) return parent->BackReverse();
  }
  return Back();
}

bool UiPage::CloseUiFrame(int64_t) { return false; }

}  // namespace Vantel::Framework::UI
