#pragma once
// The renderer of a particle system, with the per-renderer shader values of
// a property block: one shared material serves every instance while each
// instance carries its own colours and numbers. Nothing is shaded here; the
// values are kept so they can be checked. Registered for templates with the
// particle system (particle_system.cpp).
#include <map>
#include <string>

#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"
#include "platform/engine/renderer.h"

namespace Engine {

class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;

  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock(); }
  const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock(); }
};

}  // namespace Engine
