// The on-screen keyboard bridges: the plug-in call of Open on Android, the
// height and its share of the screen, and the handle's forwarded state.
#include "core/util/device/touch_screen_keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "support/loop_fixture.h"

namespace {

using Bridge = Keyboard::Android::TouchScreenKeyboard;
using Custom = CustomAndroid::TouchScreenKeyboard;
using Status = Engine::TouchScreenKeyboard::Status;

class KeyboardBridgeTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Display::SetSystemSize(1080, 2000);
    // A lowered rendering resolution: the keyboard is measured against the display.
    Engine::Screen::SetResolution(720, 1333);
  }
};

TEST_F(KeyboardBridgeTest, OpenTellsThePluginOnAndroidOnlyWithTheHideFlag) {
  Bridge::Open("x");
  EXPECT_TRUE(Keyboard::Android::KeyboardPlugin::HideInputCalls().empty());  // not Android
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Bridge::hideInput(true);
  Bridge::Open("x");
  Bridge::hideInput(false);
  Bridge::Open("x");
  Custom::Open("x");  // the second bridge calls no plug-in
  EXPECT_EQ(Keyboard::Android::KeyboardPlugin::HideInputCalls(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Bridge::instance(), Bridge::instance());
  EXPECT_EQ(Bridge::instance()->sceneObject()->name(), "[Singleton] = TouchScreenKeyboard");
}

// A bridge found in a loaded scene (not made by the first call) survives the
// next scene load like a made one: a second one would lose the handle of the
// last Open.
TEST_F(KeyboardBridgeTest, ABridgeFoundInASceneSurvivesTheNextSceneLoad) {
  Engine::SceneManager::SetBuildScenes({"Intro", "Lobby"});
  Engine::SceneManager::LoadScene("Intro");
  auto placed = Engine::SceneObject::Create("placed keyboard");
  auto placedCustom = Engine::SceneObject::Create("placed custom keyboard");
  const auto bridge = placed->AddComponent<Bridge>();
  const auto custom = placedCustom->AddComponent<Custom>();
  ASSERT_EQ(Bridge::instance(), bridge);
  ASSERT_EQ(Custom::instance(), custom);
  Bridge::Open("kept");
  Engine::SceneManager::LoadScene("Lobby");
  StepFrame();
  EXPECT_TRUE(bridge);
  EXPECT_TRUE(custom);
  EXPECT_EQ(Bridge::instance(), bridge);
  EXPECT_EQ(Custom::instance(), custom);
  EXPECT_EQ(Bridge::instance()->text(), "kept");
}

TEST_F(KeyboardBridgeTest, HeightAndItsShareOfTheScreen) {
  struct Case {
    float area;
    int height;
    float ratio;
  };
  for (const Case& c : {Case{0, 0, 0.0f}, Case{500.4f, 500, 0.25f}, Case{1500, 1500, 0.75f}, Case{2000, 0, 0.0f},
                        Case{2500, 0, 0.0f}}) {
    SCOPED_TRACE(c.area);
    Engine::TouchScreenKeyboard::SetArea(true, Engine::Rect{0, 0, 1080, c.area});
    EXPECT_EQ(Bridge::instance()->height(), c.height);
    EXPECT_FLOAT_EQ(Bridge::HeightRatio(), c.ratio);
  }
  // The second bridge: the area is the share while a keyboard is Visible only.
  Engine::TouchScreenKeyboard::SetArea(true, Engine::Rect{0, 0, 1080, 500});
  EXPECT_EQ(Custom::area().height, 0.0f);  // nothing opened
  auto custom = Custom::Open("x");
  EXPECT_FLOAT_EQ(Custom::area().height, 0.25f);
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  EXPECT_EQ(custom->height(), 500);
  for (Status closed : {Status::Done, Status::Canceled, Status::LostFocus}) {
    custom = Custom::Open("x");
    Engine::TouchScreenKeyboard::Current()->Close(closed);
    EXPECT_EQ(Custom::area().height, 0.0f);
  }
}

TEST_F(KeyboardBridgeTest, TheHandleOfTheLastOpenIsReadAtEachCall) {
  // Before any Open: a closed keyboard, and writes go nowhere.
  auto unopened = Bridge::instance();
  ASSERT_TRUE(unopened);
  EXPECT_EQ(unopened->text(), "");
  EXPECT_FALSE(unopened->active());
  EXPECT_EQ(unopened->status(), Status::Done);
  unopened->text("dropped");
  unopened->selection({1, 2});
  EXPECT_EQ(unopened->text(), "");

  auto bridge = Bridge::Open("hello", Engine::TouchScreenKeyboardType::EmailAddress);
  EXPECT_EQ(bridge->text(), "hello");
  EXPECT_EQ(bridge->type(), Engine::TouchScreenKeyboardType::EmailAddress);
  EXPECT_EQ(bridge->status(), Status::Visible);
  EXPECT_EQ(Engine::TouchScreenKeyboard::Current()->textPlaceholder(), "\"\"");
  Engine::TouchScreenKeyboard::Current()->Type("hello world");
  EXPECT_EQ(bridge->text(), "hello world");
  bridge->selection({6, 99});
  EXPECT_EQ(bridge->selection(), (Engine::RangeInt{6, 5}));

  Bridge::Open("second");
  EXPECT_EQ(bridge->text(), "second");  // one component, the last handle
  Engine::TouchScreenKeyboard::Current()->Close(Status::Done);
  EXPECT_TRUE(bridge->done());
  Bridge::Open("third");
  bridge->active(false);
  EXPECT_EQ(bridge->status(), Status::LostFocus);
  EXPECT_FALSE(bridge->wasCanceled());
}

}  // namespace
