#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/drag_drop_item.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/scroll_cards.h"

namespace Engine {
// Traces of the content's place read in failures.
static void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace Engine

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using namespace Widgets;

// A horizontal strip 400 units wide showing five cards of 200 units, the
// first one at the view's left edge. 1.5 screen pixels a unit.
class ScrollDragTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto scene = ZovTest::ScrollCards::Make();
    root = scene.root;
    panel = scene.panel;
    scroll = scene.scroll;
    content = scene.content;
    cards = scene.cards;
    if (dragSurfaces) {
      for (const auto& card : cards) card->AddComponent<DragScrollView>();
    }
    scroll->onDragStarted.AddListener([this] { events.push_back("started"); });
    scroll->onDragFinished.AddListener([this] { events.push_back("finished"); });
    scroll->onStoppedMoving.AddListener([this] { events.push_back("stopped"); });
    scroll->onMomentumMove.AddListener([this] { ++glideFrames; });
    scroll->onClipMove.AddListener([this](Vector3) { ++clipMoves; });
  }
  static Vector2 At(float x, float y) { return {960 + x * 1.5f, 540 + y * 1.5f}; }
  // A drag by these screen steps, one a frame, then the release.
  void Drag(Vector2 from, const std::vector<float>& stepsX) {
    Input::BeginTouch(0, from);
    StepFrame();
    Vector2 at = from;
    for (float dx : stepsX) {
      at.x += dx;
      Input::MoveTouch(0, at);
      StepFrame();
    }
    Input::EndTouch(0, at);
    StepFrame();
  }
  float ContentX() const { return panel->transform()->localPosition().x; }

  Ref<UiRoot> root;
  Ref<Panel> panel;
  Ref<ScrollView> scroll;
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> cards;
  // Whether each card carries a DragScrollView.
  bool dragSurfaces = true;
  std::vector<std::string> events;
  int glideFrames = 0;
  int clipMoves = 0;
};

TEST_F(ScrollDragTest, ReleasedDragGlidesOnAndComesToRest) {
  Drag(At(-100, 0), {-60, -150});  // 40 then 100 units to the left
  const float released = ContentX();
  EXPECT_LT(released, -140.0f);  // the release frame already glides
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
  // The clip moves against the content, so the view stays in place.
  EXPECT_FLOAT_EQ(panel->clipOffset().x, -ContentX());

  RunFor(3.0);
  EXPECT_TRUE(events.size() == 3 && events.back() == "stopped");
  EXPECT_GT(glideFrames, 5);
  EXPECT_LT(ContentX(), released - 50.0f);  // glided a good way on
  EXPECT_GT(ContentX(), -600.0f);           // and stayed within the content
  EXPECT_FALSE(scroll->isMoving());
  const int moves = clipMoves;
  StepFrames(5);
  EXPECT_EQ(clipMoves, moves);
}

TEST_F(ScrollDragTest, DragPastTheStartFollowsHalfAndSpringsBack) {
  Drag(At(-100, 0), {60, 90});  // 40 + 60 units to the right, past the start
  EXPECT_GT(ContentX(), 0.0f);
  EXPECT_LE(ContentX(), 50.0f + 0.01f);  // half of the 100 units at most
  EXPECT_TRUE(scroll->isMoving());
  RunFor(2.0);
  EXPECT_NEAR(ContentX(), 0.0f, 1e-3f);
  EXPECT_NEAR(panel->clipOffset().x, 0.0f, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped"}));

  // A press stops a pull back where it is.
  Drag(At(-100, 0), {60, 90});
  Input::BeginTouch(0, At(-100, 0));
  StepFrame();
  const float held = ContentX();
  StepFrames(10);
  EXPECT_FLOAT_EQ(ContentX(), held);
  Input::EndTouch(0, At(-100, 0));
  RunFor(2.0);
  EXPECT_NEAR(ContentX(), 0.0f, 1e-3f);
}

TEST_F(ScrollDragTest, CentreOnChildSpringsTheNearestCardIntoTheMiddle) {
  auto centre = content->AddComponent<CenterOnChild>();
  std::vector<std::string> centred;
  centre->onCenter.AddListener([&](Ref<SceneObject> o) { centred.push_back(o ? o->name() : "none"); });
  EXPECT_EQ(centre->scrollView(), scroll);
  EXPECT_EQ(scroll->centerOnChild, centre);

  // Drag 120 units left slowly: card 1 (at 100) came nearest to the centre.
  scroll->dragEffect = ScrollView::DragEffect::None;
  Drag(At(-100, 0), {-60, -60, -60});
  ASSERT_FALSE(centred.empty());
  EXPECT_EQ(centred.back(), "Card1");
  RunFor(2.0);
  EXPECT_NEAR(ContentX(), -100.0f, 0.01f);
  EXPECT_EQ(centre->centeredObject()->name(), "Card1");

  // Centring on a given card, and none when the cards are gone.
  centre->CenterOn(content->transform()->GetChild(3));
  RunFor(2.0);
  EXPECT_NEAR(ContentX(), -500.0f, 0.01f);
  for (int i = 0; i < 5; ++i) content->transform()->GetChild(i)->sceneObject()->SetActive(false);
  centre->Recenter();
  EXPECT_EQ(centred.back(), "none");
  EXPECT_FALSE(centre->centeredObject());

  // Without a scroll view above it the element switches itself off.
  auto lone = SceneObject::Create("Lone")->AddComponent<CenterOnChild>();
  lone->Recenter();
  EXPECT_FALSE(lone->enabled());
}

// A scroll view told its content's extent instead of measuring it.
class FixedBoundsScrollView : public ScrollView {
 public:
  FixedBoundsScrollView() = default;
  FixedBoundsScrollView(const FixedBoundsScrollView&) = default;
  Bounds fixed{{-200, -100, 0}, {400, 100, 0}};
  Bounds bounds() const override { return fixed; }
};

// The content's extent is measured again whenever the content changes, also
// in the middle of a drag: the pull back after it goes to the new end.
TEST_F(ScrollDragTest, ContentChangedDuringADragIsMeasuredAgainForThePullBack) {
  struct Case {
    const char* name;
    std::function<void()> change;
    float end;  // where the content rests, dragged past its right end
  };
  const auto last = [this] { return content->transform()->GetChild(4)->sceneObject(); };
  const Case cases[] = {
      {"nothing changes", [] {}, -600.0f},
      {"a sixth card added",
       [this] {
         auto w = WidgetTools::AddWidget<Widget>(content, 1);
         w->SetDimensions(200, 200);
         w->transform()->localPosition({900, 0, 0});
       },
       -800.0f},
      {"the last card hidden", [last] { last()->SetActive(false); }, -400.0f},
      {"the last card's widget switched off", [last] { last()->GetComponent<Widget>()->enabled(false); }, -400.0f},
      {"the last card made narrower", [last] { last()->GetComponent<Widget>()->SetDimensions(100, 200); }, -550.0f},
      {"the last card moved on", [last] { last()->transform()->localPosition({900, 0, 0}); }, -800.0f},
      {"the last card destroyed", [last] { Engine::Destroy(last()); }, -400.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {  // each case on a fresh strip
      TearDown();
      events.clear();
      SetUp();
    }
    Input::BeginTouch(0, At(-100, 0));
    StepFrame();
    Vector2 at = At(-100, 0);
    for (int i = 0; i < 2; ++i) {  // measured and kept while the finger moves
      at.x -= 60;
      Input::MoveTouch(0, at);
      StepFrame();
    }
    c.change();
    for (int i = 0; i < 20; ++i) {  // on, far past either end
      at.x -= 90;
      Input::MoveTouch(0, at);
      StepFrame();
    }
    Input::EndTouch(0, at);
    RunFor(3.0);
    EXPECT_NEAR(ContentX(), c.end, 0.01f);
    EXPECT_NEAR(panel->clipOffset().x, -c.end, 0.01f);
  }
}

TEST_F(ScrollDragTest, AScrollViewWithGivenBoundsRestrictsToThemAndNotToItsCards) {
  // The cards reach 800; the given bounds stop at 400.
  scroll->enabled(false);
  auto fixed = panel->sceneObject()->AddComponent<FixedBoundsScrollView>();
  fixed->movement = ScrollView::Movement::Horizontal;
  fixed->MoveRelative({-500, 0, 0});
  EXPECT_TRUE(fixed->RestrictWithinBounds(true));
  EXPECT_FLOAT_EQ(ContentX(), -200.0f);  // the bounds' right edge at the view's
  scroll->MoveRelative({-100, 0, 0});
  EXPECT_FALSE(scroll->RestrictWithinBounds(true));  // the measured cards still cover the view
}

TEST_F(ScrollDragTest, PanelConstrainOffsetIsTheLeastMoveIntoTheClipRegion) {
  // The clip region spans -200..200 by -100..100.
  struct Case {
    Vector2 min, max;
    Vector3 offset;
  } cases[] = {
      {{-50, -50}, {50, 50}, {0, 0, 0}},            // inside: no move
      {{150, -50}, {250, 50}, {-50, 0, 0}},         // out on the right
      {{-50, -150}, {50, -50}, {0, 50, 0}},         // out at the bottom
      {{-300, -100}, {500, 100}, {0, 0, 0}},        // larger, covering
      {{-100, -100}, {700, 100}, {-100, 0, 0}},     // larger, a gap on the left
      {{-500, -300}, {-100, 300}, {300, 0, 0}},     // larger, a gap on the right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel->CalculateConstrainOffset(c.min, c.max), c.offset) << c.min.x << "," << c.min.y;
  }
  // The clip offset moves the region with it.
  panel->clipOffset({100, 0});
  EXPECT_EQ(panel->CalculateConstrainOffset({-50, -50}, {50, 50}), (Vector3{0, 0, 0}));
  EXPECT_EQ(panel->CalculateConstrainOffset({-150, -50}, {-50, 50}), (Vector3{50, 0, 0}));
}

// Cards that are only buttons, as most list rows are: no drag surface on them.
class BareRowsTest : public ScrollDragTest {
 protected:
  BareRowsTest() { dragSurfaces = false; }
  void SetUp() override {
    ScrollDragTest::SetUp();
    for (const auto& card : cards) {
      card->AddComponent<Button>()->onClick.Add([this, name = card->name()] { clicks.push_back(name); });
    }
  }
  // A drag from `from` by these screen steps, one a frame, the release, and
  // then two seconds: where the content stood at each frame.
  std::vector<Vector3> Trace(Vector2 from, const std::vector<Vector2>& steps) {
    std::vector<Vector3> at;
    const auto frame = [&] {
      StepFrame();
      at.push_back(panel->transform()->localPosition());
    };
    Input::BeginTouch(0, from);
    frame();
    for (Vector2 step : steps) {
      from = from + step;
      Input::MoveTouch(0, from);
      frame();
    }
    Input::EndTouch(0, from);
    for (int i = 0; i < 100; ++i) frame();
    return at;
  }
  // The strip as the first row of a vertical list 300 units high, with three
  // rows of 100 below it: the list's scroll view.
  Ref<ScrollView> PutTheStripInAList() {
    auto outerView = WidgetTools::AddChild(root->sceneObject(), "Rows");
    auto outerPanel = outerView->AddComponent<Panel>();
    outerPanel->clipping = Clipping::SoftClip;
    outerPanel->baseClipRegion({0, 0, 400, 300});
    auto outer = outerView->AddComponent<ScrollView>();
    outer->movement = ScrollView::Movement::Vertical;
    auto rows = WidgetTools::AddChild(outerView, "Content");
    panel->transform()->SetParent(rows->transform(), false);
    panel->transform()->localPosition({0, 50, 0});  // the strip spans 150 .. -50
    panel->depth(1);
    for (int i = 0; i < 3; ++i) {  // rows below it, to -350
      auto w = WidgetTools::AddWidget<Widget>(rows, 1);
      w->sceneObject()->name("Row" + std::to_string(i));
      w->SetDimensions(400, 100);
      w->transform()->localPosition({0, -100.0f - 100.0f * i, 0});
      w->sceneObject()->AddComponent<BoxCollider>();
      w->ResizeCollider();
    }
    return outer;
  }
  std::vector<std::string> clicks;
};

// A finger on a row passes its drag to the list exactly as a drag surface on
// the row would: the same moves, glide and spring, and the same notices.
TEST_F(BareRowsTest, ADragOnARowMovesTheListAsADragSurfaceWould) {
  struct Case {
    const char* name;
    std::vector<Vector2> steps;
    float restsLeftOf;  // where the content comes to rest: left of this, or 0 when it springs back
  } cases[] = {
      {"flicked left: it glides on", {{-60, 0}, {-150, 0}}, -150.0f},
      {"past the start: it springs back", {{60, 0}, {90, 0}}, 0.0f},
      {"a slanted drag moves it along its axis only", {{-45, 30}, {-90, 60}}, -60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    events.clear();
    clicks.clear();
    SetUp();
    const std::vector<Vector3> bare = Trace(At(-100, 0), c.steps);
    const std::vector<std::string> bareEvents = events;
    EXPECT_TRUE(clicks.empty());  // a drag never clicks

    TearDown();
    events.clear();
    SetUp();
    for (const auto& card : cards) card->AddComponent<DragScrollView>();
    EXPECT_EQ(bare, Trace(At(-100, 0), c.steps));
    EXPECT_EQ(bareEvents, events);

    EXPECT_EQ(bareEvents, (std::vector<std::string>{"started", "finished", "stopped"}));
    EXPECT_EQ(bare.back().y, 0.0f);
    if (c.restsLeftOf < 0.0f) {
      EXPECT_LT(bare.back().x, c.restsLeftOf);
    } else {
      EXPECT_NEAR(bare.back().x, 0.0f, 1e-3f);
    }
  }
}

TEST_F(BareRowsTest, ATapOnARowClicksItAndLeavesTheListAlone) {
  // Under the drag threshold (40 pixels) a touch is a tap, even when it wandered.
  Trace(At(-100, 0), {{20, 0}, {-10, 25}});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Card0"}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ContentX(), 0.0f);

  // Dragged away and back onto the same row before the release: no click.
  clicks.clear();
  Trace(At(100, 0), {{-60, 0}, {60, 0}});
  EXPECT_TRUE(clicks.empty());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "started");
}

// A kit's own kind of drag-and-drop item: it takes drags as its base does.
class KitDragDropItem : public DragDropItem {
 public:
  KitDragDropItem() = default;
  KitDragDropItem(const KitDragDropItem&) = default;
};

// A drag meant for something else keeps going there, and a list that has
// nothing to scroll stays put.
TEST_F(BareRowsTest, ADragThatIsNotTheListsLeavesTheListWhereItIs) {
  struct Case {
    const char* name;
    std::function<Vector2()> make;             // the scene's change; where the drag starts
    std::function<void()> check = [] {};       // what the drag did instead
  };
  Ref<Slider> slider;
  Ref<DragDropItem> item;
  const auto addSlider = [&] {
    auto fore = WidgetTools::AddWidget<Widget>(cards[0], 2);
    fore->pivot(Pivot::Left);
    fore->transform()->localPosition({-100, 0, 0});
    fore->SetDimensions(200, 40);
    slider = cards[0]->AddComponent<Slider>();
    slider->foregroundWidget = fore;
    slider->backgroundWidget = cards[0]->GetComponent<Widget>();
    slider->value(0.5f);
  };
  const Case cases[] = {
      {"a slider on the row",
       [&] {
         addSlider();
         return At(-100, 0);
       },
       [&] { EXPECT_LT(slider->value(), 0.2f); }},
      {"the knob of a slider: the slider above it takes drags",
       [&] {
         addSlider();
         auto knob = WidgetTools::AddWidget<Widget>(cards[0], 3);
         knob->SetDimensions(40, 40);
         knob->sceneObject()->AddComponent<BoxCollider>();
         knob->ResizeCollider();
         return At(-100, 0);
       },
       [&] { EXPECT_FLOAT_EQ(slider->value(), 0.5f); }},
      {"a drag-and-drop item",
       [&] {
         item = cards[0]->AddComponent<DragDropItem>();
         return At(-100, 0);
       },
       [&] { EXPECT_LT(cards[0]->transform()->localPosition().x, -200.0f); }},
      {"a kit's own kind of drag-and-drop item",
       [&] {
         item = cards[0]->AddComponent<KitDragDropItem>();
         return At(-100, 0);
       },
       [&] { EXPECT_LT(cards[0]->transform()->localPosition().x, -200.0f); }},
      {"content that fits the view",
       [&] {
         for (size_t i = 1; i < cards.size(); ++i) cards[i]->SetActive(false);
         return At(-100, 0);
       }},
      {"content that fits a view refusing drags then",
       [&] {
         scroll->disableDragIfFits = true;
         for (size_t i = 1; i < cards.size(); ++i) cards[i]->SetActive(false);
         return At(-100, 0);
       }},
      {"a view switched off",
       [&] {
         scroll->enabled(false);
         return At(-100, 0);
       }},
      {"a button outside any scroll view",
       [&] {
         auto w = WidgetTools::AddWidget<Widget>(panel->transform()->parent()->sceneObject(), 1);
         w->SetDimensions(200, 100);
         w->transform()->localPosition({0, 250, 0});
         w->sceneObject()->AddComponent<BoxCollider>();
         w->ResizeCollider();
         w->sceneObject()->AddComponent<Button>();
         return At(0, 250);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    events.clear();
    clicks.clear();
    SetUp();
    ZovTest::LogCapture log;
    const Vector2 from = c.make();
    for (const Vector3& at : Trace(from, {{-60, 0}, {-150, 0}})) EXPECT_EQ(at, (Vector3{0, 0, 0}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.Texts().empty());
    c.check();
  }
}

// A horizontal strip of cards inside a vertical list of rows: a drag goes to
// the nearest scroll view above the pressed object.
TEST_F(BareRowsTest, ADragMovesTheNearestOfNestedScrollViews) {
  auto outer = PutTheStripInAList();
  ASSERT_TRUE(outer->shouldMove());
  const auto outerY = [&] { return outer->transform()->localPosition().y; };

  // Sideways on a card: the strip moves, the list does not.
  Trace(At(-100, 50), {{-60, 0}, {-150, 0}});
  EXPECT_LT(ContentX(), -150.0f);
  EXPECT_EQ(outerY(), 0.0f);

  // Up on a row: the list moves, the strip does not.
  const float strip = ContentX();
  Trace(At(0, -100), {{0, 60}, {0, 60}});
  EXPECT_GT(outerY(), 50.0f);
  EXPECT_EQ(ContentX(), strip);
}

// A strip that stays put while its cards fit does not stop the finger: a
// drag on one of its cards, bare or with a drag surface, moves the list
// around it.
TEST_F(BareRowsTest, AStripThatStaysPutPassesTheDragToTheListAroundIt) {
  for (const bool surfaces : {false, true}) {
    SCOPED_TRACE(surfaces ? "cards with a drag surface" : "bare cards");
    TearDown();
    clicks.clear();
    SetUp();
    auto outer = PutTheStripInAList();
    scroll->disableDragIfFits = true;
    for (size_t i = 2; i < cards.size(); ++i) cards[i]->SetActive(false);  // two cards of 200 fill the 400
    if (surfaces) {
      for (const auto& card : cards) card->AddComponent<DragScrollView>();
    }
    StepFrame();
    ASSERT_FALSE(scroll->shouldMove());
    const float strip = ContentX();
    Trace(At(-100, 50), {{0, 60}, {0, 60}});
    EXPECT_GT(outer->transform()->localPosition().y, 50.0f) << "the list moved";
    EXPECT_EQ(ContentX(), strip) << "the strip stayed";
    EXPECT_TRUE(clicks.empty());
  }
}

TEST(SpringMathTest, DampingAndLerpAreMeasuredInWholeMilliseconds) {
  // Two frames of 10 ms travel as far as one of 20 ms, and leave the same speed.
  Vector3 a{100, 0, 0}, b{100, 0, 0};
  const Vector3 one = SpringMath::SpringDampen(a, 9, 0.02f);
  const Vector3 two = SpringMath::SpringDampen(b, 9, 0.01f) + SpringMath::SpringDampen(b, 9, 0.01f);
  EXPECT_NEAR(one.x, two.x, 1e-3f);
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.x, 100.0f * std::pow(0.991f, 20.0f), 1e-3f);
  EXPECT_EQ(SpringMath::SpringDampen(a, 9, 0.0004f), (Vector3{}));  // under half a millisecond: nothing
  // Capped at one second.
  EXPECT_FLOAT_EQ(SpringMath::SpringLerp(10, 5.0f), SpringMath::SpringLerp(10, 1.0f));
  EXPECT_FLOAT_EQ(SpringMath::SpringLerp(10, 0.001f), 0.01f);
  EXPECT_FLOAT_EQ(SpringMath::SpringLerp(10, 0.0f), 0.0f);
  EXPECT_EQ(SpringMath::SpringLerp({0, 0, 0}, {10, 20, 0}, 1000, 0.001f), (Vector3{10, 20, 0}));
}

}  // namespace
