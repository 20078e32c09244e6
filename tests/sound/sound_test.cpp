// The sound service: clip and mixer-group caches, intensities by play type,
// stops by clip or type, the release of unused clips, and the pool behind it.
#include <gtest/gtest.h>

#include "platform/engine/audio_mixer.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "sound_fixture.h"

namespace {

using Zov::Sound::AudioHandler;
using Zov::Sound::PlayType;
using Zov::Sound::Sound;
using Zov::Sound::SourceType;

// Take without a play type makes an fx sound, as the object name "fx : beep (128)" in the pool
// test shows; tests that need another type pass it.
class SoundServiceTest : public ZovTest::SoundFixture {
 protected:
  struct TwoThenThree {
    Zov::Sound::AudioSequenceHandler sequence;
    AudioHandler two;
    AudioHandler three;
  };
  // A sequence of a 2-second sound and then a 3-second one, appended.
  TwoThenThree AppendTwoThenThree() {
    // Both clips must be known before Take asks for them, or the handles would be empty. Appending
    // puts a sound at the end of what is already there, so two runs 0-2 s, three runs 2-5 s and
    // the sequence lasts 5 s.
    AddClip("two", 2.0);
    AddClip("three", 3.0);
    TwoThenThree made{Sound::GetAudioSequence(), Take("two"), Take("three")};
    made.sequence.AppendAudioHandler(&made.two).AppendAudioHandler(&made.three);
    return made;
  }
};

TEST_F(SoundServiceTest, AClipThatDoesNotLoadGivesAnEmptyHandleAndIsAskedForAgainOnlyAfterARelease) {
  AudioHandler missing = Take("nowhere");
  EXPECT_TRUE(missing.IsOnAudioPool());
  EXPECT_EQ(missing.AudioName(), "nowhere");
  // The setters can be chained on an empty handle and do nothing there, so a caller needs no check
  // after a clip failed to load.
  missing.SetLoop(true).SetAudioVolume(0.5f).Play();
  EXPECT_EQ(missing.GetAudioClipLength(), 0.0f);
  Take("nowhere");
  EXPECT_EQ(loads["nowhere"], 1) << "a miss is remembered";
  // The miss sits in the clip cache as an entry of its own. Release(false) drops it with the other
  // unused entries, so the next Take runs the loader a second time.
  Sound::Release(false);
  Take("nowhere");
  EXPECT_EQ(loads["nowhere"], 2);

  // A null clip name gives the same kind of empty handle, with an empty string as its name. The
  // zero in use below shows that none of these requests took an object out of the pool.
  AudioHandler none = Sound::GetAudio(PlayType::fx, SourceType::Source2D, nullptr, nullptr);
  EXPECT_TRUE(none.IsOnAudioPool());
  EXPECT_EQ(none.AudioName(), "");
  EXPECT_EQ(InUse(), 0u);
}

TEST_F(SoundServiceTest, WithoutAGroupPathFunctionNoPlayTypeHasAGroupAndTheMixerIsNeverAsked) {
  int mixerLoads = 0;
  Sound::SetFunctionLoadAudioMixer([&] {
    ++mixerLoads;
    return std::make_shared<Engine::AudioMixer>("Master", std::vector<std::string>{"Master", "Master/fx"});
  });
  // Without a path there is nothing to look up, so the lookup has to end before it loads the
  // mixer; the counter would show a load made too early.
  for (PlayType type : Zov::Sound::kAllPlayTypes) EXPECT_FALSE(Sound::GetAudioMixerGroup(type));
  EXPECT_EQ(mixerLoads, 0);
}

TEST_F(SoundServiceTest, MixerGroupsComeByThePlayTypesPathAndMissesAreKept) {
  int mixerLoads = 0;
  Sound::SetFunctionLoadAudioMixer([&] {
    ++mixerLoads;
    return std::make_shared<Engine::AudioMixer>("Master", std::vector<std::string>{"Master", "Master/fx", "Master/bgm"});
  });
  Sound::SetFunctionGetAudioMixerGroupPath(
      [](PlayType type) -> std::optional<std::string> { return Zov::Sound::PlayTypeName(type); });
  ASSERT_TRUE(Sound::GetAudioMixerGroup(PlayType::fx));
  EXPECT_EQ(Sound::GetAudioMixerGroup(PlayType::fx)->path(), "Master/fx");
  // The mixer has no voice group, so both lookups come back empty. With the fx lookups before them
  // they still share a single mixer load.
  EXPECT_FALSE(Sound::GetAudioMixerGroup(PlayType::voice));
  EXPECT_FALSE(Sound::GetAudioMixerGroup(PlayType::voice));
  EXPECT_EQ(mixerLoads, 1);

  AddClip("beep", 1.0);
  EXPECT_EQ(Take("beep").Audio()->Source()->outputAudioMixerGroup->path(), "Master/fx");
  EXPECT_FALSE(Take("beep", PlayType::voice).Audio()->Source()->outputAudioMixerGroup) << "plays without a group";
}

TEST_F(SoundServiceTest, AnIntensityOfZeroSilencesThatPlayTypeNowAndLaterUntilItIsSetBack) {
  AddClip("beep", 5.0);
  AudioHandler fx = Take("beep");
  AudioHandler music = Take("beep", PlayType::bgm);
  fx.Play();
  music.Play();
  // The new intensity reaches sounds that are already playing, with no frame stepped in between,
  // and leaves the bgm sound at 1.
  Sound::SetAudioIntensity(PlayType::fx, 0.0f);
  EXPECT_EQ(fx.Audio()->Source()->volume, 0.0f);
  EXPECT_EQ(music.Audio()->Source()->volume, 1.0f);
  // This sound is taken after the change, so the intensity must be remembered per play type and
  // applied when a sound starts, not only pushed to those in use.
  AudioHandler later = Take("beep");
  later.Play();
  EXPECT_EQ(later.Audio()->Source()->volume, 0.0f);
  // Both volumes come back to 1, so a sound's own volume has to be kept apart from the intensity:
  // it could not be worked out again from a source volume of 0.
  Sound::SetAudioIntensity(PlayType::fx, 1.0f);
  EXPECT_EQ(fx.Audio()->Source()->volume, 1.0f);
  EXPECT_EQ(later.Audio()->Source()->volume, 1.0f);
}

TEST_F(SoundServiceTest, StopsByClipNameFadeOnlyThatClipAndStopsByPlayTypeAreAtOnce) {
  AddClip("a", 10.0);
  AddClip("b", 10.0);
  AudioHandler a1 = Take("a");
  AudioHandler a2 = Take("a", PlayType::cinematic);
  AudioHandler b = Take("b");
  for (auto* h : {&a1, &a2, &b}) h->Play();
  StepFrame();
  // The name matches a1 and a2 although one is fx and the other cinematic. After 0.76 s of the 1.5
  // s fade the factor is 1 - 0.76/1.5, about 0.49; after 1.52 s the fade is over and both are back
  // in the pool.
  Sound::StopAllAudioByClipName("a", 1.5f);
  RunFor(0.76);
  EXPECT_NEAR(a1.Audio()->fadeFactor(), 0.5f, 0.03f);
  EXPECT_EQ(b.Audio()->fadeFactor(), 1.0f);
  RunFor(0.76);
  EXPECT_TRUE(a1.IsOnAudioPool());
  EXPECT_TRUE(a2.IsOnAudioPool());
  EXPECT_FALSE(b.IsOnAudioPool());

  AudioHandler a3 = Take("a");
  a3.Play();
  // A fade of zero returns the sound within the call, so no frame is stepped before the check.
  Sound::StopAllAudioByClipName("a", 0.0f);
  EXPECT_TRUE(a3.IsOnAudioPool());
  Sound::StopAllAudioByPlayType(PlayType::bgm);
  EXPECT_FALSE(b.IsOnAudioPool());
  Sound::StopAllAudioByPlayType(PlayType::fx);
  EXPECT_TRUE(b.IsOnAudioPool());
}

TEST_F(SoundServiceTest, ReleaseUnloadsClipsNoSoundPlaysAndKeepsPreloadedOnes) {
  auto playing = AddClip("playing", 10.0);
  auto idle = AddClip("idle", 10.0);
  auto kept = AddClip("kept", 10.0, true);
  AudioHandler handle = Take("playing");
  handle.Play();
  Take("idle").Play();
  StepFrame();
  Sound::StopAllAudioByClipName("idle", 0.0f);
  // Taking and stopping at once gets the clip into the cache while no sound uses it. It therefore
  // survives the release below because of the flag given to AddClip, not because it is playing.
  Take("kept").Stop(0.0f, 0.0f);
  Take("missing");
  // This is a reference to the service's own map, so the counts below follow the releases without
  // asking for it again. Its four entries include the miss.
  auto& loaded = Sound::Instance()->LoadedClips();
  ASSERT_EQ(loaded.size(), 4u);
  // Stopping the last sound of a clip leaves its data loaded; only a release unloads it.
  EXPECT_EQ(idle->loadState(), Engine::AudioDataLoadState::Loaded);

  Sound::Release(false);
  EXPECT_EQ(loaded.count("playing"), 1u);
  EXPECT_EQ(loaded.count("kept"), 1u);
  EXPECT_EQ(loaded.count("idle"), 0u);
  EXPECT_EQ(loaded.count("missing"), 0u) << "a remembered miss is dropped";
  EXPECT_EQ(idle->loadState(), Engine::AudioDataLoadState::Unloaded);
  EXPECT_FALSE(handle.IsOnAudioPool());

  // With true, the stops come before the search for unused clips, so the clip that was playing now
  // counts as unused and goes too. The preloaded one stays even then.
  Sound::Release(true);
  EXPECT_TRUE(handle.IsOnAudioPool()) << "every sound stops first";
  EXPECT_EQ(loaded.count("playing"), 0u);
  EXPECT_EQ(playing->loadState(), Engine::AudioDataLoadState::Unloaded);
  EXPECT_EQ(loaded.count("kept"), 1u);
  EXPECT_EQ(kept->loadState(), Engine::AudioDataLoadState::Loaded);

  Take("idle").Play();
  EXPECT_EQ(idle->loadState(), Engine::AudioDataLoadState::Loaded) << "a clip handed back after its unload plays again";
}

// Built on the plain loop fixture instead of SoundFixture, so that nothing in the setup wakes the
// service before the test looks for it.
class SoundServiceAsleepTest : public ZovTest::LoopFixture {};

TEST_F(SoundServiceAsleepTest, StopsAndReleasesBeforeTheServiceWokeDoNotMakeIt) {
  Sound::Release(true);
  Sound::StopAllAudioByPlayType(PlayType::fx);
  Sound::StopAllAudioByClipName("a", 1.0f);
  EXPECT_FALSE(Engine::FindObjectOfType<Sound>());
  EXPECT_FALSE(Engine::SceneObject::Find(Sound::kObjectName));
}

TEST_F(SoundServiceTest, ThePoolMakesItsObjectsOnceReusesTheLastReturnedAndGrowsOnDemand) {
  AddClip("beep", 10.0);
  std::vector<AudioHandler> taken;
  taken.push_back(Take("beep"));
  // The pool starts with ids 1 to 128 and hands out the one on top, so the first sound taken has
  // id 128 and 127 stay free.
  EXPECT_EQ(taken[0].Audio()->name(), "fx : beep (128)");
  EXPECT_EQ(Storage()->Pool().FreeCount(), 127u);
  // These 129 takes use up the 127 free objects and then need two more, which get ids 129 and 130.
  for (int i = 1; i < 130; ++i) taken.push_back(Take("beep"));
  EXPECT_EQ(Storage()->Pool().LastId(), 130);
  EXPECT_EQ(taken.back().Audio()->name(), "fx : beep (130)");
  // Stopped in the order they were taken, so 130 goes back last and is the next one handed out.
  for (auto& h : taken) h.Stop(0.0f, 0.0f);
  EXPECT_EQ(Storage()->Pool().FreeCount(), 130u);
  EXPECT_EQ(InUse(), 0u);
  AudioHandler again = Take("beep", PlayType::voice);
  EXPECT_EQ(again.Audio()->name(), "voice : beep (130)") << "a new prefix, the same id";

  // Walking a list while stopping its sounds.
  for (int i = 0; i < 3; ++i) Take("beep").Play();
  // Stop takes the sound out of the in-use list during the loop, so the loop must not run over a
  // list that shrinks beneath it. The one sound still in use afterwards is the voice one.
  for (auto& audio : Storage()->GetPopAudiosByPlayType(PlayType::fx)) audio->Stop(0.0f, 0.0f);
  EXPECT_EQ(Storage()->GetPopAudiosByPlayType(PlayType::fx).size(), 0u);
  EXPECT_EQ(InUse(), 1u);
}

TEST_F(SoundServiceTest, ASequenceStartsItsSoundsOnScheduleAndStopsAtTheLatestEnd) {
  AddClip("four", 4.0);
  AddClip("one", 1.0);
  auto [sequence, two, three] = AppendTwoThenThree();
  EXPECT_FLOAT_EQ(sequence.Sequence()->Duration(), 5.0f);
  bool stopped = false;
  sequence.AddOnStoped([&] { stopped = true; });
  sequence.Play();
  StepFrame();
  EXPECT_TRUE(two.Audio()->Source()->isPlaying());
  EXPECT_FALSE(three.Audio()->Source()->isPlaying());
  // With the first frame this is just past 2 s, where the second sound starts. The next steps
  // reach about 4.9 s, still before the end at 5 s, and then 5.1 s.
  RunFor(2.1);
  EXPECT_TRUE(three.Audio()->Source()->isPlaying());
  RunFor(2.8);
  EXPECT_FALSE(stopped);
  RunFor(0.2);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(sequence.IsOnAudioSequencePool());

  auto inserted = Sound::GetAudioSequence();
  AudioHandler four = Take("four");
  AudioHandler one = Take("one");
  // The first sound runs 1-5 s and the second 0.5-1.5 s. The duration is the latest end, 5 s, not
  // the sum of the lengths or the end of the sound inserted last.
  inserted.InsertAudioHandler(1.0f, &four).InsertAudioHandler(0.5f, &one);
  EXPECT_FLOAT_EQ(inserted.Sequence()->Duration(), 5.0f);
  inserted.Play();
  RunFor(0.3);
  EXPECT_FALSE(one.Audio()->Source()->isPlaying());
  inserted.Stop();
  EXPECT_TRUE(one.IsOnAudioPool()) << "a sound the schedule never reached goes back to the pool";
  EXPECT_TRUE(four.IsOnAudioPool());
  EXPECT_EQ(Storage()->GetAllPopAudioSequences().size(), 0u);
}

TEST_F(SoundServiceTest, InsertedSoundsStartAtTheirOwnTimesAndASecondPlayRestartsTheSchedule) {
  AddClip("four", 4.0);
  AddClip("one", 1.0);
  auto inserted = Sound::GetAudioSequence();
  AudioHandler four = Take("four");
  AudioHandler one = Take("one");
  // The list runs by end (one 1-2, four 0.5-4.5); the schedule by start.
  inserted.InsertAudioHandler(0.5f, &four).InsertAudioHandler(1.0f, &one);
  bool stopped = false;
  inserted.AddOnStoped([&] { stopped = true; });
  inserted.Play();
  // The checks fall on either side of the schedule's marks: 0.6 s is after the start at 0.5, 1.1 s
  // after the start at 1.0, 4.3 s before the end at 4.5 and 4.6 s after it.
  RunFor(0.6);
  EXPECT_TRUE(four.Audio()->Source()->isPlaying());
  EXPECT_FALSE(one.Audio()->Source()->isPlaying());
  RunFor(0.5);
  EXPECT_TRUE(one.Audio()->Source()->isPlaying());
  RunFor(3.2);
  EXPECT_FALSE(stopped) << "the latest end is at 4.5 seconds";
  RunFor(0.3);
  EXPECT_TRUE(stopped);

  auto [sequence, two, three] = AppendTwoThenThree();
  sequence.Play();
  RunFor(1.0);
  sequence.Play();
  StepFrame();
  EXPECT_LT(two.Audio()->Source()->time(), 0.2f) << "a sound still in use starts again from its beginning";
  // This is 1.5 s after the second play but 2.5 s after the first, so a schedule still counting
  // from the first would have started the second sound at 2 s.
  RunFor(1.5);
  EXPECT_FALSE(three.Audio()->Source()->isPlaying()) << "the schedule counts from the second play";
  RunFor(0.6);
  EXPECT_TRUE(three.Audio()->Source()->isPlaying());
  RunFor(2.7);
  EXPECT_FALSE(sequence.IsOnAudioSequencePool());
  RunFor(0.3);
  EXPECT_TRUE(sequence.IsOnAudioSequencePool());
}

TEST_F(SoundServiceTest, ASequencesStoppedCallbackCanBeTakenBackThroughItsHandler) {
  AddClip("one", 1.0);
  auto sequence = Sound::GetAudioSequence();
  AudioHandler one = Take("one");
  sequence.AppendAudioHandler(&one);
  int removedRuns = 0;
  int keptRuns = 0;
  // Starts at zero so that the check below proves an id was written; zero stands for no callback.
  Zov::Sound::AudioSequenceHandler::CallbackId removed = 0;
  sequence.AddOnStoped([&] { ++removedRuns; }, &removed).AddOnStoped([&] { ++keptRuns; });
  ASSERT_NE(removed, 0u);
  sequence.RemoveOnStoped(removed).Play();
  RunFor(1.2);
  EXPECT_TRUE(sequence.IsOnAudioSequencePool());
  EXPECT_EQ(removedRuns, 0);
  EXPECT_EQ(keptRuns, 1);

  // Starts at a value other than zero so that the zero expected below must come from the call. The
  // sequence has gone back to the pool by now, so its handler is empty and the whole chain does
  // nothing.
  Zov::Sound::AudioSequenceHandler::CallbackId none = 7;
  sequence.AddOnStoped([&] { ++keptRuns; }, &none).RemoveOnStoped(none).Stop();
  EXPECT_EQ(none, 0u) << "an empty handler adds nothing";
  EXPECT_EQ(keptRuns, 1);
}

}  // namespace
