// The toast frames on the clock: the line list's rise, fade and pool as the
// centre toast view fills it from its asset template; the curve mover's two
// phases and its end; the reward icon's flight to its exit point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/hud/toast/toast_message_frame_items.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"
#include "ui/hud/toast/toast_message_frame_reward_item.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace Views = Zov::Scene::Ui::Content::ToastMessage;
namespace Frames = Zov::Scene::Ui::Content::ToastMessage::Frame;
using Zov::UI_;

// Runs the centre toast view on a real toast page. Tests post through UI_, then look at the list
// inside the opened view, and the frame clock drives every rise and fade between the checks.
class ToastScrollListTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // The value is the time a line stays before it fades. Ten seconds keeps lines from fading on
    // their own in the tests that watch only the first few seconds.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"10","TYPE":"float"}])", false));
    InstallFrames({"ui_frame/UiToastPage", "ui_frame/ToastMessageCenterScroll"});
    page = Zov::Scene::Ui::UiToastPage::ToastView();
    ASSERT_TRUE(page);
  }
  // Gives a null reference unless exactly one centre view is open. Tests therefore use a false
  // result to say that the view has closed, and must check the result before reading lines from
  // it.
  Ref<Frames::ToastMessageFrameScroll> List() {
    auto views = page->GetOpenedAll<Views::ToastMessageCenterScroll>();
    return views.size() == 1 ? views[0]->uiframeItemList : Ref<Frames::ToastMessageFrameScroll>();
  }
  // The height is local to the line's parent, so 0 means the line has reached its resting place at
  // the pivot.
  static float Y(const Ref<Frames::ToastMessageFrameScrollItem>& line) { return line->transform()->localPosition().y; }

  Ref<Zov::Scene::Ui::UiToastPage> page;
};

TEST_F(ToastScrollListTest, LinesRiseByTheirHeightsAndThePaddingTogetherAndFasterWhileMoreWait) {
  // The view opens and takes the first line within this call; the list is read below with no frame
  // stepped in between.
  UI_::ShowToastMessageItem(101, 1, "");
  auto list = List();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->CountVisibleItem(), 1);
  auto first = list->VisibleItems()[0];
  const int h = first->WidgetHeight();
  ASSERT_GT(h, 0);
  EXPECT_FLOAT_EQ(Y(first), -(h + 2)) << "placed below the pivot by its height and the padding";
  // While a line is rising the list refuses new data, which is what makes later messages wait. It
  // accepts again once the rise is over, as checked further down.
  EXPECT_FALSE(list->IsAbleAddData());
  RunFor(0.5);
  // With a height of 30, for example, the line starts at -32 and should be near -16 after half a
  // second. The tolerance allows for the clock moving in whole frames.
  EXPECT_NEAR(Y(first), -(h + 2) / 2.0, 1.5) << "alone it rises in 1 s";
  // The total is now 1.02 s, just past the one second rise, so the line must have stopped at
  // exactly 0 and not overshot.
  RunFor(0.52);
  EXPECT_FLOAT_EQ(Y(first), 0);
  EXPECT_TRUE(list->IsAbleAddData());

  // A second line of the same height: both rise by h + 2, now at double
  // speed since a third waits behind it.
  UI_::ShowToastMessageItem(102, 1, "");
  // This third message is the one that doubles the speed. The second joins on the next frame, and
  // this one has to wait because the list is then moving.
  UI_::ShowToastMessageItem(103, 1, "");
  StepFrame();
  ASSERT_EQ(list->CountVisibleItem(), 2);
  auto second = list->VisibleItems()[1];
  RunFor(0.52);
  // The first line goes from 0 to h + 2 while the second goes from -(h + 2) to 0. At single speed
  // both would be only about halfway after 0.52 s, so the exact end positions prove the doubled
  // speed.
  EXPECT_FLOAT_EQ(Y(first), h + 2);
  EXPECT_FLOAT_EQ(Y(second), 0);
  EXPECT_TRUE(list->IsAbleAddData()) << "the rise took 0.5 s";
}

TEST_F(ToastScrollListTest, ASixthLineFadesTheOldestAtOnceAndItsLineIsReused) {
  // All six are posted at once, but the list lets them in one after another as each rise ends. The
  // loop below therefore steps frames until the sixth has joined.
  for (int i = 0; i < 6; ++i) UI_::ShowToastMessage("line " + std::to_string(i));
  auto list = List();
  ASSERT_TRUE(list);
  while (list->CountVisibleItem() < 6) {
    // Limits the wait on the frame clock, so a list that stops accepting lines fails the test here
    // and does not loop forever.
    ASSERT_LT(Engine::FrameLoop::Main().Time().time, 10.0) << "the lines never all joined";
    StepFrame();
  }
  auto oldest = list->VisibleItems()[0];
  EXPECT_TRUE(oldest->IsPlayCloseAnimation()) << "its fade starts at once, not after its show time";
  // Only the oldest line may be fading; the other five keep their full show time.
  for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(list->VisibleItems()[i]->IsPlayCloseAnimation());
  RunFor(0.3);
  // A linear fade of one second would leave an alpha of 0.7 after 0.3 s at normal speed and 0.4 at
  // double speed, so the limit of 0.5 tells the two apart.
  EXPECT_LT(oldest->Widget()->alpha(), 0.5f) << "double speed";
  RunFor(0.25);
  ASSERT_EQ(list->CountVisibleItem(), 5);
  EXPECT_EQ(list->PooledCount(), 1u);
  EXPECT_EQ(oldest->ScrollItemId, 0) << "reset as it went back to the pool";
  // The alpha must be restored along with the id, or the line would come out of the pool still
  // transparent when it is next used.
  EXPECT_FLOAT_EQ(oldest->Widget()->alpha(), 1.0f);

  // Gives the remaining movement time to finish, so the next message can join without waiting.
  RunFor(1.0);
  UI_::ShowToastMessage("again");
  RunFor(0.1);
  ASSERT_EQ(list->CountVisibleItem(), 6);
  // The reference kept since the fade is compared by identity. The reused line stands last, since
  // VisibleItems runs from oldest to newest.
  EXPECT_EQ(list->VisibleItems().back(), oldest) << "the pooled line is used again, not a new one";
  EXPECT_EQ(list->PooledCount(), 0u);
}

TEST_F(ToastScrollListTest, AShowTimeOfZeroFadesALineAsSoonAsItIsAddedAndTheViewCloses) {
  // Replaces the fixture's table with one that has no rows, so the show time of 10 s is gone and a
  // line starts to fade in its first frame.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable("[]", false));
  UI_::ShowToastMessage("gone");
  auto list = List();
  ASSERT_TRUE(list);
  StepFrame();
  EXPECT_TRUE(list->VisibleItems()[0]->IsPlayCloseAnimation());
  // A lone line fades at normal speed, so it gets a little over a second here, against the 0.55 s
  // that sufficed for the sped-up fade above.
  RunFor(1.1);
  EXPECT_FALSE(List());
  EXPECT_EQ(Zov::Data::Local::ToastMessage::ToastMessage::GetDataCount(
                Zov::Data::Local::ToastMessage::ToastCategory::CenterScroll),
            0);
}

// A line destroyed while shown must not be taken for the line that fades:
// the faded one goes back to the pool and the view closes.
TEST_F(ToastScrollListTest, ADestroyedLineIsNotTakenForTheLineThatFaded) {
  UI_::ShowToastMessage("first");
  UI_::ShowToastMessage("second");
  auto list = List();
  ASSERT_TRUE(list);
  while (list->CountVisibleItem() < 2) {
    ASSERT_LT(Engine::FrameLoop::Main().Time().time, 10.0) << "the second line never joined";
    StepFrame();
  }
  // Taken before the first line is destroyed, because the positions in VisibleItems are about to
  // shift.
  auto second = list->VisibleItems()[1];
  Engine::Destroy(list->VisibleItems()[0]->sceneObject());
  StepFrame();
  RunFor(12.0);  // a show time of 10 s and its fade
  EXPECT_EQ(second->ScrollItemId, 0) << "the faded line went back to the pool";
  EXPECT_FALSE(List()) << "and the view closed";
}

// ---- curve mover ----

class ToastCurveMoverTest : public ZovTest::LoopFixture {
 protected:
  // Builds the mover by hand from a root and one child. The child starts inactive, so finding it
  // active after Play shows that Play itself switched it on.
  void SetUp() override {
    LoopFixture::SetUp();
    root = Engine::SceneObject::Create("mover");
    mover = root->AddComponent<Frames::ToastMessageFrameMoveOnTheCurve>();
    auto icon = Engine::SceneObject::Create("icon");
    icon->transform()->SetParent(root->transform(), false);
    icon->SetActive(false);
    mover->widgetTarget = icon->AddComponent<Widgets::Widget>();
  }
  // The position is relative to the root, the same space in which the tests give the start and end
  // points.
  Engine::Vector3 At() const { return mover->widgetTarget->transform()->localPosition(); }
  static float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<Frames::ToastMessageFrameMoveOnTheCurve> mover;
};

TEST_F(ToastCurveMoverTest, WithoutRadiiItStaysOnTheStartThenFliesStraightToTheEnd) {
  // The flight first drifts around the start and then heads for the end. With all four radii at
  // zero the drift has no length, so the first phase holds still on the start point.
  mover->_radiusAppearPhaseMinStartPoint = mover->_radiusAppearPhaseMaxStartPoint = 0;
  mover->_radiusAppearPhaseMinEndPoint = mover->_radiusAppearPhaseMaxEndPoint = 0;
  int completed = 0;
  mover->SetStartPosition(Engine::Vector3{100, 50, 0}).SetEndPosition(Engine::Vector3{300, -150, 0});
  mover->Play([&] { ++completed; });
  EXPECT_TRUE(mover->widgetTarget->sceneObject()->activeSelf());
  // This moment lies in the first phase, so the icon must not have left (100, 50) yet.
  RunFor(0.6);
  EXPECT_NEAR(At().x, 100, 1e-3);
  EXPECT_NEAR(At().y, 50, 1e-3);
  RunFor(0.9);  // 1.5 s: halfway along the straight line
  // The second phase runs from about 1 s to 2 s. Halfway through it x is (100 + 300) / 2 = 200 and
  // y is (50 - 150) / 2 = -50.
  EXPECT_NEAR(At().x, 200, 2.5);
  EXPECT_NEAR(At().y, -50, 2.5);
  EXPECT_EQ(completed, 0);
  // Brings the clock to 2.1 s, just past the end of both phases; the completion has run once and
  // the icon is hidden again.
  RunFor(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(mover->IsPlaying());
  EXPECT_FALSE(mover->widgetTarget->sceneObject()->activeSelf());
  RunFor(1.0);
  EXPECT_EQ(completed, 1) << "once";
}

TEST_F(ToastCurveMoverTest, TheDefaultsJumpTenUnitsOffTheStartAndDriftAHundredMore) {
  mover->SetStartPosition(Engine::Vector3{0, 0, 0}).SetEndPosition(Engine::Vector3{500, 0, 0});
  // Playing again without waiting restarts the flight. The lengths must hold on every run, so they
  // are checked, while the directions are left open.
  for (int run = 0; run < 5; ++run) {
    mover->Play();
    const Engine::Vector3 a = mover->AppearStartOffset();
    const Engine::Vector3 b = mover->AppearEndOffset();
    EXPECT_NEAR(Length(a), 10, 1e-3);
    // The drift is measured from the jump's end point and not from the start. The length of b
    // itself may therefore lie anywhere between 90 and 110, depending on the angle between the
    // two.
    EXPECT_NEAR(Length(b - a), 100, 1e-3);
    // No frame has passed since Play, so Play itself must have placed the icon.
    EXPECT_NEAR(At().x, a.x, 1e-3) << "placed at the start plus the jump";
    EXPECT_NEAR(At().y, a.y, 1e-3);
  }
}

TEST_F(ToastCurveMoverTest, DisablingDropsTheFlightWithoutItsCompletionAndAMissingEndEffectCompletesAtOnce) {
  int completed = 0;
  mover->SetStartPosition(Engine::Vector3{0, 0, 0}).SetEndPosition(Engine::Vector3{10, 0, 0});
  mover->Play([&] { ++completed; });
  RunFor(0.5);
  root->SetActive(false);
  EXPECT_FALSE(mover->IsPlaying());
  EXPECT_FALSE(mover->widgetTarget->sceneObject()->activeSelf());
  // Longer than a whole flight of about two seconds, so a completion that was merely delayed would
  // still be counted.
  RunFor(3.0);
  EXPECT_EQ(completed, 0);

  root->SetActive(true);
  // With no effect to wait for, the completion comes when the flight ends. The count of 1 below
  // belongs to this second Play alone, as the dropped flight never reported.
  mover->_endEffectName = "fx_no_such_effect";
  mover->Play([&] { ++completed; });
  RunFor(2.1);
  EXPECT_EQ(completed, 1);
}

// ---- reward icon ----

class ToastRewardItemTest : public ZovTest::LoopFixture {
 protected:
  // Wires the item by hand. The object stays inactive until its effect and root widget are in
  // place, so whatever it does on activation finds them set.
  void SetUp() override {
    LoopFixture::SetUp();
    auto object = Engine::SceneObject::Create("reward");
    object->SetActive(false);
    item = object->AddComponent<Frames::ToastMessageFrameRewardItem>();
    auto fx = Engine::SceneObject::Create("fx");
    fx->transform()->SetParent(object->transform(), false);
    fx->AddComponent<Engine::Animator>();
    // The two lengths differ on purpose: the 0.5 s read back in the test can only be that of the
    // exit state.
    for (auto [name, length] : {std::pair{"item_reward_appear", 0.3f}, std::pair{"item_reward_exit", 0.5f}}) {
      auto state = fx->AddComponent<Engine::AnimatorState>();
      state->stateName = name;
      state->length = length;
    }
    item->effectanimationItem = fx->AddComponent<Zov::Effect::EffectFrame::Frames::EffectAnimation>();
    auto rootWidget = Engine::SceneObject::Create("root");
    rootWidget->transform()->SetParent(object->transform(), false);
    item->widgetRoot = rootWidget->AddComponent<Widgets::Widget>();
    // The exit point has no parent, so its position is given in world space, which is also how the
    // tests read the icon's position.
    exit = Engine::SceneObject::Create("exit")->transform();
    exit->position({40, -20, 0});
    object->SetActive(true);
  }
  Engine::Ref<Frames::ToastMessageFrameRewardItem> item;
  Engine::Ref<Engine::Transform> exit;
};

TEST_F(ToastRewardItemTest, TheExitFliesTheIconToItsExitPointOverTheExitClipAndKillsItAtTheEnd) {
  EXPECT_FALSE(item->effectanimationItem->sceneObject()->activeSelf()) << "hidden until it plays";
  item->SetResource(1, 1200, exit);
  // An unusual scale is set so that its return to 1 at the end of the exit can be seen.
  item->widgetRoot->transform()->localScale({2, 2, 2});
  // The curve has a slope of 1 at both ends and is thus a straight line, which makes progress
  // equal to elapsed time over clip length. After 0.25 s of 0.5 s the icon is at (20, -10), and
  // after 0.45 s, at nine tenths, it is at (36, -18).
  item->Exit(Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 1), Engine::Keyframe(1, 1, 1, 0)}));
  EXPECT_TRUE(item->IsPlaying());
  EXPECT_FLOAT_EQ(item->ExitAnimationClipLength(), 0.5f) << "the effect's exit clip";
  EXPECT_TRUE(item->IsMoving());
  RunFor(0.25);
  EXPECT_NEAR(item->transform()->position().x, 20, 1.5);
  EXPECT_NEAR(item->transform()->position().y, -10, 1.5);
  RunFor(0.2);
  EXPECT_NEAR(item->transform()->position().x, 36, 1.5);
  EXPECT_NEAR(item->transform()->position().y, -18, 1.5);
  // The total is 0.65 s, beyond the clip's 0.5 s, so the move is over and the clean-up has
  // happened.
  RunFor(0.2);
  EXPECT_FALSE(item->IsMoving());
  EXPECT_FALSE(item->effectanimationItem->sceneObject()->activeSelf()) << "killed at the exit's end";
  EXPECT_FLOAT_EQ(item->widgetRoot->transform()->localScale().x, 1.0f);
}

TEST_F(ToastRewardItemTest, WithoutAnExitClipTheIconStaysWhereItIs) {
  // This item has no effect object, so there is no clip length to time the flight with. It is
  // given an exit point all the same, to show that the point alone does not move it.
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<Frames::ToastMessageFrameRewardItem>();
  bare->SetItem("101", 3, exit);
  bare->Exit(Engine::AnimationCurve({Engine::Keyframe(0, 0), Engine::Keyframe(1, 1)}));
  RunFor(1.0);
  EXPECT_FLOAT_EQ(bare->transform()->position().x, 0);
  EXPECT_FALSE(bare->IsMoving());
}

// ---- VIP level item ----

// Two digits at least, as "{0:00}" writes them, over the whole int range.
class ToastVipLevelItemTest : public ZovTest::LoopFixture {};

// The sign does not count as a digit, so -3 becomes "-03". The lowest int is included because its
// positive counterpart does not fit in 32 bits, so code that simply negated the level would
// overflow.
TEST_F(ToastVipLevelItemTest, TheLevelHasAtLeastTwoDigits) {
  auto item = Engine::SceneObject::Create("vip")->AddComponent<Frames::ToastMessageFrameVIPLevelItem>();
  // There is no template here, so the label is added to the same object and assigned by hand
  // before the first Set.
  item->labelLevel = item->sceneObject()->AddComponent<Widgets::Label>();
  const struct {
    int32_t level;
    const char* shown;
  } cases[] = {{3, "03"},
               {12, "12"},
               {0, "00"},
               {-3, "-03"},
               {std::numeric_limits<int32_t>::max(), "2147483647"},
               {std::numeric_limits<int32_t>::min(), "-2147483648"}};
  for (const auto& c : cases) {
    item->Set(c.level);
    EXPECT_EQ(item->labelLevel->text(), c.shown) << c.level;
  }
  Engine::ObjectOps::Destroy(item->sceneObject());
}

}  // namespace
}  // namespace UiWidgetsTest
