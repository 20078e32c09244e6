// The collect event's page from its template: set to an event it fills both
// lists, and a later change of the event's data redraws them while the page
// is open (a level claimed moves to the end of the level list, a mission
// made ready shows its claim button); opened again, its level rows show
// their looks whole and only the levels the event still has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/scene_object.h"
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"
#include "core/time/timer.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/ui_appearance.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "platform/engine/transform.h"
#include "screens/events/event_appearances.h"
#include "ui/widgets/common/common_fixture.h"

namespace CollectLegacyPageTest {
namespace {

using Engine::Ref;
namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;

P::CollectLegacyDailyMission ClpDaily(int32_t id, int32_t value, int32_t flags) {
  P::CollectLegacyDailyMission m;
  m.mission_id = std::to_string(id);
  m.value = value;
  m.goal = 10;
  m.flags = flags;
  return m;
}

class CollectLegacyPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCollectLegacy"});
    appearances.Install();
    ASSERT_TRUE(T::Manager::event_collect_level.LoadTable(
        R"([{"KEY":5,"SUB_KEY":121,"LEVEL":1,"EXP":50},{"KEY":6,"SUB_KEY":121,"LEVEL":2,"EXP":100}])", false));
    ASSERT_TRUE(T::Manager::event_collect_mission.LoadTable(
        R"([{"KEY":11,"SUB_KEY":121,"KIND":1,"STEP":1},{"KEY":21,"SUB_KEY":121,"KIND":2,"STEP":1}])", false));
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::EventCollectLegacy>("121", 6, 70), std::make_shared<P::EventCollectItem>("121", 3),
         std::make_shared<P::EventCollectLegacyMission>(
             "121", std::vector<P::CollectLegacyDailyMission>{ClpDaily(11, 2, 1), ClpDaily(21, 4, 1)})});
  }
  void TearDown() override {
    T::Manager::event_collect_level.dicData.Clear();
    T::Manager::event_collect_mission.dicData.Clear();
    Zov::Data::Manager::Reset();
    appearances.Uninstall();
    CommonFixture::TearDown();
  }
  static std::vector<int32_t> Keys(const Ref<CL::UiFrameCollectRewardList>& list) {
    std::vector<int32_t> keys;
    for (const auto& row : list->Rows()) keys.push_back(row->CurrentItemData() ? row->CurrentItemData()->KEY : 0);
    return keys;
  }
  EventsTest::EventAppearances appearances;
};

TEST_F(CollectLegacyPageTest, TheListsFollowTheEventWhileThePageIsOpen) {
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  StepFrames(4);
  EXPECT_EQ(Keys(page->uiframeReward), (std::vector<int32_t>{5, 6}));
  auto missions = page->uiframeMission->Rows();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_FALSE(missions[1]->buttonRecieve->sceneObject()->activeSelf());

  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::EventCollectLegacyRewardIndexList>("121", std::vector<int32_t>{5}),
       std::make_shared<P::EventCollectLegacyMission>("121",
                                                       std::vector<P::CollectLegacyDailyMission>{ClpDaily(21, 10, 2)})});
  StepFrames(4);
  EXPECT_EQ(Keys(page->uiframeReward), (std::vector<int32_t>{6, 5})) << "the claimed level goes last";
  missions = page->uiframeMission->Rows();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_TRUE(missions[1]->buttonRecieve->sceneObject()->activeSelf()) << "the mission now ready shows its claim";
}

TEST_F(CollectLegacyPageTest, SetTitlesTheShellAndShowsTheEventsBanner) {
  ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":121,"_NAME":190109}])", false));
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>("", Zov::UI_::EContentType::information);
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->labelTitle->text(), Zov::Extension::ToLocalize(190109));
  ASSERT_TRUE(shell->Contents);
  EXPECT_EQ(shell->Contents->ContentType, Zov::Scene::Ui::UiContentPage::EContentType::close);
  EXPECT_EQ(page->eventimageBanner->ImageFileName(), "121_page.png");
  T::Manager::event_base.dicData.Clear();
}

TEST_F(CollectLegacyPageTest, TheCountdownRunsToMidnightAndASecondLaterAsksForTheNewMissions) {
  // Thirty seconds before a midnight of the game clock.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  const int64_t midnight = now - now % 86400 + 86400;
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(midnight - 30));
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  EXPECT_EQ(page->labelLeftTime->text(), "00:00:30");
  TakeCalls();
  double waited = 0;
  bool asked = false;
  while (waited < 40 && !asked) {
    StepFrame(0.25);
    waited += 0.25;
    for (const auto& call : TakeCalls()) asked = asked || call == "/api/user/period_event/collect_legacy/get_daily_mission";
  }
  EXPECT_TRUE(asked);
  EXPECT_GT(waited, 30.0) << "not before the reset";
  EXPECT_LE(waited, 32.0);
  EXPECT_NE(bodies.back().find(R"("event_type":"121")"), std::string::npos) << bodies.back();
}

TEST_F(CollectLegacyPageTest, AsleepUnderAnotherPageItIsNotRedrawn) {
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  StepFrames(4);
  ASSERT_EQ(Keys(page->uiframeReward), (std::vector<int32_t>{5, 6}));
  auto other = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(other);
  ASSERT_NE(other, page);
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::EventCollectLegacyRewardIndexList>("121", std::vector<int32_t>{5})});
  StepFrames(4);
  EXPECT_EQ(Keys(page->uiframeReward), (std::vector<int32_t>{5, 6})) << "the sleeping page kept its drawing";
}

// The level list scales its rows as they pass its centre, flat in depth. The
// page closed by its shell's back button and opened again hands out the same
// rows: each row's look stretches over its row again, and the list lays out
// the levels the event has now, not the rows the last opening centred.
TEST_F(CollectLegacyPageTest, OpenedAgainItsLevelRowsShowTheirLooksWholeAndOnlyTheLevelsLeft) {
  const auto lookOf = [](const Ref<CL::UiFrameCollectRewardListItem>& row) {
    const auto look = row->sceneObject()->GetComponentInChildren<DevKit_::UI_::_Appearance::UIAppearance>();
    return look ? look->widget() : Ref<Widgets::Widget>();
  };
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  StepFrames(6);
  ASSERT_EQ(Keys(page->uiframeReward), (std::vector<int32_t>{5, 6}));
  for (const auto& row : page->uiframeReward->Rows()) {
    ASSERT_TRUE(lookOf(row));
    ASSERT_EQ(row->transform()->localScale().z, 0.0f) << "the list flattens its rows";
  }
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->buttonBack);
  Tap(shell->buttonBack);
  StepFrames(10);
  ASSERT_NE(Zov::UI_::GetTopContent<CL::UiEventCollectLegacy>(), page) << "the back button closes the page";

  // Level 2 is gone from the event's table when the page opens again; the
  // last opening centred level 1, the first claimable one.
  ASSERT_TRUE(T::Manager::event_collect_level.LoadTable(R"([{"KEY":5,"SUB_KEY":121,"LEVEL":1,"EXP":50}])", false));
  auto again = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_EQ(again.Get(), page.Get()) << "the pooled page, handed out again";
  again->Set(121);
  StepFrames(6);
  EXPECT_EQ(Keys(again->uiframeReward), (std::vector<int32_t>{5}));
  for (const auto& row : again->uiframeReward->Rows()) {
    const auto rowWidget = row->GetComponent<Widgets::Widget>();
    const auto look = lookOf(row);
    ASSERT_TRUE(rowWidget && look);
    EXPECT_EQ(look->width(), rowWidget->width());
    EXPECT_EQ(look->height(), rowWidget->height());
    EXPECT_GT(look->width(), 0);
  }
}

// The event's row names the look: none (0) is the default look, another a
// row of the appearance table; a look the bundle lacks is logged and leaves
// the page without widgets, its countdown running on without a label.
TEST_F(CollectLegacyPageTest, TheEventsAppearanceChoosesTheLookAndAMissingLookLeavesThePageEmpty) {
  ASSERT_TRUE(T::Manager::event_base.LoadTable(
      R"([{"KEY":121,"APPEARANCE":0},{"KEY":122,"APPEARANCE":1},{"KEY":123,"APPEARANCE":2},{"KEY":124,"APPEARANCE":-1}])",
      false));
  ASSERT_TRUE(T::Manager::ui_appearance.LoadTable(
      R"([{"KEY":1,"PREFAB":"ui_appearance_1"},{"KEY":2,"PREFAB":"look_missing"}])", false));
  appearances.servedFrom["ui_appearance_1"] = "collect_legacy";
  appearances.refused.insert("look_missing");
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>();
  Settle();
  ASSERT_TRUE(page);
  struct Case {
    int32_t code;
    const char* look;  // asked of the bundle
    bool shown;
  };
  for (const Case& c : {Case{121, "collect_legacy", true}, Case{122, "ui_appearance_1", true},
                        Case{123, "look_missing", false}, Case{124, "collect_legacy", true}}) {
    SCOPED_TRACE(c.code);
    ZovTest::LogCapture log;
    appearances.asked.clear();
    page->Set(c.code);
    StepFrames(2);
    EXPECT_EQ(CL::UiEventCollectLegacy::AppearanceName(c.code), c.look);
    if (c.code != 124) {
      ASSERT_FALSE(appearances.asked.empty());
      EXPECT_EQ(appearances.asked.front(), c.look);
    } else {
      EXPECT_TRUE(appearances.asked.empty()) << "a look loaded before is taken from the pool";
    }
    EXPECT_EQ(log.Has(std::string("UIAppearanceLoader: no appearance template '") + c.look + "'"), !c.shown);
    EXPECT_EQ(static_cast<bool>(page->labelLeftTime), c.shown);
    EXPECT_EQ(static_cast<bool>(page->uiframeMission), c.shown);
    EXPECT_EQ(static_cast<bool>(page->uiframeReward), c.shown);
    EXPECT_EQ(static_cast<bool>(page->eventimageBanner), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(page->Get<Widgets::Label>("labelLeftTime").Get(), page->labelLeftTime.Get());
    EXPECT_TRUE(page->labelLeftTime->transform()->IsChildOf(page->transform())) << "the look lies on the page";
    EXPECT_TRUE(page->labelLeftTime->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(page->labelLeftTime->text().empty()) << "the countdown draws on the look's label";
    EXPECT_EQ(page->labelLeftTime->transform()->parent()->sceneObject()->name(), c.look);
  }
  StepFrame(1.5);  // the countdown ticks with no label to draw on
  T::Manager::event_base.dicData.Clear();
  T::Manager::ui_appearance.dicData.Clear();
}

// The shell's close button over the page is the topmost widget at its centre
// and takes the tap, which asks for the main page. This fixture's UI is the
// recording one, which only counts that ask: the page stays open here, where
// the client's facade closes every frame of the mode.
TEST_F(CollectLegacyPageTest, TheShellsCloseTakesTheTapAndAsksForTheMainPage) {
  auto page = Zov::UI_::OpenContent<CL::UiEventCollectLegacy>("", Zov::UI_::EContentType::information);
  Settle();
  ASSERT_TRUE(page);
  page->Set(121);
  StepFrames(4);
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->buttonClose);
  const Engine::Vector3 at = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(shell->buttonClose->transform()->position());
  const auto hits = Widgets::UiCamera::RaycastAll(Engine::Vector2(at.x, at.y));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().sceneObject.Get(), shell->buttonClose->sceneObject().Get());
  Tap(shell->buttonClose);
  EXPECT_EQ(ui->mainPageOpened, 1);
}

}  // namespace
}  // namespace CollectLegacyPageTest
