#pragma once
// The scene's render settings as data: ambient light, skybox and fog. They
// stay as the last caller left them (they belong to the scene, not to any
// object); StaticReset brings the defaults back.
#include <memory>
#include <optional>

#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace Engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsState {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  AmbientMode ambientMode = AmbientMode::Skybox;
  // None: no skybox is drawn.
  std::optional<Material> skybox;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
};

class RenderSettings {
 public:
  // The one settings value of the process.
  static RenderSettingsState& Current();
};

}  // namespace Engine
