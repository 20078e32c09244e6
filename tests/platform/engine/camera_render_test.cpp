// The pass of the cameras that draw into a texture: pre-cull callbacks run
// once per frame, in the order added, with the camera's texture as the
// target they clear; screen cameras, switched-off cameras and removed
// callbacks take no part.
#include "platform/engine/camera_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "support/loop_fixture.h"

namespace {

class CameraRenderTest : public ZovTest::LoopFixture {
 protected:
  Engine::Ref<Engine::Camera> MakeCamera(const std::string& name, bool withTexture) {
    auto camera = Engine::SceneObject::Create(name)->AddComponent<Engine::Camera>();
    if (withTexture) camera->targetTexture = std::make_shared<Engine::RenderTexture>(64, 64, 24);
    return camera;
  }
};

TEST_F(CameraRenderTest, PreCullCallbacksRunEachFrameInOrderAndClearTheCamerasTexture) {
  auto effect = MakeCamera("effect", true);
  auto screen = MakeCamera("screen", false);
  std::vector<std::string> calls;
  Engine::AddPreCull(*effect.Get(), [&] {
    calls.push_back("clear");
    Engine::ClearRenderTarget(true, true, Engine::Color{0, 0, 0, 0});
  });
  const auto second = Engine::AddPreCull(*effect.Get(), [&] { calls.push_back("second"); });
  Engine::AddPreCull(*screen.Get(), [&] { calls.push_back("screen"); });
  StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear", "second", "clear", "second"}))
      << "a camera that draws to the screen has no pass here";
  const auto record = Engine::RenderTargetRecordOf(effect->targetTexture);
  EXPECT_EQ(record.renders, 2);
  EXPECT_EQ(record.clears, 2);
  EXPECT_TRUE(record.depthCleared && record.colorCleared);
  EXPECT_EQ(record.clearColor.a, 0.0f);

  calls.clear();
  Engine::RemovePreCull(second);
  effect->enabled(false);
  StepFrame();
  EXPECT_TRUE(calls.empty()) << "a switched-off camera draws nothing";
  effect->enabled(true);
  StepFrame();
  EXPECT_EQ(calls, std::vector<std::string>{"clear"}) << "a removed callback runs no more";

  // Outside a pass there is no current target: nothing is cleared.
  Engine::ClearRenderTarget(true, true, Engine::Color{1, 1, 1, 1});
  EXPECT_EQ(Engine::RenderTargetRecordOf(effect->targetTexture).clears, 3);
}

// A texture made where an old one was is a new target, with no record.
TEST_F(CameraRenderTest, ANewTextureStartsWithoutTheRecordOfAnOldOne) {
  auto effect = MakeCamera("effect", true);
  StepFrame();
  EXPECT_EQ(Engine::RenderTargetRecordOf(effect->targetTexture).renders, 1);
  effect->targetTexture = std::make_shared<Engine::RenderTexture>(32, 32, 24);
  EXPECT_EQ(Engine::RenderTargetRecordOf(effect->targetTexture).renders, 0);
}

}  // namespace
