// The tooltip as the player meets it: a long press (or a plain one) on a
// widget opens it beside the widget, inside the screen's safe area at every
// screen size; it stays after the release and goes with its time-out, when
// the list under it moves, or when another widget of the page opens one.
#include "ui/hud/tooltip/ui_frame_tooltip.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "core/pool/object_pool.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"

namespace HudTooltipTest {
namespace {

using Engine::Ref;
namespace TipTooltip = Zov::Scene::Ui::Content::Tooltip;

struct ScreenSize {
  int width, height;
  Engine::Rect safeArea;
};
const ScreenSize kScreens[] = {
    {720, 1280, {0, 0, 720, 1280}},
    {1080, 2340, {0, 102, 1080, 2340 - 102 - 132}},
    {1536, 2048, {0, 0, 1536, 2048}},
};

class TooltipAnchorTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    InstallFrames({"ui_frame/UiFrameTooltipView"});
    // A scrolling list of the page, with its own panel, that anchors sit in.
    list = Widgets::WidgetTools::AddChild(main->ControllerbleLayer->sceneObject(), "list");
    list->layer(5);
    list->AddComponent<Widgets::Panel>();
  }
  void TearDown() override {
    Engine::Screen::SetResolution(720, 1280);
    Engine::Screen::SetSafeArea({0, 0, 720, 1280});
    HudFramesFixture::TearDown();
  }
  // A widget the player can press, at a place of the screen given from its
  // middle in parts of half the screen (-1 to 1 on each axis).
  Ref<TipTooltip::UiFrameTooltip> Anchor(float fx, float fy, bool instance = false, int remain = 0) {
    auto object = Widgets::WidgetTools::AddChild(list, "anchor");
    object->layer(5);
    auto widget = object->AddComponent<Widgets::Sprite>();
    widget->width(80);
    widget->height(80);
    object->AddComponent<Widgets::BoxCollider>();
    const float halfW = 640.0f * Engine::Screen::width() / Engine::Screen::height();
    object->transform()->localPosition({fx * (halfW - 50), fy * (640 - 50), 0});
    auto tip = object->AddComponent<TipTooltip::UiFrameTooltip>();
    tip->SetTitleAndMainText("Titanium", "Used to build the heavier hulls.").SetRemainTime(remain).SetInstanceShow(instance);
    StepFrame();
    return tip;
  }
  void Press(const Ref<TipTooltip::UiFrameTooltip>& tip, double seconds) {
    const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(tip->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    RunFor(seconds);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  static Ref<TipTooltip::UiFrameTooltipView> OpenView(const Ref<TipTooltip::UiFrameTooltip>& tip) {
    auto view = tip->TooltipView();
    return view && view->IsOpened() ? view : Ref<TipTooltip::UiFrameTooltipView>();
  }
  // The background's rectangle on the screen, in pixels: x0, y0, x1, y1.
  std::array<float, 4> OnScreen(const Ref<Widgets::Widget>& w) {
    std::array<float, 4> r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : w->worldCorners()) {
      const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(c);
      r = {std::min(r[0], p.x), std::min(r[1], p.y), std::max(r[2], p.x), std::max(r[3], p.y)};
    }
    return r;
  }

  Ref<Engine::SceneObject> list;
};

TEST_F(TooltipAnchorTest, ALongPressOpensItAndTheReleaseLeavesItOpen) {
  auto tip = Anchor(0, 0);
  Press(tip, 0.4);
  EXPECT_FALSE(OpenView(tip)) << "0.4 s is no long press";
  Press(tip, 0.6);
  auto view = OpenView(tip);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->title(), "Titanium");
  EXPECT_EQ(view->contents(), "Used to build the heavier hulls.");
  RunFor(5);
  EXPECT_TRUE(OpenView(tip)) << "without a time-out it stays";

  auto instant = Anchor(0.5f, 0.5f, true);
  instant->SetTitle("Gas");
  Press(instant, 0.05);
  ASSERT_TRUE(OpenView(instant));
  // The page shows one tooltip: the second anchor takes it over.
  EXPECT_EQ(main->ControllerbleLayer->GetOpenedAll<TipTooltip::UiFrameTooltipView>().size(), 1u);
  EXPECT_EQ(OpenView(instant)->title(), "Gas");
}

TEST_F(TooltipAnchorTest, ItOpensTowardsTheMiddleAndStaysInsideTheSafeAreaAtEverySize) {
  const struct {
    float fx, fy;
    int sx, sy;  // the side of the anchor the tooltip goes to: -1 left or below, +1 right or above
  } places[] = {{1, 1, -1, -1}, {-1, 1, 1, -1}, {-1, -1, 1, 1}, {1, -1, -1, 1}, {0.3f, -0.2f, -1, 1}};
  for (const auto& screen : kScreens) {
    Engine::Screen::SetResolution(screen.width, screen.height);
    Engine::Screen::SetSafeArea(screen.safeArea);
    StepFrames(2);
    for (const auto& place : places) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
                   std::to_string(place.fx) + "," + std::to_string(place.fy));
      auto tip = Anchor(place.fx, place.fy, true);
      Press(tip, 0.05);
      auto view = OpenView(tip);
      ASSERT_TRUE(view);
      const auto box = OnScreen(view->spriteBackground);
      const auto anchor = OnScreen(tip->widget());
      const Engine::Rect& safe = screen.safeArea;
      const float slack = 1.0f;
      EXPECT_GE(box[0], safe.x - slack);
      EXPECT_GE(box[1], safe.y - slack);
      EXPECT_LE(box[2], safe.x + safe.width + slack);
      EXPECT_LE(box[3], safe.y + safe.height + slack);
      const float cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
      const float ax = (anchor[0] + anchor[2]) / 2, ay = (anchor[1] + anchor[3]) / 2;
      EXPECT_EQ(cx > ax ? 1 : -1, place.sx);
      EXPECT_EQ(cy > ay ? 1 : -1, place.sy);
      view->Close();
      Engine::ObjectOps::Destroy(tip->sceneObject());
      StepFrame();
    }
  }
}

TEST_F(TooltipAnchorTest, ItClosesAfterItsTimeOutOrWhenTheListUnderItMoves) {
  auto timed = Anchor(0, 0, true, 3);
  Press(timed, 0.05);
  ASSERT_TRUE(OpenView(timed));
  RunFor(2.5);
  EXPECT_TRUE(OpenView(timed));
  RunFor(1);
  EXPECT_FALSE(OpenView(timed));

  auto tip = Anchor(0.5f, 0, true);
  Press(tip, 0.05);
  ASSERT_TRUE(OpenView(tip));
  StepFrames(3);
  EXPECT_TRUE(OpenView(tip)) << "standing still, it stays";
  list->transform()->localPosition({0, 40, 0});
  StepFrame();
  EXPECT_FALSE(OpenView(tip)) << "the list scrolled";
}

// A press whose release never reaches the anchor (its list was hidden
// mid-press, or its row went back to a pool) is over: when the anchor shows
// again, no tooltip opens without a new touch.
TEST_F(TooltipAnchorTest, APressCutShortByHidingTheAnchorOpensNothingLater) {
  auto tip = Anchor(0, 0);
  const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(tip->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  RunFor(0.3);
  list->SetActive(false);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(2);
  list->SetActive(true);
  RunFor(1);
  EXPECT_FALSE(OpenView(tip)) << "no touch, no tooltip";
  Press(tip, 0.6);
  EXPECT_TRUE(OpenView(tip)) << "a new long press still opens it";
}

// A widget reused from a pool keeps its anchor, which must not show the
// texts of its former use until it is attached again.
TEST_F(TooltipAnchorTest, AnAnchorHandedOutByAPoolTakesNoPressUntilAttachedAgain) {
  auto tip = Anchor(0, 0, true);
  auto pool = std::make_shared<Vantel::Framework::ObjectPool<TipTooltip::UiFrameTooltip>>(tip);
  auto handle = pool->GetPooledObject();
  ASSERT_TRUE(handle && handle->Target());
  auto reused = handle->Target();
  reused->transform()->SetParent(list->transform(), false);
  reused->transform()->localPosition(tip->transform()->localPosition());
  reused->sceneObject()->SetActive(true);
  tip->sceneObject()->SetActive(false);
  StepFrame();
  EXPECT_FALSE(reused->enabled()) << "handed out off";
  Press(reused, 0.05);
  EXPECT_FALSE(OpenView(reused));
  auto again = Zov::Scene::Ui::ExtensionUIWidget::AttachTooltip(reused->widget(), "Iron", "Plain hull plates.", 0, true);
  EXPECT_EQ(again, reused) << "the same anchor, attached again";
  Press(reused, 0.05);
  auto view = OpenView(reused);
  ASSERT_TRUE(view);
  EXPECT_EQ(reused->title(), "Iron");
}

}  // namespace
}  // namespace HudTooltipTest
