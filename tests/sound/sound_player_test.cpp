// The sound player: made once with its music player and listener, it follows
// the options, the scene loads, the game modes and the fleets.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/store/signal_targets.h"
#include "data/state/signal_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "core/util/game/option_extension.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "sound/audio_listener_container.h"
#include "sound/preloaded_sound_asset.h"
#include "sound/sound_helper.h"
#include "sound/sound_player.h"
#include "sound_fixture.h"

namespace {

using Category = Zov::Sound::Content::BGMPlayer::BGMCategory;
using Zov::Sound::AudioHandler;
using Zov::Sound::PlayType;
using Zov::Sound::Sound;
using Zov::Sound::Content::SoundPlayer;
namespace P = Zov::Data::Source::Packet;

// The fixture starts the real player on an emptied store, then gives it clips from memory, one
// track for each music group, and a game mode that is a plain string. Tests act as the rest of the
// game does, by sending source data to the store or loading scenes, and then read the melody layer
// and the sounds in use. A change of the mode string sends no signal by itself, so LoadEnd has to
// follow before the player takes it up.
class SoundPlayerTest : public ZovTest::SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // The reset has to come first, because the player registers its callbacks in this store when
    // it starts.
    Zov::Data::Manager::Reset();
    player = SoundPlayer::StartPlayer();
    // The player installs its own loader; the test serves its clips instead.
    Sound::SetFuctionLoadAudioClip([this](PlayType, const std::string& name) {
      ++loads[name];
      auto found = clips.find(name);
      return found == clips.end() ? nullptr : found->second;
    });
    Zov::Sound::SoundHelper::SetPreloadedSoundData(std::make_shared<Zov::Sound::Component::PreloadedSoundAsset>());
    ASSERT_TRUE(Zov::Table::Manager::sound_base.LoadTable(R"([
      {"KEY": 1, "NAME": "lobby", "PLAY_TYPE": "bgm", "VOLUME": 1},
      {"KEY": 2, "NAME": "lobby_battle", "PLAY_TYPE": "bgm", "VOLUME": 1},
      {"KEY": 3, "NAME": "field", "PLAY_TYPE": "bgm", "VOLUME": 1},
      {"KEY": 4, "NAME": "field_battle", "PLAY_TYPE": "bgm", "VOLUME": 1},
      {"KEY": 5, "NAME": "field_scout", "PLAY_TYPE": "bgm", "VOLUME": 1},
      {"KEY": 6, "NAME": "intro", "PLAY_TYPE": "bgm", "VOLUME": 1}])", false));
    // Each track's group is its base key plus one, except the intro, which is group 1. There are
    // no ambience groups here, so outside a cross-fade the melody is the one bgm sound in use, and
    // the tests can take it with front().
    ASSERT_TRUE(Zov::Table::Manager::sound_group.LoadTable(R"([
      {"KEY": 1, "BASE_KEY": 1, "GROUP": 2, "LOOP_COUNT": 0}, {"KEY": 2, "BASE_KEY": 2, "GROUP": 3, "LOOP_COUNT": 0},
      {"KEY": 3, "BASE_KEY": 3, "GROUP": 4, "LOOP_COUNT": 0}, {"KEY": 4, "BASE_KEY": 4, "GROUP": 5, "LOOP_COUNT": 0},
      {"KEY": 5, "BASE_KEY": 5, "GROUP": 6, "LOOP_COUNT": 0}, {"KEY": 6, "BASE_KEY": 6, "GROUP": 1, "LOOP_COUNT": 0}])",
                                                          false));
    // A minute is longer than the music runs in these tests, so a track that disappears was
    // stopped or replaced and did not simply end.
    for (const char* name : {"lobby", "lobby_battle", "field", "field_battle", "field_scout", "intro"}) AddClip(name, 60.0);
    AddClip("click", 5.0);
    AddClip("line", 5.0);
    AddClip("movie", 5.0);
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The mode is read at each call, so a test can change it at any moment after setup.
    local.IsGameModeLobby = [this] { return mode == "lobby"; };
    local.IsGameModeField = [this] { return mode == "field"; };
  }

  std::string Melody() {
    const auto& handle = player->BgmPlayer()->LayerData(Zov::Sound::Content::BGMPlayer::BGMLayer::Melody).PlayingAudioHandler;
    return handle && handle->Audio() ? handle->Audio()->AudioClipName() : std::string();
  }

  // Both options are stored before the update is sent, so that what reacts to it reads the new
  // values.
  void SetOptions(bool music, bool effects) {
    Zov::OptionExtension::Set(Zov::Data::SystemOptionType::sound_bgm, music);
    Zov::OptionExtension::Set(Zov::Data::SystemOptionType::sound_effect, effects);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
  }

  // The whole list goes out as one slot record, with ids fleet1, fleet2 and so on to keep the
  // fleets distinct. An empty list stands for no fleets at all.
  void SetFleets(const std::vector<P::FleetCarrierEntityCommand>& commands) {
    std::vector<P::FleetInfo> fleets;
    int n = 0;
    for (auto command : commands) {
      P::FleetInfo fleet;
      fleet.fleet_id = "fleet" + std::to_string(++n);
      fleet.entity_id = fleet.fleet_id;
      fleet.event_command = static_cast<int32_t>(command);
      fleets.push_back(fleet);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(fleets)});
  }

  void LoadEnd() { Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()}); }

  Engine::Ref<SoundPlayer> player;
  std::string mode;
};

TEST_F(SoundPlayerTest, StartPlayerMakesOnePlayerThatSurvivesSceneLoads) {
  EXPECT_EQ(SoundPlayer::StartPlayer(), player);
  EXPECT_EQ(player->sceneObject()->name(), SoundPlayer::kObjectName);
  ASSERT_TRUE(player->ListenerContainer());
  EXPECT_EQ(player->ListenerContainer()->sceneObject(), player->sceneObject());
  EXPECT_TRUE(player->ListenerContainer()->Listener()->enabled());
  EXPECT_TRUE(player->BgmPlayer());
  Engine::SceneManager::RegisterSceneContent("next", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("next");
  // The load is carried out during the frame, so what survives it can be judged only afterwards.
  StepFrame();
  EXPECT_EQ(SoundPlayer::Instance(), player);
  EXPECT_EQ(Engine::FindObjectsOfType<SoundPlayer>().size(), 1u);
}

TEST_F(SoundPlayerTest, TheEffectOptionMutesEffectsAndVoicesButNeverMusicOrCinematics) {
  player->BgmPlayer()->Play(Category::Lobby, 0.0f);
  AudioHandler fx = Take("click");
  AudioHandler voice = Take("line", PlayType::voice);
  AudioHandler movie = Take("movie", PlayType::cinematic);
  for (auto* h : {&fx, &voice, &movie}) h->Play();
  SetOptions(true, false);
  EXPECT_EQ(fx.Audio()->Source()->volume, 0.0f);
  EXPECT_EQ(voice.Audio()->Source()->volume, 0.0f);
  EXPECT_EQ(movie.Audio()->Source()->volume, 1.0f);
  EXPECT_EQ(Melody(), "lobby");
  // Taken while the option is off: the mute has to reach sounds that start later, and must be
  // lifted from them too when the option returns.
  AudioHandler later = Take("click");
  later.Play();
  EXPECT_EQ(later.Audio()->Source()->volume, 0.0f);
  SetOptions(true, true);
  EXPECT_EQ(fx.Audio()->Source()->volume, 1.0f);
  EXPECT_EQ(later.Audio()->Source()->volume, 1.0f);
}

TEST_F(SoundPlayerTest, TheMusicOptionStopsTheMusicAtOnceAndRestartsItWithoutAFade) {
  player->BgmPlayer()->Play(Category::Lobby, 0.0f);
  // Lets the track move on from its start, so that time 0 further down proves a restart and not a
  // resumed track.
  RunFor(1.0);
  SetOptions(false, true);
  EXPECT_EQ(Melody(), "");
  EXPECT_TRUE(Storage()->GetPopAudiosByPlayType(PlayType::bgm).empty());
  // A cinematic sound started while the music is off must come through the music's return
  // unharmed.
  AudioHandler movie = Take("movie", PlayType::cinematic);
  movie.Play();
  SetOptions(true, true);
  ASSERT_EQ(Melody(), "lobby");
  auto track = Storage()->GetPopAudiosByPlayType(PlayType::bgm).front();
  EXPECT_EQ(track->Source()->time(), 0.0f) << "from the beginning";
  EXPECT_EQ(track->fadeFactor(), 1.0f);
  EXPECT_FALSE(movie.IsOnAudioPool());
}

TEST_F(SoundPlayerTest, TheMusicFollowsTheGameModeAndTheFleets) {
  struct Step {
    const char* what;
    std::string mode;
    std::vector<P::FleetCarrierEntityCommand> fleets;
    const char* melody;
  };
  using C = P::FleetCarrierEntityCommand;
  // The steps build on each other, since the player and its music carry over. One battle fleet is
  // enough to choose battle music, even beside a harvest or a scout; without one, a scout or
  // returning visit decides on the galaxy map.
  const Step steps[] = {
      {"home base", "lobby", {}, "lobby"},
      {"a harvest is no battle", "lobby", {C::RESOURCE_PLANET_DEPART}, "lobby"},
      {"an attack sets out", "lobby", {C::RESOURCE_PLANET_DEPART, C::STATION_BATTLE_DEPART}, "lobby_battle"},
      {"galaxy map in battle", "field", {C::STATION_BATTLE_DEPART, C::SCOUT_DEPART}, "field_battle"},
      {"only a scout", "field", {C::SCOUT_DEPART}, "field_scout"},
      {"a visit returning scouts too", "field", {C::VISIT_RETURN_MOVE}, "field_scout"},
      {"no fleet", "field", {}, "field"},
  };
  for (const auto& step : steps) {
    mode = step.mode;
    SetFleets(step.fleets);
    LoadEnd();
    // Longer than the five-second fade, so the next step begins with a single track.
    RunFor(5.1);
    EXPECT_EQ(Melody(), step.melody) << step.what;
  }
  // Neither mode test is true for an empty string, so LoadEnd finds no category to choose.
  mode = "";
  LoadEnd();
  EXPECT_EQ(Melody(), "field") << "outside both modes the music is left as it is";
}

TEST_F(SoundPlayerTest, AScoutSettingOutCrossFadesOverFiveSecondsAndAnEqualChangeKeepsTheTrack) {
  mode = "field";
  LoadEnd();
  ASSERT_EQ(Melody(), "field");
  auto field = Storage()->GetPopAudiosByPlayType(PlayType::bgm).front();
  // The first track fades in over five seconds; waiting six means the fade-out measured below
  // starts from a factor of 1.
  RunFor(6.0);
  // No LoadEnd follows here: the change in the fleets is enough to switch the music.
  SetFleets({P::FleetCarrierEntityCommand::SCOUT_DEPART});
  EXPECT_EQ(Melody(), "field_scout");
  // Half of five seconds, so the old track is at 0.5; the further 2.6 bring the total to 5.1 and
  // the fade is over.
  RunFor(2.5);
  EXPECT_NEAR(field->fadeFactor(), 0.5f, 0.02f);
  RunFor(2.6);
  EXPECT_TRUE(field->IsStop());
  auto scout = Storage()->GetPopAudiosByPlayType(PlayType::bgm).front();
  // A returning scout gives the same category as a departing one, and comparing the sound itself
  // shows that the track was not started anew.
  SetFleets({P::FleetCarrierEntityCommand::SCOUT_RETURN_MOVE});
  EXPECT_EQ(Storage()->GetPopAudiosByPlayType(PlayType::bgm).front(), scout) << "the same category: nothing restarts";
}

TEST_F(SoundPlayerTest, AFullSceneLoadStopsEffectsAndFreesUnusedClipsAndAnAdditiveOneDoesNot) {
  mode = "lobby";
  LoadEnd();
  RunFor(5.1);  // the lobby music has faded in
  AudioHandler fx = Take("click");
  AudioHandler movie = Take("movie", PlayType::cinematic);
  fx.Play();
  movie.Play();
  // Taking the sound loads its clip and stopping it at once leaves the clip loaded with no user,
  // which is what the full scene load is expected to free.
  Take("line", PlayType::voice).Stop(0.0f, 0.0f);
  Engine::SceneManager::RegisterSceneContent("extra", [](Engine::Scene) {});
  Engine::SceneManager::RegisterSceneContent("GameModeField", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("extra", Engine::LoadSceneMode::Additive);
  StepFrame();
  EXPECT_FALSE(fx.IsOnAudioPool());
  EXPECT_EQ(clips["line"]->loadState(), Engine::AudioDataLoadState::Loaded);

  // Taken before the load, because the music starts to fade out with it and the layer may no
  // longer lead to this sound.
  auto lobby = Storage()->GetPopAudiosByPlayType(PlayType::bgm).front();
  Engine::SceneManager::LoadScene("GameModeField");
  StepFrame();
  EXPECT_TRUE(fx.IsOnAudioPool());
  EXPECT_TRUE(movie.IsOnAudioPool());
  EXPECT_EQ(clips["line"]->loadState(), Engine::AudioDataLoadState::Unloaded);
  EXPECT_EQ(clips["lobby"]->loadState(), Engine::AudioDataLoadState::Loaded) << "the music still plays it";
  RunFor(2.5);
  EXPECT_NEAR(lobby->fadeFactor(), 0.5f, 0.02f) << "a mode scene fades the music out over five seconds";
}

TEST_F(SoundPlayerTest, TheIntroSceneStartsTheIntroMusicAtOnceAndTheCinematicSilencesMusic) {
  Engine::SceneManager::RegisterSceneContent("intro", [](Engine::Scene) {});
  Engine::SceneManager::RegisterSceneContent("TutorialCinematic", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("intro");
  StepFrame();
  ASSERT_EQ(Melody(), "intro");
  // A full factor one frame after the load shows that the intro music did not fade in.
  EXPECT_EQ(Storage()->GetPopAudiosByPlayType(PlayType::bgm).front()->fadeFactor(), 1.0f);
  Engine::SceneManager::LoadScene("TutorialCinematic");
  StepFrame();
  EXPECT_EQ(Melody(), "");
  // No bgm sound is left after a single frame, so the cinematic scene cuts the music without a
  // fade.
  EXPECT_TRUE(Storage()->GetPopAudiosByPlayType(PlayType::bgm).empty());
}

TEST_F(SoundPlayerTest, AnEndingModeStopsEffectsAndVoicesOnly) {
  AudioHandler fx = Take("click");
  AudioHandler voice = Take("line", PlayType::voice);
  AudioHandler movie = Take("movie", PlayType::cinematic);
  for (auto* h : {&fx, &voice, &movie}) h->Play();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::EndMode>()});
  EXPECT_TRUE(fx.IsOnAudioPool());
  EXPECT_TRUE(voice.IsOnAudioPool());
  // Cinematic sounds outlive the end of a mode, although a full scene load does stop them.
  EXPECT_FALSE(movie.IsOnAudioPool());
}

TEST_F(SoundPlayerTest, LeavingForTheIntroOrThePatchStopsEverythingAndFreesEveryClipNotKeptLoaded) {
  using Zov::Data::Source::GoToIntroScene;
  using Zov::Data::Source::GoToPatchScene;
  // Each way out is kept as a function, so both go through exactly the same checks.
  const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
      {"intro", [] { Zov::Data::Manager::UpdateSourceData({std::make_shared<GoToIntroScene>()}); }},
      {"patch", [] { Zov::Data::Manager::UpdateSourceData({std::make_shared<GoToPatchScene>()}); }},
  };
  // This clip alone has preloadAudioData set, which is what keeps it loaded through the clean-up.
  AddClip("kept", 5.0, /*preload=*/true);
  for (const auto& [where, leave] : leaves) {
    SCOPED_TRACE(where);
    // On the second pass the music was stopped by the first, so reaching lobby again also shows
    // that leaving does not block a later start.
    mode = "lobby";
    LoadEnd();
    ASSERT_EQ(Melody(), "lobby");
    AudioHandler fx = Take("click");
    AudioHandler movie = Take("movie", PlayType::cinematic);
    AudioHandler kept = Take("kept");
    for (auto* h : {&fx, &movie, &kept}) h->Play();
    auto sequence = Sound::GetAudioSequence();
    // Appended to the sequence but never played, so it covers sounds that are still waiting their
    // turn.
    AudioHandler queued = Take("line", PlayType::voice);
    sequence.AppendAudioHandler(&queued);
    leave();
    EXPECT_EQ(Melody(), "") << "the music stops at once";
    EXPECT_FALSE(player->BgmPlayer()->IsPlaying());
    EXPECT_EQ(InUse(), 0u) << "every sound, playing or queued, is back in the pool";
    EXPECT_TRUE(sequence.IsOnAudioSequencePool());
    const auto& loaded = Sound::Instance()->LoadedClips();
    // Of the lobby, click, movie, line and kept clips used in this pass, just the kept one
    // remains.
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded.count("kept"));
    mode.clear();
  }
}

// The store's callbacks that the player registered, summed over its six targets.
size_t PlayerCallbacks() {
  using namespace Zov::Data;
  size_t count = 0;
  for (const char* key : {FullNameOf<Target::Option>(), FullNameOf<Target::OnGoToIntroScene>(),
                          FullNameOf<Target::OnGoToPatchScene>(), FullNameOf<Target::OnEndMode>(),
                          FullNameOf<Target::OnLoadEnd>(), FullNameOf<Target::FieldOperationSlot>()}) {
    // A target with no data yet, or with data of another type, makes the cast null and adds
    // nothing to the sum.
    if (auto data = std::dynamic_pointer_cast<detail::ManagedDataCore>(Manager::GetManagedData(key))) {
      count += data->CallbackCount();
    }
  }
  return count;
}

TEST_F(SoundPlayerTest, ADestroyedPlayerLeavesNoCallbackInTheStore) {
  const size_t withPlayer = PlayerCallbacks();
  // The count takes in every callback on these targets, whoever registered it. That is why this is
  // a lower bound and the last check compares a difference.
  ASSERT_GE(withPlayer, 6u);
  player->ResetSoundPlayer();
  EXPECT_EQ(PlayerCallbacks(), withPlayer) << "renewing keeps each callback once";
  Engine::Destroy(player->sceneObject());
  StepFrame();
  // One callback for each of the six targets must be gone, and those of others must stay.
  EXPECT_EQ(PlayerCallbacks(), withPlayer - 6);
}

// Built on the plain loop fixture, because the sound player fixture already starts a player in its
// setup and first use could not be seen.
class SoundPlayerFirstUseTest : public ZovTest::LoopFixture {};

TEST_F(SoundPlayerFirstUseTest, AskingForThePlayerBeforeItStartedMakesItLikeStartPlayer) {
  ASSERT_TRUE(Engine::FindObjectsOfType<SoundPlayer>().empty());
  auto player = SoundPlayer::Instance();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->sceneObject()->name(), SoundPlayer::kObjectName);
  ASSERT_TRUE(player->ListenerContainer()) << "the player made on first use carries its listener too";
  EXPECT_TRUE(player->BgmPlayer());
  EXPECT_EQ(SoundPlayer::StartPlayer(), player);
  EXPECT_EQ(SoundPlayer::Instance(), player);
  EXPECT_EQ(Engine::FindObjectsOfType<SoundPlayer>().size(), 1u);
}

class ListenerTest : public ZovTest::LoopFixture {};

TEST_F(ListenerTest, TheDeepestEnabledContainersListenerIsTheOneEnabled) {
  using Zov::Sound::ListenerContainer::AudioListenerContainer;
  auto base = Engine::SceneObject::Create("base")->AddComponent<AudioListenerContainer>();
  EXPECT_TRUE(base->Listener()->enabled());
  auto sceneObject = Engine::SceneObject::Create("camera");
  // The object is inactive while the container is added and given its depth, so it joins the
  // choice at depth 10 and not at its starting depth.
  sceneObject->SetActive(false);
  auto scene = sceneObject->AddComponent<AudioListenerContainer>();
  scene->Depth(10);
  sceneObject->SetActive(true);
  EXPECT_TRUE(scene->Listener()->enabled());
  EXPECT_FALSE(base->Listener()->enabled());
  // A disabled container drops out of the choice, so the shallower one takes over although its
  // depth has not changed.
  scene->enabled(false);
  EXPECT_TRUE(base->Listener()->enabled());
  EXPECT_TRUE(scene->Listener()->enabled()) << "a disabled container leaves its own listener as it was";
  scene->enabled(true);
  base->Depth(10);
  // Two bools that differ mean one on and one off. Which of the two wins a tie is deliberately
  // left open.
  EXPECT_NE(base->Listener()->enabled(), scene->Listener()->enabled()) << "of equal depths exactly one listens";
  // Raising the depth of a container that is already enabled has to renew the choice at once, with
  // no frame in between.
  base->Depth(20);
  EXPECT_TRUE(base->Listener()->enabled());
  EXPECT_FALSE(scene->Listener()->enabled());
}

}  // namespace
