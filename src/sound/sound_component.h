#pragma once
// The sound part of an animation template: each time the template's states
// switch it on it plays its sound key (the table as well as the preloaded
// rows), looping, following a target, attenuated or limited in copies as it
// is set up; switched off it stops that sound only when told to, otherwise
// the sound plays on.
#include <cstdint>
#include <optional>

#include "display/effect/effect_component.h"
#include "sound/audio_handler.h"
#include "sound/sound_types.h"

namespace Zov::Effect::EffectComponent::Contents {

class SoundComponent : public BaseEffectComponent {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectComponent.Contents.SoundComponent";
  static constexpr EffectComponentLayer ComponentLayer = EffectComponentLayer::Sound;
  static constexpr const char* ComponentName = "sound";
  SoundComponent() = default;
  SoundComponent(const SoundComponent& other);
  ~SoundComponent() override;

  // Makes the type known to templates; the sound player calls it when it
  // starts, before the first scene.
  static void RegisterTemplateType();

  int32_t AudioKey() const { return _audioKey; }
  // The sound now held, or none.
  const std::optional<Sound::AudioHandler>& Handler() const { return _audioHandler; }

  int32_t _audioKey = 0;
  Sound::SourceType _sourceType = Sound::SourceType::Source2D;
  Engine::Ref<Engine::Transform> _targetTransform;
  bool _isLoop = false;
  bool _isAttenuate = false;
  int32_t _OverlapMaxCount = 0;
  bool _stopOnDisable = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::optional<Sound::AudioHandler> _audioHandler;
};

}  // namespace Zov::Effect::EffectComponent::Contents
