// The home base's ground-plane rig: drags slide it inside its bounds (taken
// in the frame of its heading), the background follows for parallax, and a
// flight to a module takes a fifth of a second and reports its arrival once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/x/x_curve.h"
#include "lobby/camera/se_camera_lobby_curve.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Display::Camera::SECameraLobby_Normal;

class LobbyCameraTest : public ZovTest::LoopFixture {
 protected:
  Engine::Ref<SECameraLobby_Normal> MakeRig(float yawDegrees, int screenWidth = 720) {
    Engine::Screen::SetResolution(screenWidth, 1280);
    auto object = Engine::SceneObject::Create("LobbyCamera");
    object->transform()->position(Engine::Vector3{0, 50, 0});
    object->transform()->rotation(Engine::Quaternion::AngleAxis(yawDegrees, Engine::Vector3{0, 1, 0}));
    object->SetActive(false);
    auto rig = object->AddComponent<SECameraLobby_Normal>();
    rig->min_pos = Engine::Vector3{-100, 0, -50};
    rig->max_pos = Engine::Vector3{100, 0, 50};
    object->SetActive(true);
    return rig;
  }
  static void ExpectAt(const Engine::Ref<SECameraLobby_Normal>& rig, float x, float z) {
    const auto at = rig->transform()->position();
    EXPECT_NEAR(at.x, x, 1e-3);
    EXPECT_NEAR(at.y, 50.0f, 1e-3) << "the rig keeps its height";
    EXPECT_NEAR(at.z, z, 1e-3);
  }
};

TEST_F(LobbyCameraTest, DragsSlideTheGroundWithTheFingerAndStopAtTheBounds) {
  auto rig = MakeRig(0.0f);
  struct Drag {
    Engine::Vector3 delta;
    float x;
    float z;
  };
  const std::vector<Drag> drags = {
      {{10, 0, 0}, -10, 0},     // right drags the view left
      {{0, 20, 0}, -10, -20},   // up drags it back
      {{-300, 0, 0}, 100, -20},  // stops at the right bound
      {{0, 100, 0}, 100, -50},   // and at the near bound
      {{0, -60, 0}, 100, 10},
  };
  for (const auto& drag : drags) {
    rig->OnCameraMove(drag.delta);
    ExpectAt(rig, drag.x, drag.z);
  }
}

TEST_F(LobbyCameraTest, AWiderScreenSlowsTheDragToTheReferenceWidth) {
  auto rig = MakeRig(0.0f, 1440);
  rig->OnCameraMove(Engine::Vector3{10, 20, 0});
  ExpectAt(rig, -5, -10);
}

TEST_F(LobbyCameraTest, TheBoundsFollowTheRigsHeadingAndTheBackgroundShifts) {
  auto rig = MakeRig(90.0f);  // looking along +x: the heading frame's z is the world's x
  auto background = Engine::SceneObject::Create("stars");
  rig->bg_object_list.push_back({background->transform(), 0.5f});
  rig->OnCameraMove(Engine::Vector3{0, -500, 0});
  ExpectAt(rig, 50, 0);
  const auto shifted = background->transform()->localPosition();
  EXPECT_NEAR(shifted.x, -25.0f, 1e-3) << "half the ground offset along x";
  EXPECT_NEAR(shifted.y, 0.0f, 1e-3);
}

TEST_F(LobbyCameraTest, AFlightToAModuleTakesAFifthOfASecondAndReportsItsArrivalOnce) {
  auto rig = MakeRig(0.0f);
  auto object = Engine::SceneObject::Create("harbor");
  object->transform()->position(Engine::Vector3{40, 0, -300});
  auto module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  int arrived = 0;
  rig->MoveTo(module, [&arrived] { ++arrived; });
  // The end stops short of modules far from z = 0: (-300 + 7) - 30 * 293 / 150.
  const float endZ = -293.0f - 30.0f * 293.0f / 150.0f;
  StepFrames(5, 0.02);
  ExpectAt(rig, 20, endZ / 2);
  EXPECT_EQ(arrived, 0);
  StepFrames(5, 0.02);
  ExpectAt(rig, 40, endZ);
  EXPECT_EQ(arrived, 1) << "the flight ignores the drag bounds";
  StepFrames(5, 0.02);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(rig->cur_state(), SECameraLobby_Normal::EState::MoveTo) << "the state stays after the arrival";
}

// ---- the curve rig ----

// Two control points at world positions, as children of `parent`'s object
// (or at the root).
template <class Curve>
Engine::Ref<Curve> MakeCurve(const std::string& name, Engine::Vector3 a, Engine::Vector3 b) {
  auto object = Engine::SceneObject::Create(name);
  auto curve = object->AddComponent<Curve>();
  for (const auto& at : {a, b}) {
    auto point = Engine::SceneObject::Create("point");
    point->transform()->SetParent(object->transform(), false);
    point->transform()->localPosition(at);
    curve->point_list.push_back(point->transform());
  }
  return curve;
}

Engine::Ref<XLinear> MakeLine(const std::string& name, Engine::Vector3 a, Engine::Vector3 b) {
  auto object = Engine::SceneObject::Create(name);
  auto line = object->AddComponent<XLinear>();
  for (int i = 0; i < 2; ++i) {
    auto end = Engine::SceneObject::Create(i == 0 ? "start" : "end");
    end->transform()->SetParent(object->transform(), false);
    end->transform()->localPosition(i == 0 ? a : b);
    (i == 0 ? line->start : line->end) = end->transform();
  }
  return line;
}

TEST_F(LobbyCameraTest, TheCurveRigCarriesItsPivotAlongBothCurvesInsideItsBoundsAndTurnsItToTheLookLine) {
  Engine::Screen::SetResolution(720, 1280);
  auto object = Engine::SceneObject::Create("LobbyCameraCurve");
  object->SetActive(false);
  auto rig = object->AddComponent<Zov::Scene::Display::Camera::SECameraLobby_Curve>();
  rig->curve_x = MakeCurve<XBezier>("curve_x", {0, 0, 0}, {100, 0, 0});
  // The carried curve keeps its points' positions once read: it must read
  // them again wherever it is carried.
  rig->curve_y = MakeCurve<XSpline>("curve_y", {0, 0, 0}, {0, 50, 0});
  rig->pivot_pos = Engine::SceneObject::Create("pivot")->transform();
  rig->look_at_x = MakeLine("look_x", {0, 0, 100}, {200, 0, 100});
  rig->look_at_y = MakeLine("look_y", {0, 0, 0}, {0, 0, 0});
  rig->min = Engine::Vector2{0.2f, 0.0f};
  rig->max = Engine::Vector2{0.8f, 1.0f};
  rig->touch_move_rate = Engine::Vector3{0.01f, 0.01f, 1.0f};
  object->SetActive(true);  // the reset places the pivot at (0.5, 0.5)
  auto pivotAt = [&rig](float x, float y, const char* what) {
    SCOPED_TRACE(what);
    const auto at = rig->pivot_pos->position();
    EXPECT_NEAR(at.x, x, 1e-3);
    EXPECT_NEAR(at.y, y, 1e-3);
    EXPECT_NEAR(at.z, 0.0f, 1e-3);
  };
  pivotAt(50, 25, "at the middle of both curves");

  struct Drag {
    Engine::Vector3 delta;
    float u, v;
  };
  const std::vector<Drag> drags = {
      {{20, 0, 0}, 0.7f, 0.5f},
      {{500, 0, 0}, 0.8f, 0.5f},   // clamped to exactly the upper bound
      {{0, -80, 0}, 0.8f, 0.0f},   // and to the lower one
      {{-100, 100, 0}, 0.2f, 1.0f},
  };
  for (const auto& drag : drags) {
    rig->OnCameraMove(drag.delta);
    EXPECT_FLOAT_EQ(rig->curve_rate.x, drag.u);
    EXPECT_FLOAT_EQ(rig->curve_rate.y, drag.v);
    pivotAt(100.0f * drag.u, 50.0f * drag.v, "after a drag");
  }
  // The pivot faces the look line's point: at u 0.2 that is (40, 0, 100).
  const auto forward = rig->pivot_pos->forward();
  const auto towards = Engine::Vector3{40, 0, 100} - rig->pivot_pos->position();
  const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
  EXPECT_NEAR(forward.x, towards.x / length, 1e-3);
  EXPECT_NEAR(forward.y, towards.y / length, 1e-3);
  EXPECT_NEAR(forward.z, towards.z / length, 1e-3);

  // A flight does not move the rig; the next frame reports the arrival once.
  int arrived = 0;
  const auto before = rig->pivot_pos->position();
  rig->MoveTo(Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>(), [&arrived] { ++arrived; });
  StepFrames(3);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(rig->cur_state(), SECameraLobby_Normal::EState::MoveTo);
  EXPECT_EQ(rig->pivot_pos->position(), before);
}

}  // namespace
