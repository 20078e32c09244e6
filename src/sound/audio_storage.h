#pragma once
// The pool of sound objects and the lists of what is taken out of it.
//
// The storage sits on the sound service's object. It owns one pool whose
// objects are copies of a template child "Audio" (an engine audio source
// that does not play on wake): free objects wait, inactive and silent,
// under the child "Stop"; objects in use live under "Play". The first Pop
// makes 128 objects at once; beyond that the pool grows on demand and keeps
// what it made. Single sounds and sequences come from the same pool.
//
// Every list it gives is a new copy in the order the sounds were taken
// (oldest first), so a caller may stop sounds while walking it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "sound/sound_types.h"

namespace Zov::Sound::Component {
class Audio;
class AudioSequence;
}  // namespace Zov::Sound::Component

namespace Zov::Sound::Storage {

class AudioPool;

// On every object the pool makes: its id and its pool.
class AudioPoolMember : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Storage.AudioPoolMember";
  int Id() const { return _id; }
  void SetID(int id) { _id = id; }
  void SetPoolSceneObject(AudioPool* pool) { _pool = pool; }
  Engine::Ref<Engine::SceneObject> MemberSceneObject() const { return sceneObject(); }
  // Back to the pool, after `delay` seconds when it is above 0 (at once,
  // inside the call, otherwise); then `callback`.
  void Push(float delay, std::function<void()> callback);

 private:
  Engine::Routine RoutinePush(float delay, std::function<void()> callback);
  void PushNow(const std::function<void()>& callback);
  int _id = 0;
  AudioPool* _pool = nullptr;
};

class AudioPool {
 public:
  AudioPool(const Engine::Ref<Engine::SceneObject>& resource, int capacity, const Engine::Ref<Engine::Transform>& popParent,
            const Engine::Ref<Engine::Transform>& pushParent);
  // Takes an object, named "<prefix> (<id>)" (the template's name for an
  // empty prefix), under the pop parent; returns its id (0 without template).
  int Pop(Engine::Ref<Engine::SceneObject>& out, const std::string& prefix);
  void Push(const Engine::Ref<Engine::SceneObject>& object);
  size_t FreeCount() const { return _stack.size(); }
  int LastId() const { return _nextId; }

 private:
  int _nextId = 0;
  std::vector<Engine::Ref<Engine::SceneObject>> _stack;
  Engine::Ref<Engine::SceneObject> _resource;
  int _capacity = 0;
  Engine::Ref<Engine::Transform> _popParent;
  Engine::Ref<Engine::Transform> _pushParent;
};

class AudioStorage : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Storage.AudioStorage";
  static constexpr int kCapacity = 128;

  AudioStorage();
  ~AudioStorage() override;

  Engine::Ref<Zov::Sound::Component::Audio> Pop(const std::string& prefix_text);
  void Push(const Engine::Ref<Zov::Sound::Component::Audio>& audio);
  Engine::Ref<Zov::Sound::Component::AudioSequence> PopAudioSequence(const std::string& prefix_text);
  void PushAudioSequence(const Engine::Ref<Zov::Sound::Component::AudioSequence>& sequence);

  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> GetAllPopAudios() const;
  std::vector<Engine::Ref<Zov::Sound::Component::AudioSequence>> GetAllPopAudioSequences() const;
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> GetPopAudiosByClipName(const std::string& clip_name) const;
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> GetPopAudiosByPlayType(PlayType play_type) const;
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> GetPopAudiosByGroupNumberAndClipName(const std::string& clip_name,
                                                                                 int group_number) const;

  // Whether the pool exists yet (the first Pop makes it).
  bool HasPool() const { return _cachedPool != nullptr; }
  AudioPool& Pool();
  Engine::Ref<Engine::Transform> PlayTransform();
  Engine::Ref<Engine::Transform> StopTransform();
  // The lists in use themselves, oldest first; the Get... calls above copy.
  const std::vector<Engine::Ref<Zov::Sound::Component::Audio>>& PopAudios() const { return _cachedPopAudios; }
  const std::vector<Engine::Ref<Zov::Sound::Component::AudioSequence>>& PopAudioSequences() const {
    return _cachedPopAudioSequences;
  }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Transform> _cachedPlayTransform;
  Engine::Ref<Engine::Transform> _cachedStopTransform;
  std::unique_ptr<AudioPool> _cachedPool;
  std::vector<Engine::Ref<Zov::Sound::Component::Audio>> _cachedPopAudios;
  std::vector<Engine::Ref<Zov::Sound::Component::AudioSequence>> _cachedPopAudioSequences;
};

}  // namespace Zov::Sound::Storage
