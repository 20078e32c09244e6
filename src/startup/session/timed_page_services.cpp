#include "startup/session/timed_page_services.h"

#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/seam.h"
#include "ui/events/timed_page_seams.h"

namespace Zov::Startup {

void InstallTimedPageServices() {
  auto& seams = Scene::Ui::Content::Event::TimedPageSeamsOf();
  Engine::KeepOrInstall(seams.RunShortcutFromThis, [](int32_t baseKey) {
    auto node = Shortcut::Shortcut::GetByBaseKey(baseKey);
    if (!node) return false;
    node->SetStartProcessFromThis(true);
    node->Execute();
    return true;
  });
}

}  // namespace Zov::Startup
