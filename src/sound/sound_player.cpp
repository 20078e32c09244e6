/*
 * Connects the sound service to the game: installs its loaders, follows the sound options and
 * picks the background music for the scene and the fleets. StartPlayer builds one lasting object.
 * Awake adds the music player, installs the loaders and creates the callbacks, and
 * ResetSoundPlayer then registers them with the store. From there, scene loads and store changes
 * drive the methods, which stop or release sounds, change intensities or choose a music category.
 */
#include "sound/sound_player.h"

#include "core/util/game/bundle_define.h"
#include "core/util/game/option_extension.h"
#include "data/records/fleet_command.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/store/signal_targets.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "sound/audio_listener_container.h"
#include "sound/sound.h"
#include "sound/sound_component.h"
#include "sound/sound_helper.h"
#include "sound/sound_seams.h"

namespace Zov::Sound::Content {

namespace {
Engine::Ref<SoundPlayer>& CurrentSoundPlayer() {
  static Engine::ResettableStatic<Engine::Ref<SoundPlayer>> current("Zov.Sound.Content.SoundPlayer");
  return *current;
}

constexpr const char* kClipResourceFolder = "Sound/Clips/";
constexpr const char* kMixerResource = "Sound/Mixer/Master";

std::shared_ptr<Engine::AudioClip> LoadSoundPlayerClip(PlayType type, const std::string& name) {
  // A built-in resource wins over a bundle clip of the same name. Only two bundle kinds are used:
  // voice has its own, and bgm, fx and cinematic share the other.
  if (auto clip = Engine::AudioClip::LoadResource(kClipResourceFolder + name)) return clip;
  const auto kind = type == PlayType::voice ? ::BundleDefine::bundleKind::sound_voice : ::BundleDefine::bundleKind::sound;
  return ZOV_CALL_SEAM(SoundSeamsOf().LoadBundleAudioClip, static_cast<int32_t>(kind), name);
}
}  // namespace

struct SoundPlayer::Subscriptions {
  Data::Callback<Data::Target::Option> option;
  Data::Callback<Data::Target::OnGoToIntroScene> intro;
  Data::Callback<Data::Target::OnGoToPatchScene> patch;
  Data::Callback<Data::Target::OnEndMode> endMode;
  Data::Callback<Data::Target::OnLoadEnd> loadEnd;
  Data::Callback<Data::Target::FieldOperationSlot> fieldSlot;
  Engine::EngineEvent<Engine::Scene, Engine::LoadSceneMode>::Handle sceneLoaded{};
  // Tells OnDestroy that sceneLoaded holds a real listener handle and not the default one.
  bool subscribedScene = false;

  // Calls visit(remove, add) for each change callback, both registering
  // with the store by the callback's target.
  template <class Visit>
  void ForEachStoreCallback(Visit visit) {
    // Both lambdas capture the callback by reference, so a visitor has to call them during the
    // visit and not keep them.
    auto each = [&visit]<class Target>(const Data::Callback<Target>& callback) {
      visit([&callback] { Data::Manager::RemoveOnChangeTargetDataCallback<Target>(callback); },
            [&callback] { Data::Manager::AddOnChangeTargetDataCallback<Target>(callback); });
    };
    // A callback added to this struct has to be listed here too, or it is neither registered nor
    // removed.
    each(option);
    each(intro);
    each(patch);
    each(endMode);
    each(loadEnd);
    each(fieldSlot);
  }
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

Engine::Ref<SoundPlayer> SoundPlayer::StartPlayer() {
  // Makes repeated calls harmless: while a player exists it is returned, and nothing is registered
  // or created again.
  if (CurrentSoundPlayer()) return CurrentSoundPlayer();
  // Effect templates that carry sounds load after the player starts.
  Effect::EffectComponent::Contents::SoundComponent::RegisterTemplateType();
  Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(kObjectName);
  Engine::Ref<SoundPlayer> player = object->AddComponent<SoundPlayer>();
  CurrentSoundPlayer() = player;
  Engine::DontDestroyOnLoad(object);
  player->listenerContainer_ = object->AddComponent<ListenerContainer::AudioListenerContainer>();
  return player;
}

Engine::Ref<SoundPlayer> SoundPlayer::Instance() { return StartPlayer(); }

void SoundPlayer::Awake() {
  _bgmPlayer = sceneObject()->AddComponent<BGMPlayer>();
  // Installing a loader goes through Sound::Instance(), so this also creates the sound service if
  // there is none yet.
  Sound::SetFuctionLoadAudioClip(&LoadSoundPlayerClip);
  Sound::SetFunctionLoadAudioMixer([] { return Engine::AudioMixer::LoadResource(kMixerResource); });
  // The group path is simply the play type's name, so the mixer needs groups that match "bgm",
  // "fx", "voice" and "cinematic". A type without a match plays with a null group.
  Sound::SetFunctionGetAudioMixerGroupPath([](PlayType type) -> std::optional<std::string> { return PlayTypeName(type); });
  _subscriptions = std::make_shared<Subscriptions>();
  // The callbacks capture this reference and test it on each call, because the scene manager and
  // the store hold them and could call after the player is gone.
  Engine::Ref<SoundPlayer> self(this);
  _subscriptions->sceneLoaded =
      Engine::SceneManager::sceneLoaded().AddListener([self](Engine::Scene scene, Engine::LoadSceneMode mode) {
        if (self) self->OnSceneLoaded(scene, mode);
      });
  _subscriptions->subscribedScene = true;
  _subscriptions->option = Data::MakeCallback<Data::Target::Option>([self](const auto&) {
    if (self) self->OnUpdateByOptionData();
  });
  _subscriptions->intro = Data::MakeCallback<Data::Target::OnGoToIntroScene>([self](const auto&) {
    if (self) self->OnUpdateByOnGoToIntroSceneData();
  });
  _subscriptions->patch = Data::MakeCallback<Data::Target::OnGoToPatchScene>([self](const auto&) {
    if (self) self->OnUpdateByOnGoToPatchSceneData();
  });
  _subscriptions->endMode = Data::MakeCallback<Data::Target::OnEndMode>([self](const auto&) {
    if (self) self->OnUpdateByOnEndModeData();
  });
  _subscriptions->loadEnd = Data::MakeCallback<Data::Target::OnLoadEnd>([self](const auto&) {
    if (self) self->OnUpdateByOnLoadEndData();
  });
  _subscriptions->fieldSlot = Data::MakeCallback<Data::Target::FieldOperationSlot>([self](const auto&) {
    if (self) self->OnUpdateFieldSlot();
  });
  // Comes last because it registers the store callbacks, which must all have been created by now.
  ResetSoundPlayer();
}

void SoundPlayer::OnDestroy() {
  if (_subscriptions && _subscriptions->subscribedScene) {
    Engine::SceneManager::sceneLoaded().RemoveListener(_subscriptions->sceneLoaded);
  }
  // The store's callbacks go with the player, or each would stay registered
  // for the life of the process.
  if (_subscriptions) _subscriptions->ForEachStoreCallback([](auto remove, auto) { remove(); });
  // Lets a later StartPlayer build a new player, but only if the one being destroyed is the
  // current one.
  if (CurrentSoundPlayer().Unchecked() == this) CurrentSoundPlayer() = {};
}

void SoundPlayer::ResetSoundPlayer() {
  // These two flags are the baseline that OnUpdateByOptionData compares against.
  _isOnBgmOption = OptionExtension::IsOn(Data::SystemOptionType::sound_bgm);
  _isOnFxOption = OptionExtension::IsOn(Data::SystemOptionType::sound_effect);
  if (_bgmPlayer) _bgmPlayer->SetEnable(_isOnBgmOption);
  // One option governs two play types: switching effects off silences voice as well. The cinematic
  // intensity is not touched.
  const float fx = _isOnFxOption ? 1.0f : 0.0f;
  Sound::SetAudioIntensity(PlayType::fx, fx);
  Sound::SetAudioIntensity(PlayType::voice, fx);
  if (!_subscriptions) return;
  // Removed, then added again: the store may have rebuilt its targets, and
  // each callback must be registered exactly once.
  _subscriptions->ForEachStoreCallback([](auto remove, auto add) {
    remove();
    add();
  });
}

void SoundPlayer::OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode loadSceneMode) {
  // An additive load keeps the running scenes, so their sounds go on. A replacing load stops three
  // play types but not bgm; Release(false) then keeps the clips that the music still uses.
  if (loadSceneMode != Engine::LoadSceneMode::Additive) {
    Sound::StopAllAudioByPlayType(PlayType::fx);
    Sound::StopAllAudioByPlayType(PlayType::cinematic);
    Sound::StopAllAudioByPlayType(PlayType::voice);
    Sound::Release(false);
  }
  const std::string name = scene.name();
  if (name == "intro" || name == "patch") {
    ResetSoundPlayer();
    if (_bgmPlayer) _bgmPlayer->Play(BGMPlayer::BGMCategory::Intro, 0.0f);
  } else if (name == "GameModeLobby" || name == "GameModeField") {
    // The old music only fades out here. RefreshGameModeBGM picks the new category when the load
    // end or a fleet slot change is reported.
    if (_bgmPlayer) _bgmPlayer->Stop(FADE_TIME);
  } else if (name == "TutorialCinematic") {
    if (_bgmPlayer) _bgmPlayer->Stop(0.0f);
  }
}

void SoundPlayer::OnUpdateByOnGoToIntroSceneData() {
  if (_bgmPlayer) _bgmPlayer->Stop(0.0f);
  // Passing true also stops whatever else is in use, so that those clips need not be kept loaded
  // for a sound still playing.
  Sound::Release(true);
}

// Going to the patch scene leaves the game as going to the intro does.
void SoundPlayer::OnUpdateByOnGoToPatchSceneData() { OnUpdateByOnGoToIntroSceneData(); }

void SoundPlayer::OnUpdateByOnLoadEndData() { RefreshGameModeBGM(); }
void SoundPlayer::OnUpdateFieldSlot() { RefreshGameModeBGM(); }

void SoundPlayer::OnUpdateByOnEndModeData() {
  // Music and cinematic sounds are left running when a mode ends.
  Sound::StopAllAudioByPlayType(PlayType::fx);
  Sound::StopAllAudioByPlayType(PlayType::voice);
}

void SoundPlayer::OnUpdateByOptionData() {
  const bool bgm = OptionExtension::IsOn(Data::SystemOptionType::sound_bgm);
  const bool fx = OptionExtension::IsOn(Data::SystemOptionType::sound_effect);
  // The option callback says nothing about which option changed, so each value is compared with
  // its flag and only a real change is passed on.
  if (bgm != _isOnBgmOption && _bgmPlayer) _bgmPlayer->SetEnable(bgm);
  if (fx != _isOnFxOption) {
    Sound::SetAudioIntensity(PlayType::fx, fx ? 1.0f : 0.0f);
    Sound::SetAudioIntensity(PlayType::voice, fx ? 1.0f : 0.0f);
  }
  // Stored after the comparisons above, which need the old values.
  _isOnBgmOption = bgm;
  _isOnFxOption = fx;
}

void SoundPlayer::RefreshGameModeBGM() {
  bool inBattle = false;
  bool scouting = false;
  // Without a fleet list both flags stay false, which gives the plain category of the mode.
  if (auto slots = Data::Manager::Common::FleetInfoList()) {
    using Commands = Data::Source::Packet::path_MapEntityCommandExtension;
    for (const auto& fleet : slots->fleet_list) {
      if (!fleet) continue;
      const auto command = fleet->FleetCommand();
      // Any command that is neither scout nor harvest counts as battle, and harvesting fleets
      // leave the music as it is. The loop runs through all fleets, so both flags can end up set.
      if (Commands::IsScoutCommand(command)) {
        scouting = true;
      } else if (!Commands::IsHarvestCommand(command)) {
        inBattle = true;
      }
    }
  }
  auto& local = Data::Local::LocalSeamsOf();
  BGMPlayer::BGMCategory category;
  if (ZOV_CALL_SEAM(local.IsGameModeLobby)) {
    category = inBattle ? BGMPlayer::BGMCategory::LobbyBattle : BGMPlayer::BGMCategory::Lobby;
  } else if (ZOV_CALL_SEAM(local.IsGameModeField)) {
    // Battle outranks scouting: with one fleet scouting and another in battle, the field gets
    // FieldBattle. The lobby branch above ignores scouting, so a lone scout there still gives
    // Lobby.
    category = inBattle    ? BGMPlayer::BGMCategory::FieldBattle
               : scouting ? BGMPlayer::BGMCategory::FieldScout
                          : BGMPlayer::BGMCategory::Field;
  } else {
    // Outside the lobby and the field, the music is left unchanged.
    return;
  }
  if (_bgmPlayer) _bgmPlayer->Play(category, FADE_TIME);
}

void SoundPlayer::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_bgmPlayer);
  visitor(listenerContainer_);
}

}  // namespace Zov::Sound::Content
