#include "startup/client/player_tap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/messages.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "support/ui_root_with_camera.h"
#include "ui/framework/ui_camera_extension.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Widgets;

int* g_clicks = nullptr;
bool g_hideOnClick = false;

// Counts its clicks; hides its object on one when asked, as a command ring
// closes on its own button.
class ClickCount : public Engine::Component {
 public:
  ClickCount() = default;
  ClickCount(const ClickCount&) = default;
  void OnClick() {
    if (g_clicks) ++*g_clicks;
    if (g_hideOnClick) sceneObject()->SetActive(false);
  }
};

// The main page's game-view input as far as a tap needs it: a click on it
// goes on to what the 3D interface's camera hits under the finger.
Ref<UiCamera>* g_camera3d = nullptr;
class HandOn : public Engine::Component {
 public:
  HandOn() = default;
  HandOn(const HandOn&) = default;
  void OnClick() {
    if (!g_camera3d) return;
    if (auto hit = Zov::Scene::Ui::UICameraExtension::Raycast(*g_camera3d, UiCamera::lastTouchPosition())) {
      Engine::Messages::Send(hit, "OnClick", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
};

const bool kClickMessage = [] {
  Engine::Messages::Register<ClickCount>("OnClick", &ClickCount::OnClick);
  Engine::Messages::Register<HandOn>("OnClick", &HandOn::OnClick);
  return true;
}();

// A button under a full-screen lock that the game raises for a few frames,
// as a request in flight does: the tap's press or its release can meet it.
class PlayerTapTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_clicks = &clicks;
    Engine::Screen::SetResolution(1920, 1080);
    auto root = ZovTest::UiRootWithCamera("UI Root", 5);
    auto panel = WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Panel>();
    button = Box(panel->sceneObject(), "Button", 200, 1);
    button->AddComponent<ClickCount>();
    lock = Box(panel->sceneObject(), "Lock", 2000, 10);
    lock->SetActive(false);
  }
  void TearDown() override {
    g_clicks = nullptr;
    g_camera3d = nullptr;
    g_hideOnClick = false;
    LoopFixture::TearDown();
  }
  // A UI root of its own (layer 6) with one button, and the game-view input
  // over the whole screen behind the main page.
  Ref<SceneObject> Interface3d() {
    auto root = ZovTest::UiRootWithCamera("UI Root 3D", 6, &camera3d);
    g_camera3d = &camera3d;
    auto panel = WidgetTools::AddChild(root->sceneObject(), "Panel3d")->AddComponent<Panel>();
    panel->sceneObject()->layer(6);
    auto ring = Box(panel->sceneObject(), "RingButton", 200, 1);
    ring->layer(6);
    ring->AddComponent<ClickCount>();
    auto gameView = Box(button->transform()->parent()->sceneObject(), "UiGameViewInput", 2000, 0);
    gameView->AddComponent<HandOn>();
    button->SetActive(false);
    return ring;
  }
  Ref<UiCamera> camera3d;

  Ref<SceneObject> Box(const Ref<SceneObject>& parent, const std::string& name, int size, int depth) {
    auto w = WidgetTools::AddWidget<Widget>(parent, depth);
    w->sceneObject()->name(name);
    w->SetDimensions(size, size);
    w->sceneObject()->AddComponent<BoxCollider>();
    w->ResizeCollider();
    return w->sceneObject();
  }

  int clicks = 0;
  Ref<SceneObject> button;
  Ref<SceneObject> lock;
};

// Whenever the lock comes, the button gets exactly one click: the tap is
// made again once the lock went, and never twice when the first landed.
TEST_F(PlayerTapTest, ALockThatComesOverThePressOrTheReleaseIsWaitedOutAndTheButtonClickedOnce) {
  struct Case {
    const char* name;
    int lockOn;   // the frame before which the lock rises (0: never)
    int lockOff;  // the frame after which it goes
  };
  // Frame 1 takes the press, frame 2 the release.
  const Case cases[] = {
      {"no lock", 0, 0},
      {"over the press", 1, 3},
      {"over the release", 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    lock->SetActive(false);
    int frame = 0;
    Zov::Startup::PlayerTapRun run;
    run.prefix = "script";
    run.frame = [&] {
      ++frame;
      if (frame == c.lockOn) lock->SetActive(true);
      StepFrame();
      if (frame == c.lockOff) lock->SetActive(false);
    };
    run.expired = [&] { return frame > 200; };
    std::string failure;
    EXPECT_EQ(Zov::Startup::TapAsPlayer(button, "Button", run, &failure), Zov::Startup::PlayerTapOutcome::Tapped)
        << failure;
    EXPECT_EQ(clicks, 1);
    StepFrames(5);
  }
}

// A widget of the 3D interface is reached through the game-view input only
// where the 3D camera's ray meets it: a ring that slid away while the finger
// was down took no click, and the tap is made again once it is back.
TEST_F(PlayerTapTest, AThreeDWidgetCountsAsTappedOnlyWhenTheHandedOnClickMetIt) {
  const auto ring = Interface3d();
  int frame = 0;
  Zov::Startup::PlayerTapRun run;
  run.prefix = "script";
  run.frame = [&] {
    ++frame;
    if (frame == 2) ring->transform()->localPosition({600, 0, 0});
    StepFrame();
    if (frame == 4) ring->transform()->localPosition({0, 0, 0});
  };
  run.expired = [&] { return frame > 200; };
  std::string failure;
  EXPECT_EQ(Zov::Startup::TapAsPlayer(ring, "RingButton", run, &failure), Zov::Startup::PlayerTapOutcome::Tapped)
      << failure;
  EXPECT_EQ(clicks, 1);
}

// A ring that closes on its own button took the click handed on to it,
// though the game view tells of the click once the ring is gone.
TEST_F(PlayerTapTest, AThreeDWidgetThatGoesOnItsOwnClickIsTappedOnce) {
  const auto ring = Interface3d();
  g_hideOnClick = true;
  int frame = 0;
  Zov::Startup::PlayerTapRun run;
  run.prefix = "script";
  run.frame = [&] {
    ++frame;
    StepFrame();
  };
  run.expired = [&] { return frame > 200; };
  std::string failure;
  EXPECT_EQ(Zov::Startup::TapAsPlayer(ring, "RingButton", run, &failure), Zov::Startup::PlayerTapOutcome::Tapped)
      << failure;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(frame, 3);
}

}  // namespace
