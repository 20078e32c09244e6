/*
 * Lets the timed event pages start a shortcut, show an item's details and open a ranking list. The
 * node, popup or page is looked up or opened at call time, and a missing one ends the call
 * quietly; the shortcut hook alone reports this, by returning false.
 */
#include "startup/session/timed_page_services.h"

#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/seam.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "screens/rewards/ui_reward_popups.h"

namespace Zov::Startup {

void InstallTimedPageServices() {
  auto& seams = Scene::Ui::Content::Event::TimedPageSeamsOf();
  Engine::KeepOrInstall(seams.RunShortcutFromThis, [](int32_t baseKey) {
    auto node = Shortcut::Shortcut::GetByBaseKey(baseKey);
    if (!node) return false;
    // Must be set before Execute, since it changes where the run begins.
    node->SetStartProcessFromThis(true);
    node->Execute();
    // True means that a node was found and started, not that its work succeeded.
    return true;
  });
  Engine::KeepOrInstall(seams.OpenItemInfo, [](int32_t itemId, int32_t count) {
    using Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo;
    if (auto popup = UI_::OpenPopUp<UiPopupItemInfo>()) popup->SetContents(itemId, count);
  });
  Engine::KeepOrInstall(seams.OpenRankingList, [](const Scene::Ui::Content::Event::TimedPageRankingList& content) {
    using Scene::Ui::Content::Ranking::UiRankingList;
    auto page = UI_::OpenContent<UiRankingList>();
    if (!page) return;
    // The button's text decides: when it is empty, the page gets neither text nor click handler,
    // even if the content carries a handler.
    if (content.bottomButtonText.empty()) {
      page->SetData(content.data, content.columnValueName, content.pageTitle, content.rankingTypeName);
    } else {
      page->SetData(content.data, content.columnValueName, content.pageTitle, content.rankingTypeName,
                    content.bottomButtonText, content.onClickBottomButton);
    }
    // Called for false as well, so the page is told explicitly to leave the button out.
    page->SetShowMyGuildButton(content.showMyGuildButton);
    if (content.showMyGuildButton) {
      page->SetMyGuildButtonText(content.myGuildButtonText).SetOnClickMyGuildButton(content.onClickMyGuildButton);
    }
  });
}

}  // namespace Zov::Startup
