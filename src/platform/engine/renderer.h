#pragma once
// What draws a scene object that is not a widget (a mesh, a particle
// system): its material and its sorting order. Nothing is drawn; UI code
// copies a widget's draw call onto it so it takes the widget's place in the
// draw order.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace Engine {

// Whether a renderer takes its light from the scene's light and reflection
// probes; atlas models switch both off.
enum class LightProbeUsage : int { Off = 0, BlendProbes = 1 };
enum class ReflectionProbeUsage : int { Off = 0, BlendProbes = 1 };
// Whether a renderer writes motion vectors; map graphics that never move on
// their own switch it off.
enum class MotionVectorGenerationMode : int { Camera = 0, Object = 1, ForceNoMotion = 2 };

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
  ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
  MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;

  // None: the renderer has no material and draws nothing.
  std::optional<Material> material;
  // The materials after the first, one per further part of a mesh of
  // several parts; most renderers have none.
  std::vector<Material> moreMaterials;
  int sortingOrder = 0;
  std::string sortingLayerName;
};

}  // namespace Engine
