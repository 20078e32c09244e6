// One threshold box of the unidentified signal event from its template, one
// box filled again for each row as a page reuses it: a taken reward shows
// empty and a tap sends nothing; exactly the threshold's points make it open
// and a tap claims it with its key; below the threshold it is locked and a
// tap claims nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace SignalRewardItemTest {
namespace {

using Engine::Ref;
namespace F = Zov::Scene::Ui::Content::Event::Frame;
namespace T = Zov::Table;

constexpr const char* kReward = "/api/user/period_event/unidentified_signal/reward";

class SignalRewardItemTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameEventUnidentifiedSignalRewardItem"});
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":1801,"EVENT_CODE":118,"POINT1":500,"REWARD_GROUP":1},
            {"KEY":1802,"EVENT_CODE":118,"POINT1":1000,"REWARD_GROUP":2},
            {"KEY":1803,"EVENT_CODE":118,"POINT1":2000,"REWARD_GROUP":3}])",
        false));
    auto signal = std::make_shared<Zov::Data::Source::Packet::EventStructureForUnidentifiedSignal>();
    signal->event_code = 118;
    signal->point = 1000;
    signal->reward_index = {1801};
    Zov::Data::Manager::UpdateSourceData({signal});
    box = mode->OpenUiFrame<F::UiFrameEventUnidentifiedSignalRewardItem>(false);
    ASSERT_TRUE(box);
    StepFrames(2);
    TakeCalls();
  }
  void TearDown() override {
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeSelf(); }
  Ref<F::UiFrameEventUnidentifiedSignalRewardItem> box;
};

TEST_F(SignalRewardItemTest, EachStateShowsItsMarkAndOnlyAnOpenBoxClaims) {
  box->Set(T::Manager::event_reward_point.GetItem(1801));
  EXPECT_TRUE(Shown(box->widgetEmpty));
  EXPECT_FALSE(Shown(box->widgetOpen));
  EXPECT_FALSE(Shown(box->widgetLock));
  EXPECT_FALSE(box->IsReadyToReward());
  Tap(box->buttonReceive);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a taken reward is not claimed again";

  box->Set(T::Manager::event_reward_point.GetItem(1802));
  EXPECT_EQ(box->labelPoint[0]->text(), "1,000");
  EXPECT_TRUE(box->IsReadyToReward()) << "exactly the threshold's points reach it";
  EXPECT_TRUE(Shown(box->widgetOpen));
  EXPECT_FALSE(Shown(box->widgetLock));
  EXPECT_FALSE(Shown(box->widgetEmpty));
  Tap(box->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReward});
  EXPECT_NE(bodies.back().find(R"("reward_key":1802)"), std::string::npos) << bodies.back();

  box->Set(T::Manager::event_reward_point.GetItem(1803));
  EXPECT_TRUE(Shown(box->widgetLock));
  EXPECT_FALSE(Shown(box->widgetOpen));
  Tap(box->buttonReceive);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "below the threshold a tap shows the rewards and claims nothing";
}

}  // namespace
}  // namespace SignalRewardItemTest
