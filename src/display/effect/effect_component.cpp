/*
 * Starts pooled effects when a component is enabled and gives them back when it is disabled. On
 * enable a component takes a handler from the pool, places it under its parent and plays it; on
 * disable it returns the handler if that is still valid and drops its own pointer either way. The
 * container gathers the components below it once and can switch them all off together.
 */
#include "display/effect/effect_component.h"

#include "display/effect/effect_pool.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Effect::EffectComponent {

namespace {
// The value itself carries nothing; its initializer runs the registrations, which tie the template
// field names to the members.
const bool kEffectComponentTypes = [] {
  Engine::TemplateTypes::Register<EffectComponentContainer>(EffectComponentContainer::FullName)
      .Field("_resetComponentsOnDisable", &EffectComponentContainer::_resetComponentsOnDisable);
  Engine::TemplateTypes::Register<Contents::PlayAnimationComponent>(Contents::PlayAnimationComponent::FullName)
      .Field("_animationName", &Contents::PlayAnimationComponent::_animationName)
      .Field("_attachParent", &Contents::PlayAnimationComponent::_attachParent);
  Engine::TemplateTypes::Register<Contents::PlayParticleComponent>(Contents::PlayParticleComponent::FullName)
      .Field("_particleName", &Contents::PlayParticleComponent::_particleName)
      .Field("_attachParent", &Contents::PlayParticleComponent::_attachParent);
  return true;
}();

// Places and plays a handler's frame under the parent (local zero, the
// all-zero rotation value the templates give).
void PlayUnder(EffectFrame::EffectHandlerCore& handler, const Engine::Ref<Engine::Transform>& parent) {
  handler.SetParent(parent, Engine::Vector3::zero(), Engine::Quaternion{0, 0, 0, 0}).Play();
}
}  // namespace

BaseEffectComponent::~BaseEffectComponent() { (void)kEffectComponentTypes; }

EffectComponentContainer::~EffectComponentContainer() = default;

const std::vector<Engine::Ref<BaseEffectComponent>>& EffectComponentContainer::components() {
  if (!_collected) {
    // Set before the search, so an empty result is remembered too; components added later are not
    // picked up.
    _collected = true;
    _cachedComponents = GetComponentsInChildren<BaseEffectComponent>(true);
  }
  return _cachedComponents;
}

void EffectComponentContainer::ResetComponents() {
  for (const auto& component : components())
    if (component) component->enabled(false);
}

void EffectComponentContainer::OnDisable() {
  if (_resetComponentsOnDisable) ResetComponents();
}

void EffectComponentContainer::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& component : _cachedComponents) v(component);
}

namespace Contents {

PlayAnimationComponent::~PlayAnimationComponent() = default;

void PlayAnimationComponent::OnEnable() {
  // Taken without automatic return, so the handler stays out of the pool until OnDisable gives it
  // back.
  _effectHandler = EffectFrame::EffectPool::Get<EffectFrame::Frames::EffectAnimation::PlayData>(_animationName, false);
  PlayUnder(*_effectHandler, _attachParent);
}

void PlayAnimationComponent::OnDisable() {
  if (_effectHandler && _effectHandler->IsValid()) _effectHandler->RestoreToPool();
  _effectHandler.reset();
}

void PlayAnimationComponent::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseEffectComponent::VisitReferences(v);
  v(_attachParent);
}

PlayParticleComponent::~PlayParticleComponent() = default;

void PlayParticleComponent::OnEnable() {
  // Without a name nothing is taken, and the handler stays null, which OnDisable allows for.
  if (_particleName.empty()) return;
  _effectHandler = EffectFrame::EffectPool::Get<EffectFrame::Frames::EffectParticle::PlayData>(_particleName, true);
  PlayUnder(*_effectHandler, _attachParent);
}

void PlayParticleComponent::OnDisable() {
  // With automatic return the effect may have gone back by itself before this runs; the validity
  // test keeps it from being returned a second time.
  if (_effectHandler && _effectHandler->IsValid()) _effectHandler->RestoreToPool();
  _effectHandler.reset();
}

void PlayParticleComponent::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseEffectComponent::VisitReferences(v);
  v(_attachParent);
}

}  // namespace Contents
}  // namespace Zov::Effect::EffectComponent
