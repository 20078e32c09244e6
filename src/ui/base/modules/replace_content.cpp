/*
 * Opens the next page before closing the old one, whose shell is looked up first; without an open
 * shell the page closes itself.
 */
#include "ui/base/modules/replace_content.h"

#include "core/ui/ui_frame.h"
#include "core/ui/ui_page.h"

namespace Zov::Scene::Ui::Content::Module {

void ReplaceContent(Vantel::Framework::UI::UiFrame& page, const std::function<void()>& open) {
  auto shell = page.ParentPage();
  if (open) open();
  if (shell && shell->IsOpened()) {
    shell->Close();
  } else {
    page.Close();
  }
}

}  // namespace Zov::Scene::Ui::Content::Module
