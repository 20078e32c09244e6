#pragma once
// The renderer of a particle system, with the per-renderer shader values of
// a property block: one shared material serves every instance while each
// instance carries its own colours and numbers. Nothing is shaded here; the
// values are kept so they can be checked. Registered for templates with the
// particle system (particle_system.cpp).
#include <map>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/renderer.h"

namespace Engine {

class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  Color GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
  }
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }
  void Clear() {
    colors_.clear();
    floats_.clear();
  }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;

  // Copies the block's values onto this renderer (a later set replaces them).
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }

 private:
  MaterialPropertyBlock block_;
};

}  // namespace Engine
