#include "startup/client/player_tap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/messages.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Widgets;

int* g_clicks = nullptr;

class ClickCount : public Engine::Component {
 public:
  ClickCount() = default;
  ClickCount(const ClickCount&) = default;
  void OnClick() {
    if (g_clicks) ++*g_clicks;
  }
};

const bool kClickMessage = [] {
  Engine::Messages::Register<ClickCount>("OnClick", &ClickCount::OnClick);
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
    auto root = SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<UiCamera>();
    root->UpdateScale();
    auto panel = WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Panel>();
    button = Box(panel->sceneObject(), "Button", 200, 1);
    button->AddComponent<ClickCount>();
    lock = Box(panel->sceneObject(), "Lock", 2000, 10);
    lock->SetActive(false);
  }
  void TearDown() override {
    g_clicks = nullptr;
    LoopFixture::TearDown();
  }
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

}  // namespace
