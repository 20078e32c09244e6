// The occupation-planet war page's ranking button, once the event's
// countdown has ended: the answer opens the council's ranking list on the
// war's ranking with the war's value caption and the list's own title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace PlanetWarRankingTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Ranking;
using Zov::Extension::ToLocalize;

// Opens the war page with a signed-in account and canned server answers, keyed by request path.
class PlanetWarRankingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventOccupationPlanetWar", "UiFrameEventOccupationPlanetWarInformation", "UiRankingList", "MessageBox"});
    auto& state = Zov::Data::StateSeamsOf();
    // These hooks take any arguments and do nothing, so triggers reported while the page opens
    // have no effect on the test.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    // The same id appears in the ranking answer as the player's own row, at rank 2.
    account->account_id = "acc-me";
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
    // Has to be in place before a test opens the page, because the page's status comes from this
    // answer.
    answers["/api/user/period_event/planet_war/status"] =
        R"({"status":0,"user_event_data":{"event_code":8,"occupy_point":10}})";
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

// Follows one tap from the war page to the ranking list, checking the request sent as well as what
// the list shows.
TEST_F(PlanetWarRankingTest, TheRankingOpensOnTheWarsRankingWithItsValueCaption) {
  auto page = Zov::UI_::OpenContent<E::OccupationPlanet::UiEventOccupationPlanetWar>();
  Settle();
  ASSERT_TRUE(page && page->Information());
  // The ranking answer is prepared before the tap that asks for it.
  answers["/api/user/period_event/planet_war/rank"] =
      R"({"status":0,"ranking_data":[{"rank":1,"account_id":"acc-a","name":"Ann","point":900},)"
      R"({"rank":2,"account_id":"acc-me","name":"Me","point":500}],"my_ranking":{"rank":2,"account_id":"acc-me","name":"Me","point":500}})";
  // Discards the calls made while the page opened, so the comparison below sees only what the tap
  // sent.
  TakeCalls();
  Tap(page->Information()->buttonRanking);
  Settle();
  StepFrames(3);
  // Exactly one request is expected; a repeated status call would fail this too.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/period_event/planet_war/rank"});
  auto ranking = Zov::UI_::GetTopContent<R::UiRankingList>();
  ASSERT_TRUE(ranking) << "the ranking list opened";
  EXPECT_EQ(ranking->labelColumnValue->text(), ToLocalize(101547));
  EXPECT_EQ(ranking->ShownTitle(), ToLocalize(R::UiRankingList::kTextTitle));
  // Passes when the caption widget is absent as well as when it is there but switched off.
  EXPECT_FALSE(ranking->widgetTitleSub && ranking->widgetTitleSub->sceneObject()->activeSelf())
      << "no ranking-type caption";
}

}  // namespace
}  // namespace PlanetWarRankingTest
