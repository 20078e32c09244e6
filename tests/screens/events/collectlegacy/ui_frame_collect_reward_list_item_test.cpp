// One level of the collect event's reward list from its template, filled for
// each level of a sample event as the list reuses it: the level being filled
// offers the hand-in (off with no item held), a past or full level the claim
// until its key is received and the complete mark after, a later level the
// expected mark unless its size happens to equal what is handed in. The
// hand-in offers at most what the level still needs and what is held, and
// sends the chosen count; the claim sends the level's key.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_slider.h"
#include "screens/events/event_appearances.h"
#include "support/log_capture.h"
#include "platform/engine/transform.h"
#include "ui/widgets/common/common_fixture.h"

namespace CollectRewardListItemTest {
namespace {

using Engine::Ref;
namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Count = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;

constexpr const char* kClaim = "/api/user/period_event/collect_legacy/get_level_up_reward";
constexpr const char* kSend = "/api/user/period_event/collect_legacy/send_event_item";

class CollectRewardListItemTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    (void)EventsTest::kRewardPreviewFakeTypes;
    EventsTest::RewardPreviewFake::received.clear();
    Open({"UiFrameCollectRewardListItem", "UiPopupItemSliderCount"},
         {UiFacadeTest::Frame<EventsTest::RewardPreviewFake>("UiPopupRewardGroupInfo")});
    appearances.Install();
    // Level 1 is past, 2 is being filled (100 to hand in), 3 is later but
    // happens to need exactly what level 2 holds, 4 is later.
    ASSERT_TRUE(T::Manager::event_collect_level.LoadTable(
        R"([{"KEY":5,"SUB_KEY":121,"LEVEL":1,"EXP":50,"REWARD_GROUP":1},
            {"KEY":6,"SUB_KEY":121,"LEVEL":2,"EXP":100,"REWARD_GROUP":2},
            {"KEY":7,"SUB_KEY":121,"LEVEL":3,"EXP":70,"REWARD_GROUP":3},
            {"KEY":8,"SUB_KEY":121,"LEVEL":4,"EXP":200,"REWARD_GROUP":4}])",
        false));
    ASSERT_TRUE(T::Manager::event_variation.LoadTable(R"([{"KEY":121,"COLLECT_ITEM":11010001}])", false));
    row = mode->OpenUiFrame<CL::UiFrameCollectRewardListItem>(false);
    ASSERT_TRUE(row);
    StepFrames(2);
    TakeCalls();
  }
  void TearDown() override {
    T::Manager::event_collect_level.dicData.Clear();
    T::Manager::event_variation.dicData.Clear();
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  // The event at level 2 with `saved` handed in and `held` items.
  static void State(int32_t saved, int32_t held, std::vector<int32_t> received) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCollectLegacy>("121", 6, saved),
                                          std::make_shared<P::EventCollectItem>("121", held),
                                          std::make_shared<P::EventCollectLegacyRewardIndexList>("121", received)});
  }
  static bool Shown(const Ref<Engine::Component>& w) { return w && w->sceneObject()->activeSelf(); }
  // Which of the row's marks and buttons show, in a fixed order.
  std::string Marks() const {
    std::string out;
    if (Shown(row->widgetProgress.As<Engine::Component>())) out += "progress ";
    if (Shown(row->buttonSend.As<Engine::Component>())) out += "send ";
    if (Shown(row->buttonRecieve.As<Engine::Component>())) out += "claim ";
    if (Shown(row->widgetComplete.As<Engine::Component>())) out += "complete ";
    if (Shown(row->widgetExpected.As<Engine::Component>())) out += "expected ";
    return out;
  }
  Ref<CL::UiFrameCollectRewardListItem> row;
  EventsTest::EventAppearances appearances;
};

TEST_F(CollectRewardListItemTest, EachLevelShowsItsMarkByItsPlaceAgainstTheCurrentLevel) {
  struct Case {
    int32_t saved, held;
    std::vector<int32_t> received;
    int32_t key;
    const char* marks;
  };
  const Case cases[] = {
      {70, 50, {}, 5, "progress claim "},   // a past level not yet claimed
      {70, 50, {5}, 5, "complete "},        // ... and once claimed
      {70, 50, {}, 6, "progress send "},    // the level being filled
      {70, 50, {}, 7, "progress claim "},   // a later level whose size equals what is handed in
      {70, 50, {}, 8, "expected "},         // a later level
      {100, 50, {}, 6, "progress claim "},  // the current level full
      {100, 50, {6}, 6, "complete "},       // ... and claimed
  };
  for (const auto& c : cases) {
    State(c.saved, c.held, c.received);
    row->Set(121, c.key);
    EXPECT_EQ(Marks(), c.marks) << "level key " << c.key << " with " << c.saved << " handed in";
  }
}

TEST_F(CollectRewardListItemTest, TheGaugeAndTheHeldItemsFollowTheEvent) {
  State(70, 50, {});
  row->Set(121, 6);
  EXPECT_TRUE(row->IsProgress());
  EXPECT_EQ(row->labelGauge->text(), "70/100");
  EXPECT_EQ(row->progressbar->max(), 100);
  EXPECT_EQ(row->progressbar->value(), 70);
  EXPECT_EQ(row->labelStepValue[0]->text(), "2");
  EXPECT_EQ(row->labelSendValue->text(), "50");
  EXPECT_TRUE(row->buttonSend->isEnabled());

  State(70, 0, {});
  row->Refresh();
  EXPECT_EQ(row->labelSendValue->text(), "0");
  EXPECT_FALSE(row->buttonSend->isEnabled()) << "nothing held, nothing to hand in";

  row->Set(121, 8);
  EXPECT_FALSE(row->IsProgress());
  EXPECT_EQ(row->labelStepValue[0]->text(), "4");
}

TEST_F(CollectRewardListItemTest, TheHandInOffersWhatTheLevelStillNeedsAtMostAndSendsTheChosenCount) {
  State(70, 50, {});
  row->Set(121, 6);
  EXPECT_EQ(row->SendMaximum(), 30) << "100 needed, 70 handed in, 50 held";
  Tap(row->buttonSend);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Count>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(101769));
  EXPECT_EQ(popup->slider->max(), 30);
  EXPECT_EQ(popup->slider->value(), 1);
  TakeCalls();
  Tap(popup->slider->ButtonPlus());
  Tap(popup->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSend});
  EXPECT_NE(bodies.back().find(R"("item_count":2)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("event_type":"121")"), std::string::npos) << bodies.back();

  State(50, 20, {});
  row->Refresh();
  EXPECT_EQ(row->SendMaximum(), 20) << "no more than is held";

  // A handed-in count at the bottom of its range leaves the whole level to do.
  State(std::numeric_limits<int32_t>::min(), 50, {});
  row->Refresh();
  EXPECT_EQ(row->SendMaximum(), 50) << "what is held, not a wrapped difference";
}

TEST_F(CollectRewardListItemTest, TheClaimSendsTheLevelsKeyAndAFailureLeavesTheRowAsItWas) {
  State(100, 0, {});
  row->Set(121, 6);
  answers[kClaim] = R"({"status":1})";
  Tap(row->buttonRecieve);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kClaim});
  EXPECT_NE(bodies.back().find(R"("level_up_reward_key":6)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("event_type":"121")"), std::string::npos) << bodies.back();
  row->Refresh();
  EXPECT_EQ(Marks(), "progress claim ") << "a refused claim takes nothing";
}

TEST_F(CollectRewardListItemTest, ALevelsRewardBoxPreviewsThatLevelsGroup) {
  State(100, 0, {});
  row->Set(121, 7);
  ASSERT_FALSE(row->buttonReward.empty());
  Tap(row->buttonReward[0]);
  EXPECT_EQ(EventsTest::RewardPreviewFake::received,
            std::vector<std::string>{Zov::Extension::ToLocalize(106742) + "|3"});
}


// The row's widgets are the named ones of its own look, made below the row
// once; without that look the row is logged and shows nothing.
TEST_F(CollectRewardListItemTest, ARowsWidgetsComeFromItsLookOnce) {
  State(70, 50, {});
  row->Set(121, 6);
  EXPECT_EQ(appearances.asked, std::vector<std::string>{"collect_legacy_reward_item"});
  ASSERT_TRUE(row->buttonSend && row->animatorRoot && row->labelGauge && row->progressbar);
  EXPECT_TRUE(row->buttonSend->transform()->IsChildOf(row->transform()));
  EXPECT_EQ(row->buttonReward.size(), 1u);
  EXPECT_EQ(row->labelStepValue.size(), 1u);
  row->Set(121, 5);
  EXPECT_EQ(appearances.asked.size(), 1u) << "the look is taken once";
}

TEST_F(CollectRewardListItemTest, WithoutItsLookARowIsLoggedAndShowsNothing) {
  appearances.refused.insert(CL::UiFrameCollectRewardListItem::kAppearance);
  ZovTest::LogCapture log;
  State(70, 50, {});
  row->Set(121, 6);
  row->Refresh().PlayAnimation("Open");
  EXPECT_TRUE(log.Has("UIAppearanceLoader: no appearance template 'collect_legacy_reward_item'"));
  EXPECT_FALSE(row->buttonSend);
  EXPECT_EQ(Marks(), "");
}

}  // namespace
}  // namespace CollectRewardListItemTest
