// The logo scene: only the clip's end loads the intro, once.
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/video_player.h"
#include "startup/logo/scene_logo.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Logo::LogoVideoPlayer;
using EventType = Engine::VideoPlayer::EventType;

class SceneLogoTest : public ZovTest::LoopFixture {};

// An end action counts here only if it runs on FinishedPlaying: the four other events must change
// neither the counters nor the object's active state.
TEST_F(SceneLogoTest, OnlyTheClipsEndRunsTheEndActionAndOnlyOnce) {
  auto object = Engine::SceneObject::Create("LogoVideo");
  auto video = object->AddComponent<Engine::VideoPlayer>();
  video->autoStart = false;
  auto player = object->AddComponent<LogoVideoPlayer>();
  int first = 0, second = 0;
  // OnEnd returns the player, so the calls chain. Two counters show which action is held: a list
  // of actions would end with both at 1, a single slot with 0 and 1.
  player->OnEnd([&first] { ++first; }).OnEnd([&second] { ++second; });
  for (EventType other : {EventType::ReadyToPlay, EventType::Started, EventType::FirstFrameReady, EventType::Error}) {
    video->Events().Invoke(*video.Get(), other);
  }
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(object->activeSelf());
  video->Events().Invoke(*video.Get(), EventType::FinishedPlaying);
  video->Events().Invoke(*video.Get(), EventType::FinishedPlaying);
  // The second action replaced the first; the deactivated player ends it once.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(SceneLogoTest, TheSceneLoadsTheIntroWhenItsClipEnds) {
  Zov::Scene::Logo::RegisterLogoScene(1.5);
  Engine::SceneManager::RegisterSceneContent("intro", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("logo");
  // The clip is registered with 1.5 s. After 1.0 s the active scene is still the logo; the next
  // second takes the total to 2.0 s, past the end, and the intro is active.
  RunFor(1.0, 1.0 / 30.0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "logo");
  RunFor(1.0, 1.0 / 30.0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "intro");
}

}  // namespace
