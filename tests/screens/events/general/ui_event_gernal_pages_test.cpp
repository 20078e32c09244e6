// The simple events' page as the player meets it: drawn at once from the
// event centre's event with the shared frames, the explanation and rewards of
// the event it is set to (the same page reused for another event), and
// nothing for an event it does not serve or the centre does not hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/frame/ui_frame_info.h"
#include "screens/events/frame/ui_frame_move.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/general/ui_event_gernal_pages.h"
#include "screens/events/slot/ui_event_page_reward_slot_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace GernalPagesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::UiEventGernalPages;

// Plays one page against an event centre filled by hand: SetUp loads the event, reward and item
// tables and hands the data manager a lobby packet, and SetContents then draws the event with the
// given code from them. The page is opened through the facade and shows four shared frames, whose
// labels and cells the tests read after stepping a few frames. Tables and stored data outlive the
// fixture, so TearDown empties both.
class GernalPagesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventGernalPages", "UiFrameBanner", "UiFrameInfo", "UiFrameReward", "UiFrameMove"});
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":105,"_NAME":190101},{"KEY":106,"_NAME":190103}])", false));
    // Event 105's rows stand out of key order: key 3 with 21010001 comes before key 1 with
    // 11010001. The expected strip, 11010001 then 21010001, therefore shows sorting by key and not
    // table order.
    ASSERT_TRUE(T::Manager::event_reward_ui.LoadTable(
        R"([{"KEY":3,"EVENT_CODE":105,"ITEM":21010001},{"KEY":1,"EVENT_CODE":105,"ITEM":11010001},
            {"KEY":2,"EVENT_CODE":106,"ITEM":11010001}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])",
                                                false));
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    auto lobby = std::make_shared<P::EveneLobby>();
    // Only 105 and 106 get a record, which leaves 107 as an event the centre lacks. Their time
    // runs from an hour ago to two hours ahead, so both are under way with time left to show.
    for (int32_t code : {105, 106}) {
      auto& record = lobby->emplace_back();
      record.event_code = code;
      record.start_time = now - 3600;
      record.end_time = now + 7200;
    }
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
  void TearDown() override {
    T::Manager::event_base.dicData.Clear();
    T::Manager::event_reward_ui.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    // The lobby packet sits in the data manager, not in the fixture, so it has to go before the
    // next test.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::vector<int32_t> RewardIds(const Ref<UiEventGernalPages>& page) {
    std::vector<int32_t> ids;
    for (const auto& cell : page->Reward()->Items()) ids.push_back(cell->ItemId());
    return ids;
  }
};

TEST_F(GernalPagesTest, OnePageShowsTheFestivalThenThePirateRaidWithEachOnesTextsAndRewards) {
  auto page = Zov::UI_::OpenContent<UiEventGernalPages>();
  ASSERT_TRUE(page);
  page->SetContents(106);
  StepFrames(3);
  EXPECT_TRUE(TakeCalls().empty()) << "drawn from the event centre, no request";
  ASSERT_TRUE(page->Banner() && page->Info() && page->Reward() && page->Move());
  EXPECT_EQ(page->SelectUiInfo().bannerImg, "bg_event_rescue_01");
  EXPECT_EQ(page->Info()->labelExplain->text(), ToLocalize(101509));
  EXPECT_EQ(RewardIds(page), std::vector<int32_t>{11010001});
  EXPECT_FALSE(page->Banner()->labelTime->text().empty()) << "the time left from the centre's event";

  // The same page object goes from one reward to two, so the texts and cells of 106 must give way
  // without a new opening.
  page->SetContents(105);
  StepFrames(3);
  EXPECT_EQ(page->SelectUiInfo().bannerImg, "bg_event_rescue_03");
  EXPECT_EQ(page->Info()->labelExplain->text(), ToLocalize(101489));
  EXPECT_EQ(RewardIds(page), (std::vector<int32_t>{11010001, 21010001})) << "the raid's rows by key";

  // The frames close with the page; opened again, the page shows them again.
  page->Close();
  StepFrames(3);
  page = Zov::UI_::OpenContent<UiEventGernalPages>();
  ASSERT_TRUE(page);
  // 105 was shown last, so a page that kept its old state would give two rewards below, not one.
  page->SetContents(106);
  StepFrames(3);
  // activeInHierarchy also needs every parent on, so a frame left under a closed parent would fail
  // here.
  for (const auto& frame : {Ref<Engine::Component>(page->Banner()), Ref<Engine::Component>(page->Info()),
                            Ref<Engine::Component>(page->Reward()), Ref<Engine::Component>(page->Move())}) {
    EXPECT_TRUE(frame && frame->sceneObject()->activeInHierarchy()) << "opened again";
  }
  EXPECT_EQ(RewardIds(page), std::vector<int32_t>{11010001}) << "the festival's rows again";
}

TEST_F(GernalPagesTest, AnEventThePageDoesNotServeOrTheCentreDoesNotHoldDrawsNothing) {
  auto page = Zov::UI_::OpenContent<UiEventGernalPages>();
  // 106 is drawn first so that there is something to keep: a refused event is recognised by this
  // banner and text staying.
  page->SetContents(106);
  StepFrames(3);
  page->SetContents(108);  // not one of the page's events
  StepFrames(3);
  EXPECT_EQ(page->SelectUiInfo().bannerImg, "bg_event_rescue_01");
  page->SetContents(107);  // the page's, but not in the centre
  StepFrames(3);
  EXPECT_EQ(page->SelectUiInfo().bannerImg, "bg_event_rescue_01");
  EXPECT_EQ(page->Info()->labelExplain->text(), ToLocalize(101509));
}

}  // namespace
}  // namespace GernalPagesTest
