// The background music: two layers of playlists per category, cross-fades
// between categories, the melody's gap, shuffling, and the enabled switch.
#include <gtest/gtest.h>

#include <set>

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "sound/bgm_player.h"
#include "sound/preloaded_sound_asset.h"
#include "sound/sound_helper.h"
#include "sound_fixture.h"

namespace {

using Category = Zov::Sound::Content::BGMPlayer::BGMCategory;
using Layer = Zov::Sound::Content::BGMPlayer::BGMLayer;
using Zov::Sound::Content::BGMPlayer;

// The fixture writes its two sound tables from one list of playlists, registers a one-second clip
// for each name, and puts a fresh player on its own object. Tests change the category and then
// read what a layer holds through its playing handle, so a track is known by its clip name and a
// fade by its sound's fade factor.
class BGMPlayerTest : public ZovTest::SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    Zov::Sound::SoundHelper::SetPreloadedSoundData(std::make_shared<Zov::Sound::Component::PreloadedSoundAsset>());
    std::string base = "[";
    std::string groups = "[";
    int groupKey = 0;
    // A category's ambience playlist has the melody's group number plus 1000: lobby is 2 and 1002.
    // Groups 1 and 6 have no such partner, which is why the intro and scout music play without
    // ambience.
    const std::pair<int, std::vector<const char*>> lists[] = {
        {1, {"intro"}},       {2, {"lobby1", "lobby2"}}, {1002, {"lobby_amb"}}, {3, {"battle"}},
        {1003, {"battle_amb"}}, {4, {"field"}},          {1004, {"field_amb"}}, {5, {"fight1", "fight2", "fight3"}},
        {1005, {"fight_amb"}}, {6, {"scout"}},
    };
    int key = 100;
    for (const auto& [group, names] : lists) {
      for (const char* name : names) {
        AddClip(name, 1.0);
        base += (key > 100 ? "," : "") + std::string(R"({"KEY": )") + std::to_string(key) + R"(, "NAME": ")" + name +
                R"(", "PLAY_TYPE": "bgm", "VOLUME": 1})";
        groups += (groupKey > 0 ? "," : "");
        // The group key is raised before use, so the first row gets KEY 1, BASE_KEY 100, GROUP 1.
        // The comma test above has to run while the count is still 0, or the list would open with
        // a comma.
        ++groupKey;
        groups += std::string(R"({"KEY": )") + std::to_string(groupKey) +
                  R"(, "BASE_KEY": )" + std::to_string(key) + R"(, "GROUP": )" + std::to_string(group) +
                  R"(, "LOOP_COUNT": 0})";
        ++key;
      }
    }
    ASSERT_TRUE(Zov::Table::Manager::sound_base.LoadTable(base + "]", false));
    ASSERT_TRUE(Zov::Table::Manager::sound_group.LoadTable(groups + "]", false));
    player = Engine::SceneObject::Create("music")->AddComponent<BGMPlayer>();
  }

  // The clip the layer plays now ("" when none).
  std::string Track(Layer layer) {
    const auto& handle = player->LayerData(layer).PlayingAudioHandler;
    return handle && handle->Audio() ? handle->Audio()->AudioClipName() : std::string();
  }
  // Call this only while the layer holds a handle; unlike Track it does not test for an empty one.
  Engine::Ref<Zov::Sound::Component::Audio> TrackAudio(Layer layer) { return player->LayerData(layer).PlayingAudioHandler->Audio(); }

  Engine::Ref<BGMPlayer> player;
};

TEST_F(BGMPlayerTest, ACategoryChangeCrossFadesAndTheSameCategoryChangesNothing) {
  player->Play(Category::Lobby, 0.0f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(Track(Layer::Melody), "lobby1");
  EXPECT_EQ(Track(Layer::Ambience), "lobby_amb");
  auto melody = TrackAudio(Layer::Melody);
  StepFrame();
  // The long fade makes a wrong restart visible, since a new fade-in would hold the factor below
  // 1.
  player->Play(Category::Lobby, 5.0f);
  EXPECT_EQ(TrackAudio(Layer::Melody), melody) << "the music goes on undisturbed";
  EXPECT_EQ(melody->fadeFactor(), 1.0f);

  player->Play(Category::LobbyBattle, 0.5f);
  EXPECT_EQ(Track(Layer::Melody), "battle");
  EXPECT_EQ(Track(Layer::Ambience), "battle_amb");
  auto battle = TrackAudio(Layer::Melody);
  // 0.26 of the 0.5 seconds gives factors near 0.48 for the old track and 0.52 for the new one;
  // the tolerance also covers the frame step.
  RunFor(0.26);
  EXPECT_NEAR(melody->fadeFactor(), 0.5f, 0.06f);
  EXPECT_NEAR(battle->fadeFactor(), 0.5f, 0.06f);
  RunFor(0.26);
  EXPECT_TRUE(melody->IsStop()) << "the old track is released after the fade";
  EXPECT_EQ(battle->fadeFactor(), 1.0f);
}

TEST_F(BGMPlayerTest, TheHomeBaseMelodyWaitsOneFixedGapBetweenTracksWhileTheAmbienceRunsOn) {
  const double started = Engine::FrameLoop::Main().Time().time;
  player->Play(Category::Lobby, 0.0f);
  RunFor(1.2, 0.05);
  EXPECT_EQ(Track(Layer::Melody), "");
  EXPECT_EQ(Track(Layer::Ambience), "lobby_amb") << "the bed follows itself without a gap";
  std::vector<double> starts;
  std::vector<std::string> order;
  std::string last;
  // Counted from Play, the second start comes at two clips and two gaps, at most about 2 + 2 *
  // 40.2 = 82.4 seconds. With the 1.2 seconds already run, the loop reaches 86.2.
  for (int i = 0; i < 1700; ++i) {  // 85 seconds
    StepFrame(0.05);
    const std::string now = Track(Layer::Melody);
    // The gap shows as an empty name, so even the same track starting again would count as a new
    // start.
    if (!now.empty() && now != last) {
      starts.push_back(Engine::FrameLoop::Main().Time().time);
      order.push_back(now);
    }
    last = now;
  }
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(order[0], "lobby2");
  EXPECT_EQ(order[1], "lobby1") << "the playlist starts over after its last track";
  // The clip lasts one second, so with a gap of 35 the starts fall at 36 and 72: 36 - 0 - 1 = 35
  // and 72 - 36 - 1 = 35.
  const double firstGap = starts[0] - started - 1.0;
  const double gap = starts[1] - starts[0] - 1.0;
  EXPECT_GE(gap, 29.9);
  EXPECT_LE(gap, 40.2);
  EXPECT_NEAR(firstGap, gap, 0.2) << "one gap, drawn when the category starts";
}

TEST_F(BGMPlayerTest, TheIntroAndTheScoutMusicHaveNoAmbienceAndNoGap) {
  for (Category category : {Category::Intro, Category::FieldScout}) {
    player->Play(category, 0.0f);
    EXPECT_EQ(Track(Layer::Ambience), "");
    const std::string first = Track(Layer::Melody);
    RunFor(1.06);
    EXPECT_EQ(Track(Layer::Melody), first) << "the next track follows at once";
  }
}

TEST_F(BGMPlayerTest, TheFieldBattleMelodyIsShuffledEachTimeItStarts) {
  Engine::Random::InitState(7);
  std::set<std::string> firsts;
  for (int i = 0; i < 20; ++i) {
    player->Play(Category::FieldBattle, 0.0f);
    firsts.insert(Track(Layer::Melody));
    // Going to another category in between is needed, because playing the current one again would
    // leave its track and order untouched.
    player->Play(Category::Field, 0.0f);
    EXPECT_EQ(Track(Layer::Melody), "field") << "other playlists keep table order";
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"fight1", "fight2", "fight3"}));
}

TEST_F(BGMPlayerTest, WhileDisabledTheCategoryIsRememberedAndStartsWithoutAFadeOnEnabling) {
  player->SetEnable(false);
  player->Play(Category::Field, 5.0f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(InUse(), 0u);
  player->SetEnable(true);
  ASSERT_EQ(Track(Layer::Melody), "field");
  EXPECT_EQ(TrackAudio(Layer::Melody)->fadeFactor(), 1.0f);
  player->SetEnable(false);
  EXPECT_EQ(InUse(), 0u) << "disabling stops the music at once";
}

TEST_F(BGMPlayerTest, PlayingNoneFadesTheMusicOutAndLeavesItSilent) {
  player->Play(Category::Lobby, 0.0f);
  StepFrame();
  // The sound is kept here because the layer is no longer playing once None is asked for, while
  // the fade still has to be watched.
  auto melody = TrackAudio(Layer::Melody);
  player->Play(Category::None, 0.6f);
  EXPECT_FALSE(player->IsPlaying());
  RunFor(0.3);
  EXPECT_NEAR(melody->fadeFactor(), 0.5f, 0.06f);
  RunFor(0.32);
  EXPECT_EQ(InUse(), 0u);
  EXPECT_TRUE(melody->IsStop());
}

TEST_F(BGMPlayerTest, TracksThatDoNotLoadArePassedOverAndAPlaylistOfNoneIsSilent) {
  // With the name gone, the fixture's loader returns null for it but still counts the request in
  // loads.
  clips.erase("lobby1");
  player->Play(Category::Lobby, 0.0f);
  EXPECT_EQ(Track(Layer::Melody), "lobby2");
  clips.erase("intro");
  player->Play(Category::Intro, 0.0f);
  StepFrames(3);
  EXPECT_EQ(Track(Layer::Melody), "");
  EXPECT_EQ(loads["intro"], 1) << "not asked for every frame";
}

}  // namespace
