// Focusing a list entry one frame later: where it lands by location, what
// counts as already in view, the hold at the content's ends, and the later
// of two calls winning; and objects fitted under a parent.
#include "ui/framework/ui_extension_scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

namespace Scroll = Zov::Scene::Ui::ExtensionUIScrollView;
namespace Fit = Zov::Scene::Ui::Utility::Extensions;
using Engine::Ref;
using Engine::SceneObject;
using ScrollLocation = Scroll::Location;
using Widgets::Panel;
using Widgets::Widget;

// A vertical view 200 x 250 (soft clip) at the origin; rows 200 x 100 from
// its top edge down.
class FocusTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    panel = SceneObject::Create("View")->AddComponent<Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 200, 250});
    view = panel->sceneObject()->AddComponent<Widgets::ScrollView>();
    view->movement = Widgets::ScrollView::Movement::Vertical;
  }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      auto row = Widgets::WidgetTools::AddWidget<Widget>(panel->sceneObject(), 1);
      row->SetDimensions(200, 100);
      row->transform()->localPosition({0, 75.0f - 100.0f * static_cast<float>(i), 0});
      rows.push_back(row);
    }
  }
  // A row's centre and top relative to the view's clip region (its centre at 0).
  float CenterInView(int i) const { return rows[i]->transform()->position().y - ViewCenter(); }
  float TopInView(int i) const { return CenterInView(i) + 50 - 125; }
  float ViewCenter() const { return panel->transform()->position().y + panel->clipOffset().y; }
  Engine::Vector3 Position() const { return panel->transform()->localPosition(); }

  Ref<Panel> panel;
  Ref<Widgets::ScrollView> view;
  std::vector<Ref<Widget>> rows;
};

TEST_F(FocusTest, AFocusMovesOnTheNextFrameSoTheRowLandsAtItsLocation) {
  AddRows(5);
  Scroll::Focus(view, rows[3]->transform(), false, ScrollLocation::Center);
  EXPECT_EQ(Position(), Engine::Vector3(0, 0, 0));  // nothing yet
  StepFrame();
  EXPECT_NEAR(CenterInView(3), 0.0f, 1e-3);
  EXPECT_NEAR(ViewCenter(), 0.0f, 1e-3);  // the clip region stays on screen

  Scroll::Focus(view, rows[4]->transform(), false, ScrollLocation::Back);
  StepFrame();
  EXPECT_NEAR(CenterInView(4) - 50, -125.0f, 1e-3);  // its bottom on the view's bottom
  Scroll::Focus(view, rows[0]->transform(), false, ScrollLocation::Front);
  StepFrame();
  EXPECT_NEAR(TopInView(0), 0.0f, 1e-3);
}

TEST_F(FocusTest, AViewDisabledBeforeTheNextFrameDropsItsPendingFocus) {
  AddRows(5);
  Scroll::Focus(view, rows[3]->transform(), false, ScrollLocation::Center);
  panel->sceneObject()->SetActive(false);
  StepFrame();
  panel->sceneObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(Position(), Engine::Vector3(0, 0, 0));
  // A focus asked for after the view is back runs as usual.
  Scroll::Focus(view, rows[3]->transform(), false, ScrollLocation::Center);
  StepFrame();
  EXPECT_NEAR(CenterInView(3), 0.0f, 1e-3);
}

// The same view lying on its side: 250 x 200, columns 100 x 200 from its left edge on.
TEST_F(FocusTest, AHorizontalListLandsItsColumnAtItsLocationAlongX) {
  panel->baseClipRegion({0, 0, 250, 200});
  view->movement = Widgets::ScrollView::Movement::Horizontal;
  std::vector<Ref<Widget>> columns;
  for (int i = 0; i < 5; ++i) {
    auto column = Widgets::WidgetTools::AddWidget<Widget>(panel->sceneObject(), 1);
    column->SetDimensions(100, 200);
    column->transform()->localPosition({-75.0f + 100.0f * static_cast<float>(i), 0, 0});
    columns.push_back(column);
  }
  auto centerInView = [&](int i) {
    return columns[i]->transform()->position().x - (panel->transform()->position().x + panel->clipOffset().x);
  };
  Scroll::Focus(view, columns[3]->transform(), false, ScrollLocation::Center);
  StepFrame();
  EXPECT_NEAR(centerInView(3), 0.0f, 1e-3);
  EXPECT_NEAR(Position().y, 0.0f, 1e-3) << "only along the scroll axis";
  Scroll::Focus(view, columns[4]->transform(), false, ScrollLocation::Back);
  StepFrame();
  EXPECT_NEAR(centerInView(4) + 50, 125.0f, 1e-3);  // its right edge on the view's right edge
  Scroll::Focus(view, columns[0]->transform(), false, ScrollLocation::Front);
  StepFrame();
  EXPECT_NEAR(centerInView(0) - 50, -125.0f, 1e-3);  // its left edge on the view's left edge
  // A column wholly in view stays where it is.
  const auto before = Position();
  Scroll::Focus(view, columns[1]->transform(), true, ScrollLocation::Center);
  StepFrame();
  EXPECT_EQ(Position(), before);
}

TEST_F(FocusTest, ARowAlreadyInViewOrAtItsPlaceLeavesThePanelAlone) {
  AddRows(5);
  auto point = Widgets::WidgetTools::AddChild(panel->sceneObject(), "point");  // no widget
  point->transform()->localPosition({0, -100, 0});
  struct Case {
    const char* what;
    Ref<Engine::Transform> target;
    bool isOnInvisible;
    ScrollLocation location;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"wholly in view", rows[0]->transform(), true, ScrollLocation::Center, false},
      {"a point inside the vertical extent", point->transform(), true, ScrollLocation::Center, false},
      {"already at the front", rows[0]->transform(), false, ScrollLocation::Front, false},
      {"half outside", rows[2]->transform(), true, ScrollLocation::Center, true},
  };
  for (const auto& c : cases) {
    panel->transform()->localPosition({0, 0, 0});
    panel->clipOffset({0, 0});
    Scroll::Focus(view, c.target, c.isOnInvisible, c.location);
    StepFrame();
    EXPECT_EQ(Position() != Engine::Vector3(0, 0, 0), c.moves) << c.what;
  }
}

TEST_F(FocusTest, TheLaterOfTwoCallsInAFrameWinsAndTheRestrictedFocusKeepsShortContentAtTheTop) {
  AddRows(5);
  Scroll::Focus(view, rows[3]->transform(), false, ScrollLocation::Center);
  Scroll::Focus(view, rows[1]->transform(), false, ScrollLocation::Center);
  StepFrame();
  EXPECT_NEAR(CenterInView(1), 0.0f, 1e-3);
  StepFrames(3);
  EXPECT_NEAR(CenterInView(1), 0.0f, 1e-3);

  // Held at the end: the last row cannot come to the centre.
  Scroll::FocusRestrictPanel(view, rows[4]->transform(), false, ScrollLocation::Center);
  StepFrame();
  EXPECT_NEAR(CenterInView(4) - 50, -125.0f, 1e-3);  // the content's bottom at the view's
}

TEST_F(FocusTest, ARestrictedFocusInContentShorterThanTheViewKeepsItsFirstRowAtTheTop) {
  AddRows(2);
  Scroll::FocusRestrictPanel(view, rows[1]->transform(), false, ScrollLocation::Center);
  StepFrame();
  EXPECT_NEAR(TopInView(0), 0.0f, 1e-3);
}

TEST_F(FocusTest, ASmoothFocusSpringsThereAndDelayedResetsWaitAFrame) {
  AddRows(5);
  Scroll::SmoothFocus(view, rows[3]->transform(), false, ScrollLocation::Center);
  StepFrames(2);
  EXPECT_GT(CenterInView(3), -225.0f);  // on its way from where it was
  EXPECT_LT(CenterInView(3), -1.0f);
  StepFrames(200);
  EXPECT_NEAR(CenterInView(3), 0.0f, 0.02);
  EXPECT_NEAR(ViewCenter(), 0.0f, 0.02);

  const auto before = Position();
  Scroll::ResetPositionDelayed(view);
  EXPECT_EQ(Position(), before);
  StepFrame();
  EXPECT_NE(Position(), before);
}

TEST_F(FocusTest, AnObjectFitsItsParentAndLetsGoOfItsAnchors) {
  auto parent = SceneObject::Create("parent")->AddComponent<Widget>();
  parent->SetDimensions(300, 120);
  auto child = SceneObject::Create("child")->AddComponent<Widget>();
  child->transform()->localPosition({40, 50, 0});
  child->transform()->localScale({2, 2, 2});
  Fit::SetParentFit(child, parent->transform());
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(child->transform()->localScale(), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(child->width(), 300);
  EXPECT_EQ(child->height(), 120);
  Fit::ReleaseAnchors(child);
  EXPECT_FALSE(child->isAnchored());

  auto drag = SceneObject::Create("drag")->AddComponent<Widgets::DragScrollView>();
  Fit::SetDragScrollView(drag, view);
  EXPECT_EQ(drag->scrollView, view);
}

}  // namespace
