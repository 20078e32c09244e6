/*
 * Checks that a touch surface lying on two nested scroll views hands each drag to just one of
 * them, picked by the larger axis of the first movement and kept until the drag ends. The fixture
 * nests a vertical column view inside a horizontal page view and puts the UIDragDualScrollView on
 * the column's widget with refs to both. Tests call its handlers in the order of a real drag
 * (press, moves, drag end, release) and read the outcome from the local positions of the two
 * views.
 */
#include "ui/kit/ui_drag_dual_scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::UI_::UIDragScrollView_::UIDragDualScrollView;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

// A row of two pages scrolling horizontally; the first page scrolls
// vertically through a tall column. The touch surface sits on the column.
class UIDragDualScrollViewTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto root = SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    // Bit 5 of the mask matches layer 5 set on the root; with another bit the camera would not
    // take in that layer.
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();

    // The page view has to exist first, as the column view is created as its child.
    horizontal = MakeView(root->sceneObject(), "Pages", Widgets::ScrollView::Movement::Horizontal);
    auto second = Widgets::WidgetTools::AddWidget<Widgets::Widget>(horizontal->sceneObject(), 1);
    second->SetDimensions(400, 400);
    // One page width to the right of the first page, which makes the row wider than the 400 clip
    // region and gives it room to scroll.
    second->transform()->localPosition({400, 0, 0});
    vertical = MakeView(horizontal->sceneObject(), "Column", Widgets::ScrollView::Movement::Vertical);
    auto column = Widgets::WidgetTools::AddWidget<Widgets::Widget>(vertical->sceneObject(), 1);
    column->SetDimensions(400, 2000);
    // With centred pivots the 2000 high column spans 200 down to -1800, so its top edge meets the
    // top of the 400 high clip region.
    column->transform()->localPosition({0, -800, 0});
    dual = column->sceneObject()->AddComponent<UIDragDualScrollView>();
    dual->_scrollViewHorizontal = horizontal;
    dual->_scrollViewVertical = vertical;
  }
  static Ref<Widgets::ScrollView> MakeView(const Ref<SceneObject>& parent, const char* name,
                                           Widgets::ScrollView::Movement movement) {
    auto o = Widgets::WidgetTools::AddChild(parent, name);
    auto panel = o->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 400, 400});
    auto sv = o->AddComponent<Widgets::ScrollView>();
    sv->movement = movement;
    // Without the limit a view moves by the drag alone and is not held back at its ends. The pan
    // test that needs the limit switches it on.
    sv->restrictWithinPanel = false;
    return sv;
  }
  // One drag: press, the moves (screen pixels), the drag's end and the release.
  void Drag(const std::vector<Vector2>& moves) {
    dual->OnPress(true);
    for (Vector2 m : moves) dual->OnDrag(m);
    dual->OnDragEnd();
    dual->OnPress(false);
  }
  float X() const { return horizontal->transform()->localPosition().x; }
  // Local to the page view, so a horizontal scroll that carries the column along does not change
  // this value.
  float Y() const { return vertical->transform()->localPosition().y; }

  Ref<Widgets::ScrollView> horizontal;
  Ref<Widgets::ScrollView> vertical;
  Ref<UIDragDualScrollView> dual;
};

TEST_F(UIDragDualScrollViewTest, TheFirstMovementOfADragPicksTheOneViewThatFollows) {
  struct Case {
    const char* what;
    std::vector<Vector2> moves;
    bool movesX;
    bool movesY;
  };
  // The cases run one after another on the same views, so each is measured from where the last one
  // stopped. In the second, {-40, 5} has 40 across against 5 up and picks the horizontal view; the
  // two {0, 60} moves that follow then leave Y alone. A tie such as {30, 30} goes to the vertical
  // view.
  for (const Case& c : std::vector<Case>{
           {"equal x and y: the vertical view", {{30, 30}, {30, 30}}, false, true},
           {"across first, then up: across all the way", {{-40, 5}, {0, 60}, {0, 60}}, true, false},
           {"up first, then across: up all the way", {{5, 40}, {-60, 0}}, false, true},
           {"a new drag chooses again", {{-40, 0}}, true, false}}) {
    const float x = X(), y = Y();
    Drag(c.moves);
    EXPECT_EQ(X() != x, c.movesX) << c.what;
    EXPECT_EQ(Y() != y, c.movesY) << c.what;
    EXPECT_FALSE(dual->draggableScrollView()) << "forgotten at the drag's end";
  }
}

TEST_F(UIDragDualScrollViewTest, AMissingViewChoosesNothingAndTheNextMovementChoosesAgain) {
  // Only the surface's ref is cleared; the page view itself is still there.
  dual->_scrollViewHorizontal.Reset();
  const float y = Y();
  dual->OnPress(true);
  // This movement calls for the horizontal view, which is absent, and it must not fall back to the
  // vertical one.
  dual->OnDrag({-40, 0});
  EXPECT_FALSE(dual->draggableScrollView());
  EXPECT_EQ(Y(), y);
  // Still the same press: the choice stayed open, so a vertical movement can now make it.
  dual->OnDrag({0, 40});
  EXPECT_TRUE(dual->draggableScrollView() == vertical);
  EXPECT_NE(Y(), y);
  dual->OnDragEnd();
  dual->OnPress(false);
}

TEST_F(UIDragDualScrollViewTest, PressesReachBothViewsEvenWhileDisabledButDragsDoNot) {
  dual->enabled(false);
  dual->OnPress(true);
  // Read after the press, so that only the drags below can account for a change.
  const float x = X(), y = Y();
  dual->OnDrag({0, 40});
  EXPECT_EQ(Y(), y) << "an inactive surface drags nothing";
  // Both views were pressed: each follows a drag of its own.
  horizontal->Drag({-40, 0});
  vertical->Drag({0, 40});
  EXPECT_NE(X(), x);
  EXPECT_NE(Y(), y);
  dual->OnPress(false);
}

TEST_F(UIDragDualScrollViewTest, APanReachesOnlyTheViewTheDragChoseAndOnlyWhileActive) {
  // Sent as a message by name, so the object's dispatch is tested along with the handler.
  auto pan = [&](Vector2 d) { Engine::Messages::Send(dual->sceneObject(), "OnPan", d); };
  float x = X(), y = Y();
  // A diagonal pan has a part for each axis, so either view would give itself away by moving.
  pan({-40, 40});
  EXPECT_EQ(X(), x) << "between drags no view is chosen";
  EXPECT_EQ(Y(), y);

  dual->OnPress(true);
  dual->OnDrag({0, 30});
  // The drag that chose the view has also moved it, so the starting value is read again.
  y = Y();
  pan({-40, 40});
  EXPECT_EQ(X(), x) << "the horizontal view was not chosen";
  EXPECT_GT(Y(), y) << "the vertical view pans";
  EXPECT_FALSE(vertical->isMoving()) << "a pan builds no glide";

  dual->enabled(false);
  y = Y();
  pan({0, 40});
  EXPECT_EQ(Y(), y) << "an inactive surface hands on nothing";
  // Switched on again so that the last check shows the effect of the drag's end and not of the
  // disabled state.
  dual->enabled(true);
  dual->OnDragEnd();
  y = Y();
  pan({0, 40});
  EXPECT_EQ(Y(), y) << "the drag's end forgets the choice";
  dual->OnPress(false);
}

TEST_F(UIDragDualScrollViewTest, AScrollViewPanNeedsNoPressAndStaysWithinTheView) {
  vertical->restrictWithinPanel = true;
  // Puts the column at its top, the reference for the limit checked below.
  vertical->ResetPosition();
  const float top = Y();
  vertical->Pan({0, 300});
  EXPECT_GT(Y(), top) << "moved along its axis without a press";
  EXPECT_FALSE(vertical->isMoving());
  // After 300 up, 1000 back would pass the top by 700; the pan has to stop at the limit within the
  // same call.
  vertical->Pan({0, -1000});
  EXPECT_FLOAT_EQ(Y(), top) << "held at the top, not left past it to spring back";
  const float x = X();
  horizontal->restrictWithinPanel = true;
  horizontal->Pan({0, 300});
  EXPECT_EQ(X(), x) << "a horizontal view ignores vertical movement";
}

}  // namespace
