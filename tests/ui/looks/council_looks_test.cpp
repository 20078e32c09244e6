// The ranking screens in the look test: the rankings page's menu with a
// leading guild of a long name, and the leaderboard of commanders with a long
// name, a medal row, a numbered row and the player's own row; the purchase-count
// popup with a large total; the guild member search with its groups unfolded.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "screens/council/ranking/ui_ranking.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "screens/council/store/ui_popup_buy_item_resource.h"
#include "screens/council/ui_popup_guild_member_search.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"

namespace UiWidgetsTest {
namespace {

namespace CouncilLooksP = Zov::Data::Source::Packet;

void AddCouncilLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Council::UiPopupGuildMemberSearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Four members fill two groups: the first has rank 5 and the other three have rank 1. The
         // second member carries the long name, so it lies in the rank 1 group.
         std::vector<CouncilLooksP::AccountSummary> members(4);
         for (size_t i = 0; i < members.size(); ++i) {
           members[i].account_id = "look-" + std::to_string(i);
           members[i].name = i == 1 ? kLongText : "Pilot";
           members[i].guild_rank = i == 0 ? 5 : 1;
           members[i].level = 30;
         }
         auto guild = std::make_shared<CouncilLooksP::Guild>();
         guild->guild_id = 7;
         // The long rank name is put first in the list, so that a group's title is tried with a
         // long text as well as a member's name.
         guild->rank_names = {kLongText, "Member", "Officer", "Vice", "Master"};
         guild->permissions = {-1, -1, -1, -1};
         // The three records belong together and are stored in one call. The 7 in MyGuild is the
         // guild_id set above, which is what makes this guild the player's own.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<CouncilLooksP::MyGuild>(7, 5), guild,
                                               std::make_shared<CouncilLooksP::GuildMemberList>(members)});
         auto popup = f.As<Zov::Scene::Ui::Content::Council::UiPopupGuildMemberSearch>();
         popup->SetContent(nullptr);
         popup->Refresh();
         // The group is unfolded last, after Refresh has drawn the members. Rank 1 is chosen
         // because three of the four are in it, the one with the long name among them.
         popup->uiframeRank1->SetToggle(true);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Council::UiPopupBuyItemResource)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Council::UiPopupBuyItemResource>()->SetContent(
             0, 5000, 1, 900'000, Zov::Data::EResourceType::gold, nullptr);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Ranking::UiRanking)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<CouncilLooksP::RankingGuildForce> list(1);
         list[0].rank = 1;
         list[0].guild_name = kLongText;
         list[0].guild_short_name = "LONG";
         list[0].guild_emblem = "1";
         // The ranking has a single guild, and the null after the list means that there is no row
         // of the player's own.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<CouncilLooksP::RankingInfo<CouncilLooksP::RankingGuildForce>>(list, nullptr)});
         // The page's update handler is called by hand once the ranking is stored, so the menu is
         // drawn from it at once.
         f.As<Zov::Scene::Ui::Content::Ranking::UiRanking>()->OnUpdateByRankingGuildForce();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Ranking::UiRankingList)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<CouncilLooksP::RankingUserForce> list(5);
         for (size_t i = 0; i < list.size(); ++i) {
           list[i].rank = static_cast<int32_t>(i) + 1;
           list[i].account_id = "look-" + std::to_string(i);
           list[i].name = i == 0 ? kLongText : "Pilot";
           list[i].guild_short_name = i == 1 ? "LONG" : "";
           // The power is beyond 32 bits, so it is worked out in 64 bits. Taking off the index
           // keeps the values falling with the rank: the first row has 98,765,432,100 and the
           // fifth 98,765,432,096.
           list[i].force_value = 98'765'432'100 - static_cast<int64_t>(i);
         }
         // The player's own row is a copy of the last one, so the same commander, at rank 5, is
         // both in the list and in the separate row.
         auto mine = std::make_shared<CouncilLooksP::RankingUserForce>(list[4]);
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<CouncilLooksP::RankingInfo<CouncilLooksP::RankingUserForce>>(list, mine)});
         // The ranking is read back from the store, so this has to come after the update above.
         // The list built here is not passed to the frame directly.
         f.As<Zov::Scene::Ui::Content::Ranking::UiRankingList>()->SetData(
             Zov::Data::Manager::Ranking::UserForce(), "Combat power", "", kLongText);
       }},
  };
}

// Taking the function's address with & gives the same pointer as its bare name would.
const LookArea kCouncilLookArea(&AddCouncilLooks);

}  // namespace
}  // namespace UiWidgetsTest
