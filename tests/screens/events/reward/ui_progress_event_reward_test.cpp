// The event pages' reward bar from its template: the fill at and between its
// thresholds (each an equal share of the bar), a box at each threshold along
// the bar, the boxes' states set by their page, taps reporting the reward
// key of their threshold, and a rebuild with fewer thresholds reusing boxes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRewardBarTest {
namespace {

namespace Ev = Zov::Scene::Ui::Content::Event;
using Ev::RewardState;
using Ev::UiProgressEventReward;
using Engine::Ref;

class EventRewardBarTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiProgressEventReward"});
    bar = mode->OpenUiFrame<UiProgressEventReward>(false);
    ASSERT_TRUE(bar);
    StepFrames(2);
  }
  void TearDown() override {
    Zov::Table::Manager::event_reward_point.dicData.Clear();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Widgets::Sprite>& s) { return s && s->sceneObject()->activeInHierarchy(); }

  Ref<UiProgressEventReward> bar;
};

TEST_F(EventRewardBarTest, TheBarFillsEachThresholdsShareAndStopsAtItsEnds) {
  // The event's rows in table order; the bar takes them by points.
  ASSERT_TRUE(Zov::Table::Manager::event_reward_point.LoadTable(
      R"([{"KEY":73,"EVENT_CODE":101,"POINT1":600},{"KEY":71,"EVENT_CODE":101,"POINT1":100},
          {"KEY":72,"EVENT_CODE":101,"POINT1":300},{"KEY":80,"EVENT_CODE":102,"POINT1":50}])",
      false));
  bar->Set(101);
  ASSERT_EQ(bar->RewardPointList(), (UiProgressEventReward::PointList{{71, 100}, {72, 300}, {73, 600}}));
  const struct {
    int64_t points;
    float fill;
  } cases[] = {{-5, 0.0f},        {0, 0.0f},          {50, 1 / 6.0f}, {100, 1 / 3.0f},
               {200, 0.5f},       {300, 2 / 3.0f},    {450, 5 / 6.0f}, {600, 1.0f},
               {700, 1.0f},       {5'000'000'000, 1.0f}};
  for (const auto& c : cases) {
    bar->SetPoint(c.points);
    EXPECT_NEAR(bar->progressPoint->fraction(), c.fill, 1e-5) << c.points;
  }
  // Each box stands where the bar's fill reaches its threshold.
  ASSERT_EQ(bar->RewardItemList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const float x = bar->RewardItemList[i]->transform()->localPosition().x;
    EXPECT_NEAR(x, bar->progressPoint->GetPositionByValue((i + 1) / 3.0f), 0.01) << i;
    EXPECT_EQ(bar->RewardItemList[i]->labelPoint->text(), std::vector<std::string>({"100", "300", "600"})[i]);
  }
}

TEST_F(EventRewardBarTest, BoxesTakeTheirPagesStatesReportTheirKeysAndAreReused) {
  bar->Set(UiProgressEventReward::PointList{{11, 1000}, {12, 2500}, {13, 40000}});
  std::vector<std::pair<int32_t, RewardState>> taps;
  bar->SetClickRewardEvent([&](int32_t key, RewardState state) { taps.emplace_back(key, state); });
  bar->SetRewardState(0, RewardState::Complete);
  bar->SetRewardState(1, RewardState::Enable);
  auto boxes = bar->RewardItemList;
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(Shown(boxes[0]->spriteEmpty));
  EXPECT_FALSE(Shown(boxes[0]->spriteLock));
  EXPECT_TRUE(Shown(boxes[1]->spriteOpen));
  EXPECT_TRUE(Shown(boxes[2]->spriteLock));
  EXPECT_EQ(boxes[2]->labelPoint->text(), "40,000");
  Tap(boxes[1]->buttonBox);
  Tap(boxes[2]->buttonBox);
  EXPECT_EQ(taps, (std::vector<std::pair<int32_t, RewardState>>{{12, RewardState::Enable}, {13, RewardState::Disable}}));

  // Fewer thresholds: the surplus box goes back to the pool, and a reused box
  // takes the new threshold's label, key and (from its page) state.
  bar->Set(UiProgressEventReward::PointList{{21, 10}, {22, 20}});
  ASSERT_EQ(bar->RewardItemList.size(), 2u);
  EXPECT_FALSE(boxes[0]->sceneObject()->activeSelf() && boxes[1]->sceneObject()->activeSelf() &&
               boxes[2]->sceneObject()->activeSelf())
      << "one of the three boxes is spare";
  bar->SetRewardState(0, RewardState::Disable);
  EXPECT_TRUE(Shown(bar->RewardItemList[0]->spriteLock));
  EXPECT_EQ(bar->RewardItemList[1]->labelPoint->text(), "20");
  taps.clear();
  Tap(bar->RewardItemList[1]->buttonBox);
  EXPECT_EQ(taps, (std::vector<std::pair<int32_t, RewardState>>{{22, RewardState::Disable}}));
  // Back to three: no new box is made.
  bar->Set(UiProgressEventReward::PointList{{31, 1}, {32, 2}, {33, 3}});
  for (const auto& box : bar->RewardItemList) {
    EXPECT_TRUE(box == boxes[0] || box == boxes[1] || box == boxes[2]);
  }
}

TEST_F(EventRewardBarTest, ABoxIsSetUpInOneChainAndItsTapReportsTheStateOfTheChain) {
  bar->Set(UiProgressEventReward::PointList{{11, 1000}});
  ASSERT_EQ(bar->RewardItemList.size(), 1u);
  auto box = bar->RewardItemList[0];
  std::vector<RewardState> taps;
  // Each setter hands back the same box.
  Ev::UiEventRewardItemBox& chained = box->SetSprite("box_empty", "box_open", "box_lock")
                                          .SetLabelPoint(3'000'000'000)
                                          .SetClickEvent([&](RewardState state) { taps.push_back(state); })
                                          .SetState(RewardState::Enable);
  EXPECT_EQ(&chained, box.Get());
  EXPECT_EQ(box->State(), RewardState::Enable);
  EXPECT_EQ(box->labelPoint->text(), "3,000,000,000");
  EXPECT_EQ(box->spriteEmpty->spriteName, "box_empty");
  EXPECT_EQ(box->spriteOpen->spriteName, "box_open");
  EXPECT_EQ(box->spriteLock->spriteName, "box_lock");
  EXPECT_TRUE(Shown(box->spriteOpen));
  EXPECT_FALSE(Shown(box->spriteLock));
  EXPECT_FALSE(Shown(box->spriteEmpty));
  Tap(box->buttonBox);
  EXPECT_EQ(taps, std::vector<RewardState>{RewardState::Enable});
}

TEST_F(EventRewardBarTest, NoThresholdsGiveNoBoxesAndAnEmptyBar) {
  bar->Set(UiProgressEventReward::PointList{});
  bar->SetPoint(500);
  EXPECT_TRUE(bar->RewardItemList.empty());
  EXPECT_EQ(bar->progressPoint->fraction(), 0.0f);
  EXPECT_FALSE(bar->GetItem(0));
}

}  // namespace
}  // namespace EventRewardBarTest
