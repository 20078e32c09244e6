// The supply-ship banner in the top-right menu as the supply ship's state
// fills it: held on the promotions while the ship is not open, turning
// between its two buttons with the ship's countdown while it is away, held on
// the supply button with a red dot when a reward waits, and where its taps
// lead.
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/guidance_records.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"

namespace HudSupplyShipTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;
using Frame = MF::UiSupplyShipBannerFrame;

// The ship's return times are offsets from this second, and SetUp sets the game clock to it, so a
// ship posted with 7 comes back seven game seconds after the clock was synced.
constexpr int64_t kNow = 1'700'000'000;

class SupplyShipBannerTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    auto& state = Zov::Data::StateSeamsOf();
    // These take whatever arguments come and do nothing, so a report made through them while
    // records are posted has no effect on the test.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    // The cases lean on both values: 2 s is the step in which the turning test samples the banner,
    // and level 5 is why a command centre of 4 means not open and one of 5 means open.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"PROMOTION_POPUP_ICON_CHANGE_TIME","VALUE":"2","TYPE":"float"},
            {"KEY":"OPEN_CONTENTS_SUPPLY","VALUE":"5","TYPE":"int"}])", false));
    // This row and the unlocked set posted below belong together by the key 4. The menu opens the
    // supply-ship banner from an unlocked row, so changing one number without the other leaves
    // OpenMenu with no frame.
    ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(
        R"([{"KEY":4,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiSupplyShipBannerFrame","NOT_OPEN":"off"}])", false));
    Zov::Data::Manager::Reset();
    // The fold is reset without a menu instance, so it is state that outlives a menu. It is
    // cleared before and after each test to keep one test's fold out of the next.
    MF::UiMainFrameTopRightMenu::ResetFold();
    MF::RegisterHudFrameTypes();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUISet>(std::vector<int32_t>{4})});
  }
  void TearDown() override {
    // The tables are shared by the whole process, so their rows are taken out here, before the
    // base fixture ends.
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::ui_open.dicData.Clear();
    Zov::Data::Manager::Reset();
    MF::UiMainFrameTopRightMenu::ResetFold();
    HudFramesFixture::TearDown();
  }
  // The supply ship's record: back (`in` 0) or away for `in` seconds.
  // The command centre's level decides whether the ship is open (level 5).
  void PostShip(int32_t condition, int64_t in) {
    // Each module is made and registered on the first call only. Later calls change that same
    // object and post it again, which is how a test moves the ship from one state to the next.
    if (!cc) {
      cc = std::make_shared<P::commandcenter_module>();
      cc->module_id = "cc";
      cc->module_type = "commandcenter";
      Zov::Data::Manager::Module::Resister(cc);
    }
    cc->level = commandCentre;
    // The command centre goes out before the ship, so the level that decides whether the ship is
    // open is already current when the ship's own update arrives.
    Zov::Data::Manager::UpdateSourceData({cc});
    if (!ship) {
      ship = std::make_shared<P::supplyship_module>();
      ship->module_id = "ship";
      ship->module_type = "supplyship";
      ship->level = 1;
      Zov::Data::Manager::Module::Resister(ship);
    }
    ship->condition = condition;
    // With `in` 0 the return lies ten seconds in the past, so the ship is back beyond doubt; with
    // 7 it is kNow + 7 and still ahead.
    ship->next_time = in > 0 ? kNow + in : kNow - 10;
    Zov::Data::Manager::UpdateSourceData({ship});
  }
  // Post a ship first, so that the banner has a state to show when it opens. The results go into
  // members because the ASSERT macros need a function that returns void.
  void OpenMenu() {
    InstallFrames({"ui_frame/UiMainFrameTopRightMenu", "ui_frame/UiMainFramePackageBanner",
                   "ui_frame/UiMainFrameEventCenterButton", "ui_frame/UiMainFrameCouncilWarButton",
                   "ui_frame/UiMainFrameOccupationPlanetWarButton",
                   "ui_frame/UiSupplyShipBannerFrame"});
    menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopRightMenu>(false);
    StepFrames(4);
    ASSERT_TRUE(menu);
    frame = menu->GetOpened<Frame>();
    ASSERT_TRUE(frame) << "the unlocked supply-ship row opens the banner";
  }
  std::string Centered() const {
    auto t = frame->CenteredButton();
    return t ? t->sceneObject()->name() : "(none)";
  }
  // The menu's red dots are looked up by the frame's bare type name, without its namespace.
  bool MenuRedDot() const { return menu->Reddots().count("UiSupplyShipBannerFrame") == 1; }

  // PostShip reads this when it is called, so a new value counts only from the next post.
  int32_t commandCentre = 5;
  std::shared_ptr<P::supplyship_module> ship;
  std::shared_ptr<P::commandcenter_module> cc;
  Ref<MF::UiMainFrameTopRightMenu> menu;
  Ref<Frame> frame;
};

// The rows run in order on one banner, which the first row opens, so each also tests the change
// from the row before: going from row one to row two raises the level from 4 to 5 and must move
// the banner from the promotions to the supply button.
TEST_F(SupplyShipBannerTest, WhereTheBannerStandsFollowsTheShip) {
  const std::string back = Zov::Extension::ToLocalize(Frame::kTextSupplyShipBack);
  const struct {
    const char* what;
    int32_t commandCentre;
    int32_t condition;
    const char* centred;  // nullptr: turning
    bool redDot;
  } cases[] = {
      {"not open yet", 4, 0, "buttonBtnPromotion", false},
      {"back with a reward", 5, 0, "buttonBtnSupport", true},
      {"back, its reward taken", 5, 1, nullptr, false},
      {"back, locked", 5, -1, nullptr, false},
  };
  for (const auto& c : cases) {
    commandCentre = c.commandCentre;
    PostShip(c.condition, 0);
    if (!frame) OpenMenu();
    frame->Refresh();
    StepFrames(2);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frame->IsRotating(), c.centred == nullptr);
    if (c.centred) {
      EXPECT_EQ(Centered(), c.centred);
      RunFor(5);
      EXPECT_EQ(Centered(), c.centred) << "held";
    }
    EXPECT_EQ(MenuRedDot(), c.redDot);
    EXPECT_EQ(frame->spriteSupportNew->sceneObject()->activeSelf(), c.redDot);
    if (c.commandCentre >= 5) {
      EXPECT_EQ(frame->labelSupportName->text(), back);
    }
  }
  EXPECT_EQ(frame->labelPromotionName->text(), Zov::Extension::ToLocalize(Frame::kTextPromotion));
}

// Condition 0 means a waiting reward only once the ship is back. Here it is still 7 s away, so the
// banner turns and the menu has no dot.
TEST_F(SupplyShipBannerTest, AwayItTurnsAndCountsDownThenHoldsOnTheReward) {
  PostShip(0, 7);
  OpenMenu();
  EXPECT_TRUE(frame->IsRotating());
  EXPECT_FALSE(MenuRedDot());
  // The buttons turn every 2 seconds, the supply button first.
  V seen;
  for (int turn = 0; turn < 3; ++turn) {
    seen.push_back(Centered());
    RunFor(2);
  }
  EXPECT_EQ(seen, (V{"buttonBtnSupport", "buttonBtnPromotion", "buttonBtnSupport"}));
  // Three turns of 2 s bring the clock to 6 s and a few frames, so less than one second is left
  // and the whole seconds read zero. The 1.2 s that follow pass the return at 7 s.
  EXPECT_EQ(frame->labelSupportName->text(), "00:00:00") << "counted down to its return";
  // Back: the ship's countdown ended, and the banner looks again by itself.
  RunFor(1.2);
  EXPECT_FALSE(frame->IsRotating());
  EXPECT_EQ(Centered(), "buttonBtnSupport");
  EXPECT_TRUE(MenuRedDot());
  EXPECT_EQ(frame->labelSupportName->text(), Zov::Extension::ToLocalize(Frame::kTextSupplyShipBack));
}

TEST_F(SupplyShipBannerTest, ModuleChangesCountOnlyOnTheHomeBase) {
  PostShip(1, 0);
  OpenMenu();
  EXPECT_FALSE(MenuRedDot());
  inLobby = false;
  PostShip(0, 0);
  StepFrames(2);
  EXPECT_FALSE(MenuRedDot()) << "ignored outside the home base";
  inLobby = true;
  // The same values are posted a second time, so the dot comes from an update heard on the home
  // base.
  PostShip(0, 0);
  StepFrames(2);
  EXPECT_TRUE(MenuRedDot());
}

TEST_F(SupplyShipBannerTest, TheButtonsLeadToTheShipAndToThePromotions) {
  // Level 4 holds the banner on the promotions and level 5 with a reward holds it on the supply
  // button, so each tap meets a button that stands still. The frames stepped before each tap give
  // the banner time to settle.
  commandCentre = 4;
  PostShip(0, 0);
  OpenMenu();
  StepFrames(30);
  Tap(frame->buttonBtnPromotion);
  commandCentre = 5;
  PostShip(0, 0);
  StepFrames(30);
  Tap(frame->buttonBtnSupport);
  // The part after the equals sign is the module_id that PostShip gave the ship.
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiPopupPromotion", "Zov.Shortcut.Node.SelectModule=ship"}));
}

}  // namespace
}  // namespace HudSupplyShipTest
