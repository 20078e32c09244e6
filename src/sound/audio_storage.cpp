/*
 * Lends out reusable scene objects for single sounds and sequences and tracks which are in use. A
 * Pop on the storage builds the pool if needed, takes an object from it, makes sure the wanted
 * component is on it and records that component. Push goes the other way through the object's
 * AudioPoolMember, which returns the object to the pool and then runs a callback that removes the
 * record. Moving an object between the "Play" and "Stop" parents is what makes it active or
 * inactive.
 */
#include "sound/audio_storage.h"

#include <deque>

#include "core/util/debug/debug.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "sound/audio.h"
#include "sound/audio_sequence.h"

namespace Zov::Sound::Storage {

namespace {
// For example, "Audio" and 7 give "Audio (7)".
std::string PooledName(const std::string& prefix, int id) { return prefix + " (" + std::to_string(id) + ")"; }
}  // namespace

// ---------------------------------------------------------------- member

void AudioPoolMember::Push(float delay, std::function<void()> callback) {
  // Cancels a delayed return still waiting on this member, so the newest Push wins and the earlier
  // callback is dropped.
  StopAllCoroutines();
  // The delay applies only to an object active in the hierarchy; otherwise the object goes back at
  // once, whatever the delay.
  if (delay > 0.0f && sceneObject() && sceneObject()->activeInHierarchy()) {
    StartCoroutine(RoutinePush(delay, std::move(callback)));
    return;
  }
  PushNow(callback);
}

// The callback is taken by value so that it lives in the routine across the wait, after Push has
// returned.
Engine::Routine AudioPoolMember::RoutinePush(float delay, std::function<void()> callback) {
  co_await Engine::WaitForSeconds(delay);
  PushNow(callback);
}

void AudioPoolMember::PushNow(const std::function<void()>& callback) {
  // The object is already back on the free stack when the callback runs, so the callback must not
  // treat it as still in use.
  if (_pool != nullptr) _pool->Push(sceneObject());
  if (callback) callback();
}

// ---------------------------------------------------------------- pool

AudioPool::AudioPool(const Engine::Ref<Engine::SceneObject>& resource, int capacity,
                     const Engine::Ref<Engine::Transform>& popParent, const Engine::Ref<Engine::Transform>& pushParent) {
  // Without a template the members keep their defaults, and each later Pop returns 0.
  if (!resource) {
    Debug::LogError("AudioPool: the pool's template object is null");
    return;
  }
  _resource = resource;
  _capacity = capacity;
  _popParent = popParent;
  _pushParent = pushParent;
  // A negative capacity is clamped, since as a size_t it would turn into a huge reservation.
  _stack.reserve(static_cast<size_t>(std::max(0, capacity)));
  // Made ahead in one go; pushed back in the order made, so the last one
  // made is handed out first.
  std::deque<Engine::Ref<Engine::SceneObject>> made;
  // All are popped before any is pushed; otherwise the next Pop would reuse the object just
  // returned. With a capacity of 3, ids 1, 2 and 3 are made and the first later Pop gives 3.
  for (int i = 0; i < capacity; ++i) {
    Engine::Ref<Engine::SceneObject> object;
    Pop(object, "");
    made.push_back(object);
  }
  for (auto& object : made) Push(object);
}

int AudioPool::Pop(Engine::Ref<Engine::SceneObject>& out, const std::string& prefix) {
  if (!_resource) return 0;
  Engine::Ref<Engine::SceneObject> object;
  int id = 0;
  // References that have become empty while waiting on the stack are thrown away until a live
  // object turns up or the stack runs out.
  while (!_stack.empty() && !object) {
    object = _stack.back();
    _stack.pop_back();
  }
  if (object) {
    auto member = object->GetComponent<AudioPoolMember>();
    id = member ? member->Id() : 0;
  } else {
    // Counting starts at 1, so a new object cannot have the id 0 that stands for failure.
    ++_nextId;
    object = Engine::Instantiate(_resource, _popParent);
    auto member = object->AddComponent<AudioPoolMember>();
    // The member keeps a plain pointer, so the pool must stay at its address and outlive any
    // return made through the member.
    member->SetPoolSceneObject(this);
    member->SetID(_nextId);
    id = _nextId;
  }
  object->transform()->SetParent(_popParent, false);
  object->name(PooledName(prefix.empty() ? _resource->name() : prefix, id));
  out = object;
  return id;
}

// Expects one Push for each Pop, as the stack is not searched for duplicates. The name goes back
// to the template's, dropping the prefix given at Pop.
void AudioPool::Push(const Engine::Ref<Engine::SceneObject>& object) {
  if (!object) return;
  auto member = object->GetComponent<AudioPoolMember>();
  object->name(PooledName(_resource ? _resource->name() : std::string(), member ? member->Id() : 0));
  object->transform()->SetParent(_pushParent, false);
  _stack.push_back(object);
}

// ---------------------------------------------------------------- storage

AudioStorage::AudioStorage() = default;
AudioStorage::~AudioStorage() = default;

Engine::Ref<Engine::Transform> AudioStorage::PlayTransform() {
  if (!_cachedPlayTransform) {
    auto object = Engine::SceneObject::Create("Play");
    object->transform()->SetParent(transform(), false);
    _cachedPlayTransform = object->transform();
  }
  return _cachedPlayTransform;
}

Engine::Ref<Engine::Transform> AudioStorage::StopTransform() {
  if (!_cachedStopTransform) {
    auto object = Engine::SceneObject::Create("Stop");
    // Switching off this parent makes whatever is placed under it inactive in the hierarchy, with
    // no need to change the objects' own active flags.
    object->SetActive(false);
    object->transform()->SetParent(transform(), false);
    _cachedStopTransform = object->transform();
  }
  return _cachedStopTransform;
}

AudioPool& AudioStorage::Pool() {
  if (!_cachedPool) {
    auto resource = Engine::SceneObject::Create("Audio");
    resource->transform()->SetParent(transform(), false);
    // Set on the template before the pool copies it, so a new copy does not sound as soon as it is
    // made.
    resource->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    _cachedPool = std::make_unique<AudioPool>(resource, kCapacity, PlayTransform(), StopTransform());
  }
  return *_cachedPool;
}

Engine::Ref<Zov::Sound::Component::Audio> AudioStorage::Pop(const std::string& prefix_text) {
  Engine::Ref<Engine::SceneObject> object;
  if (Pool().Pop(object, prefix_text) == 0 || !object) return {};
  // A reused object can still carry this component, or an AudioSequence, from an earlier use, so
  // it is added only when absent.
  auto audio = object->GetOrAddComponent<Zov::Sound::Component::Audio>();
  _cachedPopAudios.push_back(audio);
  return audio;
}

void AudioStorage::Push(const Engine::Ref<Zov::Sound::Component::Audio>& audio) {
  if (!audio) return;
  auto member = audio->GetComponent<AudioPoolMember>();
  // An object without a member did not come from the pool and has nowhere to return to, so it is
  // destroyed instead.
  if (!member) {
    Engine::Destroy(audio->sceneObject());
    std::erase(_cachedPopAudios, audio);
    return;
  }
  Engine::Ref<AudioStorage> self(this);
  // With a delay of 0 the return and the callback both happen inside this call, so the sound is
  // off the list when Push returns.
  member->Push(0.0f, [self, audio] {
    if (self) std::erase(self->_cachedPopAudios, audio);
  });
}

Engine::Ref<Zov::Sound::Component::AudioSequence> AudioStorage::PopAudioSequence(const std::string& prefix_text) {
  Engine::Ref<Engine::SceneObject> object;
  if (Pool().Pop(object, prefix_text) == 0 || !object) return {};
  auto sequence = object->GetOrAddComponent<Zov::Sound::Component::AudioSequence>();
  _cachedPopAudioSequences.push_back(sequence);
  return sequence;
}

void AudioStorage::PushAudioSequence(const Engine::Ref<Zov::Sound::Component::AudioSequence>& sequence) {
  if (!sequence) return;
  auto member = sequence->GetComponent<AudioPoolMember>();
  // Same rule as for single sounds: without a member the object is destroyed and its record
  // removed here.
  if (!member) {
    Engine::Destroy(sequence->sceneObject());
    std::erase(_cachedPopAudioSequences, sequence);
    return;
  }
  Engine::Ref<AudioStorage> self(this);
  member->Push(0.0f, [self, sequence] {
    if (self) std::erase(self->_cachedPopAudioSequences, sequence);
  });
}

// Entries are not filtered, so a caller must be ready for empty references; the searches below
// skip them.
std::vector<Engine::Ref<Zov::Sound::Component::Audio>> AudioStorage::GetAllPopAudios() const { return _cachedPopAudios; }

std::vector<Engine::Ref<Zov::Sound::Component::AudioSequence>> AudioStorage::GetAllPopAudioSequences() const {
  return _cachedPopAudioSequences;
}

std::vector<Engine::Ref<Zov::Sound::Component::Audio>> AudioStorage::GetPopAudiosByClipName(const std::string& clip_name) const {
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> out;
  for (const auto& audio : _cachedPopAudios) {
    if (audio && audio->AudioClipName() == clip_name) out.push_back(audio);
  }
  return out;
}

std::vector<Engine::Ref<Zov::Sound::Component::Audio>> AudioStorage::GetPopAudiosByPlayType(PlayType play_type) const {
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> out;
  for (const auto& audio : _cachedPopAudios) {
    if (audio && audio->AudioPlayType == play_type) out.push_back(audio);
  }
  return out;
}

std::vector<Engine::Ref<Zov::Sound::Component::Audio>> AudioStorage::GetPopAudiosByGroupNumberAndClipName(
    const std::string& clip_name, int group_number) const {
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> out;
  for (const auto& audio : _cachedPopAudios) {
    if (audio && audio->GroupNumber == group_number && audio->AudioClipName() == clip_name) out.push_back(audio);
  }
  return out;
}

void AudioStorage::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_cachedPlayTransform);
  visitor(_cachedStopTransform);
  visitor(_cachedPopAudios);
  visitor(_cachedPopAudioSequences);
}

}  // namespace Zov::Sound::Storage
