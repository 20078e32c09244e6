#include "display/adapter_component.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Display::Combination {

namespace {

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<AdapterComponent>(AdapterComponent::FullName);
  return true;
}();

}  // namespace

void AdapterComponent::MakeCombine(const Engine::Ref<Engine::Transform>& /*root*/) {
  (void)kRegistered;
  ClearPart();
  // No part list is authored for any model yet, so nothing is attached.
}

void AdapterComponent::MakeCombine() { MakeCombine(transform()); }

void AdapterComponent::ClearPart() { _parts.clear(); }

}  // namespace Zov::Scene::Display::Combination
