// The camera fitters correct their camera once, when the object is created,
// for the screen's shape; the 3D anchor puts its object at an edge of the
// camera's view at the object's own depth.
#include "ui/kit/x/x_camera_rate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using EType = XCameraRate::EType;

class XCameraRateTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Engine::Screen::Reset();
    LoopFixture::TearDown();
  }
  // A camera drawing to the screen, corrected by a fitter made on an
  // inactive object and then activated, as a template is.
  static Ref<Engine::Camera> Fitted(EType type) {
    auto camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 10.0f;
    camera->fieldOfView = 60.0f;
    auto holder = Engine::SceneObject::Create("Fitter");
    holder->SetActive(false);
    auto rate = holder->AddComponent<XCameraRate>();
    rate->_camera = camera;
    rate->cameraType = type;
    holder->SetActive(true);
    return camera;
  }
};

TEST_F(XCameraRateTest, EachCorrectionForScreensOfTheLayoutsShapeWiderAndNarrower) {
  struct Case {
    int w, h;
    EType type;
    float size, fov;
    Engine::Rect pixels;
  };
  const Engine::Rect whole720{0, 0, 1280, 720};
  const Case cases[] = {
      // The layout's own shape: nothing changes.
      {1280, 720, EType::E_FixedWidth_2D, 10.0f, 60.0f, whole720},
      {1280, 720, EType::E_FixedWidth_3D, 10.0f, 60.0f, whole720},
      {1280, 720, EType::E_FixedWidth_Viewport, 10.0f, 60.0f, whole720},
      {1280, 720, EType::E_FixedHeight_Viewport, 10.0f, 60.0f, whole720},
      // Wider: the orthographic view shrinks to keep the width; the height
      // keeping viewport narrows to 1280 pixels, centred.
      {1440, 720, EType::E_FixedWidth_2D, 10.0f * 1280.0f / 1440.0f, 60.0f, {0, 0, 1440, 720}},
      {1440, 720, EType::E_FixedWidth_Viewport, 10.0f, 60.0f, {0, 0, 1440, 720}},
      {1440, 720, EType::E_FixedHeight_Viewport, 10.0f, 60.0f, {80, 0, 1280, 720}},
      // Narrower: the width keeping viewport gets bars above and below.
      {1024, 768, EType::E_FixedWidth_Viewport, 10.0f, 60.0f, {0, 96, 1024, 576}},
      {1024, 768, EType::E_FixedHeight_Viewport, 10.0f, 60.0f, {0, 0, 1024, 768}},
      {1024, 768, EType::E_FixedWidth_3D, 10.0f, 2.0f * std::atan(std::tan(30.0f * 3.14159265f / 180.0f) * 16.0f / 9.0f * 768.0f / 1024.0f) * 180.0f / 3.14159265f, {0, 0, 1024, 768}},
      {1024, 768, EType::E_None, 10.0f, 60.0f, {0, 0, 1024, 768}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " type " + std::to_string(static_cast<int>(c.type)));
    Engine::Screen::SetResolution(c.w, c.h);
    auto camera = Fitted(c.type);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-3f);
    const Engine::Rect px = camera->pixelRect();
    EXPECT_NEAR(px.x, c.pixels.x, 1e-3f);
    EXPECT_NEAR(px.y, c.pixels.y, 1e-3f);
    EXPECT_NEAR(px.width, c.pixels.width, 1e-3f);
    EXPECT_NEAR(px.height, c.pixels.height, 1e-3f);
  }
}

TEST_F(XCameraRateTest, ASwitchedOffFitterAndTheWidgetFitterOnItsTwoModes) {
  Engine::Screen::SetResolution(1440, 720);
  auto camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->orthographicSize = 9.0f;
  auto holder = Engine::SceneObject::Create("Off");
  holder->SetActive(false);
  auto off = holder->AddComponent<XCameraRate>();
  off->_camera = camera;
  off->cameraType = EType::E_FixedWidth_2D;
  off->IsAble = false;
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9.0f);

  auto widgetHolder = Engine::SceneObject::Create("WidgetFitter");
  widgetHolder->SetActive(false);
  auto widgetRate = widgetHolder->AddComponent<XWidgetCameraRate>();
  widgetRate->_camera = camera;
  widgetHolder->SetActive(true);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f) << "E_2D is the default";
  camera->fieldOfView = 60.0f;
  widgetRate->Init3D();
  EXPECT_NEAR(camera->fieldOfView, 2.0f * std::atan(std::tan(30.0f * 3.14159265f / 180.0f) * 1280.0f / 1440.0f) * 180.0f / 3.14159265f, 1e-3f);
}

TEST_F(XCameraRateTest, TheAnchorPutsItsObjectAtEachSideOfTheViewAtItsDepth) {
  auto camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->fieldOfView = 60.0f;
  camera->transform()->localPosition({1, 2, -10});
  const float hh = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  const float hw = 10.0f * std::tan(2.0f * 30.0f * 3.14159265f / 180.0f);  // the 2:1 screen widens the angle
  struct Case {
    XAnchor3D::Side side;
    float x, y;
  };
  const Case cases[] = {
      {XAnchor3D::Side::TopLeft, -hw, hh}, {XAnchor3D::Side::Top, 1, hh},     {XAnchor3D::Side::TopRight, hw, hh},
      {XAnchor3D::Side::Left, -hw, 2},     {XAnchor3D::Side::Center, 1, 2},   {XAnchor3D::Side::Right, hw, 2},
      {XAnchor3D::Side::BottomLeft, -hw, -hh}, {XAnchor3D::Side::Bottom, 1, -hh}, {XAnchor3D::Side::BottomRight, hw, -hh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    auto anchor = Engine::SceneObject::Create("Anchored")->AddComponent<XAnchor3D>();
    anchor->targetCamera = camera;
    anchor->side = c.side;
    anchor->transform()->localPosition({5, 5, 0});
    anchor->UpdatePos(1440, 720);
    const Engine::Vector3 p = anchor->transform()->localPosition();
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    EXPECT_NEAR(p.y, c.y, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 0.0f) << "the depth is kept";
  }

  // Height along z: the depth is read from y, and the first frame uses the
  // real screen.
  Engine::Screen::SetResolution(1280, 720);
  auto holder = Engine::SceneObject::Create("Flat");
  holder->SetActive(false);
  auto flat = holder->AddComponent<XAnchor3D>();
  flat->targetCamera = camera;
  flat->curMode = XAnchor3D::EMode::E_WidthX_HeightZ;
  flat->side = XAnchor3D::Side::Top;
  flat->transform()->localPosition({0, 10, 3});
  holder->SetActive(true);
  StepFrame();
  const Engine::Vector3 p = flat->transform()->localPosition();
  EXPECT_NEAR(p.x, 1.0f, 1e-4f) << "the camera's x";
  EXPECT_NEAR(p.z, 20.0f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-4f) << "height along z, at depth |10 - (-10)|";
  EXPECT_FLOAT_EQ(p.y, 10.0f);

  // Without a camera nothing moves.
  auto lone = Engine::SceneObject::Create("Lone")->AddComponent<XAnchor3D>();
  lone->transform()->localPosition({3, 4, 5});
  lone->UpdatePos(1280, 720);
  EXPECT_EQ(lone->transform()->localPosition(), (Engine::Vector3{3, 4, 5}));
}

// The place it takes as it starts is its made one: a frame holding it,
// recorded before that start and handed out again, leaves it there.
TEST_F(XCameraRateTest, AFrameHandedOutAgainLeavesTheAnchorWhereItStarted) {
  Engine::Screen::SetResolution(1280, 720);
  auto camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->fieldOfView = 60.0f;
  camera->transform()->localPosition({1, 2, -10});
  auto frame = Engine::SceneObject::Create("Frame");
  auto anchored = Engine::SceneObject::Create("Anchored");
  anchored->transform()->SetParent(frame->transform(), false);
  auto anchor = anchored->AddComponent<XAnchor3D>();
  anchor->targetCamera = camera;
  anchor->side = XAnchor3D::Side::TopLeft;
  Widgets::TemplateStateHolder::Capture(frame);
  StepFrame();
  const Engine::Vector3 started = anchored->transform()->localPosition();
  ASSERT_NE(started, (Engine::Vector3{0, 0, 0}));
  anchored->transform()->localPosition({7, 7, 0});
  Widgets::TemplateStateHolder::Restore(frame);
  EXPECT_EQ(anchored->transform()->localPosition(), started);
}

}  // namespace
