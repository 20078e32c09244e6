// The journey war's page from its template and the sample tables, answered
// as the development server answers: opening asks for the event data, which
// fills the points, grade rank, grade and badge, the point missions and the
// reward steps (taken or still to take); the ranks read as the event screens
// write them; the arrows page between the two pages and stop at the ends.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/x_json_table.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace JourneyWarPageTest {
namespace {

namespace JW = Zov::Scene::Ui::Content::Event::JourneyWar;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kGet = "/api/user/event/war_road/get";

std::string JourneyAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample answer with its "now" times made plain numbers, and one field
// set to another value.
std::string JourneyAnswer(const std::string& field = "", const std::string& value = "") {
  std::string fields = JourneyAsset("assets/devserver/web/api/user/event/war_road/get.json");
  for (const char* now : {"\"now-172800\"", "\"now+259200\""}) {
    const size_t at = fields.find(now);
    if (at != std::string::npos) fields.replace(at, std::string(now).size(), now[4] == '-' ? "1" : "4102444800");
  }
  if (!field.empty()) {
    const size_t at = fields.find("\"" + field + "\": ");
    const size_t start = at + field.size() + 4;
    fields.replace(start, fields.find_first_of(",\n", start) - start, value);
  }
  return "{\"status\":0," + fields.substr(fields.find('{') + 1);
}

class JourneyWarPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiJourneyWar"});
    for (auto [table, file] : std::initializer_list<std::pair<Zov::Table::ITable*, const char*>>{
             {&T::Manager::event_mission_stage, "event_mission_stage"},
             {&T::Manager::event_mission_group, "event_mission_group"},
             {&T::Manager::event_get_point, "event_get_point"},
             {&T::Manager::event_reward_point, "event_reward_point"}}) {
      ASSERT_TRUE(table->LoadTable(JourneyAsset(std::string("assets/tables/") + file + ".txt"), false)) << file;
    }
    answers[kGet] = JourneyAnswer();
  }
  void TearDown() override {
    T::Manager::event_mission_stage.dicData.Clear();
    T::Manager::event_mission_group.dicData.Clear();
    T::Manager::event_get_point.dicData.Clear();
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<JW::UiJourneyWar> OpenPage() {
    auto page = Zov::UI_::OpenContent<JW::UiJourneyWar>();
    Settle();
    return page;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(JourneyWarPageTest, OpeningAsksForTheEventAndFillsTheGradeMissionsAndRewards) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kGet});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})") << "the call has no fields of its own";
  EXPECT_TRUE(Shown(page->widgetTopInfo.As<Engine::Component>()));
  EXPECT_EQ(page->labelPoint->text(), "2,350");
  EXPECT_EQ(page->labelGradeRank->text(), "12");
  EXPECT_EQ(page->labelTitleGrade->text(), ToLocalize(100609) + " 3 / 5") << "grade 3 of the table's five steps";
  EXPECT_EQ(page->labelGrade->text(), "03");
  EXPECT_EQ(page->labelMissionTitle->text(), ToLocalize(190131));

  const auto missions = page->MissionRows();
  ASSERT_EQ(missions.size(), 3u);
  EXPECT_EQ(missions[0]->labelValue->text(), "+50");
  EXPECT_EQ(missions[1]->labelValue->text(), "+120");
  EXPECT_EQ(missions[2]->labelValue->text(), "0") << "a mission worth nothing shows a plain 0";
  EXPECT_EQ(missions[0]->labelTitle->text(), ToLocalize(190132));

  // Five steps by their points; the first is taken, the second reached but not.
  ASSERT_EQ(page->uiframeReward.size(), 5u);
  const auto& taken = page->uiframeReward[0];
  EXPECT_EQ(taken->labelNum[0]->text(), "500");
  EXPECT_TRUE(Shown(taken->widgetEmpty.As<Engine::Component>()));
  EXPECT_FALSE(Shown(taken->widgetRecieve.As<Engine::Component>()));
  const auto& reached = page->uiframeReward[1];
  EXPECT_EQ(reached->labelNum[0]->text(), "1,500");
  EXPECT_TRUE(Shown(reached->widgetRecieve.As<Engine::Component>()));
  EXPECT_FALSE(Shown(reached->widgetEmpty.As<Engine::Component>()));
  EXPECT_EQ(page->uiframeReward[4]->labelNum[0]->text(), "10,000");

  // Closed, the top bar goes; opened again, the last data shows at once,
  // before the fresh answer comes, and the fresh answer then replaces it.
  page->Close();
  Settle();
  EXPECT_FALSE(page->widgetTopInfo->sceneObject()->activeSelf());
  unanswered.insert(kGet);
  TakeCalls();
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kGet}) << "every opening asks again";
  EXPECT_TRUE(Shown(page->widgetTopInfo.As<Engine::Component>())) << "the last data, with no answer yet";
  EXPECT_EQ(page->labelPoint->text(), "2,350");
  EXPECT_EQ(page->MissionRows().size(), 3u);
  page->Close();
  // The held call runs out its time before the next opening asks again.
  RunFor(20.0, 0.25);
  unanswered.erase(kGet);
  answers[kGet] = JourneyAnswer("point", "4000");
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelPoint->text(), "4,000") << "the fresh answer";
}

TEST_F(JourneyWarPageTest, TheGradeRankReadsAsTheEventScreensWriteRanks) {
  const struct {
    const char* rank;
    const char* shown;
  } cases[] = {{"0", "-"}, {"1", "1"}, {"1000", "1,000"}, {"1001", "1000+"}};
  for (const auto& c : cases) {
    answers[kGet] = JourneyAnswer("my_grade_rank", c.rank);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelGradeRank->text(), c.shown) << "rank " << c.rank;
    page->Close();
    Settle();
  }
}

TEST_F(JourneyWarPageTest, TheArrowsPageBetweenTheTwoPagesAndStopAtTheEnds) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->IndicatorIndex(), 0);
  Tap(page->buttonLeft);
  EXPECT_EQ(page->IndicatorIndex(), 0) << "the first page has nothing before it";
  Tap(page->buttonRight);
  EXPECT_EQ(page->IndicatorIndex(), 1);
  Tap(page->buttonRight);
  EXPECT_EQ(page->IndicatorIndex(), 1) << "the last page has nothing after it";
  Tap(page->buttonLeft);
  EXPECT_EQ(page->IndicatorIndex(), 0);
}

}  // namespace
}  // namespace JourneyWarPageTest
