#include "platform/window/game_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "platform/draw/map_drawing.h"
#include "platform/draw/widget_drawing.h"
#include "platform/engine/camera.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using namespace Widgets;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) <= 0.02f && std::abs(a.g - b.g) <= 0.02f && std::abs(a.b - b.b) <= 0.02f;
}

// What the window shows needs no window: the screen's drawing is every UI
// root, each over the roots whose cameras are below it.
class GameWindowDrawingTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(360, 640, false);
  }
  // A root of the given layer whose camera has `depth`, holding one box of
  // `color` and the given size at its centre.
  Ref<Engine::Camera> Root(const char* name, int layer, float depth, Color color, int w, int h) {
    auto root = SceneObject::Create(name);
    root->layer(layer);
    auto ui = root->AddComponent<UiRoot>();
    ui->manualHeight = 640;
    root->AddComponent<Panel>();
    auto camObject = WidgetTools::AddChild(root, "Camera");
    auto cam = camObject->AddComponent<Engine::Camera>();
    cam->cullingMask = 1 << layer;
    cam->depth = depth;
    camObject->AddComponent<UiCamera>();
    auto box = WidgetTools::AddWidget<Sprite>(root, 1);
    box->color = color;
    box->SetDimensions(w, h);
    ui->UpdateScale();
    return cam;
  }
};

TEST_F(GameWindowDrawingTest, EachRootIsLaidOverTheRootsOfLowerCameras) {
  auto big = Root("Main", 5, 0, kRed, 300, 500);
  auto small = Root("Popup", 6, 1, kBlue, 100, 100);
  StepFrame();
  auto centre = [] {
    const Drawing d = Engine::GameWindow::DrawScreen();
    EXPECT_EQ(d.width(), 360);
    EXPECT_EQ(d.height(), 640);
    return std::make_pair(d.PixelAt(180, 320), d.PixelAt(180, 100));
  };
  auto [middle, edge] = centre();
  EXPECT_TRUE(Near(middle, kBlue));
  EXPECT_TRUE(Near(edge, kRed));
  // Outside both boxes: the empty background.
  EXPECT_TRUE(Near(Engine::GameWindow::DrawScreen().PixelAt(5, 5), Drawing::kBackground));

  // The camera order decides, not the order the roots were made in.
  big->depth = 2;
  std::tie(middle, edge) = centre();
  EXPECT_TRUE(Near(middle, kRed));
  EXPECT_TRUE(Near(edge, kRed));
}

// A root whose camera keeps to a part of the screen (a notched phone's safe
// area) is drawn in that part only, laid out over it: a box that fills the
// root fills the viewport and leaves the strips outside it empty.
TEST_F(GameWindowDrawingTest, ARootIsDrawnInsideItsCamerasViewport) {
  auto cam = Root("Main", 5, 0, kRed, 2000, 2000);  // larger than any root
  cam->rect = {0.0f, 0.1f, 1.0f, 0.8f};              // 64-pixel strips at the top and the bottom
  StepFrame();
  const Drawing d = Engine::GameWindow::DrawScreen();
  EXPECT_TRUE(Near(d.PixelAt(180, 320), kRed));
  EXPECT_TRUE(Near(d.PixelAt(2, 66), kRed)) << "the viewport's top left";
  EXPECT_TRUE(Near(d.PixelAt(357, 573), kRed)) << "the viewport's bottom right";
  EXPECT_TRUE(Near(d.PixelAt(180, 61), Drawing::kBackground)) << "the top strip";
  EXPECT_TRUE(Near(d.PixelAt(180, 578), Drawing::kBackground)) << "the bottom strip";
}

// Under the UI the window shows the scene as its camera sees it: a scene
// line the camera looks at shows through where no widget covers it, the
// UI's box covers it where it lies over, and a scene that draws nothing
// leaves the empty background.
TEST_F(GameWindowDrawingTest, TheSceneShowsUnderTheUiThroughItsCamera) {
  Root("Main", 5, 1, kRed, 100, 100);
  StepFrame();
  EXPECT_TRUE(Near(Engine::GameWindow::DrawScreen().PixelAt(180, 100), Drawing::kBackground));

  auto cameraObject = SceneObject::Create("Scene Camera");
  cameraObject->transform()->position({0, 50, 0});
  cameraObject->transform()->rotation(Engine::Quaternion::Euler(90, 0, 0));
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  camera->cullingMask = 1 << 0;
  camera->depth = 0;
  auto line = SceneObject::Create("Route")->AddComponent<Engine::LineRenderer>();
  line->SetPositions({{0, 0, -40}, {0, 0, 40}});  // straight down the screen's middle
  line->startColor = kBlue;
  line->widthMultiplier = 1.0f;
  StepFrame();
  const Drawing d = Engine::GameWindow::DrawScreen();
  EXPECT_TRUE(Near(d.PixelAt(180, 320), kRed)) << "the UI over the scene";
  EXPECT_TRUE(Near(d.PixelAt(180, 200), kBlue)) << "the scene where the UI leaves it";
  EXPECT_TRUE(Near(d.PixelAt(20, 200), MapDrawing::kBackground));
}

}  // namespace

// A run given --window where no display server answers must fail at once
// with its reason, never open a window nobody can see or close (the video
// library falls back to a driver that shows nothing).
TEST(GameWindowOpenTest, OnlyADriverThatShowsOnAScreenOrOneAskedForByNameOpensAWindow) {
  struct Case {
    const char* driver;
    const char* asked;
    bool shows;
  };
  const Case cases[] = {
      {"x11", nullptr, true},        {"wayland", nullptr, true},   {"KMSDRM", nullptr, true},
      {"offscreen", nullptr, false}, {"dummy", nullptr, false},    {"evdev", nullptr, false},
      {"offscreen", "offscreen", true}, {"dummy", "x11", false},   {nullptr, nullptr, false},
      {"offscreen", "x11,offscreen", true}, {"offscreen", "offscreenx", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::GameWindow::ShowsOnScreen(c.driver, c.asked), c.shows)
        << (c.driver ? c.driver : "(none)") << " asked " << (c.asked ? c.asked : "(none)");
  }
}

TEST(GameWindowOpenTest, WithoutADisplayOpenFailsAtOnceAndSaysSo) {
  // A console's graphics device could still take a window: only a machine
  // without one shows the fault.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  std::string error;
  auto window = Engine::GameWindow::Open(Engine::GameWindow::Settings{}, error);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}
