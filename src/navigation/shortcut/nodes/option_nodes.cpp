/*
 * Opens the options page or the account page under its localized title; each node ends its step as
 * succeeded right after the open call, without looking at what that call returned, and the account
 * node also logs its full name.
 */
#include "navigation/shortcut/nodes/option_nodes.h"

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"
#include "screens/options/ui_option_account.h"
#include "screens/options/ui_option_main.h"

namespace Zov::Shortcut::Node {

void OpenUiOptionMain::Process() {
  using Page = Scene::Ui::Content::Option::UiOptionMain;
  UI_::OpenContent<Page>(Extension::ToLocalize(Page::kTextTitle));
  EndProcess(ResultEndProcess::Success);
}

void OpenUiOptionAccount::Process() {
  using Page = Scene::Ui::Content::Option::UiOptionAccount;
  ZOV_LOG("{0}", FullName());
  UI_::OpenContent<Page>(Extension::ToLocalize(Page::kTextTitle));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
