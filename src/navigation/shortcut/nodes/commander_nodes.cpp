/*
 * Opens the commander's profile page, nickname popup or appearance page. These nodes report
 * Success once the open call returns, so a following node does not wait for the player to finish
 * there.
 */
#include "navigation/shortcut/nodes/commander_nodes.h"

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

void OpenUiCommander::Process() {
  // The page names the shell itself once it has the commander's nickname.
  UI_::OpenContent<Scene::Ui::Content::Commander::UiCommander>();
  EndProcess(ResultEndProcess::Success);
}

void OpenUiCommanderNickname::Process() {
  ZOV_LOG("{0}", FullName());
  // A popup and not a content page, so it takes no title here.
  UI_::OpenPopUp<Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange>(false, true);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiCommanderAppearance::Process() {
  ZOV_LOG("{0}", FullName());
  // Unlike the profile page, this one is given its title by the node.
  UI_::OpenContent<Scene::Ui::Content::Commander::UiCommanderChangeAppearance>(Extension::ToLocalize(kTitle));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
