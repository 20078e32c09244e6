// One pooled sound: its volume factors, fades, overlap limits, attenuation
// of copies, delayed stops and the handle that empties itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "sound_fixture.h"

namespace {

using Zov::Sound::AudioHandler;
using Zov::Sound::Sound;
using Zov::Sound::Component::Audio;

// Plays single pooled sounds through their handles on a stepped clock and checks volume, fade and
// pool state at chosen moments. A handle is taken for a clip, set up by chained setters, then
// played; when the sound stops, its object returns to the pool and the handle becomes empty. Tests
// that watch a sound over time therefore step to just before and just after a limit, such as 0.4 s
// and 0.6 s for a clip of 0.5 s. Stop takes the delay until release first and the length of the
// fade second.
class AudioTest : public ZovTest::SoundFixture {};

TEST_F(AudioTest, ASoundPlaysToItsClipsEndThenRunsItsCallbacksInOrderAndReturnsToThePool) {
  AddClip("beep", 0.5);
  AudioHandler handle = Take("beep");
  ASSERT_FALSE(handle.IsOnAudioPool());
  auto audio = handle.Audio();
  EXPECT_EQ(audio->name(), "fx : beep (128)");
  EXPECT_EQ(audio->totalVolume(), 0.0f) << "silent until it plays";
  std::vector<std::string> order;
  // Records the state at the moment of the call: the object is already back in the pool and the
  // handle already empty when the caller hears of the stop.
  handle.AddOnStoped([&] {
    order.push_back(std::string("caller, in use: ") + std::to_string(InUse()) + ", handle empty: " +
                    (handle.IsOnAudioPool() ? "yes" : "no"));
  });
  handle.Play();
  EXPECT_EQ(audio->totalVolume(), 1.0f);
  RunFor(0.4);
  EXPECT_FALSE(handle.IsOnAudioPool());
  EXPECT_TRUE(order.empty());
  RunFor(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"caller, in use: 0, handle empty: yes"}));
  EXPECT_FALSE(audio->sceneObject()->activeInHierarchy()) << "pooled objects wait inactive";
  EXPECT_EQ(audio->name(), "Audio (128)");
}

TEST_F(AudioTest, AHandleAfterItsSoundStoppedNeverReachesTheNextUserOfThePooledObject) {
  AddClip("beep", 1.0);
  AudioHandler first = Take("beep");
  // Kept now, because the handle no longer leads to its object once the sound has stopped.
  auto object = first.Audio()->sceneObject();
  first.Play();
  first.Stop(0.0f, 0.0f);
  EXPECT_TRUE(first.IsOnAudioPool()) << "Stop(0, 0) has stopped the sound before it returns";

  AudioHandler second = Take("beep");
  ASSERT_EQ(second.Audio()->sceneObject(), object) << "the object given back last is handed out first";
  second.Play();
  // These calls go through the emptied handle. If it still reached the object, the second sound
  // would turn silent, loop or stop.
  first.SetAudioVolume(0.0f).SetLoop(true);
  first.Stop(0.0f, 0.0f);
  first.Play();
  EXPECT_FALSE(second.IsOnAudioPool());
  EXPECT_EQ(second.Audio()->audioVolume(), 1.0f);
  EXPECT_FALSE(second.Audio()->Source()->loop);
  EXPECT_EQ(first.GetAudioClipLength(), 0.0f);
  EXPECT_FLOAT_EQ(second.GetAudioClipLength(), 1.0f);
}

TEST_F(AudioTest, AStoppedCallbackMayStartTheSameSoundAgainOnTheObjectJustReturned) {
  AddClip("beep", 0.2);
  // Declared before the first handle so that the callback can store the new one in it.
  AudioHandler again;
  AudioHandler first = Take("beep");
  first.AddOnStoped([&] {
    again = Take("beep");
    again.Play();
  });
  first.Play();
  // The first clip ends at about 0.2 s and its callback starts the second at once, which is still
  // playing at 0.3 s and has ended by 0.6 s.
  RunFor(0.3);
  ASSERT_FALSE(again.IsOnAudioPool());
  EXPECT_TRUE(again.Audio()->Source()->isPlaying());
  EXPECT_EQ(again.Audio()->AudioClipName(), "beep") << "the earlier stop leaves the new use alone";
  RunFor(0.3);
  EXPECT_TRUE(again.IsOnAudioPool()) << "and the new use still ends at its own clip's end";
}

TEST_F(AudioTest, OverlappingCopiesAreRefusedOrCutAtTheLimit) {
  AddClip("shot", 2.0);
  AudioHandler first = Take("shot");
  // The first argument is the most copies allowed at once. The second chooses what happens beyond
  // that: false turns the newcomer away, true cuts the oldest.
  first.PlayOverlap(2, false);
  AudioHandler second = Take("shot");
  second.PlayOverlap(2, false);
  bool refusedStopped = false;
  AudioHandler refused = Take("shot");
  // A refused sound still runs its stop callback, so a caller waiting for the end is not left
  // hanging.
  refused.AddOnStoped([&] { refusedStopped = true; });
  refused.PlayOverlap(2, false);
  EXPECT_TRUE(refusedStopped);
  EXPECT_TRUE(refused.IsOnAudioPool());
  EXPECT_EQ(InUse(), 2u);

  // Counting groups apart: another group has room.
  AudioHandler otherGroup = Take("shot");
  otherGroup.SetGroupNumber(1).PlayOverlap(2, false);
  EXPECT_FALSE(otherGroup.IsOnAudioPool());

  AudioHandler newest = Take("shot");
  // A third copy in group 0, so the first one has to go. The copy in group 1 is not counted.
  newest.PlayOverlap(2, true);
  EXPECT_FALSE(newest.IsOnAudioPool());
  EXPECT_TRUE(first.IsOnAudioPool());
  EXPECT_FALSE(second.IsOnAudioPool());
  EXPECT_EQ(Storage()->GetPopAudiosByGroupNumberAndClipName("shot", 0).size(), 2u) << "the oldest copy was cut";

  // The handle is a temporary and is gone after this line, yet the copy stays in use: a sound does
  // not depend on its handle being kept.
  Take("shot").PlayOverlap(0, false);
  EXPECT_EQ(Storage()->GetPopAudiosByGroupNumberAndClipName("shot", 0).size(), 3u) << "0 means no limit";
}

TEST_F(AudioTest, AttenuatedCopiesShareOneLevelWithTheNewestLoudest) {
  AddClip("hit", 5.0);
  AudioHandler older = Take("hit");
  older.PlayAttenuate();
  EXPECT_FLOAT_EQ(older.Audio()->attenuate(), 1.0f);
  AudioHandler newer = Take("hit");
  newer.PlayAttenuate();
  // With a rate of about 0.4, an older copy gets 0.6 x 0.4 for each step back from the newest,
  // here 0.24, and the newest takes the rest, 0.76. With three copies the shares are 0.096, 0.24
  // and 0.664.
  EXPECT_NEAR(older.Audio()->attenuate(), 0.24f, 1e-4);
  EXPECT_NEAR(newer.Audio()->attenuate(), 0.76f, 1e-4);
  AudioHandler third = Take("hit");
  third.PlayAttenuate();
  EXPECT_NEAR(older.Audio()->attenuate(), 0.096f, 1e-4);
  EXPECT_NEAR(newer.Audio()->attenuate(), 0.24f, 1e-4);
  EXPECT_NEAR(third.Audio()->attenuate(), 0.664f, 1e-4);
  third.Stop(0.0f, 0.0f);
  newer.Stop(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(older.Audio()->attenuate(), 1.0f) << "the copies left are counted again";

  AudioHandler group1 = Take("hit");
  group1.SetGroupNumber(1).PlayAttenuate();
  EXPECT_FLOAT_EQ(group1.Audio()->attenuate(), 1.0f);
  EXPECT_FLOAT_EQ(older.Audio()->attenuate(), 1.0f);
}

TEST_F(AudioTest, FromTwelveCopiesOnOnlyTheElevenNearestOlderOnesAreHeard) {
  EXPECT_NEAR(Audio::AttenuateRate(), 0.40001f, 1e-4);
  AddClip("hit", 5.0);
  std::vector<AudioHandler> copies;
  // Of 14 copies the newest is number 13 and the eleven before it are 2 to 12, which leaves 0 and
  // 1 silent. The shares still add up to 1.
  for (int i = 0; i < 14; ++i) {
    copies.push_back(Take("hit"));
    copies.back().PlayAttenuate();
  }
  EXPECT_EQ(copies[0].Audio()->attenuate(), 0.0f);
  EXPECT_EQ(copies[1].Audio()->attenuate(), 0.0f);
  EXPECT_GT(copies[2].Audio()->attenuate(), 0.0f);
  EXPECT_NEAR(copies[13].Audio()->attenuate(), 0.6f, 1e-4);
  float sum = 0.0f;
  for (auto& c : copies) sum += c.Audio()->attenuate();
  EXPECT_NEAR(sum, 1.0f, 1e-4);
}

TEST_F(AudioTest, DelayedStopsFadeFromTheCurrentLevelAndReleaseAfterTheDelay) {
  AddClip("long", 10.0);
  AudioHandler atOnce = Take("long");
  atOnce.Play();
  atOnce.Stop(0.0f, 5.0f);
  EXPECT_TRUE(atOnce.IsOnAudioPool()) << "no delay stops at once, whatever the fade";

  AudioHandler faded = Take("long");
  faded.Play();
  StepFrame();
  auto audio = faded.Audio();
  // Starts the fade from half level. A fade of 2 s drops 0.5 per second, so 0.25 is left after 0.5
  // s and nothing after 1 s.
  audio->SetFadeFactor(0.5f);
  faded.Stop(2.0f, 2.0f);
  RunFor(0.5);
  EXPECT_NEAR(audio->fadeFactor(), 0.25f, 0.02f);
  RunFor(0.52);
  EXPECT_EQ(audio->fadeFactor(), 0.0f) << "silent after one second: the fade drops 1 per 2 seconds";
  EXPECT_FALSE(faded.IsOnAudioPool());
  // 1.92 s since the stop, still short of the 2 s delay; the next 0.12 s pass it.
  RunFor(0.9);
  EXPECT_FALSE(faded.IsOnAudioPool());
  RunFor(0.12);
  EXPECT_TRUE(faded.IsOnAudioPool()) << "released after two seconds";

  AudioHandler held = Take("long");
  held.Play();
  StepFrame();
  held.Stop(2.0f, 0.0f);
  RunFor(1.0);
  EXPECT_EQ(held.Audio()->fadeFactor(), 1.0f) << "no fade keeps its level to the end";
}

TEST_F(AudioTest, AStopsFadeHoldsSilenceUntilReleaseEvenDuringTheSoundsOwnFadeIn) {
  AddClip("swell", 10.0);
  AudioHandler swell = Take("swell");
  swell.SetTimeFadeInOnStart(5.0f).Play();
  RunFor(1.0);
  auto audio = swell.Audio();
  // The fade fills the last second of the delay, so it begins 2 s after this call. By then the 5 s
  // fade-in has run for 3 s and stands at 3 / 5 = 0.6.
  swell.Stop(3.0f, 1.0f);
  RunFor(2.0);
  EXPECT_NEAR(audio->fadeFactor(), 0.6f, 0.03f) << "the fade-in goes on until the stop's fade begins";
  RunFor(0.7);
  EXPECT_EQ(audio->fadeFactor(), 0.0f);
  // 2.9 s after the stop: silent, but not yet released. The fade-in would still have time to run
  // here, and must not raise the level.
  RunFor(0.2);
  ASSERT_FALSE(swell.IsOnAudioPool());
  EXPECT_EQ(audio->fadeFactor(), 0.0f) << "a faded-out sound does not swell back before its release";
  RunFor(0.2);
  EXPECT_TRUE(swell.IsOnAudioPool());
}

TEST_F(AudioTest, AStopWaitsForItsConditionAndTheClipsEndDoesNotReleaseIt) {
  AddClip("short", 0.2);
  bool go = false;
  AudioHandler handle = Take("short");
  handle.Play();
  // The clip is over after 0.2 s, but a pending stop keeps the sound out of the pool. The 0.5 s
  // delay counts only while the condition holds, so release comes 0.5 s after go is set.
  handle.Stop([&] { return go; }, 0.5f, 0.0f);
  RunFor(2.0);
  EXPECT_FALSE(handle.IsOnAudioPool()) << "the countdown pauses while the condition is false";
  go = true;
  RunFor(0.4);
  EXPECT_FALSE(handle.IsOnAudioPool());
  RunFor(0.12);
  EXPECT_TRUE(handle.IsOnAudioPool());
}

TEST_F(AudioTest, ALoopingSoundWithAFadeInFadesInAtEveryLoop) {
  AddClip("loop", 1.0);
  AudioHandler handle = Take("loop");
  handle.SetLoop(true).SetTimeFadeInOnStart(0.5f).Play();
  auto audio = handle.Audio();
  // 0.26 s into a fade-in of 0.5 s is about half level; 1.26 s in total is the same point of the
  // second loop.
  RunFor(0.26);
  EXPECT_NEAR(audio->fadeFactor(), 0.5f, 0.05f);
  RunFor(0.5);
  EXPECT_EQ(audio->fadeFactor(), 1.0f);
  RunFor(0.5);  // 0.26 s into the second loop
  EXPECT_NEAR(audio->fadeFactor(), 0.5f, 0.05f);
  EXPECT_FALSE(handle.IsOnAudioPool());
}

// Under a delayed stop a looping sound keeps its full level through every
// loop end until the stop's own fade: the default fade-out, which spans no
// time at the clip's end, never runs, even when the playback position is
// reported as the clip's length itself.
TEST_F(AudioTest, ALoopingSoundUnderADelayedStopKeepsItsLevelAcrossLoopEnds) {
  for (const double length : {0.3, 0.7, 1.0}) {
    SCOPED_TRACE(length);
    // A name for each length, so every pass plays its own clip.
    const std::string name = "loop_" + std::to_string(length);
    AddClip(name, length);
    AudioHandler handle = Take(name);
    handle.SetLoop(true).Play();
    auto audio = handle.Audio();
    StepFrame();
    handle.Stop(3.0f, 1.0f);
    float lowest = 1.0f;
    for (int i = 0; i < 95; ++i) {  // 1.9 s: the fade starts at 2 s
      StepFrame();
      // The lowest level over all frames is kept, since a dip lasting one frame at a loop end
      // would not show in the level at the end.
      lowest = std::min(lowest, audio->fadeFactor());
    }
    EXPECT_EQ(lowest, 1.0f) << "full level until the stop's fade";
    // 2.4 s after the stop, partway through the fade from 2 s to 3 s; the 0.7 s that follow pass
    // the release.
    RunFor(0.5);
    EXPECT_GT(audio->fadeFactor(), 0.0f);
    EXPECT_LT(audio->fadeFactor(), 1.0f) << "fading";
    RunFor(0.7);
    EXPECT_TRUE(handle.IsOnAudioPool()) << "released after the delay";
  }
}

TEST_F(AudioTest, AFadeOutOnTheEndRunsOverTheClipsLastSeconds) {
  AddClip("tail", 1.0);
  AudioHandler handle = Take("tail");
  handle.SetTimeFadeOutOnEnd(0.4f).Play();
  auto audio = handle.Audio();
  RunFor(0.5);
  EXPECT_EQ(audio->fadeFactor(), 1.0f);
  // At 0.8 s the clip has 0.2 s left of its 0.4 s fade-out, which is half level. The fade began at
  // 0.6 s, so the check at 0.5 s still sees full level.
  RunFor(0.3);
  EXPECT_NEAR(audio->fadeFactor(), 0.5f, 0.05f);
}

TEST_F(AudioTest, ASoundFollowsItsTraceTargetEveryFrame) {
  AddClip("engine", 2.0);
  auto target = Engine::SceneObject::Create("ship");
  AudioHandler handle = Take("engine");
  handle.SetTraceTarget(target->transform()).Play();
  // Moved after Play, so the position has to be picked up by the frame that follows and not at the
  // start of the sound.
  target->transform()->position({10.0f, 0.0f, 5.0f});
  StepFrame();
  EXPECT_EQ(handle.Audio()->transform()->position().x, 10.0f);
  EXPECT_EQ(handle.Audio()->transform()->position().z, 5.0f);
}

}  // namespace
