// The dark zone's entry page from its template and its shortcut node: each
// edition's state and countdown from the event lobby on the game clock, the
// edition buttons' refusals, and the hall of honour asking for the hall the
// running editions call for (or refusing when none runs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/state/state_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/darkzone/ui_dark_zone_main.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace DarkZoneMainTest {
namespace {

namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneMain;

constexpr const char* kLobbyPath = "/api/user/event/lobby/get";
constexpr const char* kHall = "/api/user/period_event/dark_zone/hall_of_fame";
constexpr const char* kDeepHall = "/api/user/period_event/dark_zone_deep/hall_of_fame";

class DarkZoneMainTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDarkZoneMain"});
    Zov::Net::Web::Protocol::InstallStateCalls();
    ASSERT_TRUE(T::Manager::event_base.LoadTable(
        R"([{"KEY":110,"PAGE_BIT":1,"_NAME":190105},{"KEY":115,"PAGE_BIT":1,"_NAME":190105}])", false));
  }
  void TearDown() override {
    T::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The lobby with the normal edition ending in `normalEnd` seconds (none
  // when 0) and the deep one starting in `deepStart` and ending in `deepEnd`.
  void Serve(int64_t normalEnd, int64_t deepStart, int64_t deepEnd) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    std::string list;
    if (normalEnd) {
      list += R"({"event_code":110,"start_time":)" + std::to_string(now - 60) + R"(,"end_time":)" +
              std::to_string(now + normalEnd) + "}";
    }
    if (deepEnd) {
      if (!list.empty()) list += ",";
      list += R"({"event_code":115,"can_participate":0,"start_time":)" + std::to_string(now + deepStart) +
              R"(,"end_time":)" + std::to_string(now + deepEnd) + "}";
    }
    answers[kLobbyPath] = R"({"status":0,"event_list":[)" + list + "]}";
  }
  Ref<UiDarkZoneMain> OpenHub() {
    auto page = Zov::UI_::OpenContent<UiDarkZoneMain>();
    Settle();
    return page;
  }
};

TEST_F(DarkZoneMainTest, OnlyTheNormalEditionRunning) {
  Serve(7200, 0, 0);
  auto hub = OpenHub();
  ASSERT_TRUE(hub);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kLobbyPath});
  auto shell = hub->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(190105));
  EXPECT_EQ(hub->labelTitleDarkZone->text(), ToLocalize(101553));
  EXPECT_EQ(hub->labelStateDarkZone->text(), ToLocalize(100547));
  EXPECT_TRUE(hub->labelLeftTimeDarkZone->enabled());
  const std::string left = hub->labelLeftTimeDarkZone->text();
  EXPECT_FALSE(left.empty());
  StepFrames(30, 0.1);
  EXPECT_NE(hub->labelLeftTimeDarkZone->text(), left) << "the countdown runs on the game clock";
  EXPECT_EQ(hub->labelStateDarkZoneDeep->text(), "");
  EXPECT_TRUE(hub->labelEndDarkZoneDeep->sceneObject()->activeSelf());

  Tap(hub->buttonDarkZoneDeep);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(101799)});
  Tap(hub->buttonHallOfHonor);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kDeepHall});
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102279)) << "an empty hall opens nothing";
}

TEST_F(DarkZoneMainTest, TheDeepEditionAnnouncedCountsDownToItsStart) {
  Serve(7200, 3600, 90000);
  auto hub = OpenHub();
  ASSERT_TRUE(hub);
  TakeCalls();
  EXPECT_EQ(hub->labelStateDarkZoneDeep->text(), ToLocalize(101560));
  EXPECT_FALSE(hub->labelLeftTiemDarkZoneDeep->text().empty());
  EXPECT_FALSE(hub->labelEndDarkZoneDeep->sceneObject()->activeSelf());
  Tap(hub->buttonDarkZoneDeep);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(101799)}) << "announced is not running";
  Tap(hub->buttonHallOfHonor);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kHall});
}

TEST_F(DarkZoneMainTest, NothingRunning) {
  Serve(0, 0, 0);
  auto hub = OpenHub();
  ASSERT_TRUE(hub);
  TakeCalls();
  EXPECT_EQ(hub->labelStateDarkZone->text(), ToLocalize(100549));
  EXPECT_FALSE(hub->labelLeftTimeDarkZone->enabled());
  Tap(hub->buttonDarkZone);
  Tap(hub->buttonHallOfHonor);
  Settle();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(101797), ToLocalize(101559)}));
  EXPECT_TRUE(TakeCalls().empty()) << "no hall is asked for";
}

// A countdown's end draws its edition again with the timers as they stand:
// the normal edition's end shows it stopped, and the deep edition's start,
// with no event timer begun yet, shows it ended.
TEST_F(DarkZoneMainTest, TheEndOfACountdownDrawsItsEditionAgain) {
  Serve(5, 3, 90000);
  auto hub = OpenHub();
  ASSERT_TRUE(hub);
  TakeCalls();
  ASSERT_EQ(hub->labelStateDarkZone->text(), ToLocalize(100547));
  ASSERT_EQ(hub->labelStateDarkZoneDeep->text(), ToLocalize(101560));
  // No later lobby answer: what shows is the countdowns' own doing.
  answers[kLobbyPath] = R"({"status":1})";
  RunFor(7.0, 0.1);
  EXPECT_EQ(hub->labelStateDarkZone->text(), ToLocalize(100549));
  EXPECT_FALSE(hub->labelLeftTimeDarkZone->enabled());
  // The soon timer ended with no event timer of the deep edition begun: ended
  // until the lobby says otherwise.
  EXPECT_EQ(hub->labelStateDarkZoneDeep->text(), "");
  EXPECT_EQ(hub->labelLeftTiemDarkZoneDeep->text(), "");
  EXPECT_TRUE(hub->labelEndDarkZoneDeep->sceneObject()->activeSelf());
}

TEST_F(DarkZoneMainTest, AHubClosedBeforeItsLobbyAnswerChangesNothing) {
  Serve(7200, 0, 0);
  auto hub = Zov::UI_::OpenContent<UiDarkZoneMain>();
  ASSERT_TRUE(hub);
  const std::string before = hub->labelStateDarkZone->text();
  hub->Close();
  Settle();
  EXPECT_EQ(hub ? hub->labelStateDarkZone->text() : before, before);
}

}  // namespace
}  // namespace DarkZoneMainTest
