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
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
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
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string Record(int32_t code, int32_t point) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    return R"({"status":0,"user_event_data":{"event_code":)" + std::to_string(code) + R"(,"start_time":)" +
           std::to_string(now - 3600) + R"(,"end_time":)" + std::to_string(now + 86400) + R"(,"point":)" +
           std::to_string(point) + R"(,"sector_point":12345,"reward_index":[]}})";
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

}  // namespace
}  // namespace SectorPagesTest
