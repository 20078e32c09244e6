// The audio stand-in: the bounded WAV reader behind a clip's length and
// samples, sources that play on the frame clock, the listener's pause, and
// mixer groups found by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"
#include "support/wav_bytes.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

TEST(WavReader, ReadsPcmHeadersAndRefusesWhatIsNotOne) {
  // Half a second gives 4000 frames of one byte each, so the default is mono 8-bit at 8000 Hz. The
  // broken variants below are copies of these bytes with one thing changed.
  const std::string good = ZovTest::WavBytes(0.5);
  std::string fmtFloat = good;
  fmtFloat[20] = 3;  // IEEE float samples: not read
  // The header still promises 4000 data bytes, but only 3900 are left.
  std::string cutShort = good.substr(0, good.size() - 100);
  std::string hugeChunk = good;
  // Bytes 40 to 43 hold the data size. All ones is the largest 32-bit value, for which an
  // unchecked 32-bit sum of offset and size would wrap around.
  hugeChunk[40] = hugeChunk[41] = hugeChunk[42] = hugeChunk[43] = '\xFF';
  std::string threeChannels = good;
  threeChannels[22] = 3;
  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    uint64_t frames;
  };
  // Frames count sample moments, not bytes: 0.25 s at 16000 Hz is 4000 frames, though stereo
  // 16-bit takes 4 bytes for each. The three-byte case is odd, and RIFF pads such a chunk to an
  // even size, which must not add a fourth frame.
  const Case cases[] = {
      {"mono 8-bit", good, true, 4000},
      {"stereo 16-bit", ZovTest::WavBytes(0.25, 16000, 2, 16), true, 4000},
      {"odd data size padded", ZovTest::WavBytes(0.000125 * 3), true, 3},
      {"float format", fmtFloat, false, 0},
      {"data cut short", cutShort, false, 0},
      {"chunk size beyond the bytes", hugeChunk, false, 0},
      {"three channels", threeChannels, false, 0},
      {"not RIFF", "OggS" + good.substr(4), false, 0},
      {"empty", "", false, 0},
      {"header only", good.substr(0, 12), false, 0},
  };
  for (const auto& c : cases) {
    const auto info = Engine::ReadWav(c.bytes);
    EXPECT_EQ(info.has_value(), c.reads) << c.what;
    if (info) {
      EXPECT_EQ(info->frames, c.frames) << c.what;
    }
  }
}

TEST(WavReader, ClipsKnowTheirLengthWhileUnloadedAndKeepPreloadedData) {
  AudioClip clip("tone", ZovTest::WavBytes(1.5));
  // The length is known before any samples are loaded: 12000 frames at 8000 Hz are 1.5 s.
  EXPECT_FLOAT_EQ(clip.length(), 1.5f);
  EXPECT_EQ(clip.loadState(), Engine::AudioDataLoadState::Unloaded);
  ASSERT_TRUE(clip.LoadAudioData());
  EXPECT_EQ(clip.Samples().size(), 12000u);
  EXPECT_FLOAT_EQ(clip.Samples()[0], 0.5f);
  EXPECT_TRUE(clip.UnloadAudioData());
  // Unloading drops the samples but not the length, which stays readable in every load state
  // tested here.
  EXPECT_TRUE(clip.Samples().empty());
  EXPECT_FLOAT_EQ(clip.length(), 1.5f);

  AudioClip kept("kept", ZovTest::WavBytes(0.1));
  kept.preloadAudioData = true;
  kept.LoadAudioData();
  // A clip marked as preloaded refuses to unload: the call returns false and the data stays.
  EXPECT_FALSE(kept.UnloadAudioData());
  EXPECT_EQ(kept.loadState(), Engine::AudioDataLoadState::Loaded);

  AudioClip broken("broken", "not a sound");
  // Bytes that can't be read give a length of zero instead of an error. The failure shows in the
  // load state once loading is tried.
  EXPECT_EQ(broken.length(), 0.0f);
  EXPECT_FALSE(broken.LoadAudioData());
  EXPECT_EQ(broken.loadState(), Engine::AudioDataLoadState::Failed);
}

class AudioSourceTest : public ZovTest::LoopFixture {
 protected:
  // Returns a source on its own new object, with a clip of the given length. Starting on awake is
  // switched off before a frame runs, so playback begins only where a test calls Play.
  Engine::Ref<AudioSource> MakeSource(double seconds) {
    auto object = Engine::SceneObject::Create("source");
    auto source = object->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("clip", ZovTest::WavBytes(seconds));
    source->playOnAwake = false;
    return source;
  }
};

TEST_F(AudioSourceTest, PlaybackAdvancesOnTheFrameClockAndEndsAtTheClipsEnd) {
  auto source = MakeSource(1.0);
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  RunFor(0.5);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->pitch = 2.0f;
  StepFrames(10);  // 0.2 s at double speed
  // 0.5 s at normal speed plus 0.2 s at pitch 2 gives 0.5 + 0.4 = 0.9 s. A new pitch affects only
  // the time still to come.
  EXPECT_NEAR(source->time(), 0.9f, 1e-4);
  // Three more frames add 0.12 s at double speed, taking 0.9 s past the 1 s end. The source then
  // stops and its time returns to zero.
  StepFrames(3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);

  auto looping = MakeSource(0.3);
  looping->loop = true;
  looping->Play();
  RunFor(0.7);
  EXPECT_TRUE(looping->isPlaying());
  // 0.7 s holds two full runs of 0.3 s, and the remaining 0.1 s is the position in the third.
  EXPECT_NEAR(looping->time(), 0.1f, 1e-4);
  looping->enabled(false);
  EXPECT_FALSE(looping->isPlaying()) << "a disabled source stops";
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsOnlySourcesThatDoNotIgnoreIt) {
  auto effect = MakeSource(1.0);
  auto music = MakeSource(1.0);
  music->ignoreListenerPause = true;
  effect->Play();
  music->Play();
  Engine::AudioListener::pause(true);
  RunFor(0.4);
  EXPECT_EQ(effect->time(), 0.0f);
  // A held source still counts as playing; only its time stands still.
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_NEAR(music->time(), 0.4f, 1e-4);
  Engine::AudioListener::pause(false);
  RunFor(0.2);
  // The effect goes on from where it was held, so the 0.4 s of pause are not made up.
  EXPECT_NEAR(effect->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, TheMixAddsLoadedSamplesOfPlayingSourcesWithTheirVolume) {
  auto source = MakeSource(1.0);
  // The mix takes loaded samples, so the data has to be there before Play is heard in it.
  source->clip->LoadAudioData();
  source->volume = 0.5f;
  std::vector<float> out(16, 0.0f);
  Engine::AudioMixer::Mix(out, 8000);
  EXPECT_EQ(out[0], 0.0f) << "nothing plays yet";
  source->Play();
  Engine::AudioMixer::Mix(out, 8000);
  // The clip's first sample is 0.5, and a volume of 0.5 halves it to 0.25. Left and right
  // alternate in the buffer, so entries 0 and 1 belong to the same moment.
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.25f) << "mono goes to both sides";
  EXPECT_EQ(source->time(), 0.0f) << "pulling the mix does not move playback";
}

TEST(AudioMixerTest, GroupsAreFoundByTheirPathsEnd) {
  Engine::AudioMixer mixer("Master", {"Master", "Master/fx", "Master/fx/ui", "Master/bgm", "Master/effects"});
  auto names = [&](const std::string& path) {
    std::vector<std::string> out;
    for (const auto& g : mixer.FindMatchingGroups(path)) out.push_back(g->path());
    return out;
  };
  // "Master/fx/ui" is found as well, so a match brings the groups below it, not only the one whose
  // path ends there.
  EXPECT_EQ(names("fx"), (std::vector<std::string>{"Master/fx", "Master/fx/ui"}));
  EXPECT_EQ(names("bgm"), (std::vector<std::string>{"Master/bgm"}));
  EXPECT_TRUE(names("voice").empty());
  EXPECT_TRUE(names("ects").empty()) << "only whole path parts match";
}

TEST(AudioMixerTest, TheMixerResourceListsOneGroupPathALine) {
  const auto dir = std::filesystem::temp_directory_path() / "zov_audio_mixer_test";
  std::filesystem::create_directories(dir / "Sound/Mixer");
  // The comment, the blank line and the carriage return must all be dropped, leaving the two
  // groups "Master" and "Master/fx".
  std::ofstream(dir / "Sound/Mixer/Master.txt") << "# groups\nMaster\r\n\nMaster/fx\n";
  std::ofstream(dir / "Sound/Mixer/Empty.txt") << "# none\n";
  Engine::Application::SetResourcesPath(dir.string());
  auto mixer = Engine::AudioMixer::LoadResource("Sound/Mixer/Master");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->name(), "Master");
  ASSERT_EQ(mixer->Groups().size(), 2u);
  EXPECT_EQ(mixer->Groups()[1]->name(), "fx");
  // A file that lists no group yields no mixer at all, not one without groups.
  EXPECT_FALSE(Engine::AudioMixer::LoadResource("Sound/Mixer/Empty"));
  EXPECT_FALSE(Engine::AudioMixer::LoadResource("../Sound/Mixer/Master"));
  // This test has no loop fixture, so it clears the static resources path itself; otherwise later
  // tests in the process would look in a deleted folder.
  Engine::Application::Reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
