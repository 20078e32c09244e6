#pragma once
// A planet model's shading: a directional light of its own, a colour ramp,
// a flowing surface and random lightning flashes for the planet shader,
// shared with the atmosphere and ring models, and the planet's long shadow
// drawn as a wide line pointing away from the light.
#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class LineRenderer;
class MeshRenderer;
}  // namespace Engine

class QNPlanet : public Engine::Component {
 public:
  static constexpr const char* kRampTexture = "Shader/Images/QNPlanetRamp";
  static constexpr const char* kThunderTexture = "Shader/Images/QNPlanetThunder";
  static constexpr const char* kShadowMaterial = "Cached/PlanetShadow";

  QNPlanet() = default;
  QNPlanet(const QNPlanet& other);

  Engine::Vector3 lightVector;
  Engine::Color lightColor = Engine::Color::white();
  float lightColorIntensity = 1;
  Engine::Color ambientColor = Engine::Color::black();
  bool usePlanetShadow = true;
  float shadowLength = 700;
  float shadowWidth = 220;
  bool useTimer = false;
  bool useThunder = true;
  float timeScale = 0.5f;
  Engine::Ref<Engine::SceneObject> planetAtmosphere;
  Engine::Ref<Engine::SceneObject> planetRing;
  Engine::Quaternion lightDirection;

  Engine::MaterialPropertyBlock mpb;
  Engine::Ref<Engine::MeshRenderer> mr, amr, mmr;
  Engine::Ref<Engine::LineRenderer> lr;
  float onThunder = 0;
  float thunderScale = 1;
  Engine::Vector2 thunderUV{1, 1};

  void PlanetUpdate();
  void ShadowControl(bool active);
  void ShaderControl();
  // The unit forward vector turned by the light's rotation.
  Engine::Vector3 LightDirectionVector() const { return lightDirection * Engine::Vector3{0, 0, 1}; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _hasBlock = false;
};
