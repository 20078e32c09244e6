#pragma once
// Effect components: parts of an animation template that its states switch
// on at keyed moments to start more effects. A component does its work when
// it is enabled and undoes it when disabled; the code only ever switches
// them off (the container's reset at wake-up and at every kill of the
// animation), the template's states switch them on.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Engine {
class Transform;
}

namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Effect::EffectComponent {

enum class EffectComponentLayer : int32_t { Common = 0, Effect = 1, Sound = 2 };

// The tag the template authoring tools read of a component class: its layer
// and name. Each class carries it as its ComponentLayer and ComponentName
// constants; nothing at run time reads it.
struct EffectComponentOptionAttribute {
  EffectComponentLayer ComponentLayer = EffectComponentLayer::Common;
  const char* ComponentName = "";
};

class BaseEffectComponent : public Engine::Component {
 public:
  BaseEffectComponent() = default;
  BaseEffectComponent(const BaseEffectComponent& other) : Engine::Component(other) {}
  ~BaseEffectComponent() override;
};

class EffectComponentContainer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectComponent.EffectComponentContainer";
  EffectComponentContainer() = default;
  EffectComponentContainer(const EffectComponentContainer& other)
      : Engine::Component(other), _resetComponentsOnDisable(other._resetComponentsOnDisable) {}
  ~EffectComponentContainer() override;

  bool _resetComponentsOnDisable = false;

  // The components on this object and below it, inactive ones included,
  // collected on first use.
  const std::vector<Engine::Ref<BaseEffectComponent>>& components();
  // Switches every component off.
  void ResetComponents();

 protected:
  void OnDisable() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _collected = false;
  std::vector<Engine::Ref<BaseEffectComponent>> _cachedComponents;
};

}  // namespace Zov::Effect::EffectComponent

namespace Zov::Effect::EffectComponent::Contents {

// Plays a pooled animation effect under `_attachParent` while enabled; it
// stays there after it ends, until the component is switched off.
class PlayAnimationComponent : public BaseEffectComponent {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectComponent.Contents.PlayAnimationComponent";
  static constexpr EffectComponentLayer ComponentLayer = EffectComponentLayer::Effect;
  static constexpr const char* ComponentName = "play_animation";
  PlayAnimationComponent() = default;
  PlayAnimationComponent(const PlayAnimationComponent& other)
      : BaseEffectComponent(other), _animationName(other._animationName), _attachParent(other._attachParent) {}
  ~PlayAnimationComponent() override;

  std::string _animationName;
  Engine::Ref<Engine::Transform> _attachParent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<EffectFrame::EffectHandlerCore> _effectHandler;
};

// Plays a pooled particle effect under `_attachParent` with automatic
// return while enabled; switched off, it gives back one still playing.
class PlayParticleComponent : public BaseEffectComponent {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectComponent.Contents.PlayParticleComponent";
  static constexpr EffectComponentLayer ComponentLayer = EffectComponentLayer::Effect;
  static constexpr const char* ComponentName = "play_particle";
  PlayParticleComponent() = default;
  PlayParticleComponent(const PlayParticleComponent& other)
      : BaseEffectComponent(other), _particleName(other._particleName), _attachParent(other._attachParent) {}
  ~PlayParticleComponent() override;

  std::string _particleName;
  Engine::Ref<Engine::Transform> _attachParent;
  const std::string& ParticleName() const { return _particleName; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<EffectFrame::EffectHandlerCore> _effectHandler;
};

}  // namespace Zov::Effect::EffectComponent::Contents
