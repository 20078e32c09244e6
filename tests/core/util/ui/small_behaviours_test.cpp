/*
 * Drives small scene and widget components frame by frame and compares positions, visibility and
 * text with worked-out numbers. The loop fixture supplies the frames, so a component's effect is
 * usually read after StepFrame, StepFrames or RunFor, while awake-time effects are read at once.
 * One part covers a ticker that leapfrogs two labels, one a tag that follows a world object
 * through two cameras, and the rest covers fills, spinners, hiding and a pool of list cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/scene/deactive_on_awake.h"
#include "core/util/ui/label_flow.h"
#include "core/util/scene/rotate.h"
#include "core/util/scene/rotate_xyz.h"
#include "core/util/ui/scroll_view_pool.h"
#include "core/util/ui/ui_fill_script.h"
#include "core/util/ui/ui_follow_target.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

class SmallBehavioursTest : public ZovTest::LoopFixture {};

// A label whose text is 200 units wide, in a box 300 wide.
Ref<Widgets::Label> Headline() {
  // The label needs a parent of its own, because the ticker later takes the label's place under
  // it.
  auto parent = SceneObject::Create("Box");
  auto o = Widgets::WidgetTools::AddChild(parent, "Headline");
  o->transform()->localPosition({-150, 20, 0});
  auto label = o->AddComponent<Widgets::Label>();
  label->fontSize = 20;
  label->SetDimensions(300, 20);
  label->text(std::string(20, 's'));  // 10 units a glyph in the label font
  return label;
}

// Two labels chase each other: the follower is a child of the leader, so moving the leader moves
// both, and the roles swap once the leader has left the box. Spacing is the 200 of the text plus a
// gap of 5, so positions repeat every 205 units.
TEST_F(SmallBehavioursTest, ATickerRunsItsTextThroughTheBoxWithoutEnd) {
  auto label = Headline();
  auto flow = SceneObject::Create("Ticker")->AddComponent<LabelFlow>();
  EXPECT_EQ(flow->name(), "FlowTextPanel");
  flow->Initialize(label);
  ASSERT_EQ(flow->labelItems().size(), 2u);
  // Item 0 is the clone and leads first; the original label is item 1 and starts as its child.
  const auto& copy = flow->labelItems()[0];
  EXPECT_EQ(copy.Label->width(), 200);
  EXPECT_EQ(label->width(), 200);
  EXPECT_EQ(label->pivot(), Widgets::Pivot::Left);
  EXPECT_EQ(flow->transform()->parent()->name(), "Box");  // the label's old parent
  EXPECT_EQ(copy.ItemTransform->parent(), flow->transform());
  EXPECT_EQ(label->transform()->parent(), copy.ItemTransform);
  EXPECT_EQ(flow->transform()->localPosition(), (Vector3{-150, 20, 0}));
  auto panel = flow->GetComponent<Widgets::Panel>();
  EXPECT_EQ(panel->baseClipRegion(), (Engine::Vector4{0, 0, 300, 24}));
  // The labels are pivoted on their left edge, so the clip centre is moved by half of 300 to make
  // the visible region run from 0 to 300.
  EXPECT_EQ(panel->clipOffset(), (Engine::Vector2{150, 0}));
  EXPECT_EQ(label->transform()->localPosition().x, 205.0f);  // behind the copy, gap included

  // 0.6 units a frame at 30 a second: 342 frames take the copy past -205.
  StepFrames(342);
  // 342 steps of 0.6 make 205.2, just past the 205 spacing, while 341 would reach only 204.6. The
  // swap itself waits for the next frame, so the clone still leads here.
  EXPECT_EQ(flow->leading(), 0);
  EXPECT_NEAR(copy.ItemTransform->localPosition().x, -205.2f, 1e-3);
  StepFrame();
  // The label takes over at -205.2 + 205 = -0.2, keeping the overshoot so the motion does not
  // jump, and then moves 0.6 in the same frame. The clone now hangs from the label at 204.8, which
  // is 205 less that overshoot.
  EXPECT_EQ(flow->leading(), 1);
  EXPECT_NEAR(label->transform()->localPosition().x, -0.2f - 0.6f, 1e-3);
  EXPECT_NEAR(copy.ItemTransform->localPosition().x, 204.8f, 1e-3);
  EXPECT_EQ(copy.ItemTransform->parent(), label->transform());

  // Disabled and enabled again: the next frame starts over.
  flow->enabled(false);
  flow->enabled(true);
  StepFrame();
  // One step from zero: without the restart the label would have gone on from -0.8 to -1.4.
  EXPECT_NEAR(label->transform()->localPosition().x, -0.6f, 1e-3);

  // Clear gives the label back its pivot, width and position, and the ticker component is gone
  // afterwards, so the reference to it reads as false.
  flow->Clear();
  EXPECT_EQ(label->pivot(), Widgets::Pivot::Center);
  EXPECT_EQ(label->width(), 300);
  EXPECT_EQ(label->transform()->localPosition(), (Vector3{-150, 20, 0}));
  EXPECT_FALSE(flow);
}

class FollowTest : public SmallBehavioursTest {
 protected:
  // Each camera draws a single layer, 0 for the ship and 5 for the tag, which is what lets the
  // component find the right one. An orthographic size of 540 is half the view height, so one
  // world unit equals one unit of a 1080-high screen and the expected numbers can be read
  // directly. The component sits on the parent and hides its child, so it keeps running while the
  // icon is hidden.
  void SetUp() override {
    SmallBehavioursTest::SetUp();
    auto g = SceneObject::Create("GameCamera");
    g->layer(0);
    game = g->AddComponent<Engine::Camera>();
    game->orthographic = true;
    game->orthographicSize = 540;
    game->cullingMask = 1;
    auto u = SceneObject::Create("UiCamera");
    ui = u->AddComponent<Engine::Camera>();
    ui->orthographic = true;
    ui->orthographicSize = 540;
    ui->cullingMask = 1 << 5;
    target = SceneObject::Create("Ship")->transform();
    target->position({0, 0, 10});
    auto o = SceneObject::Create("Tag");
    o->layer(5);
    child = Widgets::WidgetTools::AddChild(o, "Icon");
    follow = o->AddComponent<UIFollowTarget>();
    follow->target = target;
  }
  Ref<Engine::Camera> game, ui;
  Ref<Engine::Transform> target;
  Ref<SceneObject> child;
  Ref<UIFollowTarget> follow;
};

TEST_F(FollowTest, TheTagFollowsItsTargetInWholeUnitsAndHidesOutsideTheView) {
  StepFrame();
  EXPECT_EQ(follow->gameCamera, game);  // found by the target's layer
  EXPECT_EQ(follow->uiCamera, ui);
  EXPECT_TRUE(child->activeSelf());
  target->position({-0.5f, 2.7f, 10});
  StepFrame();
  // Coordinates are floored: -0.5 gives -1 where truncation would give 0, and 2.7 gives 2 where
  // rounding would give 3.
  EXPECT_EQ(follow->transform()->localPosition(), (Vector3{-1, 2, 0}));

  // Off the right edge: hidden; exactly on the left edge: hidden too.
  target->position({2000, 0, 10});
  // The view reaches 960 units to either side, so 2000 is well outside, and -960 below lies
  // exactly on the border, which counts as outside.
  StepFrame();
  EXPECT_FALSE(child->activeSelf());
  target->position({-960, 0, 10});
  StepFrame();
  EXPECT_FALSE(child->activeSelf());
  // Told to stay shown: it does, and keeps following.
  follow->disableIfInvisible = false;
  target->position({2000, 0, 10});
  StepFrame();
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(follow->transform()->localPosition().x, 2000.0f);
  // Behind a perspective camera it hides all the same.
  game->orthographic = false;
  // disableIfInvisible is still false here, so this hiding comes from the target being behind the
  // camera; a perspective projection would otherwise put the tag at a mirrored place on screen.
  target->position({0, 0, -10});
  StepFrame();
  EXPECT_FALSE(child->activeSelf());
}

TEST_F(FollowTest, WithoutATargetItLogsAndDisablesItself) {
  ZovTest::LogCapture log;
  // The target is cleared before the first frame, which is when the component looks at it.
  follow->target = {};
  StepFrame();
  EXPECT_TRUE(log.Has("Expected to have 'target' set to a valid transform"));
  EXPECT_FALSE(follow->enabled());
}

TEST_F(SmallBehavioursTest, FillsSpinnersAndHiding) {
  auto o = SceneObject::Create("Gauge");
  auto sprite = o->AddComponent<Widgets::Sprite>();
  sprite->fillAmount(0.5f);
  auto fill = o->AddComponent<UiFillScript>();
  fill->percent = SceneObject::Create("Text")->AddComponent<Engine::TextMesh>();
  // A change of 0.005 is too small to be applied, so the sprite keeps 0.5 and the text stays
  // empty. The step to 0.8 goes through and is shown as a whole percentage.
  fill->fillAmount = 0.505f;
  StepFrame();
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.5f);
  EXPECT_EQ(fill->percent->text, "");
  fill->fillAmount = 0.8f;
  StepFrame();
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.8f);
  EXPECT_EQ(fill->percent->text, "80");

  auto spinner = SceneObject::Create("Spinner");
  // The tilt of 10 tells the rotation axes apart: turning about the world's y axis leaves x at 10,
  // while turning about the object's own y axis would change it. Half a second at 100 degrees a
  // second gives the 50.
  spinner->transform()->eulerAngles({10, 0, 0});
  spinner->AddComponent<Rotate>();
  RunFor(0.5);
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 50.0f, 1.0f);
  EXPECT_NEAR(spinner->transform()->eulerAngles().x, 10.0f, 1e-2);

  // Per frame, whatever the frame time: twice as fast at twice the frame rate.
  auto wheel = SceneObject::Create("Wheel")->AddComponent<RotateXYZ>();
  wheel->axis = RotateXYZ::Axis::Z;
  wheel->speed = 2;
  // Both runs last a sixth of a second, yet ten frames add 20 degrees and five frames add 10.
  StepFrames(10, 1.0 / 60);
  EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 20.0f, 1e-2);
  StepFrames(5, 1.0 / 30);
  EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 30.0f, 1e-2);

  auto hidden = SceneObject::Create("Hidden");
  // No frame is stepped before the check, since adding the component is enough to run its awake
  // step.
  hidden->AddComponent<DeactiveOnAwake>();
  EXPECT_FALSE(hidden->activeSelf());
}

class Cell : public Engine::Component {};

TEST_F(SmallBehavioursTest, AScrollViewPoolClonesUnderItsGrid) {
  ZovTest::LogCapture log;
  auto list = SceneObject::Create("List");
  list->layer(5);
  auto panel = list->AddComponent<Widgets::Panel>();
  panel->clipping = Widgets::Clipping::SoftClip;
  panel->baseClipRegion({0, 0, 200, 100});
  auto view = list->AddComponent<Widgets::ScrollView>();
  view->movement = Widgets::ScrollView::Movement::Vertical;
  view->verticalScrollBar = SceneObject::Create("Bar")->AddComponent<Widgets::ScrollBar>();
  auto gridObject = Widgets::WidgetTools::AddChild(list, "Grid");
  auto grid = gridObject->AddComponent<Widgets::Grid>();
  grid->cellHeight = 50;
  grid->maxPerLine = 1;
  auto sample = SceneObject::Create("Cell");
  sample->AddComponent<Widgets::Widget>()->SetDimensions(200, 50);
  auto cellSample = sample->AddComponent<Cell>();

  ScrollViewPool<Cell> pool;
  // Before initialization the pool returns an empty reference and logs, rather than cloning from a
  // missing sample.
  EXPECT_FALSE(pool.CreateObject());
  EXPECT_TRUE(log.Has("Non Initialized ObjectPool"));
  pool.InitializeWithGrid(list->transform(), cellSample, grid);
  EXPECT_EQ(pool.scrollView, view);
  // Four cells of 50 make 200 units of content in a clip 100 high, which gives the scroll value
  // something to move. The clones take the list's layer 5, though the sample was never given one.
  pool.Resize(4, true);
  ASSERT_EQ(pool.Size(), 4);
  EXPECT_EQ(pool[1]->transform()->parent(), gridObject->transform());
  EXPECT_EQ(pool[1]->sceneObject()->layer(), 5);
  EXPECT_EQ(pool[1]->name(), "Cell_001");
  pool.Reposition();
  // Rows run downwards, so the cell at index 3 sits at 3 * -50 = -150.
  EXPECT_EQ(pool[3]->transform()->localPosition(), (Vector3{0, -150, 0}));
  pool.scrollValue({0, 1});
  EXPECT_FLOAT_EQ(pool.scrollValue().y, 1.0f);
  EXPECT_FLOAT_EQ(pool.scrollValue().x, 0.0f);
}

}  // namespace
