/*
 * Drives the keyboard height tracer frame by frame and checks how it resizes its widget and when
 * it fires its change event. Tests set a keyboard area through Keyboard(), or switch on the
 * built-in simulation, then step the loop so that the tracer can notice. The platform, screen size
 * and keyboard area are static engine state, which is why TearDown puts the keyboard and platform
 * back.
 */
#include "ui/kit/input_keyboard_height_tracer.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using DevKit_::Script::Element::Input_::Script::Util::InputKeyboardHeightTracer;

// A 300-unit bottom widget on the main root (1280 units high) of a phone.
class InputKeyboardHeightTracerTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({});
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The keyboard is measured against the panel, which is this phone's screen.
    Engine::Display::SetSystemSize(720, 1280);
    auto object = Widgets::WidgetTools::AddChild(main->sceneObject(), "Bottom");
    // The object is inactive while it is put together, so the tracer first becomes active beside a
    // widget that already has its height of 300.
    object->SetActive(false);
    widget = object->AddComponent<Widgets::Widget>();
    widget->SetDimensions(720, 300);
    tracer = object->AddComponent<InputKeyboardHeightTracer>();
    object->SetActive(true);
    tracer->onChangeEvent.AddListener([this] { ++settled; });
  }
  void TearDown() override {
    Engine::TouchScreenKeyboard::SetArea(false, {});
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    WidgetsFixture::TearDown();
  }
  // The keyboard covers that many pixels of the 1280-pixel screen.
  void Keyboard(float pixels) { Engine::TouchScreenKeyboard::SetArea(pixels > 0, {0, 0, 720, pixels}); }

  Ref<Widgets::Widget> widget;
  Ref<InputKeyboardHeightTracer> tracer;
  int settled = 0;
};

TEST_F(InputKeyboardHeightTracerTest, TheWidgetTakesTheHeightOfAKeyboardTallerThanItself) {
  Keyboard(200);
  StepFrame();
  EXPECT_EQ(tracer->keyPadHeight(), 200);
  EXPECT_FALSE(tracer->IsActive()) << "a keyboard lower than the widget leaves it";
  EXPECT_EQ(widget->height(), 300);
  Keyboard(500);
  StepFrame();
  EXPECT_TRUE(tracer->IsActive());
  EXPECT_EQ(widget->height(), 500);
  Keyboard(0);
  StepFrame();
  EXPECT_EQ(widget->height(), 300) << "its own height back when the keyboard is down";
}

TEST_F(InputKeyboardHeightTracerTest, ARisingKeyboardIsToldOnceOneFrameAfterItStopsAndOnceAfterItFalls) {
  StepFrame();
  // Each frame sees a new height, so the event has to wait. The next frame finds 400 again, which
  // counts as settled.
  for (float h : {100.0f, 250.0f, 400.0f}) {
    Keyboard(h);
    StepFrame();
  }
  EXPECT_EQ(settled, 0) << "still rising";
  StepFrame();
  EXPECT_EQ(settled, 1);
  StepFrames(5);
  EXPECT_EQ(settled, 1);
  Keyboard(0);
  StepFrames(3);
  EXPECT_EQ(settled, 2);
}

TEST_F(InputKeyboardHeightTracerTest, TheSimulatedKeyboardRisesHoldsAndFallsWithoutADevice) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  tracer->MaxTestHeight = 0.4f;
  tracer->Speed = 2.0f;
  // Switched on after height and speed are set. Rising to 0.4 at 2.0 per second takes 0.2 s, and a
  // hold of one second lasts until about 1.2 s. The checks fall at 0.3, 0.9 and 1.9 s.
  tracer->IsTest = true;
  RunFor(0.3);
  EXPECT_TRUE(tracer->isSoftKeyboard());
  // The target is 512 units, and the tolerance of 64 accepts 448 to 576.
  EXPECT_NEAR(widget->height(), 0.4 * 1280, 0.05 * 1280) << "up to 40 % of the screen in about 0.2 s";
  EXPECT_EQ(settled, 1);
  RunFor(0.6);
  EXPECT_NEAR(widget->height(), 0.4 * 1280, 0.05 * 1280) << "held for a second";
  RunFor(1.0);
  EXPECT_FALSE(tracer->isSoftKeyboard());
  EXPECT_EQ(widget->height(), 300);
  EXPECT_EQ(settled, 2);
}

}  // namespace
}  // namespace UiWidgetsTest
