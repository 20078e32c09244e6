// The donation ranking as the management page's entry opens it: who is
// listed per period and in which order, the player's own line, and the
// countdown that only the daily and weekly tabs show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildDonationRankTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace GR = Zov::Scene::Ui::Content::Guild::GuildRanking;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

constexpr double kNow = 1'800'000'000.0;

P::GuildDonateInfoData Donor(const std::string& id, int daily, int weekly, int whole, int updated) {
  P::GuildDonateInfoData d;
  d.account_id = id;
  d.nickname = id;
  d.profile_image = "1";
  d.daily_research_point = daily;
  d.weekly_research_point = weekly;
  d.whole_research_point = whole;
  d.update_time = updated;
  return d;
}

class GuildDonationRankTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildManagement", "UiGuildDonationRank"});
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    providers.SynchronizedSecond = [] { return kNow; };
    saved = P::RecordContext::Install(providers);
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  }
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<GR::UiGuildDonationRank> OpenFromManagement(const std::vector<P::GuildDonateInfoData>& donors) {
    answers["/api/guild/action/donate/info"] = R"({"status":0,"donate_list":)" + Zov::X::XJsonParser::ToJson(donors) +
                                               R"(,"next_daily_check_time":1800003600,"next_weekly_check_time":1800090000})";
    auto management = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Options"));
    EXPECT_TRUE(management);
    if (!management) return {};
    StepFrames(25);
    Settle();
    for (const auto& cell : management->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      if (cell == management->itemTemplate || cell->label->text() != ToLocalize(103399)) continue;
      Tap(cell->button);
      Settle();
      StepFrames(25);
      break;
    }
    auto page = Zov::UI_::GetTopContent<GR::UiGuildDonationRank>();
    EXPECT_TRUE(page);
    return page;
  }
  static V Names(const Ref<GR::UiGuildDonationRankFrame>& frame) {
    V names;
    for (const auto& entry : frame->Shown()) names.push_back(entry.nickname);
    return names;
  }
  P::RecordContext::Providers saved;
};

TEST_F(GuildDonationRankTest, EachPeriodListsItsDonorsHighestFirstAndTheEarlierOneOnATie) {
  auto page = OpenFromManagement({Donor("late", 500, 100, 900, 300), Donor("early", 500, 0, 900, 100),
                                  Donor("idle", 0, 50, 10, 50), Donor("top", 800, 700, 100, 400)});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentPage(), GR::UiGuildDonationRank::Page::Daily);
  ASSERT_TRUE(page->frameDaily->sceneObject()->activeSelf());
  EXPECT_EQ(Names(page->frameDaily), V({"top", "early", "late"})) << "no points today: not listed";
  EXPECT_TRUE(page->frameDaily->labelUpdateValue->sceneObject()->activeSelf());
  const std::string left = page->frameDaily->labelUpdateValue->text();
  EXPECT_TRUE(left == "01:00:00" || left.rfind("00:59:", 0) == 0) << "an hour to the daily restart: " << left;
  // Without a donation the player's own line reads "-" and 0.
  EXPECT_EQ(page->frameDaily->itemMine->labelRank->text(), "-");
  EXPECT_EQ(page->frameDaily->itemMine->labelValue->text(), "0");
  // The history tab: no countdown.
  Tap(page->toggleGroupTab->Toggles()[2]);
  StepFrames(3);
  EXPECT_EQ(page->CurrentPage(), GR::UiGuildDonationRank::Page::History);
  EXPECT_FALSE(page->frameDaily->sceneObject()->activeSelf());
  EXPECT_EQ(Names(page->frameHistory), V({"early", "late", "top", "idle"}));
  EXPECT_FALSE(page->frameHistory->labelUpdateValue->sceneObject()->activeSelf());
}

TEST_F(GuildDonationRankTest, ThePlayersOwnLineShowsItsPlaceAndPoints) {
  auto page = OpenFromManagement({Donor("a", 10, 900, 1, 1), Donor("me", 20, 800, 2, 2), Donor("b", 30, 700, 3, 3),
                                  Donor("c", 40, 600, 4, 4), Donor("d", 50, 500, 5, 5)});
  ASSERT_TRUE(page);
  Tap(page->toggleGroupTab->Toggles()[1]);
  StepFrames(3);
  auto mine = page->frameWeekly->itemMine;
  EXPECT_EQ(mine->labelRank->text(), "") << "the second place shows its icon, not a number";
  EXPECT_FALSE(mine->labelRank->sceneObject()->activeSelf());
  EXPECT_TRUE(mine->spriteRank->sceneObject()->activeSelf());
  EXPECT_EQ(mine->labelValue->text(), "800");
  Tap(page->toggleGroupTab->Toggles()[0]);
  StepFrames(3);
  mine = page->frameDaily->itemMine;
  EXPECT_EQ(mine->labelRank->text(), "4") << "behind 50, 40 and 30";
  EXPECT_EQ(mine->labelRankSuffix->text(), "th");
}

}  // namespace
}  // namespace GuildDonationRankTest

namespace GuildDonationRankTest {
namespace {

// However it is opened, the page asks its shell for the help button.
TEST_F(GuildDonationRankTest, ThePageShowsTheHelpButtonWhoeverOpensIt) {
  auto page = Zov::UI_::OpenContent<GR::UiGuildDonationRank>(std::string("Ranking"));
  ASSERT_TRUE(page);
  StepFrames(3);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  ASSERT_TRUE(shell->buttonInformation);
  EXPECT_TRUE(shell->buttonInformation->sceneObject()->activeSelf());
  ASSERT_TRUE(shell->Contents);
  EXPECT_EQ(shell->Contents->Title, "Ranking") << "the title stays";
}

}  // namespace
}  // namespace GuildDonationRankTest
