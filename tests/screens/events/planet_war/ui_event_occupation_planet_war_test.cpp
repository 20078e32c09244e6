// The occupation-planet war page as its status answer fills it: the points
// and the rank as the event screens write them, the point blocks built once
// (a gain with its plus sign, nothing without one), the defence points per
// second after each status, and the ranking closed while the event runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace PlanetWarPageTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
constexpr const char* kStatus = "/api/user/period_event/planet_war/status";

// The rate and the ranking are inserted as raw JSON, so callers choose number forms such as 1.5 or
// 3. An empty ranking leaves the field out altogether, which the page must tell apart from a rank
// of 0.
std::string Status(int64_t points, const std::string& pps, const std::string& ranking) {
  return R"({"status":0,"user_event_data":{"event_code":8,"occupy_point":)" + std::to_string(points) +
         R"(,"occupy_planet_event_pps":)" + pps + (ranking.empty() ? "" : R"(,"my_ranking_info":)" + ranking) + "}}";
}

class PlanetWarPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventOccupationPlanetWar", "UiFrameEventOccupationPlanetWarInformation"});
    // Keys 1 to 3 belong to event 8 and mission 14025 and cover a gain, a zero and a loss. Key 4
    // has another mission and key 5 another event, so neither may appear in the block.
    ASSERT_TRUE(Zov::Table::Manager::event_get_point.LoadTable(
        R"([{"KEY":1,"EVENT_CODE":8,"MISSION_CODE":14025,"POINT":1200,"DESC2":0},)"
        R"({"KEY":2,"EVENT_CODE":8,"MISSION_CODE":14025,"POINT":0},)"
        R"({"KEY":3,"EVENT_CODE":8,"MISSION_CODE":14025,"POINT":-5},)"
        R"({"KEY":4,"EVENT_CODE":8,"MISSION_CODE":14001,"POINT":9},)"
        R"({"KEY":5,"EVENT_CODE":108,"MISSION_CODE":14025,"POINT":9}])",
        false));
    answers[kStatus] = Status(123456, "1.5", R"({"rank":0})");
  }
  void TearDown() override {
    // Both the static table and the data store outlive a test; clearing them keeps one test's rows
    // and status from filling the next page.
    Zov::Table::Manager::event_get_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<E::OccupationPlanet::UiEventOccupationPlanetWar> OpenPage() {
    auto page = Zov::UI_::OpenContent<E::OccupationPlanet::UiEventOccupationPlanetWar>();
    Settle();
    return page;
  }
  // Collecting the labels in row order lets one comparison check the texts, their order and their
  // number.
  static V Points(const Ref<E::UiFrameEventOccupationPlanetWarGetPointPage>& block) {
    V points;
    for (const auto& row : block->Rows()) points.push_back(row->labelPoint->text());
    return points;
  }
};

TEST_F(PlanetWarPageTest, TheStatusFillsPointsRankAndTheDefenceRateAndTheBlocksAreBuiltOnce) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // One request is expected for the whole opening, so the page must not send a second one beside
  // its frame's.
  EXPECT_EQ(TakeCalls(), V{kStatus}) << "the information frame asks as it wakes";
  auto info = page->Information();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->widgetTop->sceneObject()->activeInHierarchy());
  EXPECT_EQ(info->labelPoint->text(), "123,456");
  // Rank 0 in a record that is present means placed outside the counted ranks, unlike a missing
  // record, which shows a dash further down.
  EXPECT_EQ(info->labelRank->text(), "1000+") << "a rank below 1";
  EXPECT_EQ(info->labelTime->text(), ToLocalize(105549)) << "no countdown runs for the event";

  const auto& blocks = page->PointPages();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0]->labelTitle->text(), ToLocalize(105425));
  // The sign is added to gains alone: 1200 becomes +1,200, 0 stays bare, and -5 keeps the minus it
  // already has.
  EXPECT_EQ(Points(blocks[0]), (V{"+1,200", "0", "-5"})) << "only this event's point missions";
  EXPECT_EQ(Points(blocks[1]), V{"1.5/s"});
  EXPECT_EQ(blocks[1]->Rows()[0]->labelTitle->text(), ToLocalize(105552));

  // The new answer must be in place before Refresh asks. A rate of 3 is sent without a decimal and
  // shown as 3.0, so the label has a fixed single decimal.
  answers[kStatus] = Status(10, "3", R"({"rank":4})");
  page->Refresh();
  Settle();
  EXPECT_EQ(Points(page->PointPages()[1]), V{"3.0/s"});
  EXPECT_EQ(info->labelRank->text(), "4");

  page->Close();
  Settle();
  // With the ranking left out, the rank of 4 from the last status must not linger on the label.
  answers[kStatus] = Status(10, "3", "");
  page = OpenPage();
  ASSERT_TRUE(page);
  // The blocks survive a close, so building them again on opening would give four here instead of
  // two.
  EXPECT_EQ(page->PointPages().size(), 2u) << "a second opening adds no block";
  EXPECT_EQ(page->Information()->labelRank->text(), "-") << "no ranking record";
}

TEST_F(PlanetWarPageTest, TheRankingStaysClosedWhileTheEventRuns) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The window is set around the synchronized clock, from ten seconds ago to ten minutes ahead, so
  // the event counts as running whatever the machine's own time is.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto timer = Zov::EventTimer::Instance()->AddOrSetWithSeconds(8, now - 10, now + 600);
  ASSERT_TRUE(timer);
  timer->Start();
  // The precondition is asserted first; without a working timer the tap below would not test the
  // closed ranking.
  ASSERT_TRUE(Zov::EventTimer::Instance()->IsWorking(8));
  // The calls made by opening the page are dropped, so the empty list after the tap means the tap
  // itself asked for nothing.
  TakeCalls();
  Tap(page->Information()->buttonRanking);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->toasts, V{ToLocalize(105550)});
}

}  // namespace
}  // namespace PlanetWarPageTest
