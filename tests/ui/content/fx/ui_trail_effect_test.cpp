// The trail effect of object templates: each enabling launches one flight
// from its start anchor (seen through its camera, else the UI root's) to its
// end anchor projected at once; missing anchors launch nothing.
#include "ui/content/fx/ui_trail_effect.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"

namespace {

using Zov::Scene::Ui::Content::Fx::TrailEffect::UiTrailEffect;
using Zov::Scene::Ui::Content::ToastMessage::Frame::ToastMessageFrameMoveOnTheCurve;

// Each test starts from one effect on an inactive object, with both anchors and the root camera
// set, and changes what it needs before SetActive(true) launches the flight. The curve and its
// icon lie under the same root, so they go inactive with it.
class UiTrailEffectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = Engine::SceneObject::Create("trail");
    // Inactive before the effect is added, so that building the fixture is not itself an enabling
    // and a test can still set its cameras and anchors.
    root->SetActive(false);
    trail = root->AddComponent<UiTrailEffect>();
    auto curveObject = Child("curve");
    curve = curveObject->AddComponent<ToastMessageFrameMoveOnTheCurve>();
    curve->widgetTarget = Child("icon", curveObject)->AddComponent<Widgets::Widget>();
    trail->uiframeMoveCurve = curve;
    // The two cameras stand in different places, so a point projected through the wrong one lands
    // elsewhere on the screen.
    rootCamera = Camera("uiCamera", {0, 0, -10});
    worldCamera = Camera("worldCamera", {50, 20, -30});
    trail->_rootCamera = rootCamera;
    trail->_startPointTransform = Child("start")->transform();
    trail->_startPointTransform->position({3, 4, 0});
    trail->_endPointTransform = Child("end")->transform();
    trail->_endPointTransform->position({-2, 1, 0});
  }
  // Without a parent the new object goes under the root.
  Engine::Ref<Engine::SceneObject> Child(const char* name, Engine::Ref<Engine::SceneObject> parent = {}) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent((parent ? parent : root)->transform(), false);
    return o;
  }
  Engine::Ref<Engine::Camera> Camera(const char* name, Engine::Vector3 at) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->position(at);
    return o->AddComponent<Engine::Camera>();
  }
  // Compares the place on the screen; z is left out.
  static void ExpectNear(Engine::Vector3 a, Engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
  }
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<UiTrailEffect> trail;
  Engine::Ref<ToastMessageFrameMoveOnTheCurve> curve;
  Engine::Ref<Engine::Camera> rootCamera, worldCamera;
};

TEST_F(UiTrailEffectTest, EachEnablingLaunchesOneFlightThroughTheRightCameras) {
  trail->_endPointCamera = worldCamera;
  root->SetActive(true);
  ASSERT_TRUE(curve->IsPlaying());
  // Both positions must hold a value before the lines below dereference them.
  ASSERT_TRUE(curve->StartScreenPosition() && curve->EndScreenPosition());
  // The start has no camera of its own here and falls back to the root camera, while the end uses
  // the one given to it.
  ExpectNear(*curve->StartScreenPosition(), rootCamera->WorldToScreenPoint({3, 4, 0}));
  ExpectNear(*curve->EndScreenPosition(), worldCamera->WorldToScreenPoint({-2, 1, 0}));
  EXPECT_EQ(curve->RootCamera(), rootCamera);

  root->SetActive(false);
  EXPECT_FALSE(curve->IsPlaying()) << "disabling stops the flight";
  EXPECT_FALSE(curve->widgetTarget->sceneObject()->activeSelf());
  // Set while the effect is disabled; the next enabling has to pick it up.
  trail->_startPointCamera = worldCamera;
  root->SetActive(true);
  EXPECT_TRUE(curve->IsPlaying()) << "launched again";
  ExpectNear(*curve->StartScreenPosition(), worldCamera->WorldToScreenPoint({3, 4, 0}));
}

TEST_F(UiTrailEffectTest, MissingAnchorsLaunchNothing) {
  trail->_endPointTransform = {};
  root->SetActive(true);
  EXPECT_FALSE(curve->IsPlaying());
  root->SetActive(false);
  // The end anchor is put back first, so the root camera is the one thing missing in the second
  // half: neither anchor has its own camera to use instead.
  trail->_endPointTransform = Child("end")->transform();
  trail->_rootCamera = {};
  root->SetActive(true);
  EXPECT_FALSE(curve->IsPlaying());
}

}  // namespace
