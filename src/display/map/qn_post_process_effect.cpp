/*
 * Runs bloom or blur on a camera image and composes the result with distortion and vignette. Two
 * materials, made on first use and shared by all instances, hold the shader state. Initialize
 * copies the settings into them, so a changed field has no effect on the materials until it runs
 * again. Each frame OnRenderImage builds the intermediate textures, binds the last one as
 * _BaseTex, draws to the destination and only then gives the temporaries back.
 */
#include "display/map/qn_post_process_effect.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "display/map/qn_resources.h"
#include "platform/engine/material.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"

namespace {

// A function-local static is built on the first call, so it does not depend on the order in which
// other globals are initialised.
std::optional<Engine::Material>& QNUberMaterialSlot() {
  static Engine::ResettableStatic<std::optional<Engine::Material>> slot("QNPostProcessEffect.material");
  return *slot;
}
std::optional<Engine::Material>& QNBlurMaterialSlot() {
  static Engine::ResettableStatic<std::optional<Engine::Material>> slot("QNPostProcessEffect.blurMaterial");
  return *slot;
}

// The sRGB transfer curve, linear near black and a power above it: 0.5 becomes about 0.214. The
// function below is its inverse.
float QNGammaToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float QNLinearToGamma(float v) {
  return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

QNPostProcessEffect::QNPostProcessEffect(const QNPostProcessEffect& other)
    : Engine::ImageEffect(other),
      vignette(other.vignette),
      vignettePower(other.vignettePower),
      vignetteArea(other.vignetteArea),
      vignetteColor(other.vignetteColor),
      patternDistortion(other.patternDistortion),
      distortionTexture(other.distortionTexture),
      distortionIntensity(other.distortionIntensity),
      BloomOrBlur(other.BloomOrBlur),
      bloomExtraRange(other.bloomExtraRange),
      bloomIntensity(other.bloomIntensity),
      bloomThreshold(other.bloomThreshold),
      bloomSoftKnee(other.bloomSoftKnee),
      bloomRadius(other.bloomRadius),
      blurIntensity(other.blurIntensity) {}

// The shader is looked up before the slot is filled, so a throw leaves the slot empty and the next
// call tries again.
Engine::Material& QNPostProcessEffect::material() {
  auto& slot = QNUberMaterialSlot();
  if (!slot) {
    slot.emplace(QNGraphic::FindShaderOrThrow(kUberShader, "The shader " + std::string(kUberShader) + " is missing"));
    slot->name = "QN Post Process Uber";
  }
  return *slot;
}

Engine::Material& QNPostProcessEffect::blurMaterial() {
  auto& slot = QNBlurMaterialSlot();
  if (!slot) {
    slot.emplace(QNGraphic::FindShaderOrThrow(kBlurShader, "The shader " + std::string(kBlurShader) + " is missing"));
    slot->name = "QN Post Process Blur Library";
  }
  return *slot;
}

// Ends the life of both materials, so references obtained earlier from material() or
// blurMaterial() must not be used afterwards. The next access makes a new material with just its
// shader and name, and Initialize has to fill in the keywords and values.
void QNPostProcessEffect::CleanMaterials() {
  QNUberMaterialSlot().reset();
  QNBlurMaterialSlot().reset();
}

// bloomThreshold is stored as a gamma value; this pair of accessors reads and writes it as a
// linear one.
float QNPostProcessEffect::threshold() const { return QNGammaToLinear(bloomThreshold); }
void QNPostProcessEffect::threshold(float linear) { bloomThreshold = QNLinearToGamma(linear); }

// Asking for the current mode returns early without reapplying anything, so after changing other
// fields call Initialize directly. The new mode is stored first because Initialize reads it, and
// it stays stored if Initialize throws.
void QNPostProcessEffect::SetEffect(bloomOrBlur effect_type) {
  if (effect_type == BloomOrBlur) return;
  BloomOrBlur = effect_type;
  Initialize();
}

void QNPostProcessEffect::Initialize() {
  Engine::Material& uber = material();
  Engine::Material& blur = blurMaterial();
  // The clamped values are written back to the fields, so a negative setting reads as 0 from here
  // on.
  bloomIntensity = std::max(0.0f, bloomIntensity);
  bloomThreshold = std::max(0.0f, bloomThreshold);
  // The uber material outlives a mode change, so each case also turns off the keywords of the
  // other modes; otherwise an old one would stay active.
  switch (BloomOrBlur) {
    case bloomOrBlur::BLUR:
      uber.EnableKeyword("BLUR");
      uber.DisableKeyword("BLOOM");
      uber.SetFloat("_Blur", blurIntensity);
      blur.SetFloat("_Blur", blurIntensity);
      break;
    case bloomOrBlur::BLOOM: {
      uber.EnableKeyword("BLOOM");
      uber.DisableKeyword("BLUR");
      const int h = Engine::Screen::height();
      // The pyramid depth follows the screen height. For 1080 and radius 1.5, log2(540) is about
      // 9.08, so logh is about 2.58, logh_i is 2 and two iterations result. The inner max keeps
      // log2 away from zero, and the clamp below gives small screens at least one iteration.
      logh = std::log2(static_cast<float>(std::max(1, h / 2))) + bloomRadius - 8.0f;
      logh_i = static_cast<int>(logh);
      iterations = std::clamp(logh_i, 1, k_MaxPyramidBlurLevel);
      // The small addend keeps 0.25 / knee finite when the threshold or the soft knee is 0. With
      // threshold 1 and soft knee 0.4 the vector is about (1, 0.6, 0.8, 0.625).
      knee = bloomThreshold * bloomSoftKnee + 0.00001f;
      blur.SetVector("_Threshold", {bloomThreshold, bloomThreshold - knee, 2.0f * knee, 0.25f / knee});
      // Carries the fraction lost by truncating logh, so the scale varies between whole iteration
      // counts: 2.58 gives about 1.08.
      sampleScale = logh + 0.5f - static_cast<float>(logh_i);
      uber.SetVector("_Bloom_Settings", {sampleScale * 0.5f, bloomIntensity * 2.0f, 0, 0});
      break;
    }
    case bloomOrBlur::NONE:
      uber.DisableKeyword("BLOOM");
      uber.DisableKeyword("BLUR");
      break;
  }
  if (patternDistortion) {
    uber.EnableKeyword("DISTORTION");
    uber.SetTexture("_DistortionTex", distortionTexture);
    // Both heights are divisors below. If either is 0, or there is no texture, the offset vector
    // keeps its earlier value.
    if (distortionTexture && distortionTexture->height() > 0 && Engine::Screen::height() > 0) {
      const float a = static_cast<float>(distortionTexture->width()) / static_cast<float>(distortionTexture->height());
      const float s = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
      Engine::Vector4 offset{1, 1, 0, 0};
      // Fits the texture to the screen without stretching by using a centred part of it. A 2:1
      // texture on a 16:9 screen gets x scale 0.889 and x offset 0.056, leaving the same margin on
      // both sides.
      if (a > s) {
        offset.x = s / a;
        offset.z = (1 - s / a) * 0.5f;
      } else if (a < s) {
        offset.y = a / s;
        offset.w = (1 - a / s) * 0.5f;
      }
      uber.SetVector("_DistortionOffset", offset);
    }
    uber.SetFloat("_DistortionIntensity", distortionIntensity);
  } else {
    uber.DisableKeyword("DISTORTION");
  }
  if (vignette) {
    uber.EnableKeyword("VIGNETTE");
    uber.SetFloat("_VignettePower", vignettePower);
    uber.SetFloat("_VignetteArea", vignetteArea);
    uber.SetColor("_VignetteColor", vignetteColor);
  } else {
    uber.DisableKeyword("VIGNETTE");
  }
}

void QNPostProcessEffect::OnEnable() {
  if (!Engine::Graphics::supportsImageEffects) {
    enabled(false);
    return;
  }
  // A shader that cannot be found is logged and the component stays enabled; OnRenderImage then
  // falls back to a plain copy.
  try {
    Initialize();
  } catch (const std::invalid_argument& e) {
    Debug::LogException(e);
  }
}

void QNPostProcessEffect::OnDisable() { CleanMaterials(); }

// Halves the image twice with pass 3, then enlarges it once with pass 4. Only the size of last is
// read: at 1920x1080 the targets are 960x540, 480x270 and 960x540. The returned texture stays in
// _blurTemporaries because the caller still has to draw with it.
std::shared_ptr<Engine::RenderTexture> QNPostProcessEffect::BlurRender(
    const std::shared_ptr<Engine::RenderTexture>& source, const std::shared_ptr<Engine::RenderTexture>& last) {
  Engine::Material& blur = blurMaterial();
  auto a = Engine::Graphics::GetTemporary(MaxN(last->width(), 2), MaxN(last->height(), 2));
  Engine::Graphics::Blit(source, a, &blur, 3);
  auto b = Engine::Graphics::GetTemporary(MaxN(a->width(), 2), MaxN(a->height(), 2));
  Engine::Graphics::Blit(a, b, &blur, 3);
  auto c = Engine::Graphics::GetTemporary(a->width(), a->height());
  Engine::Graphics::Blit(b, c, &blur, 4);
  _blurTemporaries = {a, b, c};
  return c;
}

std::shared_ptr<Engine::RenderTexture> QNPostProcessEffect::BloomRender(
    const std::shared_ptr<Engine::RenderTexture>& source, const std::shared_ptr<Engine::RenderTexture>& last) {
  Engine::Material& blur = blurMaterial();
  // The divisor for both sides at every level, so the extra range shrinks the image four times per
  // step instead of twice.
  const int d = bloomExtraRange ? 4 : 2;
  // No level is stored past the last slot, whatever the iteration count.
  const int levels = std::min(iterations + 1, k_MaxPyramidBlurLevel);
  int w = last->width();
  int h = last->height();
  std::shared_ptr<Engine::RenderTexture> previous = source;
  // Each level is drawn from the one before it, the first from the source with its own pass. Three
  // levels at 1920x1080 and divisor 2 are 960x540, 480x270 and 240x135. MaxN never lets a side
  // fall below 1.
  for (int k = 0; k < levels; ++k) {
    w = MaxN(w, d);
    h = MaxN(h, d);
    m_BlurBuffer1[static_cast<size_t>(k)] = Engine::Graphics::GetTemporary(w, h);
    Engine::Graphics::Blit(previous, m_BlurBuffer1[static_cast<size_t>(k)], &blur, k == 0 ? 0 : 1);
    previous = m_BlurBuffer1[static_cast<size_t>(k)];
  }
  std::shared_ptr<Engine::RenderTexture> latest = previous;
  // Goes back up towards level 0, combining the result so far with a stored level. The output
  // needs a second buffer because the stored level is being read during the same draw.
  for (int k = levels - 3; k >= 0; --k) {
    const auto& level = m_BlurBuffer1[static_cast<size_t>(k)];
    blur.SetTexture("_BaseTex", level);
    m_BlurBuffer2[static_cast<size_t>(k)] = Engine::Graphics::GetTemporary(level->width(), level->height());
    Engine::Graphics::Blit(latest, m_BlurBuffer2[static_cast<size_t>(k)], &blur, 2);
    latest = m_BlurBuffer2[static_cast<size_t>(k)];
  }
  // With fewer than three levels the upward loop never runs, so the smallest level is returned:
  // index 1 of two, or index 0 when iterations is still 0.
  return levels >= 3 ? latest : m_BlurBuffer1[std::min<size_t>(1, static_cast<size_t>(levels - 1))];
}

// Must follow the final draw, which still reads one of these textures. Slots are emptied after
// release so the next frame cannot release them twice, and unused slots are skipped.
void QNPostProcessEffect::ReleasePyramid() {
  for (auto* buffers : {&m_BlurBuffer1, &m_BlurBuffer2}) {
    for (auto& slot : *buffers) {
      if (slot) Engine::Graphics::ReleaseTemporary(slot);
      slot.reset();
    }
  }
  for (auto& t : _blurTemporaries) Engine::Graphics::ReleaseTemporary(t);
  _blurTemporaries.clear();
}

void QNPostProcessEffect::OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                                        const std::shared_ptr<Engine::RenderTexture>& destination) {
  // Held outside the try: a frame that stops half-way (a missing shader)
  // gives back what it took, like one that ends.
  std::shared_ptr<Engine::RenderTexture> screen;
  try {
    // Fetched before any temporary is taken, so a missing uber shader goes straight to the
    // fallback.
    Engine::Material& uber = material();
    screen = Engine::Graphics::GetTemporary(Engine::Screen::width(), Engine::Screen::height());
    if (BloomOrBlur == bloomOrBlur::BLUR) {
      uber.SetTexture("_BaseTex", BlurRender(source, screen));
    } else if (BloomOrBlur == bloomOrBlur::BLOOM) {
      uber.SetTexture("_BaseTex", BloomRender(source, screen));
    }
    Engine::Graphics::Blit(source, destination, &uber, -1);
  } catch (const std::invalid_argument& e) {
    Debug::LogException(e);
    // Without this copy the destination would not receive the camera image after a failure.
    Engine::Graphics::Blit(source, destination);
  }
  ReleasePyramid();
  if (screen) Engine::Graphics::ReleaseTemporary(screen);
}
