/*
 * Plays one sound per enable and holds its handle until the sound stops or the component is
 * disabled or enabled again. OnEnable stops a sound still held, gets a new handle and sets loop
 * and target before it picks one of three ways to play. OnDisable lets go of the handle and stops
 * the sound only if set up to.
 */
#include "sound/sound_component.h"

#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "sound/sound_helper.h"

namespace Zov::Effect::EffectComponent::Contents {

void SoundComponent::RegisterTemplateType() {
  // The static initialiser runs the registration once, however often the method is called.
  static const bool registered = [] {
    Engine::TemplateTypes::Register<SoundComponent>(FullName)
        .Field("_audioKey", &SoundComponent::_audioKey)
        .Field("_sourceType", &SoundComponent::_sourceType)
        .Field("_targetTransform", &SoundComponent::_targetTransform)
        .Field("_isLoop", &SoundComponent::_isLoop)
        .Field("_isAttenuate", &SoundComponent::_isAttenuate)
        .Field("_OverlapMaxCount", &SoundComponent::_OverlapMaxCount)
        .Field("_stopOnDisable", &SoundComponent::_stopOnDisable);
    return true;
  }();
  (void)registered;
}

// A copy is set up like the original but holds no sound of its own.
SoundComponent::SoundComponent(const SoundComponent& other)
    : BaseEffectComponent(other),
      _audioKey(other._audioKey),
      _sourceType(other._sourceType),
      _targetTransform(other._targetTransform),
      _isLoop(other._isLoop),
      _isAttenuate(other._isAttenuate),
      _OverlapMaxCount(other._OverlapMaxCount),
      _stopOnDisable(other._stopOnDisable) {}

SoundComponent::~SoundComponent() = default;

void SoundComponent::OnEnable() {
  if (_audioHandler) {
    // Copied out and cleared before Stop, because stopping can run the stopped callback, which
    // reads this field.
    auto previous = *_audioHandler;
    _audioHandler.reset();
    previous.Stop(0.0f, 0.0f);
  }
  Sound::AudioHandler handler = Sound::SoundHelper::GetAudio(_audioKey, _sourceType, false);
  _audioHandler = handler;
  Engine::Ref<SoundComponent> self(this);
  // Forgets only the sound it was added for: a later enable may already
  // hold the next one.
  auto state = handler;
  handler.SetLoop(_isLoop).AddOnStoped([self, state] {
    if (self && self->_audioHandler && self->_audioHandler->SameAs(state)) self->_audioHandler.reset();
  });
  if (_sourceType == Sound::SourceType::Source3D && _targetTransform) handler.SetTraceTarget(_targetTransform);
  // Attenuation wins over the copy limit: when it is set, _OverlapMaxCount is not looked at.
  // Otherwise a count of 0 uses plain Play and a count of 3 passes 3 to PlayOverlap.
  if (_isAttenuate) {
    handler.PlayAttenuate();
  } else if (_OverlapMaxCount < 1) {
    handler.Play();
  } else {
    handler.PlayOverlap(_OverlapMaxCount, false);
  }
}

void SoundComponent::OnDisable() {
  if (_audioHandler) {
    auto held = *_audioHandler;
    _audioHandler.reset();
    // A sound already back in the pool is left alone.
    if (_stopOnDisable && !held.IsOnAudioPool()) held.Stop(0.0f, 0.0f);
  }
}

void SoundComponent::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseEffectComponent::VisitReferences(v);
  v(_targetTransform);
}

}  // namespace Zov::Effect::EffectComponent::Contents
