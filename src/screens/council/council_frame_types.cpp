/*
 * Checks at run time that the frame classes listed here can be found among the registered
 * templates. The one function walks a fixed table of type information and looks each entry up,
 * logging those that are absent. It registers nothing itself: the store and hacking classes, for
 * example, do so while constants in their own source files are initialized. A call therefore
 * belongs after static initialization, or classes could be reported that simply have not
 * registered yet.
 */
#include "screens/council/council_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/council/ranking/ui_ranking.h"
#include "screens/council/store/ui_popup_buy_item_resource.h"
#include "screens/council/ui_popup_guild_member_search.h"
#include "screens/council/ui_council_assembly.h"
#include "screens/council/contribution/ui_council_contribution.h"
#include "screens/council/contribution/ui_council_contribution_ranking.h"
#include "screens/council/contribution/ui_council_contribution_store.h"
#include "screens/council/affairs/ui_council_affairs.h"
#include "screens/council/affairs/ui_popup_council_affairs.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "screens/council/reward/ui_council_reward.h"
#include "screens/council/sector/ui_council_sector.h"
#include "screens/council/ranking/ui_ranking_list.h"

namespace Zov::Scene::Ui::Content::Ranking {

// A new frame class needs an entry in the table and its header among the includes, because typeid
// wants the complete class.
void LinkCouncilFrameTypes() {
  // Type information lives as long as the program, so the table can keep plain pointers to it.
  static const std::type_info* const kTypes[] = {
      &typeid(UiRankingList),           &typeid(UiFrameRankingList),        &typeid(UiFrameRankingGuildItem),
      &typeid(UiFrameRankingUserItem),  &typeid(UiFrameRankingMyGuildItem), &typeid(UiFrameRankingMyUserItem),
      &typeid(UiFrameRankingGuildJoin), &typeid(UiRanking), &typeid(UiFrameRankingMenu), &typeid(UiFrameRankingMenuItem),
      &typeid(UiFrameRankingMenuTitle), &typeid(Council::UiPopupBuyItemResource),
      &typeid(Council::UiPopupGuildMemberSearch),
      // The council hub's tabs and pages.
      &typeid(Council::UiCouncilAssembly), &typeid(Council::UiCouncilAssemblyItem),
      &typeid(Council::UiCouncilContribution), &typeid(Council::UiCouncilContributionItem),
      &typeid(Council::UiCouncilContributionRanking), &typeid(Council::UiCouncilContributionRankingItem),
      &typeid(Council::UiCouncilContributionStore), &typeid(Council::UiCouncilContributionStoreItem),
      &typeid(Council::UiCouncilHacking), &typeid(Council::UiCouncilHackingItem),
      &typeid(Council::UiCouncilHackingCoinHackingItem), &typeid(Council::UiPopupCouncilHacking),
      &typeid(Council::UiPopupCouncilCoinHacking), &typeid(Council::UiPopupCouncilHackingActivate),
      &typeid(Council::UiCouncilAffairs), &typeid(Council::UiCouncilAffairsPrimaryItem),
      &typeid(Council::UiCouncilAffairsListItem), &typeid(Council::UiPopupCouncilAffaris),
      &typeid(Council::UiPopupCouncilAbilityUse), &typeid(Council::UiCouncilSector),
      &typeid(Council::UiCouncilReward), &typeid(Council::UiCouncilRewardItem),
      &typeid(Council::UiPopupCouncilRewardRecord), &typeid(Council::UiPopupCouncilRewardRecordItem),
  };
  // A missing class does not end the loop, so one run reports every absent class in the table.
  for (const std::type_info* type : kTypes) {
    // The lookup goes by C++ type, not by the FullName string, so a wrong name string would not be
    // noticed here.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Ranking
