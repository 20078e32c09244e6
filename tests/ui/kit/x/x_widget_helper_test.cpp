// Bringing a row into a scroll view's panel, and telling whether a touch or
// the controller is over the UI.
#include "ui/kit/x/x_widget_helper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "support/scroll_cards.h"

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::SceneObject;
using namespace Widgets;

std::vector<bool>* g_answers = nullptr;

// Asks the helper while its press is being dispatched.
class PressProbe : public Engine::Component {
 public:
  PressProbe() = default;
  PressProbe(const PressProbe&) = default;
  void OnPress(bool) {
    if (g_answers) g_answers->push_back(XWidgetHelper::IsOverUI());
  }
};
const bool kProbe = [] {
  Engine::Messages::Register<PressProbe>("OnPress", &PressProbe::OnPress);
  return true;
}();

// A UI root 720 units high on a 1920 by 1080 screen (1.5 pixels a unit),
// with a 400 by 200 clipped view of five 200-unit cards in a row.
class XWidgetHelperTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto scene = ZovTest::ScrollCards::Make();
    root = scene.root;
    panel = scene.panel;
    scroll = scene.scroll;
    content = scene.content;
    cards = scene.cards;
    StepFrame();
  }
  void TearDown() override {
    g_answers = nullptr;
    Engine::Screen::Reset();
    LoopFixture::TearDown();
  }
  static Engine::Vector2 At(float x, float y) { return {960 + x * 1.5f, 540 + y * 1.5f}; }
  Engine::Vector3 ViewPos() const { return panel->transform()->localPosition(); }

  Ref<UiRoot> root;
  Ref<Panel> panel;
  Ref<ScrollView> scroll;
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> cards;
};

TEST_F(XWidgetHelperTest, AScrollViewMovesFromItsStartJustEnoughToShowTheTargetAlongItsAxis) {
  // Card 3 spans 400..600: from the start (0) the view moves by -400.
  scroll->MoveRelative({-700, 0, 0});
  XWidgetHelper::SetScrollViewPos(scroll, content->transform(), cards[3]->transform());
  EXPECT_FLOAT_EQ(ViewPos().x, -400.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().x, 400.0f);
  // A card already inside the panel at the start leaves the view at its start.
  XWidgetHelper::SetScrollViewPos(scroll, content->transform(), cards[0]->transform());
  EXPECT_FLOAT_EQ(ViewPos().x, 0.0f);

  // A vertical view moves along y only; card 4 lies beside the panel, not below it.
  scroll->movement = ScrollView::Movement::Vertical;
  cards[4]->transform()->localPosition({700, -300, 0});
  XWidgetHelper::SetScrollViewPos(scroll, content->transform(), cards[4]->transform());
  EXPECT_FLOAT_EQ(ViewPos().x, 0.0f);
  EXPECT_FLOAT_EQ(ViewPos().y, 300.0f);
  // Unrestricted: both.
  scroll->movement = ScrollView::Movement::Unrestricted;
  XWidgetHelper::SetScrollViewPos(scroll, content->transform(), cards[4]->transform());
  EXPECT_FLOAT_EQ(ViewPos().x, -600.0f);
  EXPECT_FLOAT_EQ(ViewPos().y, 300.0f);
}

TEST_F(XWidgetHelperTest, OverTheUiIsAPressOnAnObjectOfAUiRootOtherThanTheFallThrough) {
  std::vector<bool> answers;
  g_answers = &answers;
  cards[0]->AddComponent<PressProbe>();
  auto outside = SceneObject::Create("World");
  UiCamera::fallThrough(outside);
  EXPECT_FALSE(XWidgetHelper::IsOverUI()) << "no touch, no controller";

  // A finger down on card 0: the dispatched touch answers inside the
  // handler, the active touch afterwards.
  Input::BeginTouch(0, At(-100, 0));
  StepFrame();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(XWidgetHelper::IsOverUI());
  // A second finger on nothing (the fall-through) does not hide the first.
  Input::BeginTouch(1, At(0, 300));
  StepFrame();
  EXPECT_TRUE(XWidgetHelper::IsOverUI());
  Input::EndTouch(0, At(-100, 0));
  StepFrame();
  EXPECT_FALSE(XWidgetHelper::IsOverUI()) << "only the fall-through is pressed";
  Input::EndTouch(1, At(0, 300));
  StepFrame();
  EXPECT_FALSE(XWidgetHelper::IsOverUI());

  struct Case {
    Ref<SceneObject> pressed;
    bool over;
  };
  const Case cases[] = {{cards[2], true}, {outside, false}, {SceneObject::Create("Loose"), false}, {{}, false}};
  for (const Case& c : cases) {
    UiCamera::controller().pressed = c.pressed;
    EXPECT_EQ(XWidgetHelper::IsOverUI(), c.over) << (c.pressed ? c.pressed->name() : "none");
  }
}

}  // namespace
