#pragma once
// A pooled sequence: prepared sounds that start on one schedule (each at
// its own second from the start) and stop together. The sequence stops by
// itself at the latest end of its entries; its stopped callbacks then run
// once, the first (the service's) returning it to the pool.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "sound/audio_handler.h"

namespace Zov::Sound::Storage {
class AudioStorage;
}

namespace Zov::Sound::Component {

class AudioSequence : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Sound.Component.AudioSequence";
  using Callback = std::function<void()>;

  struct SequenceData {
    float _startTime = 0.0f;
    float _endTime = 0.0f;
    AudioHandler _audioHandler;
  };

  AudioSequence& Reset(Storage::AudioStorage* storage);
  AudioSequence& AppendAudioHandler(const AudioHandler* handler);
  AudioSequence& InsertAudioHandler(float insertTime, const AudioHandler* handler);
  static int SortSequence(const SequenceData& a, const SequenceData& b);
  float Duration() const;
  void Play();
  void Stop();
  uint64_t AddOnStoped(Callback callback);
  void RemoveOnStoped(uint64_t id);
  const std::vector<SequenceData>& Entries() const { return _sequenceDataList; }

 private:
  Engine::Routine RoutineExcuteSequence();
  std::vector<std::pair<uint64_t, Callback>> _onStoped;
  uint64_t _nextId = 0;
  Engine::RoutineHandle _routineExcuteSequence;
  std::vector<SequenceData> _sequenceDataList;
};

}  // namespace Zov::Sound::Component

namespace Zov::Sound {

// The handle on a pooled sequence; empty once the sequence has stopped, and
// then every operation does nothing.
class AudioSequenceHandler {
 public:
  using CallbackId = uint64_t;

  explicit AudioSequenceHandler(const Engine::Ref<Zov::Sound::Component::AudioSequence>& sequence);
  bool IsOnAudioSequencePool() const { return CheckOnAudioSequencePool(); }
  bool CheckOnAudioSequencePool() const;
  AudioSequenceHandler& AppendAudioHandler(const AudioHandler* handler);
  AudioSequenceHandler& InsertAudioHandler(float insertTime, const AudioHandler* handler);
  // The id names the callback for RemoveOnStoped (0 on an empty handler).
  AudioSequenceHandler& AddOnStoped(std::function<void()> callback, CallbackId* id = nullptr);
  AudioSequenceHandler& RemoveOnStoped(CallbackId id);
  void Play();
  void Stop();
  Engine::Ref<Zov::Sound::Component::AudioSequence> Sequence() const;

 private:
  struct State {
    Engine::Ref<Zov::Sound::Component::AudioSequence> _audioSequence;
  };
  std::shared_ptr<State> _state;
};

}  // namespace Zov::Sound
