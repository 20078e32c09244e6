/*
 * Runs camera transitions by stepping the frame loop by hand, so each expected value follows from
 * the elapsed share of the duration. The callback form and the observable form are both covered,
 * including how they end when a camera is missing, released or destroyed or when the subscription
 * is disposed. For a positive duration the frame that reaches the end writes no position; it only
 * finishes the transition.
 */
#include "core/util/scene/camera_utility.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/util/math/mathm.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Camera;
using Engine::Vector3;
using Vantel::Utility::CameraUtility;

// org is the camera being moved and target supplies the end values. completions adds up over every
// Start in a test, so later checks expect running totals.
class CameraUtilityTest : public ZovTest::LoopFixture {
 protected:
  std::shared_ptr<Camera> org = std::make_shared<Camera>();
  std::shared_ptr<Camera> target = std::make_shared<Camera>();
  int completions = 0;
  std::shared_ptr<Camera> completed;

  void Start(float duration) {
    CameraUtility::TransitionCamera(org, target, duration, [this](const std::shared_ptr<Camera>& c) {
      ++completions;
      completed = c;
    });
  }
};

TEST_F(CameraUtilityTest, PerspectiveToPerspectiveKeepsTheLastFrameInsideTheDuration) {
  target->position = {10, 0, -20};
  target->rotation = Engine::Quaternion::Euler(0, 90, 0);
  target->fieldOfView = 40.0f;
  target->nearClipPlane = 1.3f;
  target->farClipPlane = 500.0f;
  target->backgroundColor = {1, 0, 0, 1};
  target->rect = {0.5f, 0.5f, 0.5f, 0.5f};
  Start(1.0f);
  EXPECT_EQ(org->position, Vector3());  // nothing moves before the first frame

  StepFrame(0.25);
  // A quarter of the way: x is 10 * 0.25 = 2.5 and the field of view goes from 60 towards 40,
  // giving 60 - 20 * 0.25 = 55.
  EXPECT_TRUE(org->position == Vector3(2.5f, 0, -5));
  EXPECT_FLOAT_EQ(org->fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(org->nearClipPlane, 0.55f);
  EXPECT_FLOAT_EQ(org->farClipPlane, 875.0f);
  EXPECT_FLOAT_EQ(org->backgroundColor.r, 0.25f);
  EXPECT_FLOAT_EQ(org->rect.x, 0.125f);
  EXPECT_FLOAT_EQ(org->rect.width, 0.875f);
  EXPECT_FALSE(org->HasCustomProjection());

  StepFrame(0.25);
  StepFrame(0.25);
  EXPECT_TRUE(org->position == Vector3(7.5f, 0, -15));
  EXPECT_EQ(completions, 0);
  StepFrame(0.25);  // the duration has passed: no write, the end
  EXPECT_TRUE(org->position == Vector3(7.5f, 0, -15));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completed, org);
  StepFrames(5, 0.25);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(org->position == Vector3(7.5f, 0, -15));
}

TEST_F(CameraUtilityTest, MixedProjectionsInterpolateTheMatrix) {
  target->orthographic = true;
  target->orthographicSize = 12.0f;
  // Both matrices must be read before the start, because once the transition runs org returns the
  // interpolated matrix instead of its own.
  const Engine::Matrix4x4 from = org->projectionMatrix();
  const Engine::Matrix4x4 to = target->projectionMatrix();
  Start(1.0f);
  EXPECT_EQ(org->orthographicSize, 12.0f);  // set at once
  StepFrame(0.25);
  Engine::Matrix4x4 expected;
  Vantel::Utility::Mathm::Matrix4x4Lerp(expected, from, to, 0.25f);
  ASSERT_TRUE(org->HasCustomProjection());
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(org->projectionMatrix()[i], expected[i], 1e-6f) << i;
  // The flag keeps its old value while the custom matrix does the blending; it switches only at
  // the end.
  EXPECT_FALSE(org->orthographic);
  RunFor(1.0, 0.25);
  EXPECT_TRUE(org->orthographic);  // the target's flag at the end
  EXPECT_EQ(completions, 1);
}

TEST_F(CameraUtilityTest, OrthographicSizesAndZeroDuration) {
  org->orthographic = target->orthographic = true;
  org->orthographicSize = 4.0f;
  target->orthographicSize = 8.0f;
  Start(2.0f);
  StepFrame(0.2);
  // 0.2 of 2 seconds is a tenth, so the size is 4 + (8 - 4) * 0.1 = 4.4.
  EXPECT_FLOAT_EQ(org->orthographicSize, 4.4f);
  RunFor(2.0, 0.2);
  EXPECT_EQ(completions, 1);

  // No duration: the end values on the first frame.
  target->position = {1, 2, 3};
  target->orthographicSize = 20.0f;
  Start(0.0f);
  // Still the count from the first transition: even with no duration, nothing completes inside the
  // call itself.
  EXPECT_EQ(completions, 1);
  StepFrame(0.02);
  EXPECT_TRUE(org->position == Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(org->orthographicSize, 20.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(CameraUtilityTest, AGoneCameraEndsTheTransitionSilently) {
  target->position = {10, 0, 0};
  Start(1.0f);
  StepFrame(0.25);
  // This drops the last strong reference. If the transition held one of its own, the camera would
  // live on and the callback would run within the frames below.
  org.reset();
  StepFrames(10, 0.25);
  EXPECT_EQ(completions, 0);
  // Missing cameras start nothing.
  CameraUtility::TransitionCamera(nullptr, target, 1.0f, [this](const std::shared_ptr<Camera>&) { ++completions; });
  StepFrames(10, 0.25);
  EXPECT_EQ(completions, 0);
}

}  // namespace

namespace {

TEST_F(CameraUtilityTest, TheObservableIsColdAndEmitsTheMovedCameraOnceThenCompletes) {
  target->position = {4, 0, 0};
  auto stream = CameraUtility::TransitionObservable(org, target, 0.5f);
  StepFrame(0.25);
  EXPECT_EQ(org->position, Vector3());  // nothing runs before a subscription

  // Process-wide hooks may hold loop callbacks too: count against a baseline.
  const size_t idle = Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update);
  int values = 0, ends = 0;
  std::shared_ptr<Camera> got;
  stream.Subscribe([&](const std::shared_ptr<Camera>& c) { ++values; got = c; }, [&] { ++ends; });
  StepFrame(0.25);
  // Half of the 0.5 seconds has passed, so x is halfway from 0 to 4.
  EXPECT_TRUE(org->position == Vector3(2, 0, 0));
  EXPECT_EQ(values, 0);
  StepFrame(0.25);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(got, org);
  // Back at the baseline, so the finished transition has removed its loop callback.
  EXPECT_EQ(Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update), idle);

  // A second subscription records anew from where the camera is now.
  target->position = {6, 0, 0};
  stream.Subscribe([&](const std::shared_ptr<Camera>&) { ++values; });
  StepFrame(0.25);
  // Starts from x = 2, where the first run left the camera: 2 + (6 - 2) * 0.5 = 4. Reusing the
  // first start of 0 would give 3.
  EXPECT_TRUE(org->position == Vector3(4, 0, 0));
  StepFrame(0.25);
  EXPECT_EQ(values, 2);
}

TEST_F(CameraUtilityTest, DisposingStopsTheTransitionWithoutAValue) {
  target->position = {4, 0, 0};
  const size_t idle = Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update);
  int values = 0, ends = 0;
  auto sub = CameraUtility::TransitionObservable(org, target, 1.0f)
                 .Subscribe([&](const std::shared_ptr<Camera>&) { ++values; }, [&] { ++ends; });
  StepFrame(0.25);
  EXPECT_TRUE(org->position == Vector3(1, 0, 0));
  sub.Dispose();
  // Two seconds of frames, well past the duration, so a transition that was still running would
  // have moved the camera and completed.
  StepFrames(8, 0.25);
  EXPECT_TRUE(org->position == Vector3(1, 0, 0));
  EXPECT_EQ(values, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update), idle);
}

// The transition runs on the moved camera's object: once that object is
// destroyed, a camera still held elsewhere is neither written nor handed on.
TEST_F(CameraUtilityTest, ACameraWhoseObjectWasDestroyedEndsTheTransitionSilently) {
  auto onObject = Engine::SceneObject::Create("Camera")->AddComponent<Camera>();
  // This reference keeps the camera's memory alive after its object is destroyed, so the
  // transition cannot rely on the pointer expiring, as it can in the test that resets org.
  auto held = std::static_pointer_cast<Camera>(onObject.Get()->shared_from_this());
  target->position = {8, 0, 0};
  CameraUtility::TransitionCamera(held, target, 1.0f, [this](const std::shared_ptr<Camera>&) { ++completions; });
  StepFrame(0.25);
  EXPECT_TRUE(held->Position() == Vector3(2, 0, 0));
  Engine::Destroy(onObject->sceneObject());
  StepFrame(0.25);  // the object goes at the end of this frame
  // Taken after the frame in which the object goes, since the camera may still be moved during
  // that frame.
  const Vector3 last = held->position;
  RunFor(2.0, 0.25);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(held->position == last);
}

TEST_F(CameraUtilityTest, AMissingCameraCompletesAtOnce) {
  int values = 0, ends = 0;
  CameraUtility::TransitionObservable(org, nullptr, 1.0f)
      .Subscribe([&](const std::shared_ptr<Camera>&) { ++values; }, [&] { ++ends; });
  // The stream completes during Subscribe, without a frame and without a value. The callback form
  // differs: with a missing camera it never calls back.
  EXPECT_EQ(values, 0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
