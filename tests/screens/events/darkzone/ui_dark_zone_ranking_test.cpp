// A dark-zone edition's ranking from its template, answered as the
// development server answers: the entries in rank order whatever the
// server's order, medals for ranks 1 to 3, the reward tier of each rank, the
// player's own standing (rank 4 and on with "th", below 1 as "1000+"), and a
// deep ranking hiding the own standing from a player who may not take part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "data/tables/to_localize.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace DarkZoneRankingTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace T = Zov::Table;
using Engine::Ref;

constexpr const char* kRanking = "/api/user/period_event/dark_zone/ranking";
constexpr const char* kDeepRanking = "/api/user/period_event/dark_zone_deep/ranking";

std::string RankingSample() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/assets/devserver/web/api/user/period_event/dark_zone/ranking.json");
  std::stringstream text;
  text << in.rdbuf();
  // The relative times (a skin's expiry) as the server resolves them: a text
  // the time field refuses would make the answer unreadable.
  return std::regex_replace(text.str(), std::regex(R"("now[+-][0-9]+")"), "4102444800");
}

class DarkZoneRankingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    (void)EventsTest::kRewardPreviewFakeTypes;
    EventsTest::RewardPreviewFake::received.clear();
    Open({"UiDarkZoneRanking"}, {UiFacadeTest::Frame<EventsTest::RewardPreviewFake>("UiPopupRewardGroupInfo")});
    ASSERT_TRUE(T::Manager::event_reward_rank.LoadTable(
        R"([{"KEY":1,"EVENT_CODE":110,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":71,"GP3":4},
            {"KEY":2,"EVENT_CODE":115,"RANK_MIN":1,"RANK_MAX":100,"REWARD_GROUP":99},
            {"KEY":3,"EVENT_CODE":110,"RANK_MIN":2,"RANK_MAX":10,"REWARD_GROUP":72},
            {"KEY":4,"EVENT_CODE":110,"RANK_MIN":1,"RANK_MAX":50,"REWARD_GROUP":73}])",
        false));
  }
  void TearDown() override {
    T::Manager::event_reward_rank.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(DarkZoneRankingTest, EntriesComeInRankOrderWithTheirRewardTierAndTheOwnStanding) {
  answers[kRanking] = RankingSample();
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZoneRanking>();
  ASSERT_TRUE(page);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRanking});
  auto rows = page->uiframeRankList->Rows();
  ASSERT_EQ(rows.size(), 4u);
  std::vector<int32_t> ranks, groups;
  for (const auto& row : rows) ranks.push_back(row->Rank()), groups.push_back(row->RewardGroup());
  EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3, 42}));
  EXPECT_EQ(groups, (std::vector<int32_t>{71, 72, 72, 73})) << "the first band of the edition holding the rank";
  EXPECT_TRUE(Shown(rows[0]->spriteMedalIcon));
  EXPECT_FALSE(Shown(rows[0]->labelRank));
  EXPECT_EQ(rows[3]->labelRank->text(), "42");
  EXPECT_EQ(rows[0]->labelValue->text(), "6,240");
  EXPECT_EQ(rows[0]->labelGuild->text(), "[[]ORB]");

  ASSERT_TRUE(Shown(page->uiframeMyRank));
  EXPECT_EQ(page->uiframeMyRank->labelRank->text(), "42");
  EXPECT_EQ(page->uiframeMyRank->labelRankSuffix->text(), "th");
  EXPECT_EQ(page->uiframeMyRank->labelValue->text(), "3,800");

  // A row's reward box previews that row's band: its group and GP3, over a
  // hidden background that a touch closes.
  Tap(rows[0]->buttonReward);
  EXPECT_EQ(EventsTest::RewardPreviewFake::received,
            std::vector<std::string>{Zov::Extension::ToLocalize(101549) + "|0,0,0,0,0,4,71"});
  auto top = Zov::UI_::PopupPage()->CurrentTopPage().Value();
  auto property = top ? std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(top->Content) : nullptr;
  ASSERT_TRUE(property);
  EXPECT_TRUE(property->IsHideBackground);
  EXPECT_TRUE(property->IsCloseOnClickBackground);
  Zov::UI_::CloseAllPopUp();
  Settle();

  // A computer opponent's row leads nowhere; another commander's asks for
  // that commander.
  Tap(rows[2]->buttonRow);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(rows[1]->buttonRow);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"dz-target-2")"), std::string::npos) << bodies.back();

}

// The own name in the normal edition has the blank every name has, as the
// deep edition's has before its sector: "name " and "name #12".
TEST_F(DarkZoneRankingTest, TheOwnNameHasItsBlankInTheNormalEditionToo) {
  auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
  commander->nickname = "Vega";
  Zov::Data::Manager::UpdateSourceData({commander});
  answers[kRanking] =
      R"({"status":0,"ranking_data":[{"rank":1,"account_id":"me","name":"Vega","point":5}],"my_ranking":{"account_id":"me","rank":1,"point":5}})";
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZoneRanking>();
  ASSERT_TRUE(page);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  ASSERT_TRUE(Shown(page->uiframeMyRank));
  EXPECT_EQ(page->uiframeMyRank->labelNickname->text(), "Vega ");
}

TEST_F(DarkZoneRankingTest, AnOwnRankBelowOneReadsAsPastTheListAndADeepOutsiderSeesNoOwnStanding) {
  answers[kRanking] = R"({"status":0,"ranking_data":[],"my_ranking":{"account_id":"me","rank":0,"point":12}})";
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZoneRanking>();
  ASSERT_TRUE(page);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  EXPECT_EQ(page->uiframeMyRank->labelRank->text(), "1000+");
  EXPECT_EQ(page->uiframeMyRank->labelRankSuffix->text(), "");

  answers[kDeepRanking] = R"({"status":0,"ranking_data":[{"rank":1,"account_id":"a","name":"Ada","server_id":12,"point":5}]})";
  page->SetDarkZoneType(DZ::EventDarkZoneType::Deep);
  Settle();
  EXPECT_FALSE(Shown(page->uiframeMyRank)) << "no lobby entry lets this player into the deep edition";
  auto rows = page->uiframeRankList->Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->labelNickname->text(), "Ada #12");
}

// The page's edition is the one of the ranking it shows last: Normal before
// any ranking and after closing, Deep once the deep ranking came.
TEST_F(DarkZoneRankingTest, TheEditionShownIsTheLastRankingsAndNormalWithoutOne) {
  answers[kRanking] = R"({"status":0,"ranking_data":[{"rank":1,"account_id":"a","name":"Ada","point":5}]})";
  answers[kDeepRanking] = R"({"status":0,"ranking_data":[{"rank":1,"account_id":"a","name":"Ada","server_id":12,"point":5}]})";
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZoneRanking>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->darkZoneType(), DZ::EventDarkZoneType::Normal);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Deep);
  Settle();
  EXPECT_EQ(page->darkZoneType(), DZ::EventDarkZoneType::Deep);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  EXPECT_EQ(page->darkZoneType(), DZ::EventDarkZoneType::Normal);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Deep);
  Settle();
  page->Close();
  Settle();
  EXPECT_EQ(page->darkZoneType(), DZ::EventDarkZoneType::Normal) << "closed, the page holds no ranking";
}

}  // namespace
}  // namespace DarkZoneRankingTest
