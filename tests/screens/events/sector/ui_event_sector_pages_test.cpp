// The sector event's page as the player meets it: hidden until the record of
// its event, asked for when the page is set to it, then the shared frames
// drawn from that record; a record of another event or a refused request
// leaves it hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "support/panel_rows.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorPagesTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Content::Event::UiEventSectorPages;

constexpr const char* kGetPath = "/api/user/event/sector/get";

class SectorPagesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventSectorPages", "UiFrameSectorPageBanner", "UiFrameEventInfo", "UiFrameGrade",
          "UiFrameSectortPointItem"});
  }
  void TearDown() override {
    Zov::Table::Manager::event_mission_group.dicData.Clear();
    Zov::Table::Manager::event_get_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string Record(int32_t code, int32_t point, int32_t missionGroup = 0) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    return R"({"status":0,"user_event_data":{"event_code":)" + std::to_string(code) + R"(,"start_time":)" +
           std::to_string(now - 3600) + R"(,"end_time":)" + std::to_string(now + 86400) + R"(,"point":)" +
           std::to_string(point) + R"(,"sector_point":12345,"mission_group_key":)" + std::to_string(missionGroup) +
           R"(,"reward_index":[]}})";
  }
  Ref<UiEventSectorPages> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventSectorPages>();
    if (page) page->SetContents(UiEventSectorPages::kEventCode);
    Settle();
    return page;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }
};

TEST_F(SectorPagesTest, TheEventsRecordShowsThePageWithItsSharedFrames) {
  answers[kGetPath] = Record(109, 450);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGetPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_TRUE(Shown(page->widgetRoot));
  ASSERT_TRUE(page->Banner() && page->EventInfo() && page->Grade() && page->PointItem());
  for (const auto& frame :
       {Ref<Engine::Component>(page->Banner()), Ref<Engine::Component>(page->EventInfo()),
        Ref<Engine::Component>(page->Grade()), Ref<Engine::Component>(page->PointItem())}) {
    EXPECT_TRUE(Shown(frame)) << frame->sceneObject()->name();
  }

  // The frames close with the page; opened again, the page shows them again.
  page->Close();
  Settle();
  page = OpenPage();
  ASSERT_TRUE(page && Shown(page->widgetRoot));
  for (const auto& frame :
       {Ref<Engine::Component>(page->Banner()), Ref<Engine::Component>(page->EventInfo()),
        Ref<Engine::Component>(page->Grade()), Ref<Engine::Component>(page->PointItem())}) {
    EXPECT_TRUE(Shown(frame)) << "opened again: " << (frame ? frame->sceneObject()->name() : std::string("none"));
    EXPECT_TRUE(frame && frame->transform()->parent() == page->table->transform()) << "in the page's table";
  }
}

TEST_F(SectorPagesTest, ARecordOfAnotherEventOrARefusedRequestLeavesThePageHidden) {
  answers[kGetPath] = Record(110, 450);
  auto page = OpenPage();
  EXPECT_FALSE(Shown(page->widgetRoot)) << "a record of another event is not this page's";
  page->Close();
  StepFrames(2);
  answers[kGetPath] = R"({"status":1001})";
  page = OpenPage();
  EXPECT_FALSE(Shown(page->widgetRoot));
}

// The point card's missions are more than its list shows: a finger on the
// lines brings the last one up whole, inside the card's list and the page's,
// at the real screen size.
TEST_F(SectorPagesTest, DragsOnTheMissionsBringTheLastMissionUpWhole) {
  namespace T = Zov::Table;
  ASSERT_TRUE(T::Manager::event_mission_group.LoadTable(R"([{"KEY":3,"MISSION_CODE":15001}])", false));
  std::string rows;
  for (int key = 1; key <= 14; ++key) {
    rows += (rows.empty() ? "" : ",") + std::string(R"({"KEY":)") + std::to_string(key) +
            R"(,"EVENT_CODE":109,"MISSION_CODE":15001,"POINT":)" + std::to_string(key) + R"(,"_DESC2":100612})";
  }
  ASSERT_TRUE(T::Manager::event_get_point.LoadTable("[" + rows + "]", false));
  answers[kGetPath] = Record(109, 450, 3);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->scrollview && page->PointItem() && page->PointItem()->scrollViewMission);
  StepFrames(5);
  const auto missions = page->PointItem()->Missions();
  ASSERT_EQ(missions.size(), 14u);
  const auto outer = page->scrollview->panel();
  const auto inner = page->PointItem()->scrollViewMission->panel();
  const auto seenWhole = [&](const Ref<Zov::Scene::Ui::Content::Event::Slot::Items::UiEventPagePairText>& line) {
    return ZovTest::BelowTheMiddleWhenWhole(inner, line->transform()) &&
           ZovTest::BelowTheMiddleWhenWhole(outer, line->transform());
  };
  ASSERT_FALSE(seenWhole(missions.back())) << "the last mission shows from the start: the case needs more";
  const auto card = page->PointItem();
  for (int i = 0; i < 12 && !seenWhole(missions.back()); ++i) {
    // The page up first, by a finger on the card's title, until the card's
    // mission list is whole in view; then the missions, by a finger on the
    // lowest line the player sees whole.
    Ref<Engine::Transform> start;
    if (!ZovTest::BelowTheMiddleWhenWhole(outer, inner->transform())) {
      start = card->labelTitle->transform();
    } else {
      for (const auto& line : missions) {
        if (seenWhole(line)) start = line->transform();
      }
    }
    ASSERT_TRUE(start) << "nothing in view to put a finger on";
    DragFrom(start, 150.0f);
    StepFrames(120);
  }
  EXPECT_TRUE(seenWhole(missions.back())) << "the last mission cannot be brought into view whole";
}

}  // namespace
}  // namespace SectorPagesTest
