// The kit button under real touches and on the loop's fake clock: press,
// long press and click in order, clicks it refuses, the focus handed back
// after a drag off it, and its two unavailable looks.
#include "ui/kit/element_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace {

using DevKit_::Button_::ElementButton;
using Engine::Ref;
using Engine::SceneObject;

// A UI root 720 units high on a 1920 x 1080 screen (1.5 pixels a unit, the
// centre at the origin) with a 200 x 80 button at the centre.
class ElementButtonTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto uiRoot = SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    uiRoot->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<Widgets::UiCamera>();
    uiRoot->UpdateScale();
    panel = Widgets::WidgetTools::AddChild(uiRoot->sceneObject(), "Panel");
    panel->AddComponent<Widgets::Panel>();
    button = MakeButton("button");
    focus = Widgets::WidgetTools::AddChild(panel, "focus");
    button->OnPressEvent = [this](bool down) { trace.push_back(down ? "press" : "release"); };
    button->OnLongPressButton = [this](bool on) { trace.push_back(on ? "long" : "long end"); };
    button->onClick.Add([this] { trace.push_back("click"); });
  }

  Ref<ElementButton> MakeButton(const std::string& name) {
    auto back = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(panel, 1);
    back->sceneObject()->name(name);
    back->SetDimensions(200, 80);
    back->color = Engine::Color(0.2f, 0.4f, 0.6f);
    back->sceneObject()->AddComponent<Widgets::BoxCollider>();
    back->ResizeCollider();
    return back->sceneObject()->AddComponent<ElementButton>();
  }

  static Engine::Vector2 At(float x) { return {960 + x * 1.5f, 540}; }
  void Tap(int finger = 0) {
    Engine::Input::BeginTouch(finger, At(0));
    StepFrame();
    Engine::Input::EndTouch(finger, At(0));
    StepFrames(2);
  }

  Ref<SceneObject> panel;
  Ref<SceneObject> focus;
  Ref<ElementButton> button;
  std::vector<std::string> trace;
};

TEST_F(ElementButtonTest, ATapPressesReleasesAndClicksInOrder) {
  Tap();
  EXPECT_EQ(trace, (std::vector<std::string>{"press", "release", "long end", "click"}));
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ElementButtonTest, TheLongPressFiresOnceOnTheFirstFrameAfterThePressTime) {
  button->OnPress(true);
  StepFrames(4, 0.25);  // exactly the press time
  EXPECT_EQ(trace, std::vector<std::string>{"press"});
  StepFrame(0.25);
  StepFrames(8, 0.25);
  EXPECT_EQ(trace, (std::vector<std::string>{"press", "long"}));
  EXPECT_FALSE(button->IsPressed());
  button->OnPress(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"press", "long", "release", "long end"}));
}

// A button hidden under the finger (its row handed back, its page covered)
// hears no release: shown again, it must not fire a long press that no finger
// holds, which a repeating button would never stop.
TEST_F(ElementButtonTest, AButtonHiddenMidPressComesBackWithoutALongPress) {
  Engine::Input::BeginTouch(0, At(0));
  StepFrame();
  button->sceneObject()->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"press", "release", "long end"})) << "hiding ends the press";
  Engine::Input::EndTouch(0, At(0));
  StepFrames(2);
  button->sceneObject()->SetActive(true);
  StepFrames(8, 0.25);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "long"), 0);
  EXPECT_FALSE(button->IsPressed());

  // A long press that fired is ended too, so what it started stops.
  trace.clear();
  Engine::Input::BeginTouch(0, At(0));
  StepFrames(6, 0.25);
  button->sceneObject()->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"press", "long", "release", "long end"}));
  Engine::Input::EndTouch(0, At(0));
  StepFrame();
}

TEST_F(ElementButtonTest, ClicksOfTheSideMouseButtonsAndClicksInsideAnotherClickRunNothing) {
  Tap(-2);
  Tap(-3);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 0);

  auto outer = MakeButton("outer");
  outer->onClick.Add([this] { button->OnClick(); });
  outer->OnClick();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 0);
  button->OnClick();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 1);

  button->isEnabled(false);
  button->OnClick();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 1);
}

TEST_F(ElementButtonTest, AClickOrAReleaseDraggedOffTheButtonHandsTheFocusBack) {
  button->SetReturnFocusSceneObject(focus);
  Tap();
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), focus);

  // Dragged off and released there: the focus comes back.
  Widgets::UiCamera::selectedObject(Ref<SceneObject>());
  Engine::Input::BeginTouch(0, At(0));
  StepFrame();
  Engine::Input::MoveTouch(0, At(400));
  StepFrames(2);
  EXPECT_TRUE(button->IsDragOut());
  Engine::Input::EndTouch(0, At(400));
  StepFrames(2);
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), focus);

  // Dragged off and back over it: the release leaves the focus alone.
  Engine::Input::BeginTouch(0, At(0));
  StepFrame();
  Engine::Input::MoveTouch(0, At(400));
  StepFrames(2);
  Engine::Input::MoveTouch(0, At(10));
  StepFrames(2);
  EXPECT_FALSE(button->IsDragOut());
  Engine::Input::EndTouch(0, At(10));
  StepFrames(2);
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), button->sceneObject());
}

TEST_F(ElementButtonTest, ATintDisablesTheButtonAndItsRemovalGivesEveryWidgetItsEarlierColour) {
  auto hidden = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(button->sceneObject(), 2);
  hidden->color = Engine::Color(0, 1, 0);
  hidden->sceneObject()->SetActive(false);
  const Engine::Color red(1, 0, 0);
  button->SetGrayScaler(std::optional<Engine::Color>(red));
  EXPECT_FALSE(button->isEnabled());
  ASSERT_EQ(button->originColorList().size(), 2u);
  EXPECT_EQ(button->GetComponent<Widgets::Sprite>()->color, red);
  EXPECT_EQ(hidden->color, red);

  auto later = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(button->sceneObject(), 3);
  later->color = Engine::Color(0, 0, 1);
  button->SetGrayScaler(std::optional<Engine::Color>());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->GetComponent<Widgets::Sprite>()->color, Engine::Color(0.2f, 0.4f, 0.6f));
  EXPECT_EQ(hidden->color, Engine::Color(0, 1, 0));
  EXPECT_EQ(later->color, Engine::Color(0, 0, 1));  // not in the list
}

TEST_F(ElementButtonTest, TheGreyLookTakesTouchesAwayWithoutDisablingTheButton) {
  button->SetGrayScaler(false);  // never grey yet: nothing to undo
  EXPECT_FALSE(button->GetComponent<XUIGrayScaler>());

  button->SetGrayScaler(true);
  ASSERT_TRUE(button->grayScaler);
  EXPECT_TRUE(button->enabled());
  EXPECT_FALSE(button->GetComponent<Widgets::BoxCollider>()->enabled());
  const auto grey = button->GetComponent<Widgets::Sprite>()->color;
  EXPECT_FLOAT_EQ(grey.r, grey.g);
  EXPECT_FLOAT_EQ(grey.g, grey.b);
  Tap();
  EXPECT_TRUE(trace.empty());

  button->SetGrayScaler(false);
  EXPECT_TRUE(button->GetComponent<Widgets::BoxCollider>()->enabled());
  EXPECT_EQ(button->GetComponent<Widgets::Sprite>()->color, Engine::Color(0.2f, 0.4f, 0.6f));
  Tap();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 1);
}

TEST_F(ElementButtonTest, AGreyThatIsALookOnlyStillTakesTheTap) {
  DevKit_::Button_::SetGreyLookOnly(button, false);  // never grey yet: nothing added
  EXPECT_FALSE(button->GetComponent<XUIGrayScaler>());

  DevKit_::Button_::SetGreyLookOnly(button, true);
  ASSERT_TRUE(button->grayScaler);
  const auto grey = button->GetComponent<Widgets::Sprite>()->color;
  EXPECT_FLOAT_EQ(grey.r, grey.b);
  EXPECT_TRUE(button->GetComponent<Widgets::BoxCollider>()->enabled());
  Tap();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "click"), 1);

  // A button that keeps its touches from the start greys the same way later.
  auto other = MakeButton("other");
  DevKit_::Button_::KeepTouchesWhenGrey(other);
  ASSERT_TRUE(other->grayScaler);
  other->SetGrayScaler(true);
  EXPECT_TRUE(other->GetComponent<Widgets::BoxCollider>()->enabled());
  DevKit_::Button_::SetGreyLookOnly(Ref<ElementButton>(), true);  // no button: nothing happens
}

TEST_F(ElementButtonTest, SetOnClickLeavesOnlyTheLastAction) {
  std::vector<std::string> ran;
  DevKit_::Button_::ExtensionButton::SetOnClick(button, [&] { ran.push_back("first"); });
  DevKit_::Button_::ExtensionButton::SetOnClick(button, [&] { ran.push_back("second"); });
  button->OnClick();
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  DevKit_::Button_::ExtensionButton::SetOnClick(button, nullptr);
  EXPECT_TRUE(button->onClick.empty());
}

}  // namespace

namespace {

// A screen that greys an unavailable button switches it off first (the
// toolkit paints its disabled tint at once): lifting the grey when the
// button is available again gives back the colour it shows at rest, not
// that tint.
TEST_F(ElementButtonTest, AGreyTakenWhileDisabledLiftsToTheColourAtRest) {
  const auto rest = button->GetComponent<Widgets::Sprite>()->color;
  button->isEnabled(false);
  ASSERT_NE(button->GetComponent<Widgets::Sprite>()->color, rest) << "the disabled tint";
  button->SetGrayScaler(true);
  button->isEnabled(true);
  button->SetGrayScaler(false);
  EXPECT_EQ(button->GetComponent<Widgets::Sprite>()->color, rest);
  EXPECT_TRUE(button->GetComponent<Widgets::BoxCollider>()->enabled());
}

}  // namespace
