#include "display/map/qn_line.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "data/store/formulas/production_formulas.h"
#include "display/map/qn_resources.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/smooth_delta_time.h"
#include "platform/engine/texture2d.h"

QNLine::QNLine(const QNLine& other)
    : Engine::Component(other),
      arrowLineRenderer(other.arrowLineRenderer),
      length(other.length),
      uv(other.uv),
      uv_factor(other.uv_factor) {}

void QNLine::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(arrowLineRenderer); }

void QNLine::Awake() {
  if (!arrowLineRenderer) arrowLineRenderer = GetComponent<Engine::LineRenderer>();
}

void QNLine::Init(const std::string& owner_id, const std::vector<Engine::Vector3>& positions,
                  Engine::Color line_color) {
  _id = owner_id;
  if (arrowLineRenderer) {
    arrowLineRenderer->SetPositions(positions);
    arrowLineRenderer->startColor = line_color;
    arrowLineRenderer->endColor = line_color;
  }
  _isInitialized = false;
  Initialize();
}

void QNLine::ResetLineSpeed(float speed) {
  const float base = Zov::Data::Formula::Common::BaseFleetSpeed();
  // Without a usable base speed (no game settings yet: 0 or infinite) the
  // pace would be infinite or not a number: the line keeps its pace.
  const float factor = speed / base * 0.5f;
  if (base > 0 && std::isfinite(base) && std::isfinite(factor)) uv_factor = factor;
}

Engine::MaterialPropertyBlock& QNLine::Mpb() {
  if (!_isInitialized) Initialize();
  return mpb;
}

void QNLine::Initialize() {
  // A path of fewer than two points measures 0: nothing beyond its points
  // is read.
  length = 0;
  if (arrowLineRenderer && arrowLineRenderer->positionCount() >= 2) {
    length = Engine::Vector3::Distance(arrowLineRenderer->GetPosition(0), arrowLineRenderer->GetPosition(1));
  }
  uv.z = length;
  uv.w = arrowLineRenderer && arrowLineRenderer->material
             ? QNGraphic::TextureScaleOf(*arrowLineRenderer->material, "_MainTex").x
             : 1.0f;
  if (!fadeTexture) {
    // One texel per world unit, held to one texture side: the end points come
    // from fleet data, and a far or damaged one must not make a texture of
    // millions of texels (the fade only softens the line's two ends).
    const int width = std::clamp(Zov::Number::CeilToInt32(length), 1, kMaxFadeTextureWidth);
    fadeTexture = std::make_shared<Engine::Texture2D>(width, 1);
    fadeTexture->name = "QNLine Fade";
    for (int x = 0; x < width; ++x) fadeTexture->SetPixel32(x, 0, {255, 255, 255, 255});
    if (width >= 5) {
      const auto gray = static_cast<uint8_t>(GRAY.a * 255.0f + 0.5f);
      fadeTexture->SetPixel32(0, 0, {255, 255, 255, 0});
      fadeTexture->SetPixel32(width - 1, 0, {255, 255, 255, 0});
      fadeTexture->SetPixel32(1, 0, {255, 255, 255, gray});
      fadeTexture->SetPixel32(width - 2, 0, {255, 255, 255, gray});
    }
    fadeTexture->Apply();
  }
  mpb = Engine::MaterialPropertyBlock();
  mpb.SetTexture("_GrTex", fadeTexture);
  _isInitialized = true;
}

void QNLine::Update() {
  // The smoothed frame time: one long frame (a load, a stall) does not make
  // the sweep jump along the whole line.
  const float dt = static_cast<float>(Engine::SmoothDeltaTime());
  if (length > uv.x) {
    uv.x += dt * uv_factor;
  } else {
    uv.x = 0;
  }
  const float flowEnd = length * uv.w * FLOW_TEXTURE_SCALE;
  if (uv.y < flowEnd) {
    uv.y += dt * uv_factor * 3;
  } else {
    uv.y = -(uv.w * FLOW_TEXTURE_SCALE);
  }
  Engine::MaterialPropertyBlock& block = Mpb();
  block.SetVector("_UV", uv);
  if (arrowLineRenderer) arrowLineRenderer->SetPropertyBlock(block);
}

void QNLine::OnDestroy() {
  if (arrowLineRenderer) arrowLineRenderer->SetPropertyBlock(Engine::MaterialPropertyBlock());
  fadeTexture.reset();
}
