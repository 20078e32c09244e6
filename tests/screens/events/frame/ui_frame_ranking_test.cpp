// The journey war's three-tab ranking box from its template: the tabs'
// values (a rank past the thousand as "1000+", the thousand itself as it
// is), the point strip first on every fill, the grade ranking on the second
// tab, and the overall ranking asked for each time the third is chosen and
// shown once the answer is in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/event_structures.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/frame/ui_frame_ranking.h"
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRankingBoxTest {
namespace {

using Engine::Ref;
namespace F = Zov::Scene::Ui::Content::Event::Frame;

constexpr const char* kRank = "/api/user/event/war_road/rank";

class EventRankingBoxTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameRanking"});
    box = mode->OpenUiFrame<F::UiFrameRanking>(false);
    ASSERT_TRUE(box);
    StepFrames(2);
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
  Ref<F::UiFrameRanking> box;
};

TEST_F(EventRankingBoxTest, TheTabsShowTheStandingsAndTheOverallOneIsAskedForEachTime) {
  auto data = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
  data->event_code = 108;
  data->point = 2350;
  data->ranking = 1000;
  data->rankingAll = 1001;
  box->Set(data);
  EXPECT_EQ(box->TitlevalueTab1()->text(), "2,350");
  EXPECT_EQ(box->TitlevalueTab2()->text(), "1000") << "the thousand itself is listed";
  EXPECT_EQ(box->TitlevalueTab3()->text(), "1000+");
  EXPECT_TRUE(Shown(box->uiframeRankingPointItem.As<Engine::Component>()));
  EXPECT_FALSE(Shown(box->uiframeGradeRanking.As<Engine::Component>()));

  const auto& tabs = box->togglegroupMenuTap->Toggles();
  ASSERT_EQ(tabs.size(), 3u);
  Tap(tabs[1]);
  EXPECT_EQ(box->ToggleIndex(), 1);
  EXPECT_TRUE(Shown(box->uiframeGradeRanking.As<Engine::Component>()));
  EXPECT_FALSE(Shown(box->uiframeRankingPointItem.As<Engine::Component>()));
  EXPECT_TRUE(TakeCalls().empty());

  Tap(tabs[2]);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRank});
  EXPECT_TRUE(Shown(box->uiframeAllRanking.As<Engine::Component>()));

  // A new fill goes back to the first tab.
  box->Set(data);
  EXPECT_EQ(box->ToggleIndex(), 0);
  EXPECT_TRUE(Shown(box->uiframeRankingPointItem.As<Engine::Component>()));
  EXPECT_FALSE(Shown(box->uiframeAllRanking.As<Engine::Component>()));
}

}  // namespace
}  // namespace EventRankingBoxTest
