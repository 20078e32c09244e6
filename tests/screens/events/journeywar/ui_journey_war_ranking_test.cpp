// The journey war's ranking opened from the event page's ranking button, as
// the development server answers: the grade tab with one button per grade
// of the tables (those above the current grade off), the current grade
// chosen, its list with medals for the first three; a tap on another
// reached grade shows its list, a tap on a grade not reached changes
// nothing; a row asks for the commander it shows, a computer-run row for
// nothing; the overall tab shows the latest overall list and the player's
// overall standing, and an empty one its notice.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "screens/events/journeywar/ui_journey_war_ranking.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace JourneyWarRankingTest {
namespace {

namespace JW = Zov::Scene::Ui::Content::Event::JourneyWar;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kGet = "/api/user/event/war_road/get";
constexpr const char* kRank = "/api/user/event/war_road/rank";
constexpr const char* kOther = "/api/commander/other_commander/info";

std::string RankingAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string RankingAnswer(const std::string& file) {
  std::string fields = RankingAsset("assets/devserver/web/api/user/event/war_road/" + file);
  for (const char* now : {"\"now-172800\"", "\"now+259200\""}) {
    const size_t at = fields.find(now);
    if (at != std::string::npos) fields.replace(at, std::string(now).size(), now[4] == '-' ? "1" : "4102444800");
  }
  // Every other relative time (a skin's expiry) as the server resolves it: a
  // text the time field refuses would make the answer unreadable.
  fields = std::regex_replace(fields, std::regex(R"("now[+-][0-9]+")"), "4102444800");
  return "{\"status\":0," + fields.substr(fields.find('{') + 1);
}

class JourneyWarRankingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiJourneyWar", "UiJourneyWarRanking", "UiEventRankingRewardPopup"});
    ASSERT_TRUE(T::Manager::event_mission_stage.LoadTable(RankingAsset("assets/tables/event_mission_stage.txt"), false));
    answers[kGet] = RankingAnswer("get.json");
    answers[kRank] = RankingAnswer("rank.json");
  }
  void TearDown() override {
    T::Manager::event_mission_stage.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The event page, then its ranking button.
  Ref<JW::UiJourneyWarRanking> OpenRanking() {
    auto page = Zov::UI_::OpenContent<JW::UiJourneyWar>();
    Settle();
    if (!page) return {};
    TakeCalls();
    Tap(page->buttonRanking);
    Settle();
    return Zov::UI_::GetTopContent<JW::UiJourneyWarRanking>();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(JourneyWarRankingTest, TheGradeTabShowsTheReachedGradesAndTheCurrentOnesList) {
  auto ranking = OpenRanking();
  ASSERT_TRUE(ranking);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRank});
  ASSERT_EQ(ranking->uiframeGrade.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const auto& grade = ranking->uiframeGrade[static_cast<size_t>(i)];
    EXPECT_TRUE(Shown(grade.As<Engine::Component>())) << "grade " << i + 1 << " is in the tables";
    EXPECT_EQ(grade->widgetOff->sceneObject()->activeSelf(), i + 1 > 3) << "grade " << i + 1;
  }
  EXPECT_TRUE(ranking->uiframeGrade[2]->widgetSelect->sceneObject()->activeSelf()) << "the current grade, 3";
  EXPECT_EQ(ranking->uiframeGrade[0]->labelGradeDeco[0]->text(), "01");
  EXPECT_EQ(ranking->uiframeGrade[0]->labelRank[0]->text(), Zov::Text::Format(ToLocalize(103307), "4"));
  EXPECT_EQ(ranking->uiframeGrade[3]->labelRank[0]->text(), "-") << "no rank in a grade not reached";
  EXPECT_EQ(ranking->labelGradeRanking->text(), "12");
  EXPECT_EQ(ranking->labelGradePoint->text(), "2,350");

  const auto& list = ranking->uiframeRankingGroupGrade;
  EXPECT_EQ(list->uiframeRank1->labelNickname->text(), "Iris Kade");
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->labelNickname->text(), "Lio Marsh");
  EXPECT_TRUE(Shown(rows[1]->spriteRank.As<Engine::Component>())) << "rank 3 has its medal";
  EXPECT_FALSE(Shown(rows[1]->labelRank.As<Engine::Component>()));

  // Grade 1: its four commanders; rank 4 is written out.
  Tap(ranking->uiframeGrade[0]->button);
  EXPECT_EQ(ranking->SelectedGrade(), 1);
  rows = list->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(Shown(rows[2]->spriteRank.As<Engine::Component>()));
  EXPECT_EQ(rows[2]->labelRank->text(), "4");
  EXPECT_TRUE(ranking->uiframeGrade[0]->widgetSelect->sceneObject()->activeSelf());
  EXPECT_FALSE(ranking->uiframeGrade[2]->widgetSelect->sceneObject()->activeSelf());

  // Grade 5 is not reached: its button changes nothing.
  Tap(ranking->uiframeGrade[4]->button);
  EXPECT_EQ(ranking->SelectedGrade(), 1);
  EXPECT_EQ(list->Rows().size(), 3u);
}

// The page opened again shows nothing of the rankings its last opening was
// given: until its own answer (here refused) its grade list is empty.
TEST_F(JourneyWarRankingTest, APageOpenedAgainShowsNoRankingsOfItsLastOpening) {
  auto ranking = OpenRanking();
  ASSERT_TRUE(ranking);
  ASSERT_EQ(ranking->uiframeRankingGroupGrade->Rows().size(), 2u);
  ranking->Close();
  Settle();

  answers[kRank] = R"({"status":1})";
  auto again = OpenRanking();
  ASSERT_EQ(again, ranking) << "the pool hands the same page out again";
  const auto& list = again->uiframeRankingGroupGrade;
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_FALSE(Shown(list->uiframeRank1.As<Engine::Component>()));
  EXPECT_TRUE(Shown(list->labelNone.As<Engine::Component>()));
  EXPECT_EQ(again->labelGradeRanking->text(), "12") << "the own rank of the event record";
}

TEST_F(JourneyWarRankingTest, ARowAsksForItsCommanderAndAComputerRunRowForNothing) {
  auto ranking = OpenRanking();
  ASSERT_TRUE(ranking);
  Tap(ranking->uiframeGrade[0]->button);
  TakeCalls();
  const auto rows = ranking->uiframeRankingGroupGrade->Rows();
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[1]->AccountId(), "npc-warden");
  Tap(rows[1]->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(rows[0]->button);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kOther});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-iris")"), std::string::npos) << bodies.back();
}

TEST_F(JourneyWarRankingTest, TheOverallTabShowsTheLatestListAndAnEmptyOneItsNotice) {
  auto ranking = OpenRanking();
  ASSERT_TRUE(ranking);
  ASSERT_GE(ranking->togglegroupMain->Toggles().size(), 2u);
  Tap(ranking->togglegroupMain->Toggles()[1]);
  EXPECT_FALSE(Shown(ranking->widgetGrade.As<Engine::Component>()));
  EXPECT_TRUE(Shown(ranking->uiframeRankingGroupAll.As<Engine::Component>()));
  EXPECT_EQ(ranking->labelTitleGradeRanking->text(), ToLocalize(100614));
  EXPECT_EQ(ranking->labelGradeRanking->text(), "1000+");
  EXPECT_EQ(ranking->labelGradePoint->text(), "4,820");
  EXPECT_EQ(ranking->uiframeRankingGroupAll->uiframeRank1->labelNickname->text(), "Tarn Eske");
  EXPECT_EQ(ranking->uiframeRankingGroupAll->Rows().size(), 4u);

  answers[kRank] = R"({"status":0,"grade_rank_list":[],"history_rank_list":[],"user_event_data":{"point":0}})";
  ranking->SetContent(nullptr);
  Settle();
  Tap(ranking->togglegroupMain->Toggles()[1]);
  EXPECT_TRUE(Shown(ranking->uiframeRankingGroupAll->labelNone.As<Engine::Component>()));
  EXPECT_EQ(ranking->uiframeRankingGroupAll->labelNone->text(), ToLocalize(105613));
  EXPECT_FALSE(Shown(ranking->uiframeRankingGroupAll->uiframeRank1.As<Engine::Component>()));
}

}  // namespace
}  // namespace JourneyWarRankingTest
