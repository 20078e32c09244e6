#pragma once
// What draws a scene object that is not a widget (a mesh, a particle
// system): its material and its sorting order. Nothing is drawn; UI code
// copies a widget's draw call onto it so it takes the widget's place in the
// draw order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/material_property_block.h"

namespace Engine {

// Whether a renderer takes its light from the scene's light and reflection
// probes; atlas models switch both off.
enum class LightProbeUsage : int { Off = 0, BlendProbes = 1 };
enum class ReflectionProbeUsage : int { Off = 0, BlendProbes = 1 };
// Whether a renderer writes motion vectors; map graphics that never move on
// their own switch it off.
enum class MotionVectorGenerationMode : int { Camera = 0, Object = 1, ForceNoMotion = 2 };

// What a renderer draws with: nothing, a material of its own (a value,
// copied with the renderer), or a material it shares with other renderers
// (one object: a change made to it is drawn by every renderer holding it,
// and a cloned renderer shares it too).
//
// Reading goes to whichever it holds. Writing through a renderer that shares
// its material first gives it a copy of its own, so a change made for one
// renderer (its render queue, a shader value) never reaches the others; to
// change every renderer of a shared material, change the shared object.
class RendererMaterial {
 public:
  RendererMaterial() = default;
  RendererMaterial(std::nullopt_t) {}
  RendererMaterial(const Material& own) : _material(std::make_shared<Material>(own)) {}
  RendererMaterial(Material&& own) : _material(std::make_shared<Material>(std::move(own))) {}
  RendererMaterial(const std::optional<Material>& own) {
    if (own) _material = std::make_shared<Material>(*own);
  }
  RendererMaterial(const RendererMaterial& other);
  RendererMaterial& operator=(const RendererMaterial& other);
  RendererMaterial(RendererMaterial&&) noexcept = default;
  RendererMaterial& operator=(RendererMaterial&&) noexcept = default;

  explicit operator bool() const { return _material != nullptr; }
  bool has_value() const { return _material != nullptr; }
  void reset() {
    _material.reset();
    _shared = false;
  }

  const Material& operator*() const { return *_material; }
  const Material* operator->() const { return _material.get(); }
  Material& operator*() { return *Own(); }
  Material* operator->() { return Own(); }

  // Draws with `shared` as it stands now and as it is changed later.
  void Share(std::shared_ptr<Material> shared);
  // The material shared with other renderers; none while the renderer has
  // its own or none.
  std::shared_ptr<Material> Shared() const { return _shared ? _material : nullptr; }
  // A copy of the values drawn with.
  std::optional<Material> Value() const;

  friend bool operator==(const RendererMaterial& a, const std::optional<Material>& b) {
    return a._material ? b && *a._material == *b : !b;
  }
  friend bool operator==(const RendererMaterial& a, const Material& b) { return a._material && *a._material == b; }

 private:
  Material* Own();
  std::shared_ptr<Material> _material;
  bool _shared = false;
};

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
  ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
  MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;

  // None: the renderer has no material and draws nothing.
  RendererMaterial material;
  // The materials after the first, one per further part of a mesh of
  // several parts; most renderers have none.
  std::vector<Material> moreMaterials;
  int sortingOrder = 0;
  std::string sortingLayerName;

  // The per-renderer shader values drawn over the shared material, for every
  // kind of renderer alike: a set copies the block's values and replaces
  // those of the last set; an empty block takes them off.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

 private:
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace Engine
