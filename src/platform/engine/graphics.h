#pragma once
// Full-screen drawing as data: temporary render textures from a pool, the
// draws of one texture into another with a material and a pass (recorded,
// nothing is shaded), and the image effects a camera runs after it rendered,
// in the order of the components on its object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/texture.h"

namespace Engine {

class Camera;

// One recorded draw: what was drawn into what, with which material and pass.
struct BlitRecord {
  std::shared_ptr<Texture> source;
  std::shared_ptr<RenderTexture> destination;  // none: the screen
  std::optional<Material> material;          // the material as it stood at the draw
  int pass = -1;
};

class Graphics {
 public:
  static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                   const Material* material = nullptr, int pass = -1);
  // The draws since the last Clear (StaticReset clears them too).
  static const std::vector<BlitRecord>& Blits();
  static void ClearBlits();

  // A render texture of the pool, at least 1 x 1; it stays taken until it
  // is released.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::Default);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // How many temporaries are taken and not released.
  static int TemporariesInUse();
  // Whether the device runs full-screen effects.
  static bool supportsImageEffects;
};

// A component that processes its camera's image after the camera rendered.
class ImageEffect : public Component {
 public:
  ImageEffect() = default;
  ImageEffect(const ImageEffect& other) : Component(other) {}
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) = 0;
};

// Runs the enabled image effects on the camera's object in component order,
// each from the previous one's result; the last draws into `destination`
// (none: the screen). Without effects the image is drawn as it is.
void RenderImageEffects(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                        const std::shared_ptr<RenderTexture>& destination);

}  // namespace Engine
