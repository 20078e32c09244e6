// The mission banner's idle guide as a player meets it: the arrow and the
// guide character beside the banner after the wait without a touch, only
// while the command centre is low enough, gone with a lifted finger and back
// after the next wait, kept away while a tutorial runs.
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"

#include <gtest/gtest.h>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/tutorial.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace HudMissionGuideTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using Guide = MF::UiFrameBottomMissionShortcutGuide;

// Drives the guide frame through stepped time and touches, and reads the outcome from two active
// flags, Arrow() and Character(). SetUp() loads its own config values, so the tests wait just
// short of 4 seconds and then just past it. A test sets the level with CommandCentre() before it
// calls OpenGuide(), then steps frames; the record, the guide and the folded anchors stay in
// members so that later steps can change them. The config table and the data manager are static
// state, which TearDown() empties again.
class MissionGuideTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    // The reports become no-ops before the first record is posted, so the level changes made by
    // CommandCentre() go no further than the data store.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    // The arrow up to level 5, the character up to level 3; 4 seconds' wait.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"MISSION_ARROW_MARK_USE_LEVEL","VALUE":"5","TYPE":"int"},
            {"KEY":"MISSION_IMAGE_GUIDE_USE_LEVEL","VALUE":"3","TYPE":"int"},
            {"KEY":"MISSION_ARROW_MARK_LATENCY_TIME","VALUE":"4","TYPE":"int"}])", false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
  }
  void TearDown() override {
    // A test that stops at a failed assertion may leave finger 0 down. Touches are set through
    // static calls, so the finger is lifted here before the next test starts.
    Engine::Input::EndTouch(0, Engine::Vector2(10, 10));
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  void CommandCentre(int32_t level) {
    // The first call makes and registers the record; later calls change the level on that same
    // object and post it again, so the store keeps one command centre per test.
    if (!cc) {
      cc = std::make_shared<P::commandcenter_module>();
      cc->module_id = "cc";
      cc->module_type = "commandcenter";
      Zov::Data::Manager::Module::Resister(cc);
    }
    cc->level = level;
    Zov::Data::Manager::UpdateSourceData({cc});
  }
  // The guide with two anchor points standing for the folded banner.
  void OpenGuide() {
    InstallFrames({"ui_frame/UiFrameBottomMissionShortcutGuide"});
    guide = main->ControllerbleLayer->OpenUiFrame<Guide>(false);
    ASSERT_TRUE(guide);
    arrowAnchor = Engine::SceneObject::Create("foldArrow");
    characterAnchor = Engine::SceneObject::Create("foldCharacter");
    arrowAnchor->transform()->position(Engine::Vector3(120, -80, 0));
    characterAnchor->transform()->position(Engine::Vector3(60, -40, 0));
    // The first pair is for the unfolded banner and stays empty here, which leaves the guide only
    // the folded pair to point at. Within each pair the arrow's anchor comes before the
    // character's.
    guide->Initialize({}, {}, arrowAnchor->transform(), characterAnchor->transform());
    StepFrame();
  }
  bool Arrow() const { return guide->widgetGuide->sceneObject()->activeSelf(); }
  bool Character() const { return guide->widgetGuideCharacter->sceneObject()->activeSelf(); }

  std::shared_ptr<P::commandcenter_module> cc;
  Ref<Guide> guide;
  Ref<Engine::SceneObject> arrowAnchor;
  Ref<Engine::SceneObject> characterAnchor;
};

TEST_F(MissionGuideTest, WhichPartsShowFollowsTheCommandCentresLevel) {
  // Both level limits are inclusive. Level 3 shows both parts, level 5 is still within the arrow's
  // 5 but past the character's 3, and level 6 is past both.
  const struct {
    int32_t level;
    bool arrow;
    bool character;
  } cases[] = {{3, true, true}, {5, true, false}, {6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    CommandCentre(c.level);
    // Opened in the first round only, once a level exists; the later rounds reuse the same guide.
    if (!guide) OpenGuide();
    // Restarting the wait must also hide what the previous round left showing: the arrow from
    // level 3 is up when the level 5 round begins, yet it has to be gone at 3.9 seconds.
    guide->StartDetectingTouch();
    RunFor(3.9);
    EXPECT_FALSE(Arrow() || Character()) << "not before the wait is over";
    RunFor(0.2);
    EXPECT_EQ(Arrow(), c.arrow);
    EXPECT_EQ(Character(), c.character);
  }
  EXPECT_EQ(guide->labelGuideCharacterText->text(), Zov::Extension::ToLocalize(Guide::kTextGuide));
}

TEST_F(MissionGuideTest, ALiftedFingerHidesTheGuideAndTheWaitStartsAgain) {
  CommandCentre(1);
  OpenGuide();
  RunFor(4.1);
  ASSERT_TRUE(Arrow());
  EXPECT_NEAR(guide->widgetGuide->transform()->position().x, 120, 0.01) << "at the folded banner's anchor";
  // Held down, the guide stays; lifted, it goes.
  Engine::Input::BeginTouch(0, Engine::Vector2(10, 10));
  RunFor(1);
  EXPECT_TRUE(Arrow());
  Engine::Input::EndTouch(0, Engine::Vector2(10, 10));
  StepFrames(2);
  EXPECT_FALSE(Arrow());
  // The wait counts from the lift. Counted from the press it would be over by now, at 1 + 3.8
  // seconds; from the lift it is still short of 4, and the next 0.4 takes it past.
  RunFor(3.8);
  EXPECT_FALSE(Arrow());
  RunFor(0.4);
  EXPECT_TRUE(Arrow());
  // A command centre past both levels stops it for good.
  CommandCentre(9);
  StepFrame();
  EXPECT_FALSE(Arrow() || Character());
  // Ten seconds hold two full waits, so a wait that had been started again would show itself here.
  RunFor(10);
  EXPECT_FALSE(Arrow() || Character());
}

TEST_F(MissionGuideTest, ARunningTutorialTakesTheGuideAwayUntilItEnds) {
  CommandCentre(1);
  OpenGuide();
  RunFor(4.1);
  ASSERT_TRUE(Arrow() && Character());
  const auto tutorial = Zov::Data::Manager::Tutorial::Data();
  ASSERT_TRUE(tutorial);
  tutorial->UpdateState(900, Zov::Data::Manager::Tutorial::State::Running);
  RunFor(1.1);
  EXPECT_FALSE(Arrow() || Character()) << "the next second's check hides it";
  // Long enough for three waits of 4 seconds to run out while the tutorial is still running.
  RunFor(12);
  EXPECT_FALSE(Arrow() || Character()) << "each wait ends blocked, so nothing is placed";
  tutorial->UpdateState(900, Zov::Data::Manager::Tutorial::State::End);
  // A wait may be partly over when the tutorial ends, so the guide can return sooner than this;
  // 4.2 seconds cover a whole wait wherever it stood.
  RunFor(4.2);
  EXPECT_TRUE(Arrow() && Character()) << "back after one more wait";
}

TEST_F(MissionGuideTest, AnUnfoldedBannerTakesTheGuideToItsUnfoldedAnchors) {
  CommandCentre(1);
  OpenGuide();
  auto unfoldArrow = Engine::SceneObject::Create("unfoldArrow");
  auto unfoldCharacter = Engine::SceneObject::Create("unfoldCharacter");
  unfoldArrow->transform()->position(Engine::Vector3(-150, 90, 0));
  unfoldCharacter->transform()->position(Engine::Vector3(-70, 30, 0));
  // A second call replaces the anchors of the open guide. The unfolded points lie at negative x
  // and the folded ones at positive x, so the positions below tell which pair was used.
  guide->Initialize(unfoldArrow->transform(), unfoldCharacter->transform(), arrowAnchor->transform(),
                    characterAnchor->transform());
  // The folded banner's anchors hide with it.
  arrowAnchor->SetActive(false);
  characterAnchor->SetActive(false);
  guide->StartDetectingTouch();
  RunFor(4.1);
  ASSERT_TRUE(Arrow() && Character());
  EXPECT_NEAR(guide->widgetGuide->transform()->position().x, -150, 0.01);
  // The character is placed by its root widget, while Character() reads the visibility of a
  // different one, widgetGuideCharacter.
  EXPECT_NEAR(guide->widgetGuideCharacterRoot->transform()->position().x, -70, 0.01);
  // With neither banner's anchor shown there is nowhere to point.
  unfoldArrow->SetActive(false);
  unfoldCharacter->SetActive(false);
  guide->StartDetectingTouch();
  RunFor(4.1);
  EXPECT_FALSE(Arrow() || Character());
}

}  // namespace
}  // namespace HudMissionGuideTest
