// The sound player: made once, with its listener container, and kept across scene loads.
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "sound/audio_listener_container.h"
#include "sound/sound_player.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Sound::Content::SoundPlayer;

class SoundPlayerTest : public ZovTest::LoopFixture {};

TEST_F(SoundPlayerTest, StartPlayerMakesOnePlayerThatSurvivesSceneLoads) {
  EXPECT_FALSE(SoundPlayer::Instance());
  auto player = SoundPlayer::StartPlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ(SoundPlayer::StartPlayer(), player);
  ASSERT_TRUE(player->ListenerContainer());
  EXPECT_EQ(player->ListenerContainer()->sceneObject(), player->sceneObject());
  EXPECT_TRUE(player->BgmPlayer());

  Engine::SceneManager::RegisterSceneContent("next", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("next");
  StepFrame();
  EXPECT_EQ(SoundPlayer::Instance(), player);
  EXPECT_EQ(Engine::FindObjectsOfType<SoundPlayer>().size(), 1u);
}

}  // namespace
