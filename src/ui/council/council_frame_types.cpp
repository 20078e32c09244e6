/*
 * Checks that the ranking frames and two council popups can be found among the template types.
 * Taking their typeid also refers to each class's type information, so where that sits in the
 * class's own source unit, the linker has to bring the unit in.
 */
#include "ui/council/council_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "ui/council/ranking/ui_ranking.h"
#include "ui/council/store/ui_popup_buy_item_resource.h"
#include "ui/council/ui_popup_guild_member_search.h"
#include "ui/council/ranking/ui_ranking_list.h"

namespace Zov::Scene::Ui::Content::Ranking {

void LinkCouncilFrameTypes() {
  static const std::type_info* const kTypes[] = {
      &typeid(UiRankingList),           &typeid(UiFrameRankingList),        &typeid(UiFrameRankingGuildItem),
      &typeid(UiFrameRankingUserItem),  &typeid(UiFrameRankingMyGuildItem), &typeid(UiFrameRankingMyUserItem),
      &typeid(UiFrameRankingGuildJoin), &typeid(UiRanking), &typeid(UiFrameRankingMenu), &typeid(UiFrameRankingMenuItem),
      &typeid(UiFrameRankingMenuTitle), &typeid(Council::UiPopupBuyItemResource),
      &typeid(Council::UiPopupGuildMemberSearch),
  };
  // A miss is logged and the loop goes on, so one call reports all the gaps; registration must
  // come first.
  for (const std::type_info* type : kTypes) {
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Ranking
