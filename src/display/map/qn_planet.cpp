/*
 * Lights a planet model through a material property block and draws its long shadow as a two-point
 * line. Start runs PlanetUpdate once, which configures the line renderer and then fills the block
 * with light, ambient and texture values. Update then animates the same block each frame and hands
 * it to the planet's own renderer. The atmosphere and ring renderers receive the block in
 * ShaderControl, so code that changes the public settings must call PlanetUpdate for them to take
 * effect.
 */
#include "display/map/qn_planet.h"

#include <cmath>

#include "display/map/qn_resources.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"

// Cached renderers, the property block and the flash state are left out, so the copy finds its own
// components and its Update does nothing until its own ShaderControl has run.
QNPlanet::QNPlanet(const QNPlanet& other)
    : Engine::Component(other),
      lightVector(other.lightVector),
      lightColor(other.lightColor),
      lightColorIntensity(other.lightColorIntensity),
      ambientColor(other.ambientColor),
      usePlanetShadow(other.usePlanetShadow),
      shadowLength(other.shadowLength),
      shadowWidth(other.shadowWidth),
      useTimer(other.useTimer),
      useThunder(other.useThunder),
      timeScale(other.timeScale),
      planetAtmosphere(other.planetAtmosphere),
      planetRing(other.planetRing),
      lightDirection(other.lightDirection) {}

void QNPlanet::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(planetAtmosphere);
  visitor(planetRing);
  visitor(mr);
  visitor(amr);
  visitor(mmr);
  visitor(lr);
}

void QNPlanet::Start() { PlanetUpdate(); }

void QNPlanet::PlanetUpdate() {
  ShadowControl(true);
  ShaderControl();
}

void QNPlanet::ShadowControl(bool /*active*/) {
  if (!lr) lr = GetComponent<Engine::LineRenderer>();
  if (!lr) return;
  if (usePlanetShadow) {
    lr->shadowCastingMode = Engine::ShadowCastingMode::Off;
    lr->receiveShadows = false;
    lr->motionVectorGenerationMode = Engine::MotionVectorGenerationMode::ForceNoMotion;
    lr->material = QNGraphic::LoadMaterialResource(kShadowMaterial);
    lr->startWidth = shadowWidth;
    lr->endWidth = shadowWidth;
    const Engine::Vector3 at = transform()->position();
    // The line runs from the planet to a point shadowLength along the negative light vector. With
    // no rotation, a planet at the origin and length 700, the end is (0, 0, -700).
    lr->SetPositions({at, at - LightDirectionVector() * shadowLength});
  }
  // Stands outside the branch so that turning usePlanetShadow off also hides a line drawn earlier.
  lr->enabled(usePlanetShadow);
}

void QNPlanet::ShaderControl() {
  lightDirection = Engine::Quaternion::Euler(lightVector);
  if (!mr) mr = GetComponent<Engine::MeshRenderer>();
  // Made once only, so a repeated call keeps the values Update has already written. The flag also
  // lets Update start working.
  if (!_hasBlock) {
    mpb = Engine::MaterialPropertyBlock();
    _hasBlock = true;
  }
  const Engine::Color light{lightColor.r * lightColorIntensity, lightColor.g * lightColorIntensity,
                            lightColor.b * lightColorIntensity, lightColor.a * lightColorIntensity};
  mpb.SetColor("_PlanetLightColor", light);
  mpb.SetColor("_PlanetAmbientColor", ambientColor);
  if (auto ramp = QNGraphic::LoadTextureResource(kRampTexture)) mpb.SetTexture("_RampTex", ramp);
  const Engine::Vector3 d = LightDirectionVector();
  mpb.SetVector("_PlanetLightVector", {d.x, d.y, d.z, 0});
  if (useThunder) {
    if (auto thunder = QNGraphic::LoadTextureResource(kThunderTexture)) mpb.SetTexture("_ThunderTex", thunder);
  }
  // Each renderer is looked up again on every call, so a model swapped since the last one is
  // picked up.
  for (const auto& [model, renderer] : {std::pair{planetAtmosphere, &amr}, std::pair{planetRing, &mmr}}) {
    if (!model) continue;
    *renderer = model->GetComponent<Engine::MeshRenderer>();
    if (*renderer) (*renderer)->SetPropertyBlock(mpb);
  }
}

void QNPlanet::Update() {
  if (!_hasBlock) return;
  const auto& time = Engine::FrameLoop::Main().Time();
  if (useTimer) {
    // Two phases half a cycle apart and a weight between them. At t = 0.3 they are 0.3 and 0.8
    // with weight 0.4. The weight is 1 when the first phase wraps and 0 when the second does, so a
    // blend by it can hide both jumps.
    const float t = static_cast<float>(time.time) * timeScale;
    const float a = t - std::floor(t);
    const float b = (t + 0.5f) - std::floor(t + 0.5f);
    mpb.SetVector("_Flow", {a, b, std::fabs((0.5f - a) * 2), 0});
  }
  if (useThunder) {
    // The countdown runs on to -0.5 while the shader is given no less than 0, which leaves a dark
    // pause between flashes. A draw of 2.0 fades for 2.0 and then rests for about 0.5 before
    // place, scale and length are drawn anew.
    if (onThunder <= -0.5f) {
      onThunder = Engine::Random::Range(1.0f, 3.0f);
      thunderUV.x = Engine::Random::Range(-0.25f, 0.25f);
      thunderUV.y = Engine::Random::Range(-0.1f, 0.1f);
      thunderScale = Engine::Random::Range(0.5f, 2.0f);
    } else {
      onThunder -= static_cast<float>(time.deltaTime);
    }
    mpb.SetVector("_ThunderData", {thunderUV.x, thunderUV.y, thunderScale, std::max(0.0f, onThunder)});
  }
  if (mr) mr->SetPropertyBlock(mpb);
}
