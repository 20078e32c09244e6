#pragma once
// The full-screen effect on the game's cameras: after the camera renders it
// runs a bloom (a pyramid of downsampled bright parts, upsampled again), a
// blur, or neither, and composes the image in one pass of the uber shader,
// which also applies an optional texture-driven distortion and a vignette.
// Effects are switched by keywords on one uber material shared by every
// camera; intermediate textures come from the temporary pool every frame.
#include <algorithm>
#include <array>
#include <memory>

#include "platform/engine/graphics.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture;
struct Material;
}  // namespace Engine

class QNPostProcessEffect : public Engine::ImageEffect {
 public:
  enum class bloomOrBlur : int { NONE = 0, BLOOM = 1, BLUR = 2 };
  static constexpr int k_MaxPyramidBlurLevel = 16;
  static constexpr const char* kUberShader = "Hidden/Effects/PostProcess/QN Post Process Uber";
  static constexpr const char* kBlurShader = "Hidden/Effects/PostProcess/QN Blur";

  QNPostProcessEffect() = default;
  QNPostProcessEffect(const QNPostProcessEffect& other);

  bool vignette = false;
  float vignettePower = 0.22f;
  float vignetteArea = 1.5f;
  Engine::Color vignetteColor = Engine::Color::black();
  bool patternDistortion = false;
  std::shared_ptr<Engine::Texture> distortionTexture;
  float distortionIntensity = 0.1f;
  bloomOrBlur BloomOrBlur = bloomOrBlur::BLOOM;
  bool bloomExtraRange = false;
  float bloomIntensity = 5.0f;
  float bloomThreshold = 1.0f;
  float bloomSoftKnee = 0.4f;
  float bloomRadius = 1.5f;
  float blurIntensity = 1.0f;

  float logh = 0;
  int logh_i = 0;
  float sampleScale = 0;
  int iterations = 0;
  float knee = 0;

  // Applies the settings to the shared materials; throws
  // std::invalid_argument when a shader is missing.
  void Initialize();
  void SetEffect(bloomOrBlur effect_type);
  float threshold() const;
  void threshold(float linear);
  static int MaxN(int x, int hack) { return hack > 0 ? std::max(x / hack, 1) : 1; }
  std::shared_ptr<Engine::RenderTexture> BloomRender(const std::shared_ptr<Engine::RenderTexture>& source,
                                                     const std::shared_ptr<Engine::RenderTexture>& last);
  std::shared_ptr<Engine::RenderTexture> BlurRender(const std::shared_ptr<Engine::RenderTexture>& source,
                                                    const std::shared_ptr<Engine::RenderTexture>& last);
  static void CleanMaterials();
  // The shared materials, made on first use; each throws
  // std::invalid_argument when its shader is missing.
  static Engine::Material& material();
  static Engine::Material& blurMaterial();

  void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                     const std::shared_ptr<Engine::RenderTexture>& destination) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReleasePyramid();
  std::array<std::shared_ptr<Engine::RenderTexture>, k_MaxPyramidBlurLevel> m_BlurBuffer1;
  std::array<std::shared_ptr<Engine::RenderTexture>, k_MaxPyramidBlurLevel> m_BlurBuffer2;
  std::vector<std::shared_ptr<Engine::RenderTexture>> _blurTemporaries;
};
