// The HUD's ways into the reward centre as the reward-centre menu and the
// server's event alarms fill them: the entry the banner in the top-left menu
// shows and its red dot, the free-standing button that hides and comes back
// by itself, and the seven-day mission button with its dot and shortcut.
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_reward_center_banner.h"

#include <gtest/gtest.h>

#include "data/records/mission_records.h"
#include "data/records/web_envelope.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/menu_probe.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace HudRewardCenterTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

// 2 the daily quests, 103 the seven-day missions (shortcut 555); 10 and 11
// share a reward order, 12 comes before them, 500 is a plural event.
constexpr const char* kEventRows = R"([
  {"KEY":2,"SORT_REWARD":5},
  {"KEY":103,"SORT_REWARD":1,"UI_SHORTCUT":555},
  {"KEY":10,"SORT_REWARD":3},
  {"KEY":11,"SORT_REWARD":3},
  {"KEY":12,"SORT_REWARD":2},
  {"KEY":500,"SORT_REWARD":4}])";

void PostMenu(std::vector<int32_t> events, const std::vector<std::string>& plurals = {}) {
  std::vector<P::plural_event> list;
  for (const auto& id : plurals) {
    P::plural_event e;
    e.id = id;
    e.type = 500;
    e.name = "Plural " + id;
    e.icon = "icon_" + id;
    list.push_back(e);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RewardCenterMenu>(std::move(events), list)});
}

// Alarms as the server writes them: "type/code/id".
void PostAlarms(std::vector<std::string> alarms) {
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  extra->event_alarm = std::move(alarms);
  Zov::Data::Manager::UpdateSourceData({extra});
}

class RewardCenterTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(kEventRows, false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      shortcuts.push_back("base " + std::to_string(key));
      return true;
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  Ref<MF::UiMainFrameTopLeftButtons> OpenMenu() {
    InstallFrames({"ui_frame/UiMainFrameTopLeftButtons", "ui_frame/UiMainFrameRewardCenterBanner", "ui_frame/UiMainFrameVIP",
                   "ui_frame/UiMainFrameSenvenDaysMission", "ui_frame/UiMainFrameVIPChat"});
    auto menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopLeftButtons>(false);
    StepFrames(3);
    return menu;
  }
};

TEST_F(RewardCenterTest, TheBannerShowsTheEntryThatMostNeedsThePlayer) {
  auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  auto banner = menu->GetOpened<MF::UiMainFrameRewardCenterBanner>();
  ASSERT_TRUE(banner);
  const auto row = [&] { return menu->tableButtons->transform()->Find("UIType_UiMainFrameRewardCenterBanner")->sceneObject(); };
  EXPECT_FALSE(row()->activeSelf()) << "no menu yet";
  const struct {
    const char* what;
    std::vector<int32_t> events;
    std::vector<std::string> plurals;
    std::vector<std::string> alarms;
    const char* shown;  // the tab a tap opens
    bool redDot;
  } cases[] = {
      {"no alarm: the daily quests", {10, 2, 11}, {}, {}, "Dailyquest", false},
      {"no alarm, no daily quests: the first entry", {11, 10}, {}, {}, "10", false},
      {"one reward order: the lower key", {2, 10, 11, 12}, {}, {"0/11/", "0/10/"}, "10", true},
      {"the lowest reward order", {2, 10, 11, 12}, {}, {"0/11/", "0/12/"}, "12", true},
      {"seven-day alarms do not count", {2, 103}, {}, {"0/103/"}, "Dailyquest", false},
      {"an alarm without an event row does not count", {2, 10}, {}, {"0/999/"}, "Dailyquest", false},
      {"a plural alarm by its event id", {2}, {"p1", "p2"}, {"1/500/p2"}, "p2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PostMenu(c.events, c.plurals);
    PostAlarms(c.alarms);
    StepFrames(2);
    EXPECT_TRUE(row()->activeSelf());
    EXPECT_EQ(banner->EventId(), c.shown);
    EXPECT_EQ(banner->spriteDailyNew->sceneObject()->activeSelf(), c.redDot);
  }
  EXPECT_EQ(banner->labelDailyName->text(), "Plural p2");
  EXPECT_EQ(banner->spriteDailyIcon->spriteName, "icon_p2");
  // An empty menu hides the button, and the menu its row.
  PostMenu({});
  StepFrames(2);
  EXPECT_FALSE(banner->IsShow());
  EXPECT_FALSE(row()->activeSelf());
}

// The top-left menu's seven-day row: shown while the reward centre offers the
// seven-day missions, its dot lit by their alarm, and its tap the seven-day
// event's shortcut; without the entry the row goes and a tap does nothing.
TEST_F(RewardCenterTest, TheSevenDayRowFollowsTheRewardCentreAndItsAlarm) {
  auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  auto seven = menu->GetOpened<MF::UiMainFrameSenvenDaysMission>();
  ASSERT_TRUE(seven);
  const auto row = [&] { return menu->tableButtons->transform()->Find("UIType_UiMainFrameSenvenDaysMission")->sceneObject(); };
  const auto dot = [&] { return HudTest::Shown(seven->reddot->IconReddot()->spriteReddot); };
  const struct {
    const char* what;
    std::vector<int32_t> events;
    std::vector<std::string> alarms;
    bool shown;
    bool redDot;
  } cases[] = {
      {"on offer, no alarm", {2, 103}, {}, true, false},
      {"on offer, its alarm", {2, 103}, {"0/2/", "0/103/"}, true, true},
      {"another event's alarm only", {2, 103}, {"0/2/"}, true, false},
      {"not on offer", {2}, {"0/103/"}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PostMenu(c.events);
    PostAlarms(c.alarms);
    StepFrames(2);
    EXPECT_EQ(row()->activeSelf(), c.shown) << "the menu shows the row as the frame says";
    EXPECT_EQ(seven->IsShow(), c.shown);
    EXPECT_EQ(dot(), c.redDot);
  }
  // Hidden: the tap reaches nothing. Shown: the seven-day event's shortcut.
  shortcuts.clear();
  PostMenu({2, 103});
  StepFrames(2);
  ASSERT_TRUE(row()->activeSelf());
  Tap(seven->button);
  EXPECT_EQ(shortcuts, (V{"base 555"}));
}

TEST_F(RewardCenterTest, TheFreeStandingButtonAndTheSevenDayButtonComeBackByThemselves) {
  InstallFrames({"ui_frame/UiRewardCenterBannerFrame", "ui_frame/UiSenvenDaysMissionButtonFrame"});
  PostMenu({2});
  // In the menu they sit in, which hears them show and hide.
  HudFramesTest::MenuProbe::RegisterTypes();
  auto menu = main->ControllerbleLayer->sceneObject()->AddComponent<HudFramesTest::MenuProbe>();
  ZovTest::LogCapture logs;
  auto frame = main->ControllerbleLayer->OpenUiFrame<MF::UiRewardCenterBannerFrame>(false);
  auto seven = main->ControllerbleLayer->OpenUiFrame<MF::UiSenvenDaysMissionButtonFrame>(false);
  StepFrames(2);
  ASSERT_TRUE(frame && seven);
  EXPECT_GE(menu->heard, 2) << "each told the menu as it showed";
  const int heardWhenOpen = menu->heard;
  EXPECT_TRUE(frame->sceneObject()->activeSelf());
  EXPECT_FALSE(seven->sceneObject()->activeSelf()) << "no seven-day missions on offer";
  PostMenu({});
  StepFrames(2);
  EXPECT_FALSE(frame->sceneObject()->activeSelf());
  EXPECT_GT(menu->heard, heardWhenOpen) << "hiding tells the menu too";
  // Both still listen while hidden.
  PostMenu({2, 103});
  PostAlarms({"0/103/"});
  StepFrames(2);
  EXPECT_TRUE(frame->sceneObject()->activeSelf());
  EXPECT_EQ(frame->EventId(), "Dailyquest");
  EXPECT_FALSE(frame->spriteDailyNew->sceneObject()->activeSelf());
  ASSERT_TRUE(seven->sceneObject()->activeSelf());
  EXPECT_TRUE(HudTest::Shown(seven->reddot->IconReddot()->spriteReddot)) << "the seven-day alarm lights its dot";
  PostAlarms({});
  StepFrames(2);
  EXPECT_FALSE(HudTest::Shown(seven->reddot->IconReddot()->spriteReddot));
  // Side by side, so that the tap finds the seven-day button.
  seven->transform()->localPosition(Engine::Vector3(200, 0, 0));
  StepFrame();
  Tap(seven->button);
  EXPECT_EQ(shortcuts, (V{"base 555"}));
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

}  // namespace
}  // namespace HudRewardCenterTest
