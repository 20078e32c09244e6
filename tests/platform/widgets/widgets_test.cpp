#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/event_system.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/animated_alpha.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/allocation_count.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Widgets;

class WidgetsTest : public ZovTest::LoopFixture {
 protected:
  template <class T>
  Ref<T> Make(const std::string& name, const Ref<SceneObject>& parent = {}) {
    auto o = parent ? WidgetTools::AddChild(parent, name) : SceneObject::Create(name);
    return o->AddComponent<T>();
  }
};

TEST_F(WidgetsTest, AnchorsFollowTheirTargetsWhenApplied) {
  auto frame = Make<Widget>("Frame");
  frame->SetDimensions(400, 300);
  auto child = Make<Widget>("Child", frame->sceneObject());
  child->pivot(Pivot::TopLeft);

  // Filling the parent with offsets.
  child->SetAnchor(frame->transform(), 10, 20, -30, -40);
  EXPECT_EQ(child->width(), 400 - 10 - 30);
  EXPECT_EQ(child->height(), 300 - 20 - 40);
  EXPECT_EQ(child->transform()->localPosition(), (Vector3{-200 + 10, 150 - 40, 0}));

  // A target that changes is followed when the anchors are applied again.
  frame->SetDimensions(200, 100);
  EXPECT_EQ(child->width(), 360);
  child->UpdateAnchors();
  EXPECT_EQ(child->width(), 160);
  EXPECT_EQ(child->height(), 40);

  // Only left and right anchored: the height is the widget's own.
  auto bar = Make<Widget>("Bar", frame->sceneObject());
  bar->SetDimensions(10, 25);
  bar->leftAnchor.Set(frame->transform(), 0.0f, 0);
  bar->rightAnchor.Set(frame->transform(), 0.5f, 0);
  bar->UpdateAnchors();
  EXPECT_EQ(bar->width(), 100);
  EXPECT_EQ(bar->height(), 25);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, -50.0f);

  // A panel's rectangle is its clip region, offset included.
  auto panel = Make<Panel>("Panel");
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion({0, 0, 300, 200});
  panel->clipOffset({50, 0});
  auto fill = Make<Widget>("Fill", panel->sceneObject());
  fill->SetAnchor(panel->transform(), 0, 0, 0, 0);
  EXPECT_EQ(fill->width(), 300);
  EXPECT_EQ(fill->transform()->localPosition(), (Vector3{50, 0, 0}));
}

// A carousel flattens its rows in depth (a scale of 0 on z) and scales them
// as they pass: a widget stretched over such a row, hidden with it and shown
// again, takes the row's sides again, not a point's.
TEST_F(WidgetsTest, AWidgetAnchoredInAFlattenedRowKeepsItsSizeWhenShownAgain) {
  for (const Vector3 rowScale : {Vector3{0.8f, 0.8f, 0.0f}, Vector3{1, 1, 0}, Vector3{1.2f, 0.6f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << rowScale.x << "," << rowScale.y << "," << rowScale.z);
    auto row = Make<Widget>("Row");
    row->SetDimensions(200, 300);
    row->transform()->localPosition({40, -10, 0});
    auto look = Make<Widget>("Look", row->sceneObject());
    look->SetAnchor(row->transform(), 0, 0, 0, 0);
    ASSERT_EQ(look->width(), 200);
    row->transform()->localScale(rowScale);
    row->sceneObject()->SetActive(false);
    row->sceneObject()->SetActive(true);
    EXPECT_EQ(look->width(), 200);
    EXPECT_EQ(look->height(), 300);
    EXPECT_NEAR(look->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(look->transform()->localPosition().y, 0.0f, 1e-3f);
    Engine::Destroy(row->sceneObject());
  }
}

// A cloned control's handler list is its own: clearing the source's, or the
// clone setting its own handler, must leave the other's handlers running.
TEST_F(WidgetsTest, ACopiedHandlerListKeepsItsHandlersWhenTheSourceIsCleared) {
  int source = 0, copied = 0;
  EventDelegateList a;
  a.Add([&] { ++source; });
  EventDelegateList b = a;
  a.Clear();
  a.Add([&] { source += 10; });
  b.Execute();
  EXPECT_EQ(source, 1) << "the copy still runs the handler it was copied with";
  b.Set([&] { ++copied; });
  a.Execute();
  b.Execute();
  EXPECT_EQ(source, 11);
  EXPECT_EQ(copied, 1);
  EventDelegateList c;
  c = b;
  b.Clear();
  c.Execute();
  EXPECT_EQ(copied, 2) << "an assigned copy too";
}

// Anchors applied every frame skip the frames in which nothing moved; each
// kind of change must still reach them: the target resized or moved, an
// ancestor of the target moved, the screen resized under a panel that fills
// it, and a chain that settles over the following frames.
TEST_F(WidgetsTest, AnchorsAppliedEveryFrameFollowEachKindOfChange) {
  Engine::Screen::SetResolution(800, 600);
  auto screen = Make<Panel>("Screen");  // no clipping: the screen's size
  auto holder = Make<Widget>("Holder", screen->sceneObject());
  auto frame = Make<Widget>("Frame", holder->sceneObject());
  frame->SetDimensions(400, 300);
  auto child = Make<Widget>("Child", frame->sceneObject());
  child->updateAnchors = UiRect::AnchorUpdate::OnUpdate;
  child->SetAnchor(frame->transform(), 10, 10, -10, -10);
  auto grandchild = Make<Widget>("Grandchild", child->sceneObject());
  grandchild->updateAnchors = UiRect::AnchorUpdate::OnUpdate;
  grandchild->SetAnchor(child->transform(), 5, 5, -5, -5);
  auto follower = Make<Widget>("Follower", holder->sceneObject());  // beside its target
  follower->updateAnchors = UiRect::AnchorUpdate::OnUpdate;
  follower->SetAnchor(frame->transform(), 0, 0, 0, 0);
  auto bar = Make<Widget>("Bar", holder->sceneObject());
  bar->updateAnchors = UiRect::AnchorUpdate::OnUpdate;
  bar->SetAnchor(screen->transform(), 0, 0, 0, 0);
  StepFrames(3);
  EXPECT_EQ(child->width(), 380);
  EXPECT_EQ(grandchild->width(), 370);
  EXPECT_EQ(bar->width(), 800);

  frame->SetDimensions(200, 100);
  StepFrames(2);
  EXPECT_EQ(child->width(), 180) << "target resized";
  EXPECT_EQ(grandchild->width(), 170) << "the chain settles";

  frame->transform()->localPosition({40, 0, 0});
  StepFrame();
  EXPECT_FLOAT_EQ(follower->transform()->localPosition().x, 40.0f) << "target moved";
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 0.0f) << "moved with its parent, same place in it";

  holder->transform()->localPosition({0, 30, 0});
  StepFrame();
  EXPECT_FLOAT_EQ(follower->transform()->localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, -30.0f) << "an ancestor moved under a still target";

  Engine::Screen::SetResolution(1024, 768);
  StepFrame();
  EXPECT_EQ(bar->width(), 1024) << "screen resized";
  EXPECT_EQ(bar->height(), 768);

  StepFrames(5);  // still: nothing drifts
  EXPECT_EQ(child->width(), 180);
  EXPECT_EQ(grandchild->width(), 170);
  EXPECT_EQ(bar->width(), 1024);
}

// A widget keeps the panel, parent rectangle and anchor rectangle it found
// between frames; each change of the tree must find them again.
TEST_F(WidgetsTest, AWidgetFindsItsPanelAndRectanglesAgainWhenTheTreeChanges) {
  auto upper = Make<Panel>("Upper");
  auto other = Make<Panel>("Other");
  auto group = Make<Widget>("Group", upper->sceneObject());
  auto leaf = Make<Sprite>("Leaf", group->sceneObject());
  EXPECT_EQ(leaf->panel(), upper);
  EXPECT_EQ(leaf->parentRect(), group);

  group->transform()->parent(other->transform());
  EXPECT_EQ(leaf->panel(), other) << "moved under another panel";

  auto closer = group->sceneObject()->AddComponent<Panel>();
  EXPECT_EQ(leaf->panel(), closer) << "a panel added nearer";
  Engine::ObjectOps::DestroyImmediate(closer);
  EXPECT_EQ(leaf->panel(), other) << "the nearer one destroyed";

  auto copy = Engine::ObjectOps::Instantiate(group->sceneObject(), upper->transform());
  auto copied = copy->GetComponentInChildren<Sprite>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->panel(), upper) << "a clone finds its own";
  EXPECT_EQ(copied->parentRect(), copy->GetComponent<Widget>());
  EXPECT_EQ(leaf->panel(), other);

  // An anchor on a bare object spans its point; a rectangle added to the
  // object later is followed.
  auto target = Engine::SceneObject::Create("Target");
  leaf->SetAnchor(target->transform(), 0, 0, 0, 0);
  leaf->UpdateAnchors();
  EXPECT_EQ(leaf->width(), 0);
  target->AddComponent<Widget>()->SetDimensions(300, 200);
  leaf->UpdateAnchors();
  EXPECT_EQ(leaf->width(), 300);
}

// A widget whose first fill the test runs itself.
class FirstFillProbe : public Sprite {
 public:
  using Sprite::LateUpdate;
};

TEST_F(WidgetsTest, AWidgetOrItsCopyShownForTheFirstTimeFillsWithoutAskingTheHeap) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  auto panel = Make<Panel>("Panel");
  auto made = Make<FirstFillProbe>("Part", panel->sceneObject());
  made->SetDimensions(40, 20);
  auto copy = Engine::ObjectOps::Instantiate(made->sceneObject(), panel->transform())->GetComponent<FirstFillProbe>();
  ASSERT_TRUE(copy);
  for (const Ref<FirstFillProbe>& part : {made, copy}) {
    ASSERT_TRUE(part->panel());
    uint64_t asked = 0;
    {
      ZovTest::AllocationCount count;
      part->LateUpdate();
      asked = count.Count();
    }
    EXPECT_EQ(asked, 0u) << part->sceneObject()->name();
    EXPECT_EQ(part->batchGeometry().positions.size(), 4u) << "the part was filled";
  }
}

TEST_F(WidgetsTest, AlphaMultipliesDownTheTreeAndDepthsAreCounted) {
  auto panel = Make<Panel>("Panel");
  panel->alpha(0.5f);
  auto outer = Make<Widget>("Outer", panel->sceneObject());
  outer->alpha(0.5f);
  auto inner = Make<Sprite>("Inner", outer->sceneObject());
  inner->alpha(0.5f);
  EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.125f);
  EXPECT_EQ(inner->panel(), panel);
  auto nested = Make<Panel>("Nested", outer->sceneObject());
  nested->alpha(0.5f);
  EXPECT_FLOAT_EQ(nested->finalAlpha(), 0.125f);

  outer->depth(4);
  inner->depth(9);
  EXPECT_EQ(WidgetTools::CalculateNextDepth(panel->sceneObject()), 10);
  EXPECT_EQ(WidgetTools::CalculateNextDepth(SceneObject::Create("Empty")), 0);
  auto added = WidgetTools::AddWidget<Widget>(panel->sceneObject());
  EXPECT_EQ(added->depth(), 10);
  const int before = panel->changeCount();
  inner->depth(3);
  EXPECT_GT(panel->changeCount(), before);
}

// A rectangle keeps its parent rectangle and its panel between frames: each
// change of the tree above it, and each alpha above it, shows at once.
TEST_F(WidgetsTest, AKeptParentAlphaAndActivityFollowEveryChangeAbove) {
  auto panel = Make<Panel>("Panel");
  auto outer = Make<Widget>("Outer", panel->sceneObject());
  auto middle = WidgetTools::AddChild(outer->sceneObject(), "Middle");  // no rectangle
  auto leaf = Make<Sprite>("Leaf", middle);
  leaf->SetDimensions(10, 10);
  StepFrame();
  EXPECT_EQ(leaf->parentRect(), outer);
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 1.0f);
  EXPECT_TRUE(leaf->isVisible());

  // Alphas above, set through the rectangle or through a widget's colour.
  panel->alpha(0.5f);
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.5f);
  outer->color.a = 0.5f;
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.25f);
  outer->alpha(0.0f);
  EXPECT_FALSE(leaf->isVisible());
  outer->alpha(1.0f);

  // A rectangle added between them is the nearer parent; destroyed, the
  // next one up is again, at once and after the frame frees it.
  auto between = middle->AddComponent<Widget>();
  between->alpha(0.5f);
  EXPECT_EQ(leaf->parentRect(), between);
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.25f);
  Engine::Destroy(between);
  EXPECT_EQ(leaf->parentRect(), outer);
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.5f);
  StepFrame();
  EXPECT_EQ(leaf->parentRect(), outer);

  // Moved under another tree: the new parent, panel and alpha.
  auto other = Make<Panel>("Other");
  other->alpha(0.25f);
  middle->transform()->SetParent(other->transform());
  EXPECT_EQ(leaf->parentRect(), other);
  EXPECT_EQ(leaf->panel(), other);
  EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.25f);

  // Activity above: hidden and shown again.
  other->sceneObject()->SetActive(false);
  EXPECT_FALSE(leaf->isVisible());
  other->sceneObject()->SetActive(true);
  EXPECT_TRUE(leaf->isVisible());

  // The parent rectangle's object destroyed: none above.
  middle->transform()->SetParent(outer->transform());
  EXPECT_EQ(leaf->parentRect(), outer);
  Engine::DestroyImmediate(panel->sceneObject());
  EXPECT_FALSE(leaf);
  auto alone = Make<Sprite>("Alone");
  auto child = Make<Sprite>("Child", alone->sceneObject());
  child->alpha(0.5f);
  EXPECT_EQ(child->parentRect(), alone);
  Engine::DestroyImmediate(alone);
  EXPECT_FALSE(child->parentRect().IsSet());
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.5f);
  EXPECT_FALSE(child->panel().IsSet());
}

TEST_F(WidgetsTest, LabelsSpritesAndTexturesTakeTheirContentsSize) {
  auto label = Make<Label>("Label");
  label->fontSize = 20;
  label->text("Hello");
  // The font's own metrics: five proportional glyphs, a line a little more
  // than the font size.
  const Engine::Vector2 hello = label->printedSize();
  EXPECT_GT(hello.x, 40);
  EXPECT_LT(hello.x, 60);
  EXPECT_GE(hello.y, 20);
  EXPECT_LT(hello.y, 30);
  EXPECT_EQ(label->width(), 100);  // not a resizing label
  label->overflowMethod(Label::Overflow::ResizeFreely);
  EXPECT_EQ(label->width(), static_cast<int>(std::ceil(hello.x)));
  EXPECT_EQ(label->height(), static_cast<int>(std::ceil(hello.y)));
  label->text("ab\nabcd");  // a second line
  EXPECT_GT(label->height(), 2 * 20);

  auto atlas = std::make_shared<Atlas>("Icons", std::vector<SpriteData>{{"star", 32, 48}});
  auto sprite = Make<Sprite>("Sprite");
  sprite->atlas = atlas;
  sprite->spriteName = "star";
  EXPECT_TRUE(sprite->isValid());
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 32);
  EXPECT_EQ(sprite->height(), 48);
  sprite->fillAmount(1.5f);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.0f);
  sprite->fillAmount(-1.0f);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.0f);

  auto texture = Make<TextureWidget>("Texture");
  texture->mainTexture(std::make_shared<Engine::RenderTexture>(640, 360, 24));
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->width(), 640);
}

TEST_F(WidgetsTest, TheDrawRegionCutsWhatIsDrawnAndLeavesTheRectangleWhole) {
  auto atlas = std::make_shared<Atlas>("Bars", std::vector<SpriteData>{{"bar", 64, 16, 6, 4, 3, 2, 10, 20}});
  auto sprite = Make<Sprite>("Bar");
  sprite->atlas = atlas;
  sprite->spriteName = "bar";
  sprite->type = Sprite::Type::Sliced;
  sprite->SetDimensions(200, 100);  // centred: -100..100 by -50..50
  sprite->sceneObject()->AddComponent<BoxCollider>();
  struct Case {
    Engine::Vector4 region, drawn;
  } cases[] = {
      {{0, 0, 1, 1}, {-100, -50, 100, 50}},
      {{0.75f, 0, 1, 1}, {50, -50, 100, 50}},   // the right quarter
      {{0, 0, 0.25f, 1}, {-100, -50, -50, 50}}, // the left quarter
      {{0, 0.5f, 1, 1}, {-100, 0, 100, 50}},    // the top half
  };
  for (const Case& c : cases) {
    sprite->drawRegion = c.region;
    sprite->ResizeCollider();
    EXPECT_EQ(sprite->drawnDimensions(), c.drawn) << c.region.x << "," << c.region.y;
    EXPECT_EQ(sprite->drawingDimensions(), (Engine::Vector4{-100, -50, 100, 50}));
    EXPECT_EQ(sprite->GetComponent<BoxCollider>()->size.x, 200.0f);
  }
  // Borders come from the atlas sprite as (left, bottom, right, top).
  EXPECT_EQ(sprite->border(), (Engine::Vector4{6, 2, 4, 3}));
  sprite->spriteName = "missing";
  EXPECT_EQ(sprite->border(), (Engine::Vector4{}));
}

TEST(WidgetToolsTest, PixelRectanglesFromTheTopLeftBecomeTextureCoordinatesFromTheBottomLeft) {
  struct Case {
    Engine::Rect pixels;
    int width, height;
    Engine::Rect uv;
  } cases[] = {
      {{0, 0, 256, 128}, 256, 128, {0, 0, 1, 1}},
      {{0, 0, 64, 32}, 256, 128, {0, 0.75f, 0.25f, 0.25f}},     // top left corner
      {{192, 96, 64, 32}, 256, 128, {0.75f, 0, 0.25f, 0.25f}},  // bottom right corner
      {{10, 20, 30, 40}, 0, 128, {}},                             // no texture
  };
  for (const Case& c : cases) {
    const Engine::Rect r = WidgetTools::ConvertToTexCoords(c.pixels, c.width, c.height);
    EXPECT_FLOAT_EQ(r.x, c.uv.x);
    EXPECT_FLOAT_EQ(r.y, c.uv.y);
    EXPECT_FLOAT_EQ(r.width, c.uv.width);
    EXPECT_FLOAT_EQ(r.height, c.uv.height);
  }
}

TEST_F(WidgetsTest, AnAnimatedAlphaDrivesItsWidgetOrElseItsPanelEveryFrame) {
  auto panel = Make<Panel>("Popup");
  auto body = WidgetTools::AddWidget<Widget>(panel->sceneObject(), 1);
  auto onWidget = body->sceneObject()->AddComponent<AnimatedAlpha>();
  auto onPanel = panel->sceneObject()->AddComponent<AnimatedAlpha>();
  onWidget->alpha = 0;
  onPanel->alpha = 0.5f;
  StepFrame();
  EXPECT_FLOAT_EQ(body->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
  onWidget->alpha = 0.8f;  // as an animation moves it
  StepFrame();
  EXPECT_FLOAT_EQ(body->alpha(), 0.8f);
  EXPECT_FLOAT_EQ(body->finalAlpha(), 0.4f);
}

TEST_F(WidgetsTest, BoxCollidersFollowTheirWidget) {
  auto w = Make<Widget>("Button");
  auto box = w->sceneObject()->AddComponent<BoxCollider>();
  w->autoResizeBoxCollider = true;
  w->pivot(Pivot::BottomLeft);
  w->SetDimensions(80, 40);
  EXPECT_EQ(box->center, (Vector3{40, 20, 0}));
  EXPECT_EQ(box->size, (Vector3{80, 40, 0}));
}

// A vertical list: a soft-clipped view 200 by 250, content 500 high from its top.
class ScrollViewTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    panel = Make<Panel>("View");
    panel->clipping = Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 200, 250});
    view = panel->sceneObject()->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Vertical;
    view->contentPivot = Pivot::Top;
    bar = SceneObject::Create("Bar")->AddComponent<ScrollBar>();
    view->verticalScrollBar = bar;
    content = Make<Widget>("Content", panel->sceneObject());
    content->pivot(Pivot::Top);
    content->SetDimensions(200, 500);
  }
  // The content's top in the view's frame (0: at the view's top edge).
  float TopInView() const {
    const float viewTop = panel->finalClipRegion().y + 125;
    return view->bounds().max.y - viewTop;
  }
  Ref<Panel> panel;
  Ref<ScrollView> view;
  Ref<ScrollBar> bar;
  Ref<Widget> content;
};

TEST_F(ScrollViewTest, ResetAndDragAmountPlaceTheContentInTheView) {
  view->ResetPosition();
  EXPECT_NEAR(TopInView(), 0.0f, 1e-3);
  EXPECT_NEAR(bar->value(), 0.0f, 1e-4);
  EXPECT_NEAR(bar->barSize(), 0.5f, 1e-4);
  // The panel moves and its clip offset moves back: the view stays on screen.
  const auto sum = [&] { return panel->transform()->localPosition().y + panel->clipOffset().y; };
  const float invariant = sum();
  view->SetDragAmount(0, 1, true);
  EXPECT_NEAR(TopInView(), 250.0f, 1e-3);  // the bottom edge shows
  EXPECT_NEAR(bar->value(), 1.0f, 1e-4);
  EXPECT_NEAR(sum(), invariant, 1e-3);
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0.0f);  // vertical only
}

TEST_F(ScrollViewTest, RestrictingPullsTheContentBackAtOnceOrOverFrames) {
  view->ResetPosition();
  view->MoveRelative({0, -60, 0});  // pulled down past the top
  EXPECT_TRUE(view->RestrictWithinBounds(true));
  EXPECT_NEAR(TopInView(), 0.0f, 1e-3);
  EXPECT_FALSE(view->RestrictWithinBounds(true));

  view->MoveRelative({0, 400, 0});  // pushed up past the bottom
  EXPECT_TRUE(view->RestrictWithinBounds(false));
  EXPECT_NEAR(TopInView(), 400.0f, 1e-3);  // nothing moved yet
  StepFrame();
  EXPECT_LT(TopInView(), 400.0f);
  RunFor(3.0);
  EXPECT_FALSE(view->isMoving());
  EXPECT_NEAR(TopInView(), 250.0f, 1e-2);

  // Content smaller than the view is aligned by its pivot.
  content->SetDimensions(200, 100);
  view->MoveRelative({0, 30, 0});
  view->RestrictWithinBounds(true);
  EXPECT_NEAR(TopInView(), 0.0f, 1e-3);
}

TEST_F(WidgetsTest, GridsLayOutTheirActiveChildrenInCells) {
  auto grid = SceneObject::Create("Grid")->AddComponent<Grid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  std::vector<Ref<SceneObject>> cells;
  for (const char* n : {"d", "c", "x", "b", "a"}) cells.push_back(WidgetTools::AddChild(grid->sceneObject(), n));
  cells[2]->SetActive(false);
  grid->Reposition();
  EXPECT_EQ(cells[0]->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(cells[1]->transform()->localPosition(), (Vector3{100, 0, 0}));
  EXPECT_EQ(cells[3]->transform()->localPosition(), (Vector3{0, -50, 0}));
  EXPECT_EQ(cells[4]->transform()->localPosition(), (Vector3{100, -50, 0}));
  grid->sorting = Grid::Sorting::Alphabetic;
  grid->arrangement = Grid::Arrangement::Vertical;
  grid->pivot = Pivot::Center;
  grid->Reposition();
  // a b / c d in columns, centred: columns at -50 and 50, rows at 25 and -25.
  EXPECT_EQ(cells[4]->transform()->localPosition(), (Vector3{-50, 25, 0}));
  EXPECT_EQ(cells[3]->transform()->localPosition(), (Vector3{-50, -25, 0}));
  EXPECT_EQ(cells[1]->transform()->localPosition(), (Vector3{50, 25, 0}));
}

// A UI root 720 units high on a 1920 by 1080 screen, its camera at the centre.
class RaycastTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    root = SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    ui = camObject->AddComponent<UiCamera>();
    root->UpdateScale();
  }
  Ref<Widget> Button(const std::string& name, const Ref<SceneObject>& parent, int depth, float x) {
    auto w = Make<Widget>(name, parent);
    w->depth(depth);
    w->transform()->localPosition({x, 0, 0});
    w->sceneObject()->AddComponent<BoxCollider>();
    w->autoResizeBoxCollider = true;
    w->SetDimensions(200, 200);
    return w;
  }
  // A 100-unit-wide box held against the root's right edge, 100 units high
  // about its middle.
  Ref<Widget> BoxOnTheRootsRightEdge() {
    auto edge = Button("Edge", root->sceneObject(), 1, 0);
    edge->leftAnchor.Set(root->transform(), 1.0f, -100);
    edge->rightAnchor.Set(root->transform(), 1.0f, 0);
    edge->bottomAnchor.Set(root->transform(), 0.5f, -50);
    edge->topAnchor.Set(root->transform(), 0.5f, 50);
    edge->UpdateAnchors();
    return edge;
  }
  std::vector<std::string> Names(Engine::Vector2 screen) const {
    std::vector<std::string> out;
    for (const auto& h : ui->Raycast(screen)) out.push_back(h.sceneObject->name());
    return out;
  }
  Ref<UiRoot> root;
  Ref<Engine::Camera> camera;
  Ref<UiCamera> ui;
};

TEST_F(RaycastTest, HitsComeTopmostFirstAndRespectClippingAndLayers) {
  EXPECT_TRUE(camera->orthographic);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 360.0f);
  auto back = Make<Panel>("Back", root->sceneObject());
  auto front = Make<Panel>("Front", root->sceneObject());
  front->depth(2);
  Button("Low", back->sceneObject(), 9, 0);
  Button("High", back->sceneObject(), 1, 50);
  Button("Over", front->sceneObject(), 0, 0);
  // The screen centre is the root's origin: every box covers it.
  EXPECT_EQ(Names({960, 540}), (std::vector<std::string>{"Over", "Low", "High"}));
  // 1080 pixels show 720 units: 120 units right of the centre is 180 pixels.
  EXPECT_EQ(Names({960 + 180, 540}), (std::vector<std::string>{"High"}));
  EXPECT_TRUE(Names({5000, 540}).empty());

  // A soft-clipped panel hides what lies outside its region.
  front->clipping = Clipping::SoftClip;
  front->baseClipRegion({-200, 0, 100, 100});
  EXPECT_EQ(Names({960, 540}), (std::vector<std::string>{"Low", "High"}));
  // Layers the camera does not draw, or the receiver mask refuses, are not hit.
  back->sceneObject()->transform()->Find("Low")->sceneObject()->layer(3);
  EXPECT_EQ(Names({960, 540}), (std::vector<std::string>{"High"}));
  ui->eventReceiverMask = 0;
  EXPECT_TRUE(Names({960, 540}).empty());

  EXPECT_EQ(UiCamera::FindCameraForLayer(5), camera);
  EXPECT_FALSE(UiCamera::FindCameraForLayer(3));
  // A camera whose object is switched off is no UI camera until it is back.
  ui->sceneObject()->SetActive(false);
  EXPECT_TRUE(UiCamera::list().empty());
  ui->sceneObject()->SetActive(true);
  EXPECT_EQ(UiCamera::list().size(), 1u);

  // The event system's raycast is the UI cameras'.
  ui->eventReceiverMask = -1;
  Engine::EventSystems::PointerEventData data;
  data.position = {960, 540};
  std::vector<Engine::EventSystems::RaycastResult> results;
  Engine::EventSystems::EventSystem::current()->RaycastAll(data, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].sceneObject->name(), "High");
}

// Frames as a pool keeps them: put away (inactive) between openings and shown
// again. A put-away frame's box is never hit, whether the frame, the pool
// above it or the box itself is off; shown again, it is hit, and hits of one
// depth keep the order the boxes were made in.
TEST_F(RaycastTest, APutAwayFrameIsNeverHitAndOneShownAgainKeepsItsPlace) {
  auto pool = Make<Panel>("Pool", root->sceneObject());
  auto older = WidgetTools::AddChild(pool->sceneObject(), "OlderFrame");
  Button("Older", older, 1, 0);
  pool->sceneObject()->SetActive(false);
  auto newer = WidgetTools::AddChild(pool->sceneObject(), "NewerFrame");
  Button("Newer", newer, 1, 0);  // made while put away: never woken yet
  EXPECT_TRUE(Names({960, 540}).empty());
  pool->sceneObject()->SetActive(true);
  using Hits = std::vector<std::string>;
  EXPECT_EQ(Names({960, 540}), (Hits{"Older", "Newer"}));
  older->SetActive(false);
  EXPECT_EQ(Names({960, 540}), (Hits{"Newer"}));
  newer->SetActive(false);
  EXPECT_TRUE(Names({960, 540}).empty());
  newer->SetActive(true);
  older->SetActive(true);
  EXPECT_EQ(Names({960, 540}), (Hits{"Older", "Newer"}));
  auto box = older->transform()->Find("Older")->sceneObject()->GetComponent<BoxCollider>();
  box->enabled(false);
  EXPECT_EQ(Names({960, 540}), (Hits{"Newer"}));
  box->enabled(true);
  EXPECT_EQ(Names({960, 540}), (Hits{"Older", "Newer"}));
}

// A UI camera whose viewport is a part of the screen (a notched phone's safe
// area) lays its root out over that part: the root takes the viewport's
// shape, what is anchored to the root's edge ends at the viewport's edge, and
// touches outside the viewport reach nothing of it.
TEST_F(RaycastTest, ACameraViewportOnPartOfTheScreenLaysTheRootOutOverThatPart) {
  EXPECT_EQ(root->activeSize(), (Engine::Vector2{1280, 720})) << "the whole 1920 by 1080 screen";
  camera->rect = {0.25f, 0.0f, 0.5f, 1.0f};  // 960 by 1080 pixels from x = 480
  EXPECT_EQ(root->activeSize(), (Engine::Vector2{640, 720}));
  auto panel = root->sceneObject()->AddComponent<Panel>();
  auto edge = BoxOnTheRootsRightEdge();
  const auto corners = edge->worldCorners();
  // 1080 pixels show 720 units: the box's right side, 320 units right of the
  // centre, is the viewport's right edge at 480 + 960 pixels.
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[2]).x, 1440.0f, 0.01f);
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[0]).x, 1440.0f - 150.0f, 0.01f);
  EXPECT_EQ(Names({1440 - 10, 540}), (std::vector<std::string>{"Edge"}));
  EXPECT_TRUE(Names({1440 + 10, 540}).empty());
  (void)panel;
}

// A root with a minimum width keeps its height where the viewport is wide
// enough and grows taller where it is narrower, so that a layout of that
// width still reaches from edge to edge: the camera shows the taller root,
// a box on the root's right edge ends at the viewport's right edge, and a
// unit is that many fewer screen pixels.
TEST_F(RaycastTest, ARootWithAMinimumWidthGrowsTallerOnANarrowViewport) {
  root->minimumWidth = 1000;
  root->UpdateScale();
  EXPECT_EQ(root->activeSize(), (Engine::Vector2{1280, 720})) << "1280 units across: wide enough";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 360.0f);
  camera->rect = {0.25f, 0.0f, 0.5f, 1.0f};  // 960 by 1080 pixels from x = 480
  root->UpdateScale();
  // 720 units high would leave 640 across; 1000 across makes 1125 high.
  EXPECT_EQ(root->activeSize(), (Engine::Vector2{1000, 1125}));
  EXPECT_EQ(root->activeHeight(), 1125);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 562.5f);
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 1125.0f / 1080.0f);
  root->sceneObject()->AddComponent<Panel>();  // the root's rectangle, as the roots' templates have it
  auto edge = BoxOnTheRootsRightEdge();
  const auto corners = edge->worldCorners();
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[2]).x, 1440.0f, 0.01f);
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[0]).x, 1440.0f - 100.0f * 1080.0f / 1125.0f, 0.01f);
}

// A page on the root keeps a region on its panel (it constrains what it
// holds): that region is the root's area, the safe area in units, never the
// kit's default box, and it follows the viewport. What is anchored below it,
// even once (as a page anchors the frames it places), follows a later size
// of what it is anchored to, down the tree.
TEST_F(RaycastTest, TheRootsOwnPanelSpansTheRootAndWhatIsAnchoredBelowFollowsItsSize) {
  auto panel = root->sceneObject()->AddComponent<Panel>();
  panel->clipping = Clipping::ConstrainButDontClip;
  root->UpdateScale();
  EXPECT_EQ(panel->baseClipRegion(), (Engine::Vector4{0, 0, 1280, 720}));
  auto layer = Make<Widget>("Layer", root->sceneObject());
  layer->SetAnchor(root->transform(), 0, 0, 0, 0);
  auto frame = Make<Widget>("Frame", layer->sceneObject());
  frame->SetAnchor(layer->transform(), 10, 20, -10, -100);
  auto plain = WidgetTools::AddChild(frame->sceneObject(), "Plain");  // an object without a rectangle between
  auto list = Make<Widget>("List", plain);
  list->SetAnchor(frame->transform(), 0, 0, 0, 0);
  EXPECT_EQ(layer->width(), 1280);
  EXPECT_EQ(frame->height(), 720 - 120);

  camera->rect = {0.0f, 0.1f, 1.0f, 0.8f};  // a notch at the top and a bar at the bottom
  root->UpdateScale();
  EXPECT_EQ(panel->baseClipRegion(), (Engine::Vector4{0, 0, 1600, 720}));
  EXPECT_EQ(layer->width(), 1600);
  EXPECT_EQ(frame->width(), 1600 - 20);
  EXPECT_EQ(list->width(), 1600 - 20);
  EXPECT_EQ(list->height(), 720 - 120);
}

// The root fits its camera and its page's panel every frame: once they fit,
// such a frame asks the heap for nothing (a moving carousel's frames are
// counted by the screens' own tests, and the root's part is in every one).
TEST_F(RaycastTest, TheRootsFrameAsksTheHeapForNothingOnceItsPanelsFit) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  for (const Clipping clipping : {Clipping::ConstrainButDontClip, Clipping::SoftClip}) {
    root->sceneObject()->AddComponent<Panel>()->clipping = clipping;
  }
  root->UpdateScale();
  uint64_t asked = 0;
  {
    ZovTest::AllocationCount count;
    for (int i = 0; i < 3; ++i) root->UpdateScale();
    asked = count.Count();
  }
  EXPECT_EQ(asked, 0u);
  for (const auto& panel : root->GetComponents<Panel>()) {
    EXPECT_EQ(panel->baseClipRegion(), (Engine::Vector4{0, 0, 1280, 720})) << "each panel still fitted";
  }
}

// A list item flattened to a z scale of 0 (as a scale-focus list leaves its
// items) has no inverse transform, yet its face is still where it is drawn:
// it takes the touches over it, and none beside it.
TEST_F(RaycastTest, AnItemFlattenedToNoDepthIsStillHitOnItsFace) {
  auto panel = Make<Panel>("List", root->sceneObject());
  auto item = Make<Widget>("Item", panel->sceneObject());
  item->transform()->localPosition({100, 0, 0});
  item->transform()->localScale({0.5f, 0.5f, 0.0f});
  auto card = Button("Card", item->sceneObject(), 1, 0);
  // The card is 200 units wide at half scale: 100 units round x = 100, that
  // is 150 pixels right of the screen centre, 75 pixels either side.
  EXPECT_EQ(Names({960 + 150, 540}), (std::vector<std::string>{"Card"}));
  EXPECT_EQ(Names({960 + 150 + 70, 540 - 70}), (std::vector<std::string>{"Card"}));
  EXPECT_TRUE(Names({960 + 150 + 80, 540}).empty());
  EXPECT_TRUE(Names({960, 540}).empty());
}

TEST_F(WidgetsTest, WidgetTemplatesKeepTheirAnchorsInsideTheClone) {
  auto t = Engine::TemplateBuilder("Popup")
               .Add<Widget>({{"width", 300}, {"height", 200}, {"depth", 3}, {"pivot", Pivot::TopLeft}})
               .Child(Engine::TemplateBuilder("Title").Add<Label>(
                   {{"text", "Hi"},
                    {"leftAnchor.target", Engine::RefTo<Engine::Transform>()},
                    {"rightAnchor.target", Engine::RefTo<Engine::Transform>()},
                    {"rightAnchor.relative", 1.0},
                    {"topAnchor.target", Engine::RefTo<Engine::Transform>()},
                    {"topAnchor.relative", 1.0},
                    {"bottomAnchor.target", Engine::RefTo<Engine::Transform>()},
                    {"bottomAnchor.relative", 1.0},
                    {"bottomAnchor.absolute", -40}}))
               .Make();
  Ref<SceneObject> popup = t->Instantiate();
  auto title = popup->transform()->Find("Title")->GetComponent<Label>();
  EXPECT_EQ(title->text(), "Hi");
  EXPECT_EQ(title->leftAnchor.target, popup->transform());
  // Anchored when it woke: full width, 40 high at the top.
  EXPECT_EQ(title->width(), 300);
  EXPECT_EQ(title->height(), 40);
  EXPECT_EQ(popup->GetComponent<Widget>()->depth(), 3);
}

TEST_F(WidgetsTest, AWidgetIsFilledOnceAFrameAfterItsGeometryChangedAndTellsOfEverySizeChange) {
  auto panel = Make<Panel>("Panel");
  auto sprite = WidgetTools::AddWidget<Sprite>(panel->sceneObject(), 1);
  std::vector<std::string> trace;
  sprite->onChange = [&] { trace.push_back("size " + std::to_string(sprite->width()) + "x" + std::to_string(sprite->height())); };
  auto fills = sprite->onPostFill.AddListener([&](Widget& w) { trace.push_back("fill " + std::to_string(w.width())); });

  StepFrame();  // the first drawn frame fills
  sprite->SetDimensions(40, 20);
  sprite->SetDimensions(40, 20);  // no change: no callback
  sprite->width(60);
  StepFrame();  // two changes, one fill
  StepFrame();  // nothing changed
  sprite->drawRegion = {0.5f, 0, 1, 1};  // a plain field, seen all the same
  StepFrame();
  sprite->alpha(0);  // not drawn: not filled
  StepFrame();
  sprite->alpha(1);
  StepFrame();
  sprite->customGeometry = true;
  sprite->vertices = {{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}};
  StepFrame();
  EXPECT_EQ(trace, (std::vector<std::string>{"fill 100", "size 40x20", "size 60x20", "fill 60", "fill 60", "fill 60",
                                             "fill 60"}));

  // A clone keeps its callbacks' settings but is filled afresh; an unsubscribed listener hears nothing.
  trace.clear();
  sprite->onPostFill.RemoveListener(fills);
  auto copy = Engine::ObjectOps::Instantiate(sprite->sceneObject(), panel->transform())->GetComponent<Sprite>();
  int copyFills = 0;
  copy->onPostFill.AddListener([&](Widget&) { ++copyFills; });
  StepFrame();
  EXPECT_EQ(copyFills, 1);
  EXPECT_TRUE(trace.empty());
}

// An icon atlas arrives as a template that describes it: once realised, the
// atlas is registered, so a sprite of another template can name it and find
// its entries where the page holds them.
TEST_F(WidgetsTest, AnAtlasDescribedByATemplateIsRegisteredWithItsSprites) {
  auto t = Engine::TemplateBuilder("icon_test_0")
               .Add<AtlasComponent>({{"name", "icon_test_0"},
                                     {"sprites", std::vector<std::string>{"1101 0 0 64 64", "1102 64 0 64 32"}}})
               .Make();
  ASSERT_TRUE(t->Prototype<AtlasComponent>());
  auto atlas = Atlas::Find("icon_test_0");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(t->Prototype<AtlasComponent>()->atlas, atlas);
  EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"1101", "1102"}));
  const SpriteData* second = atlas->GetSprite("1102");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->x, 64);
  EXPECT_EQ(second->y, 0);
  EXPECT_EQ(second->width, 64);
  EXPECT_EQ(second->height, 32);

  auto icon = Engine::TemplateBuilder("Icon").Add<Sprite>({{"atlas", "icon_test_0"}, {"spriteName", "1102"}}).Make();
  EXPECT_TRUE(icon->Prototype<Sprite>()->isValid());
}

// An atlas's page is a PNG among the built-in resources: read, it is the
// texture its sprites are cut from; one that cannot be read is reported and
// leaves the atlas its sprites, without a picture.
TEST_F(WidgetsTest, AnAtlasPageIsReadFromTheResourcesOrReportedAndLeftOut) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("zov_atlas_pages_" + std::to_string(::getpid()));
  fs::create_directories(folder / "pages");
  Engine::Texture2D picture(8, 4);
  picture.SetPixel32(7, 3, {0, 0, 255, 255});
  std::ofstream(folder / "pages" / "icon_page_0.png", std::ios::binary) << picture.EncodeToPNG();
  std::ofstream(folder / "pages" / "broken.png", std::ios::binary) << "not a picture";
  const std::string before = Engine::Application::resourcesPath();
  Engine::Application::SetResourcesPath(folder.string());
  const struct {
    std::string page;
    bool read;
  } cases[] = {{"pages/icon_page_0.png", true}, {"pages/broken.png", false}, {"pages/none.png", false},
               {"../outside.png", false}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ZovTest::LogCapture log;
    const std::string name = "icon_page_" + std::to_string(n++);
    auto t = Engine::TemplateBuilder(name)
                 .Add<AtlasComponent>(
                     {{"name", name}, {"sprites", std::vector<std::string>{"a 4 0 4 4"}}, {"page", c.page}})
                 .Make();
    ASSERT_TRUE(t->Prototype<AtlasComponent>());
    const auto& atlas = *t->Prototype<AtlasComponent>()->atlas;
    EXPECT_EQ(atlas.GetListOfSprites(), std::vector<std::string>{"a"});
    const auto* texture = dynamic_cast<const Engine::Texture2D*>(atlas.texture.get());
    if (c.read) {
      ASSERT_TRUE(texture);
      EXPECT_EQ(texture->width(), 8);
      EXPECT_EQ(texture->GetPixel32(7, 3), (Engine::Color32{0, 0, 255, 255}));
      EXPECT_FALSE(log.Contains("page"));
    } else {
      EXPECT_FALSE(texture);
      EXPECT_TRUE(log.Contains("AtlasComponent: the page '" + c.page + "' of atlas '" + name + "'"));
    }
  }
  Engine::Application::SetResourcesPath(before);
  fs::remove_all(folder);
}

// A bad sprite list is reported and adds nothing, so no entry half read
// (a missing size, a word for a number) points at the wrong cell.
TEST_F(WidgetsTest, ABadAtlasDescriptionIsReportedAndAddsNothing) {
  const struct {
    std::vector<std::string> sprites;
    bool named;
  } cases[] = {
      {{"a 0 0 64 64", "b 0 0 64"}, true},
      {{"a 0 0 sixty 64"}, true},
      {{"a 0 0 64 64 extra"}, true},
      {{"a 0 0 0 64"}, true},
      {{"a -1 0 64 64"}, true},
      {{"a 0 0 64 64"}, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    ZovTest::LogCapture log;
    const std::string name = "icon_bad_" + std::to_string(n++);
    Engine::TemplateBuilder builder(name);
    std::vector<Engine::TemplateField> fields;
    if (c.named) fields.push_back({"name", name});
    fields.push_back({"sprites", c.sprites});
    auto t = builder.Add<AtlasComponent>(fields).Make();
    ASSERT_TRUE(t->Prototype<AtlasComponent>());
    EXPECT_TRUE(t->Prototype<AtlasComponent>()->atlas->spriteList.empty());
    EXPECT_TRUE(log.Contains("field 'sprites' of Widgets.AtlasComponent"));
  }
}

}  // namespace
