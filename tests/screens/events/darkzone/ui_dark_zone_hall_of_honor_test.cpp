// A dark-zone edition's hall of honour from its template, answered as the
// server answers: each slot the commander listed at its rank or no one, a
// guild tag before the name, a like sent for the slot's commander, and no
// like sent once none is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/darkzone/ui_dark_zone_hall_of_honor.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace DarkZoneHallTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace T = Zov::Table;
using Zov::Extension::ToLocalize;

constexpr const char* kHall = "/api/user/period_event/dark_zone/hall_of_fame";
constexpr const char* kLike = "/api/user/period_event/dark_zone/hall_of_fame/like";

class DarkZoneHallTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDarkZoneHallOfHonor"});
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"DARKZONE_EVENT_LIKE_COUNT","VALUE":"3"}])", false));
  }
  void TearDown() override {
    T::Manager::event_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(DarkZoneHallTest, EachSlotShowsItsRankAndALikeGoesToItsCommander) {
  answers[kHall] = R"({"status":0,"now_count":1,"data":[
      {"rank":3,"account_id":"c","name":"Cy","guild_short_name":"","force":1200,"like_count":2},
      {"rank":1,"account_id":"a","name":"[FF0000]Ada","guild_short_name":"ORB","force":3000000,"like_count":15}]})";
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZoneHallOfHonor>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->uiframeSlot.size(), 3u);
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kHall});
  EXPECT_EQ(page->labelTitle->text(), ToLocalize(101553));
  const auto& slots = page->uiframeSlot;
  EXPECT_EQ(slots[0]->AccountId(), "a");
  EXPECT_EQ(slots[0]->labelForce->text(), "3,000,000");
  EXPECT_EQ(slots[0]->labelLikeCount->text(), "15");
  const std::string name = slots[0]->labelName->text();
  EXPECT_EQ(name.rfind("[FF9E00FF][ORB][-]\n", 0), 0u) << name;
  EXPECT_EQ(name.find("[FF0000]Ada"), std::string::npos) << "a typed name is text, not a colour";
  EXPECT_EQ(slots[1]->labelName->text(), ToLocalize(102279)) << "no one holds rank 2";
  EXPECT_EQ(slots[2]->AccountId(), "c");
  EXPECT_EQ(slots[2]->labelName->text(), "\nCy");

  Tap(slots[2]->buttonLike);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kLike});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"c")"), std::string::npos) << bodies.back();

  // All three likes given: the button greys and a tap sends nothing.
  answers[kHall] = R"({"status":0,"now_count":3,"data":[{"rank":1,"account_id":"a","name":"Ada"}]})";
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  TakeCalls();
  Tap(slots[0]->buttonLike);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(slots[2]->labelName->text(), ToLocalize(102279));
}

}  // namespace
}  // namespace DarkZoneHallTest
