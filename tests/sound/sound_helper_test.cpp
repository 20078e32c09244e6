// Sound keys to sounds: the preloaded rows before the table, play types,
// volumes, UI sounds with a copy limit, music groups and voice lines.
#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "sound/preloaded_sound_asset.h"
#include "sound/sound_helper.h"
#include "sound_fixture.h"
#include "support/log_capture.h"

namespace {

using Zov::Sound::AudioHandler;
using Zov::Sound::Extension;
using Zov::Sound::SoundHelper;
using Zov::Sound::SourceType;
using Zov::Sound::Component::PreloadedSoundAsset;

// The fixture fills the preloaded asset and the tables with rows that clash on purpose. Key 301001
// and group 1 exist in both places with different contents, so the clip name or base key a test
// gets back tells which source answered. Every named clip is one second long and can be loaded, so
// an empty handle comes from the row or the copy limit and not from a missing clip.
class SoundHelperTest : public ZovTest::SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    auto asset = PreloadedSoundAsset::FromJson(R"({
      "_soundBaseItems": [
        {"KEY": 301001, "NAME": "ui_click", "PLAY_TYPE": "fx", "VOLUME": 1},
        {"KEY": 100001, "NAME": "bgm_intro", "PLAY_TYPE": "bgm", "VOLUME": 1}],
      "_soundGroupItems": [{"KEY": 1, "BASE_KEY": 100001, "GROUP": 1, "LOOP_COUNT": 0}]})");
    ASSERT_TRUE(asset);
    SoundHelper::SetPreloadedSoundData(asset);
    // Play types are read from names such as fx and also from the text "1", but "FX" in capitals
    // counts as unknown. Key 302000 has volume 0, which is a valid row and not an empty one.
    ASSERT_TRUE(Zov::Table::Manager::sound_base.LoadTable(R"([
      {"KEY": 301001, "NAME": "table_click", "PLAY_TYPE": "fx", "VOLUME": 1},
      {"KEY": 302000, "NAME": "quiet", "PLAY_TYPE": "1", "VOLUME": 0},
      {"KEY": 302001, "NAME": "voice_line", "PLAY_TYPE": "voice", "VOLUME": 1},
      {"KEY": 302002, "NAME": "odd", "PLAY_TYPE": "FX", "VOLUME": 1},
      {"KEY": 100002, "NAME": "bgm_more", "PLAY_TYPE": "bgm", "VOLUME": 1}])", false));
    // Group 7 lists base key 100002 before 100001, so a result sorted by base key would be told
    // apart from table order.
    ASSERT_TRUE(Zov::Table::Manager::sound_group.LoadTable(R"([
      {"KEY": 1, "BASE_KEY": 100002, "GROUP": 1, "LOOP_COUNT": 0},
      {"KEY": 2, "BASE_KEY": 100002, "GROUP": 7, "LOOP_COUNT": 0},
      {"KEY": 3, "BASE_KEY": 100001, "GROUP": 7, "LOOP_COUNT": 0}])", false));
    // The second voice row exists but has base key 0, so it leads to no sound.
    ASSERT_TRUE(Zov::Table::Manager::sound_voice.LoadTable(R"([
      {"KEY": 900001, "BASE_KEY": 302001}, {"KEY": 900002, "BASE_KEY": 0}])", false));
    for (const char* name : {"ui_click", "table_click", "quiet", "voice_line", "odd", "bgm_intro", "bgm_more"}) {
      AddClip(name, 1.0);
    }
  }
};

TEST_F(SoundHelperTest, AKeyPlaysItsRowsClipAndTheSoundGoesBackToThePoolWhenItStops) {
  AudioHandler ui = SoundHelper::PlaySoundUI(301001);
  ASSERT_FALSE(ui.IsOnAudioPool());
  EXPECT_EQ(ui.Audio()->AudioClipName(), "ui_click") << "the preloaded row comes before the table's";
  EXPECT_EQ(ui.Audio()->AudioPlayType, Zov::Sound::PlayType::fx);
  EXPECT_EQ(ui.Audio()->AudioSourceType, SourceType::Source2D);
  EXPECT_TRUE(ui.Audio()->Source()->isPlaying());
  EXPECT_EQ(InUse(), 1u);
  // Just past the clip's one second: the sound ends by itself and the handle goes empty without a
  // call to Stop.
  RunFor(1.02);
  EXPECT_TRUE(ui.IsOnAudioPool());
  EXPECT_EQ(InUse(), 0u);
  EXPECT_EQ(Storage()->Pool().FreeCount(), 128u);
}

TEST_F(SoundHelperTest, RowsGiveThePlayTypeAndVolumeAndBadRowsGiveEmptyHandles) {
  ZovTest::LogCapture log;
  struct Case {
    int32_t key;
    bool onlyPreloaded;
    const char* clip;  // "" for an empty handle
    float volume;
  };
  // Key 302000 appears twice because its row is in the table alone: it plays when the table may be
  // used and gives an empty handle when only preloaded rows count.
  const Case cases[] = {
      {301001, true, "ui_click", 1.0f}, {302000, false, "quiet", 0.0f}, {302000, true, "", 0.0f},
      {302002, false, "", 0.0f},        {0, false, "", 0.0f},           {123456, false, "", 0.0f},
  };
  for (const auto& c : cases) {
    AudioHandler h = SoundHelper::GetAudio(c.key, SourceType::Source2D, c.onlyPreloaded);
    // A handle that reports being on the pool has no sound to examine, so the checks below are
    // skipped for it.
    if (std::string(c.clip).empty()) {
      EXPECT_TRUE(h.IsOnAudioPool()) << c.key;
      continue;
    }
    ASSERT_FALSE(h.IsOnAudioPool()) << c.key;
    EXPECT_EQ(h.Audio()->AudioClipName(), c.clip);
    EXPECT_EQ(h.Audio()->audioVolume(), c.volume);
    EXPECT_FALSE(h.Audio()->Source()->isPlaying()) << "GetAudio does not play";
  }
  EXPECT_EQ(SoundHelper::GetAudio(302002, SourceType::Source2D, false).AudioName(), "odd")
      << "an unknown play type keeps the clip name";
  EXPECT_EQ(SoundHelper::GetAudioClip(302000, false)->name, "quiet");
  EXPECT_FALSE(SoundHelper::GetAudioClip(302000, true));
  int missing = 0;
  // Each matching line adds 1. The key is asked for once above, so a second message would mean it
  // was reported twice.
  for (const auto& line : log.Lines()) missing += line.text.find("sound key 123456 has no sound_base row") != std::string::npos;
  EXPECT_EQ(missing, 1) << "a key without a row is told; key 0 is not";
}

TEST_F(SoundHelperTest, AUiSoundWithACopyLimitRefusesTheExtraCopy) {
  // The first copy is silent at volume 0 but still uses up the limit of one.
  AudioHandler first = SoundHelper::PlaySoundUI(302000, 1, false);
  AudioHandler second = SoundHelper::PlaySoundUI(302000, 1, false);
  EXPECT_FALSE(first.IsOnAudioPool());
  EXPECT_TRUE(second.IsOnAudioPool());
  AudioHandler looping = SoundHelper::PlaySoundUI(301001, 0, true);
  // Two and a half clip lengths, so a sound that did not loop would have ended long before.
  RunFor(2.5);
  EXPECT_FALSE(looping.IsOnAudioPool()) << "a looping UI sound plays until it is stopped";
  looping.Stop(0.0f, 0.0f);
  EXPECT_TRUE(looping.IsOnAudioPool());
}

TEST_F(SoundHelperTest, GroupsComeFromThePreloadedDataFirstAndTheTableOnlyForGroupsItLacks) {
  auto intro = SoundHelper::GetSoundGroupItemsByGroup(1, false);
  ASSERT_TRUE(intro);
  // One row and not two: the sources are not merged, and a group found in the preloaded data hides
  // the table's group of the same number.
  ASSERT_EQ(intro->size(), 1u);
  EXPECT_EQ((*intro)[0].BASE_KEY, 100001) << "the table's row of group 1 is never looked at";
  auto seven = SoundHelper::GetSoundGroupItemsByGroup(7, false);
  ASSERT_TRUE(seven);
  ASSERT_EQ(seven->size(), 2u);
  EXPECT_EQ((*seven)[0].BASE_KEY, 100002);
  EXPECT_EQ((*seven)[1].BASE_KEY, 100001) << "in table order";
  EXPECT_FALSE(SoundHelper::GetSoundGroupItemsByGroup(8, false));
}

TEST_F(SoundHelperTest, VoiceLinesFollowTheirTargetOrPlayFlatAndTextsWithoutOneGiveNone) {
  auto speaker = Engine::SceneObject::Create("speaker");
  speaker->transform()->position({3.0f, 0.0f, 4.0f});
  auto line = Extension::PlayVoiceSound(900001, speaker->transform());
  ASSERT_TRUE(line);
  ASSERT_FALSE(line->IsOnAudioPool());
  EXPECT_EQ(line->Audio()->AudioSourceType, SourceType::Source3D);
  EXPECT_EQ(line->Audio()->Source()->spatialBlend, 1.0f);
  EXPECT_EQ(line->Audio()->Source()->minDistance, 70.0f);
  EXPECT_EQ(line->Audio()->transform()->position().x, 3.0f);
  // The speaker moves while the line is playing, and the sound takes the new position during the
  // next frame.
  speaker->transform()->position({-1.0f, 0.0f, 0.0f});
  StepFrame();
  EXPECT_EQ(line->Audio()->transform()->position().x, -1.0f);

  // Without a target there is nothing to follow, so the same line is played as a 2D sound.
  auto flat = Extension::PlayVoiceSound(900001, {});
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->Audio()->AudioSourceType, SourceType::Source2D);
  EXPECT_EQ(flat->Audio()->Source()->spatialBlend, 0.0f);
  // Two ways to have no voice: a row whose base key is 0, and a key with no row at all.
  EXPECT_FALSE(Extension::PlayVoiceSound(900002, {}));
  EXPECT_FALSE(Extension::PlayVoiceSound(1, {}));
}

TEST(PreloadedSoundAssetTest, RowListsReadLikeTableFilesAndOtherTextIsRefused) {
  auto asset = PreloadedSoundAsset::FromJson(R"({"_soundBaseItems": [{"KEY": 5, "NAME": "n", "PLAY_TYPE": "fx", "VOLUME": 1}]})");
  ASSERT_TRUE(asset);
  ASSERT_TRUE(asset->GetBaseItem(5));
  EXPECT_EQ(asset->GetBaseItem(5)->NAME, "n");
  EXPECT_FALSE(asset->GetBaseItem(6));
  EXPECT_FALSE(asset->GetGroupItem(1)) << "an absent list is empty";
  ZovTest::LogCapture log;
  // Three refusals: a list where an object is expected, a number where a row list is expected, and
  // text that breaks off.
  EXPECT_FALSE(PreloadedSoundAsset::FromJson("[]"));
  EXPECT_FALSE(PreloadedSoundAsset::FromJson(R"({"_soundBaseItems": 3})"));
  EXPECT_FALSE(PreloadedSoundAsset::FromJson("{"));
}

}  // namespace
