// The sound services as the client's start-up installs them: the built-in
// clips and rows play through the real loaders, and the return to the intro
// stops every sound and frees every clip that is not kept loaded.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/state/state_seams.h"
#include "net/net_seams.h"
#include "platform/engine/application.h"
#include "platform/engine/audio_clip.h"
#include "sound/audio_storage.h"
#include "sound/sound.h"
#include "sound/sound_player.h"
#include "startup/session/session_services.h"
#include "startup/start/start_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/sample_resources_fixture.h"

namespace {

using Zov::Sound::Sound;
using Zov::Sound::Content::BGMPlayer;
using Zov::Sound::Content::SoundPlayer;

class SoundStartTest : public ZovTest::SampleResourcesFixture {};

TEST_F(SoundStartTest, GoingBackToTheIntroStopsEverySoundAndFreesEveryClipNotKeptLoaded) {
  ZovTest::LogCapture log;
  Zov::Startup::ClientSetup setup;
  setup.startAgain = [] {};  // the start sequence itself is not under test here
  Zov::Startup::InstallClient(setup);
  Zov::Scene::StartManager::InitializeBeforeScene();
  auto player = SoundPlayer::Instance();
  ASSERT_TRUE(player);
  player->BgmPlayer()->Play(BGMPlayer::BGMCategory::Intro, 0.0f);
  Zov::Data::PlaySoundUI(301001);
  Zov::Data::PlaySoundUI(301004);
  auto& clips = Sound::Instance()->LoadedClips();
  ASSERT_TRUE(clips["bgm_intro"]) << "the intro music is a built-in clip of the preloaded rows";
  ASSERT_TRUE(clips["ui_click"]);
  ASSERT_TRUE(clips["ui_popup_open"]);
  EXPECT_EQ(Sound::Instance()->StorageAudio()->GetAllPopAudios().size(), 3u);
  EXPECT_TRUE(log.Contains("Sound: play bgm : bgm_intro"));
  EXPECT_TRUE(log.Contains("Sound: play fx : ui_click"));
  clips["ui_click"]->preloadAudioData = true;
  auto music = clips["bgm_intro"];

  Zov::Net::Seams().GoToIntro();
  StepFrames(2);
  EXPECT_FALSE(player->BgmPlayer()->IsPlaying());
  EXPECT_TRUE(Sound::Instance()->StorageAudio()->GetAllPopAudios().empty());
  EXPECT_EQ(clips.count("bgm_intro"), 0u);
  EXPECT_EQ(clips.count("ui_popup_open"), 0u);
  EXPECT_EQ(clips.count("ui_click"), 1u) << "a clip kept loaded stays";
  EXPECT_EQ(music->loadState(), Engine::AudioDataLoadState::Unloaded);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << testing::PrintToString(log.Texts(Engine::LogLevel::Error));
}

}  // namespace
