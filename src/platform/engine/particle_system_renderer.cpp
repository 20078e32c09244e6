/*
 * Registers ParticleSystemRenderer with the template types, as a type that inherits from Renderer,
 * during static initialisation.
 */
#include "platform/engine/particle_system_renderer.h"

#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kParticleRendererFields = [] {
  TemplateTypes::Register<ParticleSystemRenderer>().Inherits<Renderer>();
  return true;
}();
}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() { (void)kParticleRendererFields; }

}  // namespace Engine
