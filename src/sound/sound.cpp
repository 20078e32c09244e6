/*
 * Resolves clips, the mixer and mixer groups through the installed loaders, caches the results,
 * and wraps pooled audio objects in handles. A request by clip name finds the clip, then its
 * group, then pops an object from the storage component, resets it with both and adds a callback
 * that pushes it back once it stops. The static methods share their state through Instance(), so a
 * request can itself create the component. The loaders have to be installed before the first
 * lookup of a name or play type, because a miss is cached just like a hit.
 */
#include "sound/sound.h"

#include <algorithm>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "sound/audio.h"
#include "sound/audio_storage.h"

namespace Zov::Sound {

namespace {
struct SoundServiceState {
  Engine::Ref<Sound> _cachedInstance;
  // True until Awake, and again after OnDisable or OnDestroy. The stop and release calls test it
  // before they call Instance(), so that they do not create a service just to silence it.
  bool _isDestroyed = true;
};
SoundServiceState& ServiceState() {
  static Engine::ResettableStatic<SoundServiceState> state("Zov.Sound.Sound");
  return *state;
}
}  // namespace

std::string PlayTypeName(PlayType type) {
  switch (type) {
    case PlayType::bgm:
      return "bgm";
    case PlayType::fx:
      return "fx";
    case PlayType::voice:
      return "voice";
    case PlayType::cinematic:
      return "cinematic";
  }
  // Reached only by a value outside the four named ones, which then appears as its number.
  return std::to_string(static_cast<int32_t>(type));
}

// Names are compared exactly, so "BGM" does not match. A single digit is taken as the enum value:
// "2" gives the play type whose value is 2, while "4" and "12" give none.
std::optional<PlayType> ParsePlayType(std::string_view text) {
  for (PlayType type : kAllPlayTypes) {
    if (text == PlayTypeName(type)) return type;
  }
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return static_cast<PlayType>(text[0] - '0');
  return std::nullopt;
}

Engine::Ref<Sound> Sound::Instance() {
  auto& s = ServiceState();
  // A component already present in a scene is adopted before a new one is made. Only one created
  // here is marked to survive scene loads by this method.
  if (!s._cachedInstance) {
    s._cachedInstance = Engine::FindObjectOfType<Sound>();
    if (!s._cachedInstance) {
      auto object = Engine::SceneObject::Create(kObjectName);
      s._cachedInstance = object->AddComponent<Sound>();
      Engine::DontDestroyOnLoad(object);
    }
  }
  return s._cachedInstance;
}

bool Sound::IsAwake() { return !ServiceState()._isDestroyed && ServiceState()._cachedInstance; }

void Sound::Awake() { ServiceState()._isDestroyed = false; }
void Sound::OnDisable() { ServiceState()._isDestroyed = true; }
void Sound::OnDestroy() {
  auto& s = ServiceState();
  s._isDestroyed = true;
  // Only the cached component clears the cache, so destroying another one leaves the current
  // instance in place.
  if (s._cachedInstance.Unchecked() == this) s._cachedInstance = {};
}

std::map<PlayType, float>& Sound::AudioIntensity() {
  // Filled on first use, because operator[] on a missing entry would yield 0, the value the sound
  // player uses to switch a play type off.
  if (_cachedAudioIntensity.empty()) {
    for (PlayType type : kAllPlayTypes) _cachedAudioIntensity[type] = 1.0f;
  }
  return _cachedAudioIntensity;
}

Engine::Ref<Storage::AudioStorage> Sound::StorageAudio() {
  if (!_cachedStorageAudio) _cachedStorageAudio = sceneObject()->GetOrAddComponent<Storage::AudioStorage>();
  return _cachedStorageAudio;
}

AudioHandler Sound::GetAudio(PlayType play_type, SourceType source_type, const std::string& clip_name) {
  auto clip = GetAudioClip(play_type, clip_name);
  if (clip) return GetAudio(play_type, source_type, clip, GetAudioMixerGroup(play_type));
  // The handle has no audio object but still carries the clip name that was asked for.
  return AudioHandler(Engine::Ref<Zov::Sound::Component::Audio>(), clip_name);
}

AudioHandler Sound::GetAudio(PlayType play_type, SourceType source_type, const std::shared_ptr<Engine::AudioClip>& clip,
                             const std::shared_ptr<Engine::AudioMixerGroup>& group) {
  if (!clip) return AudioHandler();
  auto self = Instance();
  auto storage = self->StorageAudio();
  // The string given to Pop joins the play type and the clip name, as in "fx : click".
  auto audio = storage->Pop(PlayTypeName(play_type) + " : " + clip->name);
  if (!audio) return AudioHandler();
  // The intensity is read at this moment, so a new sound starts at the current value. Later
  // changes reach it through the loop in SetAudioIntensity.
  audio->Reset(storage.Get(), play_type, source_type, clip, group, self->AudioIntensity()[play_type]);
  // The first stopped callback of this use: the object is back in the pool
  // before any later callback runs.
  audio->AddOnStoped([storage, audio] {
    if (storage) storage->Push(audio);
  });
  return AudioHandler(audio);
}

std::shared_ptr<Engine::AudioClip> Sound::GetAudioClip(PlayType play_type, const std::string& clip_name) {
  auto self = Instance();
  auto& clips = self->LoadedClips();
  // The key is the clip name alone. The play type matters only to the load that fills the entry; a
  // later request under another type gets the same clip.
  if (auto found = clips.find(clip_name); found != clips.end()) return found->second;
  std::shared_ptr<Engine::AudioClip> clip;
  if (self->_functionLoadAudioClip) clip = self->_functionLoadAudioClip(play_type, clip_name);
  // A loader may hand back the very clip whose data a release unloaded; it
  // would play silence without its data.
  if (clip && clip->loadState() == Engine::AudioDataLoadState::Unloaded) clip->LoadAudioData();
  // A null result is stored as well, so the loader is asked once per name until Release drops the
  // empty entry.
  clips[clip_name] = clip;
  return clip;
}

std::shared_ptr<Engine::AudioMixer> Sound::GetAudioMixer() {
  auto self = Instance();
  if (!self->_audioMixer && self->_functionLoadAudioMixer) self->_audioMixer = self->_functionLoadAudioMixer();
  return self->_audioMixer;
}

std::shared_ptr<Engine::AudioMixerGroup> Sound::GetAudioMixerGroup(PlayType play_type) {
  auto self = Instance();
  auto& groups = self->LoadedAudioMixerGroups();
  if (auto found = groups.find(play_type); found != groups.end()) return found->second;
  std::string path;
  if (self->_functionGetAudioMixerGroupPath) path = self->_functionGetAudioMixerGroupPath(play_type).value_or("");
  std::shared_ptr<Engine::AudioMixerGroup> group;
  // With no path loader, or none returned for this type, the path is empty: the mixer is not
  // loaded and the null group is cached below.
  if (!path.empty()) {
    if (auto mixer = GetAudioMixer()) {
      auto matching = mixer->FindMatchingGroups(path);
      if (!matching.empty()) group = matching.front();
    }
  }
  groups[play_type] = group;
  return group;
}

void Sound::StopAllAudioByClipName(const std::string& clip_name, float fade_out_time) {
  if (ServiceState()._isDestroyed) return;
  auto self = Instance();
  for (auto& audio : self->StorageAudio()->GetPopAudiosByClipName(clip_name)) {
    if (audio) audio->Stop(fade_out_time, fade_out_time);
  }
}

void Sound::StopAllAudioByPlayType(PlayType play_type) {
  if (ServiceState()._isDestroyed) return;
  auto self = Instance();
  for (auto& audio : self->StorageAudio()->GetPopAudiosByPlayType(play_type)) {
    if (audio) audio->Stop(0.0f, 0.0f);
  }
}

AudioSequenceHandler Sound::GetAudioSequence() {
  auto self = Instance();
  auto storage = self->StorageAudio();
  auto sequence = storage->PopAudioSequence("");
  if (!sequence) return AudioSequenceHandler(sequence);
  sequence->Reset(storage.Get());
  sequence->AddOnStoped([storage, sequence] {
    if (storage) storage->PushAudioSequence(sequence);
  });
  return AudioSequenceHandler(sequence);
}

void Sound::Release(bool isStopPlayingAudio) {
  if (ServiceState()._isDestroyed) return;
  auto self = Instance();
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> snapshot;
  bool haveSnapshot = false;
  // Reads the field instead of calling StorageAudio(), so that a release does not add a storage
  // component where no sound was ever requested.
  if (auto storage = self->_cachedStorageAudio) {
    if (isStopPlayingAudio) {
      for (auto& audio : storage->GetAllPopAudios()) {
        if (audio) audio->Stop(0.0f, 0.0f);
      }
      for (auto& sequence : storage->GetAllPopAudioSequences()) {
        if (sequence) sequence->Stop();
      }
    }
    // Taken after the stops, so that sounds already back in the pool no longer hold on to their
    // clips. When nothing was stopped, it lists what is still in use, and those clips are kept.
    snapshot = storage->GetAllPopAudios();
    haveSnapshot = true;
  }
  auto& clips = self->LoadedClips();
  // The names are copied first because the loop below erases entries from the map.
  std::vector<std::string> names;
  for (const auto& entry : clips) names.push_back(entry.first);
  for (const auto& name : names) {
    auto clip = clips[name];
    if (!clip) {
      clips.erase(name);
      continue;
    }
    if (clip->preloadAudioData) continue;
    if (haveSnapshot && std::any_of(snapshot.begin(), snapshot.end(), [&](const Engine::Ref<Zov::Sound::Component::Audio>& a) {
          return a && a->AudioClipName() == name;
        })) {
      continue;
    }
    // The entry goes only when the unload succeeds. Otherwise the clip stays cached and the next
    // Release tries again.
    if (clip->UnloadAudioData()) clips.erase(name);
  }
}

void Sound::SetAudioIntensity(PlayType play_type, float intensity) {
  auto self = Instance();
  auto& intensities = self->AudioIntensity();
  if (intensities[play_type] == intensity) return;
  // Stored for sounds still to come, then passed on to those of this type already in use. Without
  // a storage component there are none to tell.
  intensities[play_type] = intensity;
  if (!self->_cachedStorageAudio) return;
  for (auto& audio : self->_cachedStorageAudio->GetPopAudiosByPlayType(play_type)) {
    if (audio) audio->SetAudioIntensity(intensity);
  }
}

void Sound::SetFuctionLoadAudioClip(delegateLoadAudioClip function) {
  Instance()->_functionLoadAudioClip = std::move(function);
}
void Sound::SetFunctionLoadAudioMixer(delegateLoadAudioMixer function) {
  Instance()->_functionLoadAudioMixer = std::move(function);
}
void Sound::SetFunctionGetAudioMixerGroupPath(delegateGetAudioMixerGroupPath function) {
  Instance()->_functionGetAudioMixerGroupPath = std::move(function);
}

void Sound::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_cachedStorageAudio); }

}  // namespace Zov::Sound
