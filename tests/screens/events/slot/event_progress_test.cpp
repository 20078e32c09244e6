// A point track: a reward per row of the event placed at its share of the
// largest threshold, the bar filled by the player's points against it (full
// past the end), a change of a hundredth or less not redrawn, and a second
// event with fewer rows keeping the spare rewards as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ui/template_file.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "screens/events/slot/event_progress.h"
#include "screens/events/slot/event_reward_item.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventProgressTest {
namespace {

namespace T = Zov::Table;
namespace Items = Zov::Scene::Ui::Content::Event::Slot::Items;
using Engine::Ref;

class EventProgressTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"EventRewardItem"});
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":1,"EVENT_CODE":101,"POINT1":250},{"KEY":2,"EVENT_CODE":101,"POINT1":1000},
            {"KEY":3,"EVENT_CODE":101,"POINT1":500},{"KEY":4,"EVENT_CODE":102,"POINT1":40}])",
        false));
    // A 400-wide bar filling from the left, its pivot at its centre.
    auto root = Engine::SceneObject::Create("track");
    root->transform()->SetParent(mode->transform(), false);
    auto bar = Engine::SceneObject::Create("bar");
    bar->transform()->SetParent(root->transform(), false);
    bar->AddComponent<Widgets::Sprite>()->SetDimensions(400, 20);
    progress = bar->AddComponent<DevKit_::ProgressBar_::ElementProgressBarFloat>();
    progress->SetMinMax(0.0f, 1.0f);
    track = root->AddComponent<Items::EventProgress>();
    track->progressbarQuestProgress = progress;
    track->ParenTransform = bar->transform();
    sample = mode->OpenUiFrame<Items::EventRewardItem>(false);
    ASSERT_TRUE(sample);
    track->sample = sample;
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::event_reward_point.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const auto& item : track->Items()) xs.push_back(item->transform()->localPosition().x);
    return xs;
  }
  Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progress;
  Ref<Items::EventProgress> track;
  Ref<Items::EventRewardItem> sample;
};

TEST_F(EventProgressTest, RewardsStandAtTheirShareOfTheLargestThresholdAndTheBarFollowsThePoints) {
  track->Set(101, 600, 0, {});
  EXPECT_FALSE(sample->sceneObject()->activeSelf()) << "the template stays hidden";
  ASSERT_EQ(track->Items().size(), 3u);
  // 250, 500 and 1,000 of 1,000 along a bar from -200 to 200.
  EXPECT_EQ(Xs(), (std::vector<float>{-100.0f, 0.0f, 200.0f}));
  EXPECT_FLOAT_EQ(progress->value(), 0.6f);

  track->Set(101, 605, 0, {});
  EXPECT_FLOAT_EQ(progress->value(), 0.6f) << "half a hundredth is not redrawn";
  track->Set(101, 5000, 0, {});
  EXPECT_FLOAT_EQ(progress->value(), 1.0f) << "past the last threshold the bar is full";

  // Event 102 has one row: the first reward moves to the end, the others
  // keep what they showed.
  track->Set(102, 20, 0, {});
  ASSERT_EQ(track->Items().size(), 3u);
  EXPECT_EQ(Xs(), (std::vector<float>{200.0f, 0.0f, 200.0f}));
  EXPECT_FLOAT_EQ(progress->value(), 0.5f);
}

}  // namespace
}  // namespace EventProgressTest
