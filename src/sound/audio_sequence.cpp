/*
 * Plays sounds on one timeline and gives callers a handle that goes empty when the sequence stops.
 * Entries are added first; Play then starts a routine that works through a snapshot of them and
 * ends in Stop. Stop silences the entries and runs the stopped callbacks, one of which empties the
 * state shared by a handler and its copies.
 */
#include "sound/audio_sequence.h"

#include <algorithm>

#include "platform/engine/routine.h"

namespace Zov::Sound::Component {

AudioSequence& AudioSequence::Reset(Storage::AudioStorage*) {
  _sequenceDataList.clear();
  return *this;
}

float AudioSequence::Duration() const { return _sequenceDataList.empty() ? 0.0f : _sequenceDataList.back()._endTime; }

AudioSequence& AudioSequence::AppendAudioHandler(const AudioHandler* handler) {
  if (handler == nullptr) return *this;
  // Clips of 2 and 3 seconds appended to an empty list become 0 to 2 and 2 to 5, so Duration is
  // then 5.
  const float start = Duration();
  _sequenceDataList.push_back({start, start + handler->GetAudioClipLength(), *handler});
  return *this;
}

AudioSequence& AudioSequence::InsertAudioHandler(float insertTime, const AudioHandler* handler) {
  if (handler == nullptr) return *this;
  _sequenceDataList.push_back({insertTime, insertTime + handler->GetAudioClipLength(), *handler});
  // Sorted by end, not start, because Duration reads the last entry: inserting 1 to 2 must leave
  // an entry ending at 5 at the back.
  std::sort(_sequenceDataList.begin(), _sequenceDataList.end(),
            [](const SequenceData& a, const SequenceData& b) { return SortSequence(a, b) < 0; });
  return *this;
}

int AudioSequence::SortSequence(const SequenceData& a, const SequenceData& b) {
  if (a._endTime < b._endTime) return -1;
  return a._endTime > b._endTime ? 1 : 0;
}

void AudioSequence::Play() {
  // A restart cancels the old schedule without running the stopped callbacks.
  if (_routineExcuteSequence.IsValid()) StopCoroutine(_routineExcuteSequence);
  _routineExcuteSequence = {};
  auto handle = StartCoroutine(RoutineExcuteSequence());
  if (Engine::Routines::IsRunning(handle)) _routineExcuteSequence = handle;
}

Engine::Routine AudioSequence::RoutineExcuteSequence() {
  if (_sequenceDataList.empty()) {
    Stop();
    co_return;
  }
  // The copy can be put in start order, and it keeps the loop valid if the list changes during a
  // wait.
  std::vector<SequenceData> byStart = _sequenceDataList;
  std::stable_sort(byStart.begin(), byStart.end(),
                   [](const SequenceData& a, const SequenceData& b) { return a._startTime < b._startTime; });
  float remaining = Duration();
  float previous = 0.0f;
  for (auto& entry : byStart) {
    const float wait = entry._startTime - previous;
    previous = entry._startTime;
    // For entries 0 to 2 and 2 to 5, remaining goes from 5 to 3, the time still to wait after the
    // second start.
    remaining -= wait;
    // Every wait lasts at least until the next frame.
    if (wait > 0.0f) {
      co_await Engine::WaitForSeconds(wait);
    } else {
      co_await Engine::WaitForNextFrame{};
    }
    entry._audioHandler.Play();
  }
  if (remaining > 0.0f) {
    co_await Engine::WaitForSeconds(remaining);
  } else {
    co_await Engine::WaitForNextFrame{};
  }
  Stop();
}

void AudioSequence::Stop() {
  if (_routineExcuteSequence.IsValid()) StopCoroutine(_routineExcuteSequence);
  _routineExcuteSequence = {};
  for (auto& entry : _sequenceDataList) entry._audioHandler.Stop(0.0f, 0.0f);
  // Taking the callbacks out first makes them run once and lets one of them add others or call
  // Stop again without disturbing the loop.
  auto callbacks = std::move(_onStoped);
  _onStoped.clear();
  for (auto& c : callbacks) c.second();
}

uint64_t AudioSequence::AddOnStoped(Callback callback) {
  // Ids begin at 1, which leaves 0 free to mean no callback.
  const uint64_t id = ++_nextId;
  if (callback) _onStoped.emplace_back(id, std::move(callback));
  return id;
}

void AudioSequence::RemoveOnStoped(uint64_t id) {
  std::erase_if(_onStoped, [id](const auto& e) { return e.first == id; });
}

}  // namespace Zov::Sound::Component

namespace Zov::Sound {

AudioSequenceHandler::AudioSequenceHandler(const Engine::Ref<Zov::Sound::Component::AudioSequence>& sequence)
    : _state(std::make_shared<State>()) {
  if (!sequence) return;
  _state->_audioSequence = sequence;
  // Held weakly, so the callback does not keep the state alive after the last handler copy is
  // gone. Callbacks added through the handler come later in the list and so find it already empty.
  std::weak_ptr<State> state = _state;
  sequence->AddOnStoped([state] {
    if (auto s = state.lock()) s->_audioSequence = {};
  });
}

bool AudioSequenceHandler::CheckOnAudioSequencePool() const { return !_state->_audioSequence; }
Engine::Ref<Zov::Sound::Component::AudioSequence> AudioSequenceHandler::Sequence() const { return _state->_audioSequence; }

AudioSequenceHandler& AudioSequenceHandler::AppendAudioHandler(const AudioHandler* handler) {
  if (auto s = _state->_audioSequence) s->AppendAudioHandler(handler);
  return *this;
}
AudioSequenceHandler& AudioSequenceHandler::InsertAudioHandler(float insertTime, const AudioHandler* handler) {
  if (auto s = _state->_audioSequence) s->InsertAudioHandler(insertTime, handler);
  return *this;
}
AudioSequenceHandler& AudioSequenceHandler::AddOnStoped(std::function<void()> callback, CallbackId* id) {
  CallbackId added = 0;
  if (auto s = _state->_audioSequence) added = s->AddOnStoped(std::move(callback));
  if (id != nullptr) *id = added;
  return *this;
}
AudioSequenceHandler& AudioSequenceHandler::RemoveOnStoped(CallbackId id) {
  if (auto s = _state->_audioSequence) s->RemoveOnStoped(id);
  return *this;
}
void AudioSequenceHandler::Play() {
  if (auto s = _state->_audioSequence) s->Play();
}
void AudioSequenceHandler::Stop() {
  if (auto s = _state->_audioSequence) s->Stop();
}

}  // namespace Zov::Sound
