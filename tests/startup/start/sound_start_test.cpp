// The sound services as the client's start-up installs them: the built-in
// clips and rows play through the real loaders, the return to the intro
// stops every sound and frees every clip that is not kept loaded, and a
// hostile target's popup speaks through them.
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
#include "data/tables/manager.h"
#include "data/tables/system_tables.h"
#include "screens/field/popup/ui_popup_field_monster.h"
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

// The target's own sound plays; without one, the voice line of its
// description, or nothing when the text has none. The popup's stop lets the
// voice fade out and frees its sound.
TEST_F(SoundStartTest, AHostileTargetsPopupSpeaksThroughTheSoundServiceAndItsStopFadesTheVoiceOut) {
  ZovTest::LogCapture log;
  Zov::Startup::ClientSetup setup;
  setup.startAgain = [] {};
  Zov::Startup::InstallClient(setup);
  Zov::Scene::StartManager::InitializeBeforeScene();
  ASSERT_TRUE(Zov::Table::Manager::sound_voice.LoadTable(R"([{"KEY":100002,"BASE_KEY":301004}])", false));
  const auto& playVoice = Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams().playVoice;
  ASSERT_TRUE(playVoice) << "the start-up installs the popup's voice";
  auto pooled = [] { return Sound::Instance()->StorageAudio()->GetAllPopAudios().size(); };

  auto stop = playVoice(301001, 100002);
  ASSERT_TRUE(stop) << "the target's own sound plays";
  EXPECT_TRUE(log.Contains("Sound: play fx : ui_click"));
  EXPECT_EQ(pooled(), 1u);
  stop(0.1f, 0.1f);
  StepFrames(2);
  EXPECT_EQ(pooled(), 1u) << "it fades out over its delay and fade";
  RunFor(0.5);
  EXPECT_EQ(pooled(), 0u);

  stop = playVoice(0, 100002);
  ASSERT_TRUE(stop) << "key 0: the description's voice line";
  EXPECT_TRUE(log.Contains("Sound: play fx : ui_popup_open"));
  stop(0.1f, 0.1f);
  RunFor(0.5);
  EXPECT_EQ(pooled(), 0u);
  EXPECT_FALSE(playVoice(0, 100003)) << "a text without a voice line says nothing";
  EXPECT_FALSE(playVoice(999999, 0)) << "an unknown sound plays nothing";
  Zov::Table::Manager::sound_voice.dicData.Clear();
}

}  // namespace
